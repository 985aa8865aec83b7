/*
 * Runs a command line inside a panel: keys on the input field edit, complete or recall a line, and
 * Enter sends it through the tokenizer to the command table, whose answer is printed to the output
 * field. init has to come before any key handling, as it loads the saved history, builds both
 * fields and registers the built-in commands. History cursor, search key and completion index
 * together describe the line being edited, so whatever replaces the line brings them up to date
 * too. runCommand uses the same table and tokenizer but returns its answer to the caller.
 */
#include "vess/viz/VIZConsole.h"

#include <algorithm>
#include <locale>

#include "platform/amf/Value.h"
#include "platform/core/SystemServices.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/TextField.h"
#include "r51core/debug/ConsoleConstants.h"
#include "vess/viz/VIZManager.h"

namespace vess::viz {

using r51core::debug::ConsoleConstants;

namespace {

// Any character outside this set separates tokens: "give 10,5" becomes "give", "10" and "5".
const char* const DEFAULT_PATTERN = "[A-Za-z0-9_.\\-]+";

// The flags record which of the two groups the pattern has. With both present, a is group 1 and b
// is group 2; with one alone, it is group 1.
struct TokenPattern {
    std::regex re{DEFAULT_PATTERN};
    bool hasA = false;
    bool hasB = false;
};

// One pattern for the whole process, so setCommandRegEx and reset affect every console.
TokenPattern& pattern() {
    static TokenPattern p;
    return p;
}

std::string lower(const std::string& s) {
    // The callback below takes an unsigned char because std::tolower is undefined for negative
    // values, which a plain char above 127 can have.
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string ruler() {
    return std::string(65, '=');
}

} // namespace

// The listeners capture this, and the input field is shared, so it may outlive the console;
// removing them keeps a late event from reaching a destroyed object.
VIZConsole::~VIZConsole() {
    for (auto& h : listeners_) {
        h.remove();
    }
}

// Restores the default tokenizer only; commands, history and fields stay as they are.
void VIZConsole::reset() {
    pattern() = TokenPattern{};
}

// Group a has to stand before b, with no other capturing group ahead of them, because tokenize
// counts from group 1.
void VIZConsole::setCommandRegEx(const std::string& source) {
    // std::regex has no named groups: "(?<a>" and "(?<b>" become the first and second group.
    std::string plain = source;
    TokenPattern p;
    for (const char* g : {"(?<a>", "(?<b>"}) {
        const auto at = plain.find(g);
        if (at != std::string::npos) {
            // Five is the length of "(?<a>", and g[3] is the letter of the name.
            plain.replace(at, 5, "(");
            (g[3] == 'a' ? p.hasA : p.hasB) = true;
        }
    }
    // A malformed pattern throws here, before the shared one is replaced, so the previous pattern
    // stays in force.
    p.re = std::regex(plain);
    pattern() = std::move(p);
}

// Each match gives its a group if that took part, else its b group, else the whole match. With the
// pattern "(?<a>[^"]*)"|(?<b>\w+) the line say "hi there" gives say through b and hi there,
// without its quotes, through a.
std::vector<std::string> VIZConsole::tokenize(const std::string& line) {
    std::vector<std::string> out;
    const auto& p = pattern();
    for (auto it = std::sregex_iterator(line.begin(), line.end(), p.re); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        std::string token = m.str(0);
        int group = 1;
        if (p.hasA) {
            // A matched a group is kept even when empty, so a quoted "" can be passed as an
            // argument; the other two ways drop empty tokens.
            if (m[group].matched) {
                out.push_back(m[group].str());
                continue;
            }
            ++group;
        }
        if (p.hasB && m[group].matched) {
            token = m[group].str();
        }
        if (!token.empty()) {
            out.push_back(token);
        }
    }
    return out;
}

void VIZConsole::init() {
    if (auto store = platform::SettingsStore::open(STORE_NAME)) {
        const auto saved = store->get(HISTORY_KEY);
        if (saved.isArray()) {
            for (std::size_t i = 0; i < saved.size(); ++i) {
                const auto line = saved.at(i);
                if (line.isString()) {
                    history_.push_back(line.asString());
                }
            }
        }
    }
    // A longer saved list loses its oldest lines from the front.
    if (history_.size() > HISTORY_LEN) {
        history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(HISTORY_LEN));
    }
    // One past the newest entry stands for the blank line below the history.
    historyCursor_ = history_.size();

    const double scale = viz_.uiScale();
    const double width = viz_.stage() != nullptr ? viz_.stage()->stageWidth() : viz_.appWidth();
    // Has to precede the fields, which are sized from panelWidth and panelHeight.
    initComponent(width, 170 * scale, "VIZ Console V2.0");

