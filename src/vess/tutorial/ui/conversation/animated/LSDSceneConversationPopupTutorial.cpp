/*
 * Stops the timer of the active scene's special object when the popup is built and starts it again
 * when the popup closes. The constructor records in `paused_` whether it did the stopping, and
 * `closeThisPopup` goes by that record.
 */
#include "vess/tutorial/ui/conversation/animated/LSDSceneConversationPopupTutorial.h"

#include <utility>

#include "platform/core/Timer.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"

namespace vess::tutorial::ui::conversation::animated {

LSDSceneConversationPopupTutorial::LSDSceneConversationPopupTutorial(
    const std::shared_ptr<vess::ui::popups::VessPopup>& parentPopup, datatypes::StepsVO stepsVO,
    std::function<void()> onCloseCallback)
    : TutorialAnimatedConversationPopup(parentPopup, nullptr, std::move(onCloseCallback), true, {},
                                        std::move(stepsVO), true) {
    auto& hog = HOG::managers::HogManager::instance();
    tile_ = hog.isSceneActive() ? hog.findSpecialObjects() : nullptr;
    // A timer that is not running is left alone and `paused_` stays false, so the close cannot
    // start a countdown this popup did not stop.
    if (tile_ && tile_->timer() != nullptr && tile_->timer()->running()) {
        // Stopped, not reset: its count is kept, so it runs on from here.
        tile_->timer()->stop();
        paused_ = true;
    }
}

void LSDSceneConversationPopupTutorial::closeThisPopup(platform::Event* event) {
    // A close after the end does nothing, neither to the base nor to the timer.
    if (isEnded()) {
        return;
    }
    TutorialAnimatedConversationPopup::closeThisPopup(event);
    if (paused_ && tile_ && tile_->timer() != nullptr) {
        tile_->timer()->start();
    }
    paused_ = false;
}

} // namespace vess::tutorial::ui::conversation::animated
