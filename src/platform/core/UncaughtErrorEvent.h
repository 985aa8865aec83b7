#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform {

// What the main loop raises when a listener, timer, frame handler or network callback throws:
// the runtime's application-wide uncaught-error event.
class UncaughtErrorEvent : public EventBase<UncaughtErrorEvent> {
public:
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

    UncaughtErrorEvent(int errorID, std::string name, std::string message, std::string stackTrace,
                       std::string target)
        : EventBase(UNCAUGHT_ERROR, false, true), errorID(errorID), name(std::move(name)),
          message(std::move(message)), stackTrace(std::move(stackTrace)), target(std::move(target)) {}

    int errorID;
    std::string name;
    std::string message;
    std::string stackTrace;
    std::string target; // what was running: "timer", "enterFrame", a listener's event type, ...
};

} // namespace platform
