/*
 * Chooses the tile that the basket and book steps highlight, and tells a sheet known to be empty
 * from one that may still fill.
 */
#include "vess/tutorial/tutorialActions/highlightActions/QuennaCraftTileHighlightAction.h"

#include "platform/core/Event.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewShared.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/base/tilesheet/TileSheet.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void QuennaCraftTileHighlightAction::setCraftTile() {
    const auto page = std::dynamic_pointer_cast<crafts::ui::views::CraftSingleKingdomViewShared>(craftView);
    craftTileSheet = page ? page->locationTileSheet() : nullptr;
    // Cleared first, so a repeated call that finds no tile does not keep the one from before.
    craftPreviewTile.reset();
    if (!craftTileSheet || craftTileSheet->renderedTiles().empty()) {
        return;
    }
    craftPreviewTile = std::dynamic_pointer_cast<vess::ui::VessWaitingForAssetsSprite>(
        craftTileSheet->renderedTiles().front());
}

bool QuennaCraftTileHighlightAction::sheetIsEmpty() const {
    const auto page = std::dynamic_pointer_cast<crafts::ui::views::CraftSingleKingdomViewShared>(craftView);
    // Without a kingdom page the answer is true. With one, a count not yet set gives false, a
    // count of 0 gives true and a count of 3 gives false.
    return !page || (page->firstLocationCount() && *page->firstLocationCount() == 0);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
