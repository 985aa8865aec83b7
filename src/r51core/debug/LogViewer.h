#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "r51core/debug/ILogAppender.h"

namespace platform {
class TextField;
class KeyboardEvent;
} // namespace platform

namespace r51core::debug {

// The log panel of the keyboard console: the log above a command line, with history, tab
// completion and paging. It keeps at most `maxLength` characters of output and warns once when it
// first cuts.
class LogViewer : public platform::Sprite, public ILogAppender {
public:
    static constexpr std::uint32_t DEFAULT_MAX_LENGTH = 200000;
    static constexpr int FONT_SIZE = 11;

    LogViewer();
    ~LogViewer() override;

    void addLogMessage(const std::string& level, const std::string& loggerName,
                       const std::string& message) override;

    [[nodiscard]] std::uint32_t maxLength() const { return maxLength_; }
    // Cuts the output at once when it is longer.
    void setMaxLength(std::uint32_t length);

    void activate();
    void deactivate();
    [[nodiscard]] bool active() const { return active_; }

    // Empties the output (the clear command).
    void clear();

    // The key handling of the input field; public so the input field's listener and tests reach it.
    void onInputKeyDown(platform::KeyboardEvent& e);

    [[nodiscard]] static std::string escapeHTMLText(const std::string& text);

    [[nodiscard]] const std::shared_ptr<platform::TextField>& output() const { return output_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& input() const { return input_; }

private:
    void layout();
    void listen(bool on);
    void runInputLine();
    void showHistoryLine(std::size_t index);
    void tabComplete(bool backwards);
    void truncateOutput();

    std::shared_ptr<platform::TextField> output_;
    std::shared_ptr<platform::TextField> input_;
    std::shared_ptr<platform::Sprite> background_;
    platform::ScopedListener inputKeys_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string markup_; // the output's formatted text, kept here so appending never re-reads it
    std::uint32_t maxLength_ = DEFAULT_MAX_LENGTH;
    bool truncating_ = false;
    bool active_ = false;
    double width_ = 500;
    double height_ = 150;
    std::size_t historyIndex_ = 0;
    std::vector<std::string> consoleHistory_;
    std::string tabCompletionPrefix_;
    int tabCompletionCurrentStart_ = 0;
    int tabCompletionCurrentEnd_ = 0;
    int tabCompletionCurrentOffset_ = 0;
};

} // namespace r51core::debug
