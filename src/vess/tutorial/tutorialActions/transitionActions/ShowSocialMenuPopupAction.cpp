/*
 * Opens the message centre with stage input off for just the length of that call, publishes the
 * resulting holder on the tutorial manager and ends the step.
 */
#include "vess/tutorial/tutorialActions/transitionActions/ShowSocialMenuPopupAction.h"

#include "platform/core/DebugOutput.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

namespace vess::tutorial::tutorialActions::transitionActions {

void ShowSocialMenuPopupAction::startStep() {
    r51core::utils::MiscUtils::disableStage();
    auto holder = messagecenter::MessageCenterManager::instance().showPopup(
        messagecenter::MessageCenterTabView::FRIENDS_TAB, true);
    r51core::utils::MiscUtils::enableStage();
    if (!holder) {
        platform::trace("ShowSocialMenuPopupAction: the message centre did not open; the step ends");
    }
    // Assigned even when null, so a failed opening does not leave an earlier popup behind;
    // `FirstTabSelectAction` checks for that null. It precedes `endStep` because the next step may
    // read it straight away.
    TutorialManager::instance().messageCenterPopup = holder;
    endStep();
}

} // namespace vess::tutorial::tutorialActions::transitionActions
