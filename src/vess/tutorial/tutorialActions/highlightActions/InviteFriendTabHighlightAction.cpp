/*
 * Opens the ask-friends popup that fits the step's tab name and ends the step without waiting for
 * the popup to close. An unknown tab or a popup queue that is not set up leaves popup_ null, but
 * the step still ends.
 */
#include "vess/tutorial/tutorialActions/highlightActions/InviteFriendTabHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"
#include "vess/messagecenter/popups/RequestFromFriendPopup.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void InviteFriendTabHighlightAction::createFilter() {
    const std::string tab = _stepsVO.data("tabName");
    auto& popups = r51core::popups::PopupManager::instance();
    if (tab != INK_TAB && tab != INVITE_TAB) {
        platform::trace("InviteFriendTabHighlightAction: no ask-friends popup for the tab \"" + tab +
                        "\"; the step ends");
    } else if (!popups.initialized()) {
        platform::trace("InviteFriendTabHighlightAction: the popup queue is not set up; the step ends");
    } else {
        // Only two names get this far, so not "ink" means "invite": "ink" gives "ink_social" with
        // type 15, "invite" gives "social_speedup" with type 14.
        const bool ink = tab == INK_TAB;
        popup_ = r51core::ui::UIComponent::create<messagecenter::popups::RequestFromFriendPopup>(
            std::string(ink ? INK_KEY : SPEEDUP_KEY), ink ? INK_REQUEST_TYPE : SPEEDUP_REQUEST_TYPE);
        (void)popups.displayPopup(popup_);
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
