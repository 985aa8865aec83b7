/*
 * Adapts the recipe page to the tutorial by replacing its output tile and success handling, and by
 * noting one ingredient's tile as the row is built.
 */
#include "vess/crafts/ui/views/CraftDetailsViewTutorial.h"

#include "backend/seams/SeamRegistry.h"
#include "vess/crafts/ui/tiles/CraftOutputTileTutorial.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"

namespace vess::crafts::ui::views {

std::shared_ptr<tiles::CraftOutputTile> CraftDetailsViewTutorial::makeOutputTile() {
    return r51core::assets::WaitingForAssetsSprite::create<tiles::CraftOutputTileTutorial>();
}

// Does not call the base handler, which would start the fill animation.
void CraftDetailsViewTutorial::onCraftSuccess() {
    vess::managers::TutorialStatus::get().bus().dispatchEvent(
        vess::events::TutorialEvent(std::string(START_CRAFT_DONE)));
    refreshOutput();
}

void CraftDetailsViewTutorial::setRequirements(const std::optional<ItemAmount::List>& requirements) {
    // Cleared first, so a tile from the previous recipe is not kept and a match found during the
    // rebuild is not wiped.
    vornakObject1Tile_.reset();
    CraftDetailsView::setRequirements(requirements);
}

void CraftDetailsViewTutorial::processRequirements(const ItemAmount& itemAmount,
                                                   tiles::detailsview::CraftRequirementTile&) {
    // The tile is the one just placed: the last in the list.
    if (itemAmount.itemKey == VORNAK_OBJECT && !tiles_.empty()) {
        // Taken from the list because shared ownership is needed, which the reference parameter
        // cannot give.
        vornakObject1Tile_ = tiles_.back();
    }
}

void CraftDetailsViewTutorial::dispose() {
    vornakObject1Tile_.reset();
    CraftDetailsView::dispose();
}

} // namespace vess::crafts::ui::views
