#pragma once

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/viz/VIZCommand.h"
#include "vess/viz/VIZComponent.h"

namespace platform {
class KeyboardEvent;
} // namespace platform

namespace vess::viz {

// The overlay's command console: an output area, a one-line command input, the command table,
// completion with Tab and a history of the last lines typed that outlives the process in the
// settings store "VIZ".
class VIZConsole : public VIZComponent {
public:
    static constexpr std::size_t HISTORY_LEN = 50;
    static constexpr const char* STORE_NAME = "VIZ";
    static constexpr const char* HISTORY_KEY = "console_history";
    static constexpr const char* INVALID_COMMAND =
        "Invalid command, type help for a list of supported commands";

    explicit VIZConsole(VIZManager& viz) : VIZComponent(viz, 0) {}
    ~VIZConsole() override;

    void init();
    void registerCommand(const std::string& command, VIZCommandCallback callback,
                         const std::string& description, VIZCommandParams params = {});
    void printConsoleMsg(const std::string& msg, int type = 1, bool autoScroll = true);
    void clearInput();
    void focusInCommandLine();
    void copyContent();
    // Replaces the token pattern; its named groups a and b, when present, pick the token.
    static void setCommandRegEx(const std::string& pattern);
    [[nodiscard]] static std::vector<std::string> tokenize(const std::string& line);

    // The command line's keys (Enter, Tab, Up, Down, Page Up and Down, Alt+Tab).
    void onCommandLineKey(platform::KeyboardEvent& e);
    // What was typed changed: completion restarts from the whole line.
    void onCommandLineChange();

    [[nodiscard]] std::string output() const;
    void clearOutput();
    [[nodiscard]] const std::shared_ptr<platform::TextField>& commandLine() const { return input_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& outputArea() const { return output_; }
    [[nodiscard]] const std::vector<std::string>& history() const { return history_; }
    [[nodiscard]] bool hasCommand(const std::string& name) const;
    // Runs one command line as the keyboard does, without the panel: its answer, or none when no
    // command of that name (in any case) is registered. For a script run.
    std::optional<std::string> runCommand(const std::string& line);
    [[nodiscard]] std::vector<std::string> commandNames() const;
    [[nodiscard]] std::string helpText() const;

    static void reset();

private:
    void runLine();
    void complete(bool backwards);
    void historyStep(int direction);
    void saveHistory();
    void setLine(const std::string& text);

    std::map<std::string, VIZCommand> commands_;
    std::vector<std::string> history_;
    std::size_t historyCursor_ = 0;
    std::string searchKey_;
    std::optional<int> completionIndex_;
    std::shared_ptr<platform::TextField> output_;
    std::shared_ptr<platform::TextField> input_;
    std::vector<platform::ListenerHandle> listeners_;
};

} // namespace vess::viz
