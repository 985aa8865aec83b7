#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace platform {

// The application's lifecycle, as a model the desktop runtime drives: it reports focus changes
// (setActive), start arguments (invoke) and close requests (requestExit); the game listens for
// "activate", "deactivate", "invoke" and "exiting" and asks to quit with exit().
class NativeApplication
    : public platform::Singleton<NativeApplication, platform::ProcessReset::Scope::Process>,
      public EventDispatcher {
    friend Singleton;

public:
    static constexpr const char* IDLE_NORMAL = "normal";
    static constexpr const char* IDLE_KEEP_AWAKE = "keepAwake";

    // The runtime starts active. A change dispatches "activate" or "deactivate"; no change, nothing.
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return active_; }

    // Dispatches "invoke" with the arguments (and keeps them for late readers).
    void invoke(std::vector<std::string> arguments, const std::string& currentDirectory = "");
    [[nodiscard]] const std::vector<std::string>& lastInvokeArguments() const { return arguments_; }

    // "normal" or "keepAwake"; other values are an ArgumentError (#2008). The desktop runtime
    // follows it through the handler (screen saver off while keepAwake).
    [[nodiscard]] const std::string& systemIdleMode() const { return idleMode_; }
    void setSystemIdleMode(const std::string& mode);
    void setIdleModeHandler(std::function<void(const std::string&)> handler) {
        idleHandler_ = std::move(handler);
    }

    // The application asks to quit: calls the exit hook (default: MainLoop quit).
    void exit(int errorCode = 0);
    void setExitHook(std::function<void(int)> hook) { exitHook_ = std::move(hook); }
    [[nodiscard]] bool exitRequested() const { return exitRequested_; }

    // The system asks the application to close (window closed): dispatches a cancelable "exiting";
    // unless prevented, exits. Returns whether it exits.
    bool requestExit();

    [[nodiscard]] const std::string& applicationID() const { return applicationID_; }
    void setApplicationID(const std::string& id) { applicationID_ = id; }

    // Back to the just-created state (tests, soft restart of the desktop shell).
    void reset();

private:
    NativeApplication();

    bool active_ = true;
    std::vector<std::string> arguments_;
    std::string idleMode_ = IDLE_NORMAL;
    std::function<void(const std::string&)> idleHandler_;
    std::function<void(int)> exitHook_;
    bool exitRequested_ = false;
    std::string applicationID_;
};

} // namespace platform
