#pragma once

#include "vess/worldengine/clickHandlers/EntityClickHandler.h"

namespace vess::clickHandlers {

// An island's click handler: a click plays the island click sound and asks the island's
// controller to act; nothing when the entity's controller is not an island's.
class IslandClickHandler : public worldengine::clickHandlers::EntityClickHandler {
public:
    static constexpr const char* ISLAND_CLICK_SOUND = "$CATALOG$/sounds/UI/BV_UI_IslandClick.mp3";

    using EntityClickHandler::EntityClickHandler;
    void onClick() override;
    void handleTooltipOnRefresh();
};

} // namespace vess::clickHandlers
