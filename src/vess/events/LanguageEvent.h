#pragma once

#include <string>

#include "platform/core/Event.h"

namespace vess::events {

// A language tile was chosen; `data` is its game locale.
class LanguageEvent : public platform::EventBase<LanguageEvent> {
public:
    static constexpr const char* LANGUAGE_TOGGLE = "language_toggle";

    LanguageEvent(std::string type, std::string data_) : EventBase(std::move(type)), data(std::move(data_)) {}
    std::string data;
};

} // namespace vess::events
