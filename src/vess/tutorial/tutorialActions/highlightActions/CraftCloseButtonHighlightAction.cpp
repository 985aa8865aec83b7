/*
 * Gives the close-button step its workshop side: which button to circle, what the tap closes and
 * what it tracks. It keeps no state of its own and asks the managers afresh at each call, while
 * the base class decides when each part runs.
 */
#include "vess/tutorial/tutorialActions/highlightActions/CraftCloseButtonHighlightAction.h"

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

std::shared_ptr<vess::ui::popups::PopupCloseButton> CraftCloseButtonHighlightAction::findCloseButton() const {
    // The popup is held by value, which keeps it alive while its view is read. No popup or no view
    // gives null, and the base then acts as if tapped.
    const auto popup = crafts::ui::CraftViewManager::instance().activePopup();
    const auto& view = popup ? popup->view() : nullptr;
    return view ? view->closeBtn() : nullptr;
}

void CraftCloseButtonHighlightAction::closePopups() {
    r51core::popups::PopupManager::instance().killActivePopups();
    // A workshop still waiting in the queue is not staged: it goes too, or the lesson would go on
    // with the workshop about to show.
    crafts::ui::CraftViewManager::instance().hideCraftingPopup();
}

void CraftCloseButtonHighlightAction::track() {
    // The base calls this before closing the popups and ending the step, so the tutorial read here
    // is still the one the tap belongs to.
    auto& manager = TutorialManager::instance();
    const auto* tutorial = manager.getCurrentTutorialVO();
    if (tutorial && tutorial->key == "ostrel_cart_craft") {
        manager.trackStep("click_close-crafting", "tutorial-speedup-2", "tutorial-speedup");
    }
}

} // namespace vess::tutorial::tutorialActions::highlightActions
