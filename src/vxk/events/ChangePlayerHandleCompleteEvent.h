/*
 * Defines an event that carries a status and nothing more; the class hands itself to the base
 * template as its own type.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "changePlayerHandleComplete", dispatched on the controller.
class ChangePlayerHandleCompleteEvent : public GenericStatusEventOf<ChangePlayerHandleCompleteEvent> {
public:
    static constexpr const char* CHANGE_PLAYER_HANDLE_COMPLETE = "changePlayerHandleComplete";

    // The type is passed in, not fixed to the constant above, and the status may be absent.
    ChangePlayerHandleCompleteEvent(std::string type, std::optional<VXKStatus> status, bool bubbles = false,
                                    bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable) {}
};

} // namespace vxk
