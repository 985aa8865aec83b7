/*
 * Cuts around the default friend's picture in the message centre's gift picker and lets the tap
 * select that friend's tile. startStep searches the picker and keeps the tile and its picture. The
 * base start runs even when the search fails, because createRectangleCutSprite is where a missing
 * target is logged and the step ended.
 */
#include "vess/tutorial/tutorialActions/highlightActions/DefaultFriendPicHighlightAction.h"

#include <string>

#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/tabs/GiftsTabContent.h"
#include "vess/messagecenter/ui/views/friends/FriendTile.h"
#include "vess/messagecenter/ui/views/friends/SendGiftTabContent.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendHighlightSupport.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void DefaultFriendPicHighlightAction::startStep() {
    const auto page = friendHighlights::heldMessageCenterPage();
    // A missing page, or a gift tab with other content, gives null here and so leaves the picker
    // null.
    const auto gifts =
        page ? std::dynamic_pointer_cast<messagecenter::tabs::GiftsTabContent>(page->giftTabContent())
             : nullptr;
    const auto& picker = gifts ? gifts->picker() : nullptr;
    if (picker) {
        for (const auto& tile : picker->createdTiles()) {
            // The friend is matched by social id, not by position. Tiles without a friend are
            // passed over, and the search stops at the first match.
            if (tile && tile->getFriend() &&
                tile->getFriend()->socialId == friendHighlights::DEFAULT_FRIEND_SOCIAL_ID) {
                tile_ = tile;
                picture_ = tile->imageHolder();
                break;
            }
        }
    }
    base::RectangleCutHighlightAction::startStep();
}

void DefaultFriendPicHighlightAction::createRectangleCutSprite() {
    // Both are needed: the picture gives the rectangle and the tile takes the glow. A tile without
    // a picture ends the step too, with its own log text.
    if (!tile_ || !picture_) {
        platform::trace(std::string("DefaultFriendPicHighlightAction: ") +
                        (tile_ ? "the default friend's gift tile has no picture"
                               : "the gift picker shows no tile of the default friend") +
                        "; the step ends");
        endStep();
        return;
    }
    const auto rect = friendHighlights::designBounds(*picture_);
    glow(*tile_, true);
    showRectangle(rect);
}

void DefaultFriendPicHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (tile_) {
        // Selected as the tap would, but without the picker's refresh: its send button stays as it is.
        tile_->setSelected(true);
        glow(*tile_, false);
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
