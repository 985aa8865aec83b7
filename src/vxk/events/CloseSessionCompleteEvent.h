/*
 * Defines an event that carries a result object beside the status handled by its base.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKResult.h"
#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "closeSessionComplete", dispatched on the controller.
class CloseSessionCompleteEvent : public GenericStatusEventOf<CloseSessionCompleteEvent> {
public:
    static constexpr const char* CLOSE_SESSION_COMPLETE = "closeSessionComplete";

    // The result stands before the two flags, so setting bubbles by position means passing a
    // result or nullptr first. Inside the initializer the moved name is the parameter, not the
    // member.
    CloseSessionCompleteEvent(std::string type, std::optional<VXKStatus> status,
                              std::shared_ptr<VXKResult> result = nullptr, bool bubbles = false,
                              bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable),
          result(std::move(result)) {}

    // Null when the event was built without a result, so check it before use.
    std::shared_ptr<VXKResult> result;
};

} // namespace vxk