    output_ = std::make_shared<platform::TextField>();
    output_->setDefaultTextFormat(viz_.styles().normal_text_format);
    output_->setMultiline(true);
    output_->setWordWrap(true);
    output_->setX(5);
    output_->setY(20 * scale);
    output_->setWidth(panelWidth() - 10);
    output_->setHeight(panelHeight() - 46);
    keepWheelFromGame(*output_);
    display()->addChild(output_);

    input_ = std::make_shared<platform::TextField>();
    input_->setType("input");
    input_->setDefaultTextFormat(viz_.styles().input_field_text_format);
    input_->setBackground(true);
    input_->setBackgroundColor(0x0066FF);
    input_->setMultiline(false);
    // In a restrict string a leading ^ excludes what follows, so everything but the backtick can
    // be typed.
    input_->setRestrict(std::string("^`"));
    input_->setWidth(width);
    input_->setHeight(22 * scale);
    // The command line hangs directly under the panel's box, outside its height.
    input_->setY(panelHeight());
    keepWheelFromGame(*input_);
    display()->addChild(input_);
    listeners_.push_back(
        input_->addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
            onCommandLineKey(static_cast<platform::KeyboardEvent&>(e));
        }));
    listeners_.push_back(input_->addEventListener(platform::Event::CHANGE,
                                                  [this](platform::Event&) { onCommandLineChange(); }));

    registerCommand(
        "help",
        [this](const VIZCommandArgs&) -> std::optional<std::string> {
            // The text is printed here, and the returned marker keeps runLine from adding a
            // response line after it.
            printConsoleMsg(helpText());
            return std::string(ConsoleConstants::CONSOLE_NO_RESPONSE);
        },
        "Displays a list of available console commands");
    // The description promises a cleared window, so the output goes as well as the line.
    registerCommand(
        "clearConsole",
        [this](const VIZCommandArgs&) -> std::optional<std::string> {
            clearInput();
            clearOutput();
            return std::string(ConsoleConstants::CONSOLE_NO_RESPONSE);
        },
        "Clears VIZ console window");
    printConsoleMsg("VIZ Console ready, type [help] for a list of supported commands");
}

// The lower-case name is the key, so registering "Help" replaces "help"; the spelling given here
// survives as the display name for lists and completion.
void VIZConsole::registerCommand(const std::string& command, VIZCommandCallback callback,
                                 const std::string& description, VIZCommandParams params) {
    // Keeps the accepted range from being empty: required 2 with declared 0 becomes 2 and 2, where
    // otherwise no argument count could pass.
    params.declared = std::max(params.declared, params.required);
    commands_[lower(command)] = VIZCommand{std::move(callback), params, description, command};
}

bool VIZConsole::hasCommand(const std::string& name) const {
    return commands_.count(lower(name)) != 0;
}

std::vector<std::string> VIZConsole::commandNames() const {
    std::vector<std::string> out;
    for (const auto& [key, c] : commands_) {
        out.push_back(c.displayName);
    }
    return out;
}

void VIZConsole::printConsoleMsg(const std::string& msg, int type, bool autoScroll) {
    // Until init has built the field, messages are dropped.
    if (!output_) {
        return;
    }
    std::string line = VIZManager::getTime();
    const platform::TextFormat* style = nullptr;
    if (type == ConsoleConstants::CONSOLE_MESSAGE_WARNING) {
        line += " >> WARNING >> ";
        style = &viz_.styles().warning_text_format;
    } else if (type == ConsoleConstants::CONSOLE_MESSAGE_ERROR) {
        line += " >> ERROR >> ";
        style = &viz_.styles().error_text_format;
    } else {
        line += "> ";
    }
    line += msg + "\n";
    // Measured before the append, so the warning or error style covers the new line alone and not
    // the earlier output.
    const int begin = output_->length();
    output_->appendText(line);
    if (style != nullptr) {
        output_->setTextFormat(*style, begin, output_->length());
    }
    if (autoScroll) {
        output_->setScrollV(output_->maxScrollV());
    }
}

std::string VIZConsole::output() const {
    return output_ ? output_->text() : "";
}

void VIZConsole::clearOutput() {
    if (output_) {
        output_->setText("");
    }
}

// Resets the editing state along with the text: the next Tab starts over from all commands, and
// the next Up recalls the newest entry.
void VIZConsole::clearInput() {
    if (input_) {
        input_->setText("");
    }
    searchKey_.clear();
    completionIndex_.reset();
    historyCursor_ = history_.size();
}

