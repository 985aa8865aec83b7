/*
 * Shows log entries in a scrolling output field and takes commands in a one-line input below it.
 * addLogMessage appends each entry to markup_, the source of what output_ shows, then cuts the
 * text to maxLength_ characters and scrolls to its end. Keys pressed in the input go to
 * onInputKeyDown, which runs lines through Console::processLine, walks the history, pages,
 * completes names or closes the viewer. The viewer should be on a stage before activate is called,
 * since both its size and the focus come from the stage.
 */
#include "r51core/debug/LogViewer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "platform/core/Utf8.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "r51core/debug/Console.h"
#include "r51core/debug/LogColor.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/utils/GTUtil.h"

namespace r51core::debug {

namespace {

constexpr std::uint32_t KEY_TAB = 9, KEY_SHIFT = 16, KEY_ENTER = 13, KEY_UP = 38, KEY_DOWN = 40,
                        KEY_PGUP = 33, KEY_PGDN = 34, KEY_BACKQUOTE = 192;

std::string lower(std::string s) {
    for (auto& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// The plain text kept after a cut, as markup: one paragraph per line, without colour or bold.
std::string plainMarkup(const std::string& text) {
    std::string out;
    std::size_t begin = 0;
    // The <= lets an empty last line through: "a\n" gives "<p>a</p><p></p>", and an empty text
    // gives one empty paragraph. The loop ends once begin is one past the size.
    while (begin <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        out += "<p>" + LogViewer::escapeHTMLText(text.substr(begin, end - begin)) + "</p>";
        begin = end + 1;
    }
    return out;
}

} // namespace

LogViewer::LogViewer()
    : output_(std::make_shared<platform::TextField>()), input_(std::make_shared<platform::TextField>()),
      background_(std::make_shared<platform::Sprite>()) {
    setName("Console");
    // Added first, so it is drawn behind both text fields.
    addChild(background_);

    output_->setName("ConsoleOutput");
    output_->setMultiline(true);
    output_->setWordWrap(true);
    output_->setType("dynamic");
    output_->setDefaultTextFormat(platform::TextFormat("_typewriter", FONT_SIZE, 0xDDDDDD));
    addChild(output_);

    input_->setName("ConsoleInput");
    input_->setType("input");
    input_->setMultiline(false);
    input_->setBorder(true);
    input_->setBorderColor(0xCCCCCC);
    input_->setDefaultTextFormat(platform::TextFormat("_typewriter", FONT_SIZE, 0xFFFFFF));
    input_->setRestrict("^`"); // the backquote closes the viewer, it is never typed
    addChild(input_);

    listen(true);
    // The viewer is on no stage yet, so this uses the initial width and height; activate lays it
    // out again with the real ones.
    layout();
    // The registry outlives a viewer: the command clears this one only while it exists.
    Console::registerCommand(
        "clear",
        [this, alive = std::weak_ptr<bool>(alive_)](const std::vector<std::string>&) {
            if (!alive.expired()) {
                clear();
            }
        },
        "Clears the console history.");
}

LogViewer::~LogViewer() = default;

// inputKeys_ holds at most one listener: an empty handle takes its place to stop listening, and a
// repeated call with true replaces the old one.
void LogViewer::listen(bool on) {
    if (!on) {
        inputKeys_ = platform::ScopedListener();
        return;
    }
    // Ahead of every other listener, so the keys it takes reach nobody else.
    inputKeys_ = input_->addEventListener(
        platform::KeyboardEvent::KEY_DOWN,
        [this](platform::Event& e) {
            if (auto* key = dynamic_cast<platform::KeyboardEvent*>(&e)) {
                onInputKeyDown(*key);
            }
        },
        false, INT_MAX);
}

void LogViewer::layout() {
    // On a 1000 by 600 stage width_ is 999 and height_ is 400. The output is then 370 high, and
    // the input runs from 377 to 395, five pixels above the lower edge.
    if (const platform::Stage* s = stage()) {
        width_ = s->stageWidth() - 1;
        height_ = std::floor(s->stageHeight() * 2.0 / 3.0);
    }
    const double outputHeight = height_ - 30;
    output_->setX(5);
    output_->setY(0);
    output_->setWidth(width_ - 10);
    output_->setHeight(outputHeight);
    input_->setX(5);
    input_->setY(outputHeight + 7);
    input_->setWidth(width_ - 10);
    input_->setHeight(18);
    auto* g = background_->graphics();
    // Each activation draws again; without the clear the nearly opaque rectangles would pile up
    // and darken.
    g->clear();
    g->beginFill(0x111111, 0.95);
    g->drawRect(0, 0, width_ + 1, height_);
    g->endFill();
}

void LogViewer::addLogMessage(const std::string& level, const std::string& loggerName,
                              const std::string& message) {
    const std::string color = LogColor::getColor(level);
    std::string name = loggerName;
    // For level "INFO", name "a::B" and message "x", verbosity 0 shows "B - x", 1 shows "INFO: B -
    // x" and 2 or more shows "INFO: a::B - x".
    if (Console::verbosity() < 2) {
        if (const auto cut = name.rfind("::"); cut != std::string::npos) {
            name = name.substr(cut + 2);
        }
    }
    const std::string line =
        (Console::verbosity() > 0 ? level + ": " : std::string()) + name + " - " + message;
    markup_ += "<p><font size=\"" + std::to_string(FONT_SIZE) + "\" color=\"" + color + "\"><b>" +
               escapeHTMLText(line) + "</b></font></p>";
    // The order matters: truncateOutput measures the text that this sets, and the last scroll
    // position is known only after the cut.
    output_->setHtmlText(markup_);
    truncateOutput();
    output_->setScrollV(output_->maxScrollV());
}

void LogViewer::setMaxLength(std::uint32_t length) {
    maxLength_ = length;
    truncateOutput();
}

void LogViewer::truncateOutput() {
    const std::string text = output_->text();
    const std::size_t length = platform::Utf8::length(text);
    if (length <= maxLength_) {
        return;
    }
    // Counted in UTF-8 characters, not bytes, so no character is split. With a limit of 10 and a
    // text of 13, the first 3 go, even in the middle of a line.
    const std::string kept = platform::Utf8::substr(text, length - maxLength_);
    output_->setText(kept);
    markup_ = plainMarkup(kept);
    output_->setHtmlText(markup_);
    // The text and markup_ are already cut here, so the entry that the warning adds goes onto the
    // shortened text. Later cuts are silent.
    if (!truncating_) {
        // Set first: the warning comes back to this viewer, and must not warn again.
        truncating_ = true;
        Logger::warn(LogReporter::of(*this), "truncateOutput",
                     "Output longer than " + std::to_string(maxLength_) + " characters; only the latest " +
                         std::to_string(maxLength_) + " characters are shown from now on.");
    }
}

void LogViewer::clear() {
    // Both have to go: with markup_ left filled, the next entry would bring the whole history
    // back.
    markup_.clear();
    output_->setText("");
}

void LogViewer::activate() {
    layout();
    input_->setText("");
    listen(true);
    active_ = true;
    if (platform::Stage* s = stage()) {
        s->setFocus(input_);
    }
}

void LogViewer::deactivate() {
    listen(false);
    active_ = false;
    if (platform::Stage* s = stage()) {
        s->setFocus(nullptr);
    }
}

void LogViewer::showHistoryLine(std::size_t index) {
    input_->setText(consoleHistory_[index]);
}

void LogViewer::runInputLine() {
    const std::string line = input_->text();
    // Echoed before it runs, so the command's own output appears below it.
    addLogMessage("CMD", ">", line);
    Console::processLine(line);
    consoleHistory_.push_back(line);
    // One past the newest line, so the first Up shows that line: after three commands the index is
    // 3 and Up goes to 2.
    historyIndex_ = consoleHistory_.size();
    input_->setText("");
}

void LogViewer::onInputKeyDown(platform::KeyboardEvent& e) {
    const std::uint32_t key = e.keyCode;
    // Any other key ends a completion cycle, and a start of -1 makes the next Tab search again.
    // Shift is left out because it is pressed before Tab to step backwards, which would otherwise
    // restart the cycle.
    if (key != KEY_TAB && key != KEY_SHIFT) {
        tabCompletionPrefix_ = input_->text();
        tabCompletionCurrentStart_ = -1;
        tabCompletionCurrentOffset_ = 0;
    }
    switch (key) {
    case KEY_ENTER:
        if (input_->text().empty()) {
            addLogMessage("CMD", ">", "");
            return; // the only key that goes on to other listeners
        }
        runInputLine();
        break;
    case KEY_UP:
        if (historyIndex_ > 0) {
            --historyIndex_;
            showHistoryLine(historyIndex_);
        } else if (!consoleHistory_.empty()) {
            // Already at the oldest line, so Up keeps showing it.
            showHistoryLine(0);
        }
        e.preventDefault();
        break;
    case KEY_DOWN:
        // Adding 1 to the index, rather than taking 1 from the size, avoids unsigned wrap-around
        // with an empty history.
        if (!consoleHistory_.empty() && historyIndex_ + 1 < consoleHistory_.size()) {
            ++historyIndex_;
            showHistoryLine(historyIndex_);
        } else if (!consoleHistory_.empty() && historyIndex_ + 1 == consoleHistory_.size()) {
            input_->setText("");
        }
        e.preventDefault();
        break;
    case KEY_PGUP:
    case KEY_PGDN: {
        const double lineHeight = output_->numLines() > 0 ? output_->getLineMetrics(0).height : 0;
        // With a height of 370 and lines of 14 a page is 26 lines. An output without lines gives
        // 0, which avoids a division by zero.
        const int page = lineHeight > 0 ? static_cast<int>(std::floor(output_->height() / lineHeight)) : 0;
        output_->setScrollV(output_->scrollV() + (key == KEY_PGUP ? -page : page));
        break;
    }
    case KEY_TAB:
        tabComplete(e.shiftKey);
        if (platform::Stage* s = stage()) {
            s->setFocus(input_);
        }
        e.preventDefault(); // the focus stays in the input
        break;
    case KEY_BACKQUOTE:
        // Has to come before the removal: once off the stage, stage() gives null and the focus
        // would not be released.
        deactivate();
        if (parent() != nullptr) {
            parent()->removeChild(this);
        }
        break;
    default:
        break;
    }
    e.stopImmediatePropagation();
}

void LogViewer::tabComplete(bool backwards) {
    const auto& list = Console::getCommandList();
    bool foundNow = false;
    // The first Tab searches and shows the first match, even with Shift; later ones step through
    // the remembered range and wrap. If "li" matched indexes 3 and 4, Tab would show 3, 4, 3, and
    // Shift-Tab from 3 would go to 4.
    if (tabCompletionCurrentStart_ == -1) {
        tabCompletionPrefix_ = lower(input_->text());
        tabCompletionCurrentStart_ = INT_MAX;
        tabCompletionCurrentEnd_ = -1;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (lower(list[static_cast<std::size_t>(i)].name.substr(0, tabCompletionPrefix_.size())) ==
                tabCompletionPrefix_) {
                tabCompletionCurrentStart_ = std::min(tabCompletionCurrentStart_, i);
                tabCompletionCurrentEnd_ = std::max(tabCompletionCurrentEnd_, i);
            }
        }
        tabCompletionCurrentOffset_ = tabCompletionCurrentStart_;
        foundNow = true;
    }
    // Nothing matched. The offset is INT_MAX then, so stepping on from it would overflow.
    if (tabCompletionCurrentEnd_ == -1) {
        return;
    }
    if (!foundNow) {
        tabCompletionCurrentOffset_ += backwards ? -1 : 1;
        if (tabCompletionCurrentOffset_ < tabCompletionCurrentStart_) {
            tabCompletionCurrentOffset_ = tabCompletionCurrentEnd_;
        } else if (tabCompletionCurrentOffset_ > tabCompletionCurrentEnd_) {
            tabCompletionCurrentOffset_ = tabCompletionCurrentStart_;
        }
    }
    const auto index = static_cast<std::size_t>(tabCompletionCurrentOffset_);
    // The range comes from an earlier key press, and the list may have changed since.
    if (index < list.size()) {
        input_->setText(list[index].name);
    }
}

// addLogMessage and plainMarkup both escape through here, so text looks the same before and after
// a cut.
std::string LogViewer::escapeHTMLText(const std::string& text) {
    return utils::GTUtil::escapeHTMLText(text);
}

} // namespace r51core::debug
