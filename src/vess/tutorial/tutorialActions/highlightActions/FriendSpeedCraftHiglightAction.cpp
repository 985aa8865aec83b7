/*
 * Highlights the speed-craft button on the default friend's help row and sends the help request
 * when it is tapped. startStep finds the row in the message centre popup on the stage, and
 * createRectangleCutSprite shows the cut or ends the step. The tap goes through trackTap and then
 * askForHelp, which keeps the step open until the server answers. Both reply handlers end the
 * step, after applying the result or showing an error.
 */
#include "vess/tutorial/tutorialActions/highlightActions/FriendSpeedCraftHiglightAction.h"

#include <vector>

#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "r51core/popups/PopupManager.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/views/friends/help/FriendHelpTabContent.h"
#include "vess/messagecenter/ui/views/friends/help/FriendsHelpTile.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::tutorial::tutorialActions::highlightActions {

namespace help = messagecenter::friends::help;

void FriendSpeedCraftHiglightAction::startStep() {
    using vess::ui::popups::FullScreenPopupPageHolder;
    // This takes the popup now staged by PopupManager, not the one held on the tutorial manager as
    // the other message centre highlights do.
    const auto shell = std::dynamic_pointer_cast<FullScreenPopupPageHolder>(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<FullScreenPopupPageHolder>());
    const auto& holder = shell ? shell->view() : nullptr;
    const auto tabs =
        holder ? std::dynamic_pointer_cast<messagecenter::MessageCenterTabView>(holder->subView()) : nullptr;
    const auto content =
        tabs ? std::dynamic_pointer_cast<help::FriendHelpTabContent>(tabs->friendsTabContent()) : nullptr;
    // The rows are read only once the tab's content is ready; before that, no row is looked for
    // and the step ends for want of a button.
    if (content && content->isAllReady()) {
        for (const auto& tile : content->friendTiles()) {
            if (tile && tile->friendSocialData() &&
                tile->friendSocialData()->socialId == DEFAULT_FRIEND_SOCIAL_ID) {
                row_ = tile;
                break;
            }
        }
    }
    // A row that is found but not yet ready leaves button_ null, which createRectangleCutSprite
    // treats like a missing row.
    if (row_ && row_->isAllReady()) {
        button_ = row_->speedButton();
    }
    base::RectangleCutHighlightAction::startStep();
}

// Needs a non-null button_, which its caller checks. Stage bounds are divided by the UI scale: at
// scale 2, x 300 and width 80 become 150 and 40. A scale of zero or less leaves them as they are.
platform::Rectangle FriendSpeedCraftHiglightAction::buttonRect() const {
    const double s = r51core::device::StageReference::stageUIscaleX();
    const double k = s > 0 ? 1 / s : 1;
    const auto b = button_->getBounds(button_->stage());
    return {b.x * k, b.y * k, b.width * k, b.height * k};
}

void FriendSpeedCraftHiglightAction::createRectangleCutSprite() {
    if (!button_) {
        platform::trace("FriendSpeedCraftHiglightAction: \"" + _actionType +
                        "\" finds no default friend's speed-craft button ready; the step ends");
        endStep();
        return;
    }
    // The rectangle is taken before the glow goes on, so it follows the button without the filter.
    showRectangle(buttonRect());
    glow(*button_, true);
}

void FriendSpeedCraftHiglightAction::trackTap() {
    auto& manager = TutorialManager::instance();
    const auto* tutorial = manager.getCurrentTutorialVO();
    // Tracks the tap in this one tutorial; with another tutorial running, or none, the step goes
    // on untracked.
    if (tutorial && tutorial->key == "ostrel_cart_craft") {
        manager.trackStep("click_speedup", "tutorial-speedup-5", "tutorial-speedup");
    }
}

void FriendSpeedCraftHiglightAction::onUIClicked() {
    // Keeps the action alive through askForHelp, which can end the step at once when there is no
    // help service.
    auto self = shared_from_this();
    trackTap();
    if (button_) {
        glow(*button_, false);
    }
    // A row without game details asks for user 0, which the server lists as not helped.
    const auto& details = row_ ? row_->friendUserData() : nullptr;
    askForHelp(details ? row_->userID() : 0);
}

// Sends the request for one user and ends the step when the reply comes, not when the button is
// tapped. Without a helper there is no reply to wait for, so the step ends straight away.
void FriendSpeedCraftHiglightAction::askForHelp(std::int32_t userId) {
    const auto& helper = managers::UserSocialNetworksManager::instance().friendStatusHelper();
    if (!helper) {
        platform::trace("FriendSpeedCraftHiglightAction: no friends' help service; the step ends");
        endStep();
        return;
    }
    if (button_) {
        // Disabled before the request goes out, so the button shows as used while the answer is
        // pending.
        vess::ui::VessButton::disableButton(button_, DISABLE_STYLE);
    }
    // The call holds the action until the reply: the step stays open meanwhile.
    auto self = std::static_pointer_cast<FriendSpeedCraftHiglightAction>(shared_from_this());
    // Both callbacks capture a strong pointer, so row_ and button_ are still there when the reply
    // arrives, even if the tutorial has let go of the action.
    helper->onFriendSpeedCraft(
        [self](const r51core::backend::VO::TransportVOPtr& reply) {
            // The crafts are updated before the step ends, so whatever follows works with the new
            // state. The button is not enabled again on this path.
            help::HelpOutcome::applyCrafts(reply);
            self->endStep();
        },
        [self](const r51core::backend::VO::TransportVOPtr&) {
            help::HelpOutcome::showServerError();
            // After a failure the button becomes usable again, so the player can still ask for
            // help from the row; the tutorial moves on all the same.
            if (self->button_) {
                vess::ui::VessButton::enableButton(self->button_);
            }
            self->endStep();
        },
        {userId});
}

} // namespace vess::tutorial::tutorialActions::highlightActions