// Whatever was half typed is discarded, but only when there is a stage to take the focus.
void VIZConsole::focusInCommandLine() {
    if (!input_) {
        return;
    }
    auto* stage = viz_.stage();
    if (stage == nullptr) {
        return;
    }
    clearInput();
    stage->setFocus(input_);
}

void VIZConsole::copyContent() {
    platform::SystemServices::setClipboardText("");
    platform::SystemServices::setClipboardText(output());
}

void VIZConsole::setLine(const std::string& text) {
    // The field's caret always stands at the end of its text.
    input_->setText(text);
}

// Typing sets a new prefix and ends the running completion cycle, so the next Tab starts again at
// an end of the new candidate list.
void VIZConsole::onCommandLineChange() {
    searchKey_ = input_->text();
    completionIndex_.reset();
}

void VIZConsole::onCommandLineKey(platform::KeyboardEvent& e) {
    // The codes are the platform's key codes: 13 is Enter, 9 Tab, 38 and 40 Up and Down, 33 and 34
    // Page Up and Page Down. Keys not handled here, as well as Enter on an empty line and the
    // arrows without history, go on to other listeners.
    switch (e.keyCode) {
    case 13:
        if (!input_->text().empty()) {
            e.stopPropagation();
            runLine();
        }
        break;
    case 9:
        e.stopPropagation();
        // Keeps the focus on the command line: Tab has no default action here.
        e.preventDefault();
        // With Alt held the key is still swallowed, but nothing is completed.
        if (!e.altKey) {
            complete(e.shiftKey);
        }
        break;
    case 38:
    case 40:
        if (!history_.empty()) {
            historyStep(e.keyCode == 38 ? -1 : 1);
            e.stopPropagation();
        }
        break;
    case 33:
    case 34:
        output_->setScrollV(output_->scrollV() + (e.keyCode == 33 ? -2 : 2));
        e.stopPropagation();
        break;
    default:
        break;
    }
}

// The cursor runs from 0, the oldest line, to the history's size, the blank line. With three
// entries it starts at 3: Up shows entry 2, further Ups stop at 0, and Down from 2 returns to 3
// and empties the line.
void VIZConsole::historyStep(int direction) {
    if (direction < 0) {
        historyCursor_ = historyCursor_ == 0 ? 0 : historyCursor_ - 1;
    } else if (historyCursor_ < history_.size()) {
        ++historyCursor_;
    }
    if (historyCursor_ >= history_.size()) {
        historyCursor_ = history_.size();
        input_->setText("");
    } else {
        setLine(history_[historyCursor_]);
    }
    completionIndex_.reset();
    // The recalled line becomes the prefix, so Tab completes from it and not from what was typed
    // earlier.
    searchKey_ = input_->text();
}

// Matches against the search key, not the text in the field. The completed name therefore does not
// narrow the candidates, and repeated Tabs go round all commands that share the typed prefix; an
// empty prefix offers every command.
void VIZConsole::complete(bool backwards) {
    const std::string key = lower(searchKey_);
    std::vector<const VIZCommand*> candidates;
    for (const auto& [name, c] : commands_) {
        if (key.empty() || name.rfind(key, 0) == 0) {
            candidates.push_back(&c);
        }
    }
    if (candidates.empty()) {
        return;
    }
    const auto& coll = std::use_facet<std::collate<char>>(std::locale());
    std::sort(candidates.begin(), candidates.end(), [&coll](const VIZCommand* a, const VIZCommand* b) {
        const auto& x = a->displayName;
        const auto& y = b->displayName;
        return coll.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size()) < 0;
    });
    const int n = static_cast<int>(candidates.size());
    int i = 0;
    if (!completionIndex_) {
        i = backwards ? n - 1 : 0;
    } else {
        // Adding n before the second remainder keeps the index from going negative: with two
        // candidates, a step back from 0 gives -1, then 1. It also brings an old index into range
        // if the candidates have changed since.
        i = ((*completionIndex_ + (backwards ? -1 : 1)) % n + n) % n;
    }
    completionIndex_ = i;
    setLine(candidates[static_cast<std::size_t>(i)]->displayName);
}

// Writes the whole list anew each time; without a store the history lives in memory only.
void VIZConsole::saveHistory() {
    auto store = platform::SettingsStore::open(STORE_NAME);
    if (!store) {
        return;
    }
    std::vector<platform::amf::Value> lines;
    for (const auto& l : history_) {
        lines.push_back(platform::amf::Value::string(l));
    }
    store->set(HISTORY_KEY, platform::amf::Value::array(std::move(lines)));
    // A store that cannot be written leaves the history to this run.
    (void)store->flush();
}

