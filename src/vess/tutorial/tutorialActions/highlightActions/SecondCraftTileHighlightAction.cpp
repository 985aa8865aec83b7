/*
 * Finds the staged craft slots popup, walks its tile row for the tile whose slot id is SLOT_ID,
 * lets that tile glow and ends the step. A missing popup, view, row or tile leads to the same end,
 * with a trace in place of the glow.
 */
#include "vess/tutorial/tutorialActions/highlightActions/SecondCraftTileHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/ui/popups/CraftSlotsPopup.h"
#include "vess/crafts/ui/tiles/CraftSlotTile.h"
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void SecondCraftTileHighlightAction::createFilter() {
    using crafts::ui::popups::CraftSlotsPopup;
    const auto popup = std::dynamic_pointer_cast<CraftSlotsPopup>(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<CraftSlotsPopup>());
    const auto view = popup ? popup->overlayView() : nullptr;
    // Each lookup passes null on to the next, so the loop's `row` test covers a missing popup and
    // view too.
    const auto& row = view ? view->tileRow() : nullptr;
    std::shared_ptr<crafts::ui::tiles::CraftSlotTile> target;
    for (int i = 0; row && i < row->numChildren(); ++i) {
        auto tile = std::dynamic_pointer_cast<crafts::ui::tiles::CraftSlotTile>(row->getChildAt(i));
        // Children that are not slot tiles cast to null and are passed over; the first match wins.
        if (tile && tile->slotId() == SLOT_ID) {
            target = tile;
            break;
        }
    }
    if (target) {
        glow(*target, true);
    } else {
        platform::trace(
            "SecondCraftTileHighlightAction: no slots popup with the second slot's tile; the step "
            "ends");
    }
    // Reached with or without a target, so a missing tile cannot hold up the tutorial.
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
