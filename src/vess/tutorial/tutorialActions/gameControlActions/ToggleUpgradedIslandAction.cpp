/*
 * Looks up the first kingdom's island on the world map and sets or clears its fully-upgraded look,
 * with stage input off around the change.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleUpgradedIslandAction.h"

#include "r51core/utils/MiscUtils.h"
#include "vess/entities/entityTypes/islands/IslandEntity.h"
#include "vess/screens/map/MapEntities.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ToggleUpgradedIslandAction::startStep() {
    // Paired with enableStage below; a return added between the two would leave input off.
    r51core::utils::MiscUtils::disableStage();
    const auto toggle = StepFlags::leadingDigits(_stepsVO, "toggle");
    // Of the values, 0 skips the switch, 1 sets the look, and 2 clears it because toggle == 1 is
    // then false.
    if (toggle != 0) {
        const auto island = screens::map::WorldMap::exists()
                                ? screens::map::WorldMap::instance()->getIslandEntity(FIRST_KINGDOM)
                                : nullptr;
        const auto entity = island ? island->entity() : nullptr;
        // With no map, island or entity the cast gets null and returns null, so one test covers
        // them all.
        if (auto* kingdom = dynamic_cast<entities::entityTypes::islands::IslandEntity*>(entity.get())) {
            kingdom->setFullyUpgradeVersion(toggle == 1);
        }
    }
    r51core::utils::MiscUtils::enableStage();
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
