/*
 * Puts a glow and a rectangular cut on the first tile of the friends ladder. startStep looks the
 * tile up, createRectangleCutSprite shows it or ends the step when there is none, and the tap
 * clears the glow and ends the step.
 */
#include "vess/tutorial/tutorialActions/highlightActions/DefaultFriendHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "platform/display/DisplayObject.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendHighlightSupport.h"
#include "vess/ui/base/HTileSheet.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void DefaultFriendHighlightAction::startStep() {
    const auto view = friendHighlights::friendsLadderView();
    const auto& sheet = view ? view->getTileSheet() : nullptr;
    // A missing view, a missing sheet and a first tile that is no display object all leave tile_
    // null.
    tile_ = sheet ? std::dynamic_pointer_cast<platform::DisplayObject>(sheet->getTileAt(0)) : nullptr;
    base::RectangleCutHighlightAction::startStep();
}

void DefaultFriendHighlightAction::createRectangleCutSprite() {
    if (!tile_) {
        platform::trace("DefaultFriendHighlightAction: the friends ladder shows no tile; the step ends");
        endStep();
        return;
    }
    // Measured before the glow goes on, so the cut follows the tile as it is without the filter.
    const auto rect = friendHighlights::designBounds(*tile_);
    glow(*tile_, true);
    showRectangle(rect);
}

void DefaultFriendHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (tile_) {
        glow(*tile_, false);
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
