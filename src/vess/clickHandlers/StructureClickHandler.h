#pragma once

#include "vess/worldengine/clickHandlers/EntityClickHandler.h"

namespace vess::clickHandlers {

// A building's click handler: a click asks the building's controller to act, once the building
// has its structure type record; no sound here.
class StructureClickHandler : public worldengine::clickHandlers::EntityClickHandler {
public:
    using EntityClickHandler::EntityClickHandler;
    void onClick() override;
    void handleTooltipOnRefresh() {}
};

} // namespace vess::clickHandlers
