/*
 * Cuts around the fill-meter button on the default friend's help row and lets the tap fill that
 * friend's meter. startStep walks from the held message centre page to its friends tab and keeps
 * the matching row and button. createRectangleCutSprite shows them or ends the step, and
 * onUIClicked calls the row's own handler, so the highlight has no filling logic of its own.
 */
#include "vess/tutorial/tutorialActions/highlightActions/FillMeterHighlightAction.h"

#include <string>

#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/views/friends/help/FriendHelpTabContent.h"
#include "vess/messagecenter/ui/views/friends/help/FriendsHelpTile.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendHighlightSupport.h"

namespace vess::tutorial::tutorialActions::highlightActions {

namespace help = messagecenter::friends::help;

void FillMeterHighlightAction::startStep() {
    const auto page = friendHighlights::heldMessageCenterPage();
    const auto content =
        page ? std::dynamic_pointer_cast<help::FriendHelpTabContent>(page->friendsTabContent()) : nullptr;
    if (content) {
        for (const auto& row : content->friendTiles()) {
            if (row && row->friendSocialData() &&
                row->friendSocialData()->socialId == friendHighlights::DEFAULT_FRIEND_SOCIAL_ID) {
                // The row is kept even if its button is null; the log below uses that to tell a
                // row without a button from a missing row.
                row_ = row;
                button_ = row->fillButton();
                break;
            }
        }
    }
    base::RectangleCutHighlightAction::startStep();
}

void FillMeterHighlightAction::createRectangleCutSprite() {
    if (!button_) {
        platform::trace(std::string("FillMeterHighlightAction: ") +
                        (row_ ? "the default friend's help row has no fill-meter button"
                              : "the friends tab shows no help row of the default friend") +
                        "; the step ends");
        endStep();
        return;
    }
    const auto rect = friendHighlights::designBounds(*button_);
    glow(*button_, true);
    showRectangle(rect);
}

void FillMeterHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (row_) {
        // The overlay's tap is passed on by hand: the row's handler runs first, then the glow goes
        // and the step ends.
        row_->onFillMeter();
    }
    if (button_) {
        glow(*button_, false);
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
