#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "r51core/debug/ConsoleConstants.h"
#include "r51core/debug/IConsole.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/viz/VIZCommand.h"
#include "vess/viz/VIZStyles.h"

namespace platform {
class DisplayObject;
class Error;
class KeyboardEvent;
class Stage;
} // namespace platform

namespace vess::viz {

class VIZComponent;
class VIZComponentSwitcher;
class VIZConsole;
class VIZErrorHandler;
class VIZLogger;
class VIZPerformanceMonitor;
class VIZScreenTrace;

// The debug overlay the whole game uses as its console. Its mode decides what is live: in debug
// mode everything works and keys and gestures open its panels; the game runs it in live mode,
// where it is never shown, drops `Trace`, ignores console output and command registration, and
// only its error reports reach outside the process.
class VIZManager
    : public platform::Singleton<VIZManager, platform::ProcessReset::Scope::Process, platform::Remade>,
      public r51core::ui::UIComponent,
      public r51core::debug::IConsole {
public:
    static constexpr const char* QUALIFIED_NAME = "com.rvt.viz::VIZManager";
    using Callback = std::function<void()>;

    // `instance()` (and `instancePtr()`) make it on first use.
    [[nodiscard]] static std::shared_ptr<VIZManager> makeInstance(Token);
    explicit VIZManager(ConstructionKey key);
    ~VIZManager() override;

    // --- the console interface
    void Trace(const std::vector<std::string>& args) override;
    void logEntry(const std::string& msg, int type = r51core::debug::ConsoleConstants::LOG_MESSAGE_NORMAL);
    void printConsoleMsg(const std::string& msg,
                         int type = r51core::debug::ConsoleConstants::CONSOLE_MESSAGE_NORMAL,
                         bool autoScroll = true);
    void registerConsoleCommand(
        const std::string& command, VIZCommandCallback callback,
        const std::string& description = r51core::debug::ConsoleConstants::DEFAULT_COMMAND_DESCRIPTION,
        VIZCommandParams params = {});
    // A game command on both consoles: the framework's (once per process; what `run` answers goes to
    // `print`) and this overlay's (while it has a console; the answer is printed there). Nothing
    // while game commands are not allowed.
    using GameCommand = std::function<std::string(const std::vector<std::string>&)>;
    void registerGameCommand(const std::string& command, const std::string& description, std::size_t maxArgs,
                             const GameCommand& run, const std::function<void(const std::string&)>& print);
    // The game's commands (scenes, islands, videos) are debugging aids and cheats: a run has them only
    // when it asks for a console (the overlay in debug mode, the keyboard console, a script), never
    // a plain run. Off until the program says so; for the life of the process.
    static void setGameCommandsAllowed(bool allowed);
    [[nodiscard]] static bool gameCommandsAllowed();
    void changeAllocatedMemory(double megabytes);
    void registerTweakFunction(const std::string& level, Callback callback, const std::string& name);
    void logError(
        int id, const platform::Error* error = nullptr,
        const std::string& customMessage = r51core::debug::ConsoleConstants::DEFAULT_CUSTOM_ERROR_MESSAGE,
        const std::string& level = r51core::debug::ConsoleConstants::ERROR);
    void clearTrace();

    void setConsoleMode(const std::string& mode) { consoleMode_ = mode; }
    [[nodiscard]] const std::string& consoleMode() const { return consoleMode_; }
    void setPerformanceEnabled(bool v) { performanceEnabled_ = v; }
    [[nodiscard]] bool performanceEnabled() const { return performanceEnabled_; }
    void setConsoleEnabled(bool v) { consoleEnabled_ = v; }
    [[nodiscard]] bool consoleEnabled() const { return consoleEnabled_; }
    void setLogEnabled(bool v) { logEnabled_ = v; }
    [[nodiscard]] bool logEnabled() const { return logEnabled_; }
    void setTraceToScreenEnabled(bool v) { traceToScreenEnabled_ = v; }
    [[nodiscard]] bool screenTraceEnabled() const { return traceToScreenEnabled_; }
    void setErrorHandlingEnabled(bool v) { errorHandlingEnabled_ = v; }
    [[nodiscard]] bool errorHandlingEnabled() const { return errorHandlingEnabled_; }
    void setErrorLoggerURL(const std::string& url);
    // The version the error reports name; empty until the application hands its own in.
    void setAppVersion(std::string version) { appVersion_ = std::move(version); }
    // The player's server id, which the uncaught-error report names; the player state hands it in
    // when the player's data arrives (it sits above the debug overlay).
    void setActiveServerId(double id) { activeServerId_ = id; }
    [[nodiscard]] double activeServerId() const { return activeServerId_; }
    [[nodiscard]] const std::string& appVersion() const { return appVersion_; }
    [[nodiscard]] const std::optional<std::string>& errorLoggerURL() const { return errorLoggerURL_; }

    // --- the overlay's own
    // `appMainClassSprite` and `stage` must outlive the overlay (both live as long as the process).
    void init(platform::DisplayObject* appMainClassSprite, platform::Stage* stage, int appWidth,
              int appHeight, Callback showFunction, Callback hideFunction, bool mobileSupport, bool isRetina);
    void showVIZ();
    void hideVIZ();
    void toggleConsole();
    void toggleLog();
    void togglePerformance();
    void toggleScreenTrace();
    void copyConsoleContent();
    // Moves or fades the active panel; nothing when none is active.
    void moveActiveToTop();
    void moveActiveToBottom();
    void changeActiveOpacity(int step);
    // Local time as h:m:s:ms without leading zeros.
    [[nodiscard]] static std::string getTime();

    [[nodiscard]] platform::DisplayObject* appMainClassSprite() const { return appMainClassSprite_; }
    [[nodiscard]] platform::Stage* stage() const { return stage_; }
    [[nodiscard]] bool mobileSupport() const { return mobileSupport_; }
    [[nodiscard]] bool consoleVisible() const { return consoleVisible_; }
    [[nodiscard]] double frameRate() const;
    [[nodiscard]] VIZComponentSwitcher* vizComponentSwitcher() const { return switcher_.get(); }
    [[nodiscard]] const std::string& vizSessionID() const { return vizSessionID_; }
    [[nodiscard]] const VIZStyles& styles() const { return styles_; }
    [[nodiscard]] double uiScale() const { return scale_; }
    [[nodiscard]] int appWidth() const { return appWidth_; }
    [[nodiscard]] int appHeight() const { return appHeight_; }
    [[nodiscard]] VIZComponent* activePanel() const { return activePanel_; }

    // The panels; null until `init` makes them.
    [[nodiscard]] VIZConsole* console() const { return console_.get(); }
    [[nodiscard]] VIZLogger* log() const { return log_.get(); }
    [[nodiscard]] VIZPerformanceMonitor* performance() const { return performance_.get(); }
    [[nodiscard]] VIZScreenTrace* screenTrace() const { return screenTrace_.get(); }
    [[nodiscard]] VIZErrorHandler* errorHandler() const { return errorHandler_.get(); }

    // The UTC date and time without blanks or colons, to the second.
    [[nodiscard]] static std::string sessionIdAt(double wallMs);

    // Back to the just-created state (tests; the game keeps the overlay for the process).
    static void reset();

private:
    void onKeyDown(platform::KeyboardEvent& e);
    void startLongPress();
    void cancelLongPress();
    void togglePanel(VIZComponent* panel, bool enabled, bool& visible);
    void hideAllPanels();
    [[nodiscard]] bool debugMode() const;

    int appWidth_ = 0;
    int appHeight_ = 0;
    platform::DisplayObject* appMainClassSprite_ = nullptr;
    platform::Stage* stage_ = nullptr;
    VIZComponent* activePanel_ = nullptr; // one of the panels below
    std::unique_ptr<VIZLogger> log_;
    std::unique_ptr<VIZPerformanceMonitor> performance_;
    std::unique_ptr<VIZConsole> console_;
    std::unique_ptr<VIZScreenTrace> screenTrace_;
    std::unique_ptr<VIZErrorHandler> errorHandler_;
    bool performanceVisible_ = false;
    bool consoleVisible_ = false;
    bool logVisible_ = false;
    bool screenTraceVisible_ = false;
    std::string consoleMode_ = r51core::debug::ConsoleConstants::DEBUG_MODE;
    bool logEnabled_ = false;
    bool performanceEnabled_ = false;
    bool consoleEnabled_ = false;
    bool traceToScreenEnabled_ = false;
    bool errorHandlingEnabled_ = false;
    std::optional<std::string> errorLoggerURL_;
    std::string appVersion_;
    double activeServerId_ = 0;
    Callback showFunction_;
    Callback hideFunction_;
    bool mobileSupport_ = false;
    bool isRetina_ = false;
    double scale_ = 1;
    VIZStyles styles_;
    std::unique_ptr<VIZComponentSwitcher> switcher_;
    platform::MainLoop::TaskId longPressTask_ = 0;
    std::vector<platform::ListenerHandle> stageListeners_;
    platform::ListenerHandle swipeListener_;
    std::string vizSessionID_;
};

} // namespace vess::viz
