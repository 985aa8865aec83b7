/*
 * Turns calls from the desktop shell into events and hands idle and exit requests to installable
 * callbacks. State is updated before listeners or callbacks run, so they read the new values.
 */
#include "platform/display/NativeApplication.h"

#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/display/InvokeEvent.h"

namespace platform {

NativeApplication::NativeApplication() = default;

void NativeApplication::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE));
}

void NativeApplication::invoke(std::vector<std::string> arguments, const std::string& currentDirectory) {
    // Copied before the move below empties the parameter; listeners can already read
    // lastInvokeArguments().
    arguments_ = arguments;
    InvokeEvent e(std::move(arguments), currentDirectory);
    dispatchEvent(e);
}

void NativeApplication::setSystemIdleMode(const std::string& mode) {
    if (mode != IDLE_NORMAL && mode != IDLE_KEEP_AWAKE) {
        throw ArgumentError("Error #2008: Parameter systemIdleMode must be one of the accepted values.",
                            2008);
    }
    // Setting the current mode again does not call the handler.
    if (mode == idleMode_) {
        return;
    }
    idleMode_ = mode;
    if (idleHandler_) {
        idleHandler_(mode);
    }
}

void NativeApplication::exit(int errorCode) {
    exitRequested_ = true;
    if (exitHook_) {
        exitHook_(errorCode);
    } else {
        MainLoop::instance().quit();
    }
}

bool NativeApplication::requestExit() {
    // The event is cancelable, and a false result means a listener prevented it; exit() is then
    // not reached and exitRequested_ stays as it was.
    if (!dispatchEvent(Event(Event::EXITING, false, true))) {
        return false;
    }
    exit(0);
    return true;
}

void NativeApplication::reset() {
    removeAllEventListeners();
    active_ = true;
    arguments_.clear();
    // Assigned directly, so the idle handler is not told of the return to normal.
    idleMode_ = IDLE_NORMAL;
    idleHandler_ = nullptr;
    exitHook_ = nullptr;
    exitRequested_ = false;
    applicationID_.clear();
}

} // namespace platform
