/*
 * Highlights the village building in a visited friend's hub, with a glow on the crafter overlay of
 * its research controller. The start resolves building, controller and overlay in that order, and
 * the tap forwards a click to the building before it ends the step. The renderer that got the
 * filter is remembered in glowing_, so the end clears that same one without looking it up again.
 */
#include "vess/tutorial/tutorialActions/highlightActions/FriendsDavaveVillageHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IDavaveBuildingOverlay.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void FriendsDavaveVillageHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = friendBuilding("davave_village");
}

void FriendsDavaveVillageHighlightAction::startStep() {
    setWorldObjectEntity();
    auto target = building();
    auto controller =
        target ? std::dynamic_pointer_cast<fsm::gameplaycontrollers::friends::ResearchGameplayController>(
                     target->controller())
               : nullptr;
    // A controller of another type fails the cast and leaves overlay null; the highlight then
    // starts without the glow.
    const auto& overlay = controller ? controller->crafterOverlay() : nullptr;
    if (auto renderer = overlay ? overlay->displayObject() : nullptr) {
        renderer->addFilter();
        glowing_ = renderer;
    }
    BaseWorldObjectHightlightAction::startStep();
}

void FriendsDavaveVillageHighlightAction::onUIClicked() {
    // The simulated click runs building code before endStep is called, so the action holds itself
    // until both are done.
    auto self = shared_from_this();
    if (auto target = building()) {
        target->simulateClick();
    }
    endStep();
}

// Safe to reach without a glow or more than once: the exchange leaves null behind, and only a
// non-null renderer loses its filter.
void FriendsDavaveVillageHighlightAction::endStep(platform::Event* event) {
    // Off before the next step starts, which "step_completed" does.
    if (auto renderer = std::exchange(glowing_, nullptr)) {
        renderer->removeFilter();
    }
    BaseWorldObjectHightlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
