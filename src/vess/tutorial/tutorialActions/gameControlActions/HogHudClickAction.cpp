/*
 * Turns mouse input on the scene's top HUD on or off and ends the step at once. A missing or
 * unreadable "enable" counts as off, and a missing HUD is passed over.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/HogHudClickAction.h"

#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/tutorial/tutorialActions/gameControlActions/SceneParts.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void HogHudClickAction::startStep() {
    const bool enabled = StepFlags::asInteger(_stepsVO, "enable") == 1;
    if (auto* hud = SceneParts::topHud()) {
        hud->setMouseEnabled(enabled);
        hud->setMouseChildren(enabled);
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
