/*
 * Looks up the gift tab and its send button once, then shares them between the cut and the tap.
 * The lookup comes before the base's startStep because createRectangleCutSprite decides by button_
 * whether to draw or end.
 */
#include "vess/tutorial/tutorialActions/highlightActions/RequestButtonHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/tabs/GiftsTabContent.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendHighlightSupport.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void RequestButtonHighlightAction::startStep() {
    const auto page = friendHighlights::heldMessageCenterPage();
    // Each lookup passes a null on, so a missing page, tab or button all leave button_ null;
    // gifts_ then tells the trace message which case it was.
    gifts_ = page ? std::dynamic_pointer_cast<messagecenter::tabs::GiftsTabContent>(page->giftTabContent())
                  : nullptr;
    button_ = gifts_ ? gifts_->requestButton() : nullptr;
    base::RectangleCutHighlightAction::startStep();
}

void RequestButtonHighlightAction::createRectangleCutSprite() {
    if (!button_) {
        platform::trace(std::string("RequestButtonHighlightAction: ") +
                        (gifts_ ? "the gift picker has no send button" : "no gifts tab has been shown") +
                        "; the step ends");
        endStep();
        return;
    }
    // Measured before the glow goes on, so the cut cannot take in anything the glow adds to the
    // bounds.
    const auto rect = friendHighlights::designBounds(*button_);
    glow(*button_, true);
    showRectangle(rect);
}

void RequestButtonHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (button_) {
        glow(*button_, false);
    }
    if (gifts_) {
        // Called directly with a null event, as no event from the button itself is involved.
        gifts_->onSend(nullptr);
    }
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
