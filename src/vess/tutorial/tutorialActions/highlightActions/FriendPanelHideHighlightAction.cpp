/*
 * Cuts around the friends ladder's close button and lets the tap slide the ladder down. startStep
 * keeps the view and its button; createRectangleCutSprite checks that the ladder is really up
 * before it shows anything, and otherwise ends the step. onUIClicked tracks the tap, clears the
 * glow, shrinks the ladder and ends the step, in that order.
 */
#include "vess/tutorial/tutorialActions/highlightActions/FriendPanelHideHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendHighlightSupport.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void FriendPanelHideHighlightAction::startStep() {
    view_ = friendHighlights::friendsLadderView();
    // Kept apart from the view, since the view is needed again for the state checks and for
    // shrink.
    button_ = view_ ? view_->checkButton() : nullptr;
    base::RectangleCutHighlightAction::startStep();
}

void FriendPanelHideHighlightAction::createRectangleCutSprite() {
    if (!button_) {
        platform::trace(
            "FriendPanelHideHighlightAction: the friends ladder has no close button; the step ends");
        endStep();
        return;
    }
    // Nothing on this desktop build slides the ladder up for a lesson; a cut around its hidden (or
    // departing) button would hold the player on a tap that does nothing.
    if (!view_->visible() || !view_->activeFlag() || !view_->expansionMode()) {
        platform::trace("FriendPanelHideHighlightAction: the friends ladder is not up; the step ends");
        endStep();
        return;
    }
    const auto rect = friendHighlights::designBounds(*button_);
    glow(*button_, true);
    showRectangle(rect);
}

void FriendPanelHideHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    auto& manager = TutorialManager::instance();
    const auto* tutorial = manager.getCurrentTutorialVO();
    // The current tutorial may be null, and another tutorial can use the same highlight; in both
    // cases nothing is tracked.
    if (tutorial && tutorial->key == TRACKED_TUTORIAL) {
        manager.trackStep("click_close-friendladder", "tutorial-speedup-6", "tutorial-speedup");
    }
    if (button_) {
        glow(*button_, false);
    }
    if (view_) {
        // The tap lands on the overlay's handler, so the ladder has to be closed from here.
        view_->shrink();
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
