/*
 * Zooms the map onto one of the player's own structures as a tutorial step. The start takes stage
 * input and gestures away first, then checks that the structure exists and does not stand on
 * another island than the active one, and then subscribes and starts StructureZoom. A failed check
 * ends the step without a move. Input is given back in the reset and not in those early exits, so
 * a new exit needs no clean-up of its own.
 */
#include "vess/tutorial/tutorialActions/transitionActions/TutorialStructureTransition.h"

#include <memory>
#include <string>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/core/DebugOutput.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/transitionActions/StructureZoom.h"

namespace vess::tutorial::tutorialActions::transitionActions {

void TutorialStructureTransition::startStep() {
    r51core::utils::MiscUtils::disableStage();
    stageOff_ = true;
    gestures_.hold();
    const std::string key = _stepsVO.data("Entity_name");
    // The cast gives null both for a key the player has no structure for and for an object that is
    // not a StructureEntity.
    auto structure = std::dynamic_pointer_cast<entities::entityTypes::structures::StructureEntity>(
        managers::structures::PlayerStructureManager::instance().getStructureByBaseId(key));
    if (!structure) {
        platform::trace("TutorialStructureTransition: the player has no structure \"" + key +
                        "\"; the step ends");
        endStep();
        return;
    }
    const auto& active = managers::islands::UserIslandManager::instance().getActiveIsland();
    const auto base = structure->structureBaseTypeVO();
    const std::string island = base ? backend::VO::textOf(base->island_key) : std::string();
    // Without an active island the check is passed over and the zoom goes ahead. With "qel"
    // active, a structure of "davave" ends the step here, and so does one without a base type, as
    // its island stays empty.
    if (active && *active != island) {
        platform::trace("TutorialStructureTransition: \"" + key +
                        "\" stands on another island; the step ends");
        endStep();
        return;
    }
    // The listener has to be in place before showMe, or a zoom that completes at once would leave
    // the step waiting.
    listener_ = TutorialManager::instance().addEventListener(
        std::string(TutorialManager::STRUCUTRE_TRANSITION_COMPLETE), [this](platform::Event&) { endStep(); });
    StructureZoom::showMe(*structure, _stepsVO);
}

void TutorialStructureTransition::onReset(platform::Event* event) {
    listener_.reset();
    if (stageOff_) {
        stageOff_ = false;
        r51core::utils::MiscUtils::enableStage();
    }
    gestures_.release();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::transitionActions
