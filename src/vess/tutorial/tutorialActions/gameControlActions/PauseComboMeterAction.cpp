/*
 * Asks the current top HUD to pause its combo bar tween, doing nothing without a HUD;
 * ResumeComboMeterAction is the counterpart.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/PauseComboMeterAction.h"

#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/tutorial/tutorialActions/gameControlActions/SceneParts.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void PauseComboMeterAction::startStep() {
    if (auto* hud = SceneParts::topHud()) {
        hud->pauseComboBarTween();
    }
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
