/*
 * Tells listeners how opening a session ended, through a shared result here and an optional status
 * in the base.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKResult.h"
#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "openSessionComplete", dispatched on the controller.
class OpenSessionCompleteEvent : public GenericStatusEventOf<OpenSessionCompleteEvent> {
public:
    static constexpr const char* OPEN_SESSION_COMPLETE = "openSessionComplete";

    // The result comes before the status here, the reverse of the other status events with a
    // result, so check the order when copying a call from one of them.
    explicit OpenSessionCompleteEvent(std::string type, std::shared_ptr<VXKResult> result = nullptr,
                                      std::optional<VXKStatus> status = std::nullopt, bool bubbles = false,
                                      bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable),
          result(std::move(result)) {}

    std::shared_ptr<VXKResult> result;
};

} // namespace vxk
