/*
 * Passes a tap on a building to its controller, with the hover ended beforehand and renewed only
 * if the action goes ahead.
 */
#include "vess/clickHandlers/StructureClickHandler.h"

#include <memory>

#include "backend/VO/StructureTypeVO.h"
#include "vess/clickHandlers/IClickActionController.h"
#include "vess/clickHandlers/IStructureClickOwner.h"
#include "vess/entities/IWorldObjectController.h"
#include "vess/entities/WorldObjectEntity.h"

namespace vess::clickHandlers {

void StructureClickHandler::onClick() {
    const std::shared_ptr<entities::IWorldObjectController> held = _owner->gameplayController();
    auto* controller = dynamic_cast<IClickActionController*>(held.get());
    if (controller == nullptr) {
        return;
    }
    if (_isHovering) {
        onRollOut();
    }
    // onRollOut has already run by now, so a tap on a building still without its record ends the
    // hover and sets no clicked flag.
    const auto* building = dynamic_cast<const IStructureClickOwner*>(_owner);
    if (building != nullptr && building->structureTypeVO()) {
        onRollOver();
        controller->performActionOnClick();
        _isClicked = true;
    }
}

} // namespace vess::clickHandlers
