#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

// The application was started or invoked again, with its arguments.
class InvokeEvent : public EventBase<InvokeEvent> {
public:
    static constexpr const char* INVOKE = "invoke";

    explicit InvokeEvent(std::vector<std::string> arguments = {}, std::string currentDirectory = "",
                         std::string reason = "standard")
        : EventBase(INVOKE), arguments(std::move(arguments)), currentDirectory(std::move(currentDirectory)),
          reason(std::move(reason)) {}

    std::vector<std::string> arguments;
    std::string currentDirectory;
    std::string reason; // "standard" or "login"
};

} // namespace platform
