#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace platform {

// Key events, dispatched to the stage's focus (or the stage) and bubbling. keyCode uses the
// runtime's codes (see Keyboard); charCode is the character's code point, 0 for none.
class KeyboardEvent : public EventBase<KeyboardEvent> {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false,
                           std::uint32_t charCode = 0, std::uint32_t keyCode = 0,
                           std::uint32_t keyLocation = 0, bool ctrlKey = false, bool altKey = false,
                           bool shiftKey = false)
        : EventBase(std::move(type), bubbles, cancelable), charCode(charCode), keyCode(keyCode),
          keyLocation(keyLocation), ctrlKey(ctrlKey), altKey(altKey), shiftKey(shiftKey) {}

    std::uint32_t charCode = 0;
    std::uint32_t keyCode = 0;
    std::uint32_t keyLocation = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    bool commandKey = false;
};

} // namespace platform