// Only the first token is echoed. A line without tokens gets a warning, stays in the field and
// does not enter the history.
void VIZConsole::runLine() {
    const std::string line = input_->text();
    const auto tokens = tokenize(line);
    printConsoleMsg(tokens.empty() ? "" : tokens.front());
    if (tokens.empty()) {
        printConsoleMsg(INVALID_COMMAND, ConsoleConstants::CONSOLE_MESSAGE_WARNING);
        return;
    }
    // Stored as typed and saved before the command is looked up, so an unknown or failing line can
    // be recalled too, even in a later run.
    history_.push_back(line);
    if (history_.size() > HISTORY_LEN) {
        history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(HISTORY_LEN));
    }
    historyCursor_ = history_.size();
    saveHistory();

    const std::string& name = tokens.front();
    const auto found = commands_.find(lower(name));
    if (found == commands_.end()) {
        printConsoleMsg(INVALID_COMMAND, ConsoleConstants::CONSOLE_MESSAGE_WARNING);
        clearInput();
        return;
    }
    // Copied: the command may replace itself or others in the table.
    const VIZCommand command = found->second;
    const std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    // Returns without clearInput, so the line stays in the field to be corrected.
    if (args.size() < command.params.required || args.size() > command.params.declared) {
        printConsoleMsg("Command [" + name + "] requires " + std::to_string(command.params.declared) +
                        " arguments, got " + std::to_string(args.size()));
        printConsoleMsg("help: " + command.description);
        return;
    }
    // An empty response is a valid answer that prints as "null", hence the separate flag for
    // failure.
    std::optional<std::string> response;
    bool failed = false;
    try {
        response = command.callback(VIZCommandArgs(args));
    } catch (const platform::Error& err) {
        failed = true;
        printConsoleMsg("Command [" + name + "] resulted in a Flash error > ",
                        ConsoleConstants::CONSOLE_MESSAGE_ERROR);
        printConsoleMsg(err.stackTrace().empty() ? err.message() : err.message() + "\n" + err.stackTrace());
    } catch (const std::exception& err) {
        failed = true;
        printConsoleMsg("Command [" + name + "] resulted in a Flash error > ",
                        ConsoleConstants::CONSOLE_MESSAGE_ERROR);
        printConsoleMsg(err.what());
    }
    if (!failed) {
        const std::string text = response.value_or("null");
        if (text != ConsoleConstants::CONSOLE_NO_RESPONSE) {
            printConsoleMsg("Command [" + name + "] response > " + text);
        }
    }
    // Reached after a failed command as well, since both handlers above end in a printed message.
    clearInput();
}

// Leaves history and input field alone. Nothing is returned for an empty line or an unknown
// command; a wrong argument count or an exception comes back as text, and CONSOLE_NO_RESPONSE is
// handed on unchanged.
std::optional<std::string> VIZConsole::runCommand(const std::string& line) {
    const auto tokens = tokenize(line);
    if (tokens.empty()) {
        return std::nullopt;
    }
    const auto found = commands_.find(lower(tokens.front()));
    if (found == commands_.end()) {
        return std::nullopt;
    }
    const VIZCommand command = found->second;
    const std::vector<std::string> args(tokens.begin() + 1, tokens.end());
    if (args.size() < command.params.required || args.size() > command.params.declared) {
        return "Command [" + tokens.front() + "] requires " + std::to_string(command.params.declared) +
               " arguments, got " + std::to_string(args.size());
    }
    try {
        return command.callback(VIZCommandArgs(args)).value_or("null");
    } catch (const std::exception& err) {
        return "Command [" + tokens.front() + "] failed: " + err.what();
    }
}

std::string VIZConsole::helpText() const {
    std::string t = "Displaying Console help list\n\n" + ruler() + "\n";
    t += "Press CTRL + SHIFT + (1-4) to display different VIZ components\n";
    t += "Press CTRL + SHIFT + (up or down arrows) to change VIZ component position\n";
    t += "Press CTRL + SHIFT + (+/-) to change VIZ component opacity\n";
    t += "Press TAB to auto complete Console input\n";
    t += "Console commands are NOT case sensitive\n\n";
    // Goes through the table at the time of the call, so commands registered later or replaced
    // show up as well.
    for (const auto& [key, c] : commands_) {
        t += "[" + c.displayName + "] " + c.description + "\n";
    }
    t += ruler();
    return t;
}

} // namespace vess::viz
