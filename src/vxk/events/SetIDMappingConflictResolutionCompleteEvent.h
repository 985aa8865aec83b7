/*
 * Adds no data to the status base; the class exists to give this completion its own type name and
 * its own C++ type, which clone preserves.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/events/GenericStatusEvent.h"

namespace vxk {

// The SDK's completion of "setIDMappingConflictResolutionComplete", dispatched on the controller.
class SetIDMappingConflictResolutionCompleteEvent
    : public GenericStatusEventOf<SetIDMappingConflictResolutionCompleteEvent> {
public:
    static constexpr const char* SET_ID_MAPPING_CONFLICT_RESOLUTION_COMPLETE =
        "setIDMappingConflictResolutionComplete";

    // With the type alone the status is nullopt, which means no status was reported and not that
    // the call succeeded.
    explicit SetIDMappingConflictResolutionCompleteEvent(std::string type,
                                                         std::optional<VXKStatus> status = std::nullopt,
                                                         bool bubbles = false, bool cancelable = false)
        : GenericStatusEventOf(std::move(type), std::move(status), bubbles, cancelable) {}
};

} // namespace vxk
