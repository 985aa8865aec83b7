/*
 * Highlights the social building in a visited friend's hub and makes its meter overlay glow. The
 * start picks the building, follows its controller to the overlay and adds the filter; the tap
 * passes a simulated click to the building and ends the step. glowing_ links start and end: it is
 * set only when a filter was added.
 */
#include "vess/tutorial/tutorialActions/highlightActions/FriendsDavaveSocialHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IDavaveBuildingOverlay.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void FriendsDavaveSocialHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = friendBuilding("davave_social");
}

void FriendsDavaveSocialHighlightAction::startStep() {
    setWorldObjectEntity();
    auto target = building();
    auto controller =
        target ? std::dynamic_pointer_cast<fsm::gameplaycontrollers::friends::SocialMeterGameplayController>(
                     target->controller())
               : nullptr;
    const auto& overlay = controller ? controller->meterOverlay() : nullptr;
    // Without a building, a controller of the expected type or an overlay, the step still runs,
    // just with no glow.
    if (auto renderer = overlay ? overlay->displayObject() : nullptr) {
        renderer->addFilter();
        glowing_ = renderer;
    }
    // The base start comes last: should it end the step at once, glowing_ is already set and
    // endStep can take the filter off.
    BaseWorldObjectHightlightAction::startStep();
}

void FriendsDavaveSocialHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (auto target = building()) {
        target->simulateClick();
    }
    endStep();
}

// glowing_ is emptied before the filter goes, so a second call finds null and removes nothing
// twice.
void FriendsDavaveSocialHighlightAction::endStep(platform::Event* event) {
    // Off before the next step starts, which "step_completed" does.
    if (auto renderer = std::exchange(glowing_, nullptr)) {
        renderer->removeFilter();
    }
    BaseWorldObjectHightlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
