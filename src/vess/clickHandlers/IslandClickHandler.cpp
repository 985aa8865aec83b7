/*
 * Turns a tap on an island into a sound, a renewed hover and the controller's action, and ends the
 * hover when the tooltip is refreshed.
 */
#include "vess/clickHandlers/IslandClickHandler.h"

#include <memory>

#include "vess/audio/AudioManager.h"
#include "vess/clickHandlers/IClickActionController.h"
#include "vess/entities/IWorldObjectController.h"
#include "vess/entities/WorldObjectEntity.h"

namespace vess::clickHandlers {

void IslandClickHandler::onClick() {
    // Held for the call: the action may change what the entity holds.
    const std::shared_ptr<entities::IWorldObjectController> held = _owner->gameplayController();
    // A null controller casts to null as well, so an entity without one leaves here before any
    // hover or sound change.
    auto* controller = dynamic_cast<IClickActionController*>(held.get());
    if (controller == nullptr || !controller->isIslandController()) {
        return;
    }
    if (_isHovering) {
        onRollOut();
    }
    audio::AudioManager::instance().Play(ISLAND_CLICK_SOUND);
    onRollOver();
    controller->performActionOnClick();
    _isClicked = true;
}

void IslandClickHandler::handleTooltipOnRefresh() {
    if (_isHovering) {
        onRollOut();
    }
}

} // namespace vess::clickHandlers
