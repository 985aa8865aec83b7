/*
 * Turns stage input off, waits on a main loop timer, then restores input, closes the loader, puts
 * the normal scene manager back and ends the step. A non-zero `timer_` means the wait is still
 * pending, which is how `onReset` knows that there is a timer to cancel and input to give back.
 */
#include "vess/tutorial/tutorialActions/sceneActions/SceneExitAction.h"

#include <memory>

#include "r51core/popups/PopupManager.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/tutorial/misc/TutorialHogManager.h"

namespace vess::tutorial::tutorialActions::sceneActions {

void SceneExitAction::startStep() {
    r51core::utils::MiscUtils::disableStage();
    // Captured weakly so that the pending timer does not keep the action alive.
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    timer_ = platform::MainLoop::instance().callAfter(WAIT_MS, [weak] {
        auto self = std::static_pointer_cast<SceneExitAction>(weak.lock());
        if (!self) {
            return;
        }
        // Cleared first, so a reset that arrives during the calls below neither cancels a timer
        // that has fired nor enables the stage twice.
        self->timer_ = 0;
        r51core::utils::MiscUtils::enableStage();
        r51core::popups::PopupManager::instance().killActiveOfType<HOG::ui::popups::HOGLoaderPopup>();
        misc::TutorialHogManager::handBackToNormalManager();
        self->endStep();
    });
}

void SceneExitAction::onReset(platform::Event* event) {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
        r51core::utils::MiscUtils::enableStage();
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::sceneActions
