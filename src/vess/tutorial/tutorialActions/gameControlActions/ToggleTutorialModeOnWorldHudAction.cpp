/*
 * Passes the step's "enable" flag to the world HUD's sprite and then has the islands' controllers
 * apply their server state, all within startStep. The HUD and the map are checked separately, so
 * one may be missing while the other is still served.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleTutorialModeOnWorldHudAction.h"

#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ToggleTutorialModeOnWorldHudAction::startStep() {
    const bool on = StepFlags::asInteger(_stepsVO, "enable") == 1;
    using vess::ui::huds::WorldHUD;
    if (WorldHUD::isInstantiated()) {
        if (const auto& sprite = WorldHUD::instance()->worldHudSprite()) {
            sprite->setTutorialMode(on);
        }
    }
    if (screens::map::WorldMap::exists()) {
        // This runs for switching on and off alike, and after the HUD has its new mode.
        for (const auto& [key, island] : screens::map::WorldMap::instance()->islandObjs()) {
            const auto entity = island ? island->entity() : nullptr;
            if (!entity) {
                continue;
            }
            // The cast gives null for an entity with no controller or with one of another kind,
            // and such an island is passed over.
            if (auto* controller = dynamic_cast<fsm::gameplaycontrollers::BaseGameplayController*>(
                    entity->gameplayController().get())) {
                (void)controller->applyServerState();
            }
        }
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
