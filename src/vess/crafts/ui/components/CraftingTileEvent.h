#pragma once

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace vess::crafts::ui::components {

// What a crafting tile tells its owner about itself; it neither bubbles nor carries data.
class CraftingTileEvent : public platform::EventBase<CraftingTileEvent> {
public:
    // The system's own spelling.
    static constexpr const char* CRAFT_REQUESTED = "craftReauested";
    static constexpr const char* COLLECT_REQUESTED = "collectRequested";
    static constexpr const char* COLLECT_REQUEST_COMPLETE = "collectComplete";
    static constexpr const char* COLLECT_REQUEST_FAILURE = "collectFailure";

    explicit CraftingTileEvent(std::string type) : EventBase(std::move(type)) {}
};

} // namespace vess::crafts::ui::components
