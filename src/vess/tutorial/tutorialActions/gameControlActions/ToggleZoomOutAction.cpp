/*
 * Writes the step's "toggle" to the pinch helper of the scene's input handler; the flag lives
 * there and not in the action, so it stays set after the step ends.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleZoomOutAction.h"

#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/tutorial/tutorialActions/gameControlActions/SceneParts.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ToggleZoomOutAction::startStep() {
    // Without an input handler there is nothing to set, and the step just ends.
    if (auto* input = SceneParts::inputHandler()) {
        input->pinchZoomHelper().disableZoomOutMode = StepFlags::leadingDigits(_stepsVO, "toggle") == 1;
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
