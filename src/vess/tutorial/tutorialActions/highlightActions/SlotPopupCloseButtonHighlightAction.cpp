/*
 * Ties the close-button highlight to the craft slots popup: one method looks up the button to
 * point at, the other removes the popup. Both ask the popup manager by type at the moment of the
 * call, so no popup pointer is kept between them.
 */
#include "vess/tutorial/tutorialActions/highlightActions/SlotPopupCloseButtonHighlightAction.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/popups/CraftSlotsPopup.h"
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::tutorial::tutorialActions::highlightActions {

std::shared_ptr<vess::ui::popups::PopupCloseButton>
SlotPopupCloseButtonHighlightAction::findCloseButton() const {
    // With no staged popup of this type the cast yields null, and the two lines below carry that
    // null through to the result.
    const auto popup = std::dynamic_pointer_cast<crafts::ui::popups::CraftSlotsPopup>(
        r51core::popups::PopupManager::instance()
            .getStagedPopupOfType<crafts::ui::popups::CraftSlotsPopup>());
    const auto view = popup ? popup->overlayView() : nullptr;
    // A null result means there is no button to point at: either no popup is staged or it has no
    // overlay view.
    return view ? view->closeBtn() : nullptr;
}

void SlotPopupCloseButtonHighlightAction::closePopups() {
    (void)r51core::popups::PopupManager::instance().killActiveOfType<crafts::ui::popups::CraftSlotsPopup>();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
