/*
 * Plays a zoom onto a structure of the friend island's map as one tutorial step. The start
 * switches stage input off, follows the chain from map to building to entity, subscribes to the
 * completion event and then hands the structure to StructureZoom; that event ends the step. The
 * reset drops the subscription and switches the stage back on.
 */
#include "vess/tutorial/tutorialActions/transitionActions/TutorialFriendStructureTransition.h"

#include <memory>
#include <string>

#include "r51core/utils/MiscUtils.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/IMapScreen.h"
#include "vess/screens/map/FriendIslandMap.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/transitionActions/StructureZoom.h"
#include "vess/viz/VIZManager.h"

namespace vess::tutorial::tutorialActions::transitionActions {

void TutorialFriendStructureTransition::startStep() {
    r51core::utils::MiscUtils::disableStage();
    stageOff_ = true;
    const auto& handle = managers::islands::FriendIslandManager::instance().getIslandMap();
    auto map = handle ? std::dynamic_pointer_cast<screens::map::FriendIslandMap>(handle->screen()) : nullptr;
    // A missing link passes null down the chain, so the one check below covers no map handle, a
    // screen of another type, an unknown name and an entity that is no StructureEntity.
    auto building = map ? map->getStructureEntity(_stepsVO.data("Entity_name")) : nullptr;
    auto structure = building ? std::dynamic_pointer_cast<entities::entityTypes::structures::StructureEntity>(
                                    building->entity())
                              : nullptr;
    if (!structure) {
        viz::VIZManager::instance().Trace({"structure entity is null"});
        endStep();
        return;
    }
    // Subscribed before the zoom is started, so a completion raised while showMe still runs is
    // heard too.
    listener_ = TutorialManager::instance().addEventListener(
        std::string(TutorialManager::STRUCUTRE_TRANSITION_COMPLETE), [this](platform::Event&) { endStep(); });
    StructureZoom::showMe(*structure, _stepsVO);
}

void TutorialFriendStructureTransition::onReset(platform::Event* event) {
    listener_.reset();
    // Gives back just what startStep took: without the flag, a reset of a step that never started
    // would switch on a stage that someone else had disabled.
    if (stageOff_) {
        stageOff_ = false;
        r51core::utils::MiscUtils::enableStage();
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::transitionActions
