/*
 * Asks the current top HUD to resume its combo bar tween, the reverse of PauseComboMeterAction;
 * without a HUD it does nothing.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ResumeComboMeterAction.h"

#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/tutorial/tutorialActions/gameControlActions/SceneParts.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ResumeComboMeterAction::startStep() {
    if (auto* hud = SceneParts::topHud()) {
        hud->resumeComboBarTween();
    }
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
