/*
 * Points the player at the help button of the social meter page and reports the end of the step.
 * The start walks from the staged full-screen popup to its sub-view and on to the button, which
 * button_ then carries to the drawing and tap code. The tap and the failed lookup both finish
 * through endStep, where the tracking is done.
 */
#include "vess/tutorial/tutorialActions/highlightActions/HelpButtonHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "platform/display/MovieClip.h"
#include "r51core/popups/PopupManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/tutorialActions/highlightActions/FriendHighlightSupport.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/SocialMeterView.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void HelpButtonHighlightAction::startStep() {
    using vess::ui::popups::FullScreenPopupPageHolder;
    const auto shell = std::dynamic_pointer_cast<FullScreenPopupPageHolder>(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<FullScreenPopupPageHolder>());
    const auto& holder = shell ? shell->view() : nullptr;
    const auto page =
        holder ? std::dynamic_pointer_cast<vess::ui::popups::SocialMeterView>(holder->subView()) : nullptr;
    button_ = page ? page->helpButton() : nullptr;
    if (!button_) {
        platform::trace("HelpButtonHighlightAction: no social meter page with a help button; the step ends");
        // The base start is skipped on this path, since createRectangleCutSprite dereferences
        // button_.
        endStep();
        return;
    }
    base::RectangleCutHighlightAction::startStep();
}

// Relies on startStep having let only a non-null button_ through. The bounds are measured before
// the glow goes on, so the filter has no part in them.
void HelpButtonHighlightAction::createRectangleCutSprite() {
    const auto rect = friendHighlights::designBounds(*button_);
    glow(*button_, true);
    showRectangle(rect);
}

void HelpButtonHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    // The glow goes off while the popup that owns the button is still up; the next call closes it.
    glow(*button_, false);
    r51core::popups::PopupManager::instance().killActivePopups();
    endStep();
}

void HelpButtonHighlightAction::endStep(platform::Event* event) {
    // The base end may release the action, and the tracking still has to run after it.
    auto self = shared_from_this();
    base::RectangleCutHighlightAction::endStep(event);
    TutorialManager::instance().trackStep(TRACK_MESSAGE, TRACK_CONTEXT, TRACK_ACTION);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
