#pragma once

#include <string>

#include "platform/core/Event.h"

namespace gantry {

// Told by the template manager when a group has been made.
class TemplateEvent : public platform::EventBase<TemplateEvent> {
public:
    static constexpr const char* GROUP_LOADED = "groupLoaded";

    TemplateEvent(std::string type, std::string name) : EventBase(std::move(type)), name(std::move(name)) {}

    std::string name; // the group's
};

} // namespace gantry
