/*
 * Returns the scene camera to its full view by a route chosen from the device class, then ends the
 * step. Without an input handler there is no camera to reach, so the step only ends.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ResetSceneAction.h"

#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/MobilePinchZoomHelper.h"
#include "vess/tutorial/datatypes/TutorialDeviceTypeEnum.h"
#include "vess/tutorial/tutorialActions/gameControlActions/SceneParts.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

void ResetSceneAction::startStep() {
    if (auto* input = SceneParts::inputHandler()) {
        auto& camera = input->pinchZoomHelper();
        if (datatypes::StepsVO::deviceClass() == datatypes::TutorialDeviceTypeEnum::SMALL_DEVICES) {
            // On a small device with another kind of camera helper, the view stays as it is.
            if (auto* phone = dynamic_cast<HOG::helper::MobilePinchZoomHelper*>(&camera)) {
                phone->toggleFullScene();
            }
        } else {
            camera.initScene();
        }
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
