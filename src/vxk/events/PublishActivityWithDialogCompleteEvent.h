/*
 * Reports the end of a publish dialog with the optional status of the base and a shared result,
 * both of which the creator may leave out.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKResult.h"
#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "publishActivityWithDialogComplete", dispatched on the controller.
class PublishActivityWithDialogCompleteEvent
    : public GenericStatusEventOf<PublishActivityWithDialogCompleteEvent> {
public:
    static constexpr const char* PUBLISH_ACTIVITY_WITH_DIALOG_COMPLETE = "publishActivityWithDialogComplete";

    // With the type alone the status is nullopt and the result null, so a listener cannot count on
    // either. A result can be passed only after an explicit status.
    explicit PublishActivityWithDialogCompleteEvent(std::string type,
                                                    std::optional<VXKStatus> status = std::nullopt,
                                                    std::shared_ptr<VXKResult> result = nullptr,
                                                    bool bubbles = false, bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable),
          result(std::move(result)) {}

    std::shared_ptr<VXKResult> result;
};

} // namespace vxk
