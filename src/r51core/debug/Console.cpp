/*
 * Keeps a process-wide table of named commands and runs typed lines against it. Each command is
 * stored twice, in a map under its lower-case name for lookup and in a list for help and
 * completion, so a registration has to change both. processLine splits a line, looks up its first
 * word and calls the callback with the rest; results and errors go out through Logger. init stores
 * the stage before it registers the commands that use it, and reset empties the table and lets
 * init run again.
 */
#include "r51core/debug/Console.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/LiveCounts.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Texture.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/debug/Stats.h"
#include "r51core/debug/UIAppender.h"

namespace r51core::debug {

namespace {

// commandListOrdered says whether commandList is sorted: a registration clears it and the next
// getCommandList sorts again. The verbosity lives here too, so a reset brings it back to 0.
struct Registry {
    std::map<std::string, ConsoleCommand> commands;
    std::vector<ConsoleCommand> commandList;
    bool commandListOrdered = false;
    int verbosity = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::string lower(std::string s) {
    for (auto& c : s) {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// A text that is not a whole number gives 0, as the commands' number conversion does.
int toInt(const std::string& text) {
    // from_chars takes a leading minus but no plus sign or space: "-5" gives -5, while "+5", an
    // empty text and a number too big for int give 0. The end check keeps "12a" from passing as
    // 12.
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && ptr == text.data() + text.size() ? v : 0;
}

LogReporter reporter() {
    return LogReporter::ofClass<Console>();
}

// to_string writes six decimals, so 12.5 arrives as "12.500000" and leaves as "12.5". The decimal
// point stops the trimming of zeros: 100 becomes "100." and then "100", not "1".
std::string number(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s;
}

// Prints an object before its children, two spaces deeper per level, so a child of a child of the
// stage starts after four spaces. The count is passed by reference and adds up over the whole
// recursion.
void listFrom(const platform::DisplayObject& object, int depth, int& count) {
    ++count;
    Logger::print(reporter(), std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.name() + " (" +
                                  number(object.x()) + "," + number(object.y()) +
                                  ") visible=" + (object.visible() ? "true" : "false"));
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            listFrom(*container->getChildAt(i), depth + 1, count);
        }
    }
}

} // namespace

void Console::registerCommand(const std::string& name, ConsoleCommand::Callback callback,
                              std::optional<std::string> docs) {
    (void)instance(); // puts the registry on the process reset list
    if (!callback) {
        Logger::error(reporter(), "registerCommand", "Command '" + name + "' has no callback!");
    }
    if (name.empty()) {
        Logger::error(reporter(), "registerCommand", "Command has no name!");
    }
    // processLine cuts the line at the first space, so its first word can never equal a name that
    // contains one.
    if (name.find(' ') != std::string::npos) {
        Logger::error(reporter(), "registerCommand",
                      "Command '" + name + "' has a space in it, it will not work.");
    }
    Registry& r = registry();
    const std::string key = lower(name);
    if (auto it = r.commands.find(key); it != r.commands.end()) {
        Logger::warn(reporter(), "registerCommand", "Replacing existing command '" + name + "'.");
        // The list is searched by lower-cased name, as the map is: registering "FPS" drops "fps".
        // Without this step the replaced command would still show up in help and completion.
        std::erase_if(r.commandList, [&](const ConsoleCommand& c) { return lower(c.name) == key; });
    }
    ConsoleCommand command{name, std::move(callback), std::move(docs)};
    // The map takes a copy first, because the next line moves the command into the list.
    r.commands[key] = command;
    r.commandList.push_back(std::move(command));
    r.commandListOrdered = false;
}

const std::vector<ConsoleCommand>& Console::getCommandList() {
    Registry& r = registry();
    // The list is sorted in place and returned by reference, so a later registration changes what
    // the caller holds and can invalidate its iterators.
    if (!r.commandListOrdered) {
        // By character codes, so upper-case names come before lower-case ones.
        std::stable_sort(r.commandList.begin(), r.commandList.end(),
                         [](const ConsoleCommand& a, const ConsoleCommand& b) { return a.name < b.name; });
        r.commandListOrdered = true;
    }
    return r.commandList;
}

void Console::processLine(const std::string& line) {
    (void)getCommandList();
    std::vector<std::string> parts;
    std::size_t begin = 0;
    // Cuts at every single space, so "help  li" gives "help", "" and "li", and a trailing space
    // gives a last empty word. There is at least one word, even for an empty line, which makes
    // parts.front() valid below.
    while (true) {
        const std::size_t space = line.find(' ', begin);
        parts.push_back(line.substr(begin, space == std::string::npos ? std::string::npos : space - begin));
        if (space == std::string::npos) {
            break;
        }
        begin = space + 1;
    }
    const auto it = registry().commands.find(lower(parts.front()));
    if (it == registry().commands.end()) {
        Logger::warn(reporter(), "processLine", "No such command '" + parts.front() + "'!");
        return;
    }
    if (!it->second.callback) {
        Logger::error(reporter(), "processLine", "Command '" + it->second.name + "' has no callback!");
        return;
    }
    const std::vector<std::string> args(parts.begin() + 1, parts.end());
    // A command that fails is reported, and the console goes on taking lines.
    const auto callback = it->second.callback;
    // The callback runs from a copy, so a command that registers its own name again does not
    // destroy the function while it is running.
    try {
        callback(args);
    } catch (const std::exception& e) {
        Logger::error(reporter(), "processLine", "Command '" + parts.front() + "' failed: " + e.what());
    }
}

int Console::verbosity() {
    return registry().verbosity;
}

void Console::setVerbosity(int level) {
    registry().verbosity = level;
}

void Console::init(platform::Stage& stage) {
    if (stage_ != nullptr) {
        return; // a second start would start the logger's appenders twice
    }
    // Set before anything else, as the check above and the commands fps and listDisplayObjects
    // depend on it.
    stage_ = &stage;
    appender_ = std::make_shared<UIAppender>(stage);
    Logger::registerListener(appender_);
    Logger::startup();

    registerCommand(
        "help",
        [](const std::vector<std::string>& args) {
            const std::string prefix = args.empty() ? std::string() : args.front();
            Logger::print(reporter(), "Keyboard shortcuts: ");
            Logger::print(reporter(), "[SHIFT]-TAB - Cycle through autocompleted commands.");
            Logger::print(reporter(), "PGUP/PGDN   - Page log view up/down a page.");
            Logger::print(reporter(), "");
            Logger::print(reporter(), "Commands:");
            for (const auto& c : getCommandList()) {
                // Unlike the lookup in processLine, this match is case-sensitive: "help li" lists
                // listDisplayObjects and liveObjects, "help LI" lists neither. An empty prefix
                // matches every name.
                if (c.name.compare(0, prefix.size(), prefix) == 0) {
                    Logger::print(reporter(), "   " + c.name + " - " + c.docs.value_or(""));
                }
            }
        },
        "[prefix] - List known commands, optionally filtering by prefix.");
    registerCommand(
        "fps", [this](const std::vector<std::string>& args) { fps(args); },
        "Toggle an FPS/Memory usage indicator.");
    registerCommand(
        "verbose",
        [](const std::vector<std::string>& args) {
            const int level = args.empty() ? 0 : toInt(args.front());
            setVerbosity(level);
            Logger::print(reporter(), "Verbosity set to " + std::to_string(level));
        },
        "Set verbosity level of console output.");
    registerCommand(
        "listDisplayObjects", [this](const std::vector<std::string>&) { listDisplayObjects(); },
        "Outputs the display list.");
    registerLiveObjectsCommand();
}

void Console::registerLiveObjectsCommand() {
    // A script run may have registered the command before init does; leaving early avoids the
    // warning about a replaced command.
    if (registry().commands.count(lower(LIVE_OBJECTS)) != 0) {
        return;
    }
    registerCommand(
        LIVE_OBJECTS,
        [](const std::vector<std::string>& args) {
            Logger::print(reporter(), liveObjectsLine());
            // The argument is lower-cased first, so the literal has to stay in lower case for
            // "byClass" to match.
            if (!args.empty() && lower(args.front()) == "byclass") {
                for (const auto& line : liveObjectsByClassLines()) {
                    Logger::print(reporter(), line);
                }
            }
        },
        "[byClass] - Counts the live display objects, textures and event listeners, optionally by class.");
}

std::string Console::liveObjectsLine() {
    return std::string(LIVE_OBJECTS) + ": displayObjects " +
           std::to_string(platform::LiveCounts::displayObjects()) + ", gpuDisplayObjects " +
           std::to_string(platform::LiveCounts::gpuDisplayObjects()) + ", textures " +
           std::to_string(platform::gpu::Texture::liveCount()) + ", listeners " +
           std::to_string(platform::LiveCounts::eventListeners());
}

std::vector<std::string> Console::liveObjectsByClassLines() {
    std::vector<std::string> out;
    for (const auto& [name, n] : platform::LiveCounts::displayObjectsByClass()) {
        out.push_back("  displayObjects " + name + " " + std::to_string(n));
    }
    for (const auto& [holderAndType, n] : platform::LiveCounts::eventListenersByHolder()) {
        out.push_back("  listeners " + holderAndType + " " + std::to_string(n));
    }
    return out;
}

void Console::fps(const std::vector<std::string>& args) {
    // -1 stands for "no rate given": "fps 30" sets the frame rate to 30, while plain "fps", and
    // also "fps -1", goes on to toggle the indicator.
    const int rate = args.empty() ? -1 : toInt(args.front());
    if (rate != -1) {
        Logger::print(reporter(), "Setting FPS to " + std::to_string(rate));
        stage_->setFrameRate(rate);
        return;
    }
    // An indicator that something else took off the display list has no parent; it counts as
    // hidden, and a new one replaces it below.
    if (stats_ && stats_->parent() != nullptr) {
        stats_->parent()->removeChild(stats_);
        stats_.reset();
        return;
    }
    stats_ = std::make_shared<Stats>();
    stage_->addChild(stats_);
    Logger::print(reporter(), "Enabled FPS display.");
}

void Console::listDisplayObjects() const {
    // The total includes the stage itself, where the walk starts.
    int count = 0;
    listFrom(*stage_, 0, count);
    Logger::print(reporter(), " " + std::to_string(count) + " total display objects.");
}

void Console::reset() {
    // Dropping the registry also drops the built-in commands; clearing stage_ below is what allows
    // init to register them again.
    registry() = Registry{};
    Console& c = instance();
    c.stats_.reset();
    c.appender_.reset();
    c.stage_ = nullptr;
}

} // namespace r51core::debug
