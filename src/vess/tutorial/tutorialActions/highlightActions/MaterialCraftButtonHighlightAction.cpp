/*
 * Makes the craft button of one ingredient tile glow and then ends the step. startStep collects
 * the page's tiles, createFilter picks one and either goes straight to glowAndEnd or waits for the
 * tile to be ready.
 */
#include "vess/tutorial/tutorialActions/highlightActions/MaterialCraftButtonHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void MaterialCraftButtonHighlightAction::startStep() {
    // createFilter reads tiles_, so the list is filled before the base class starts the step. If
    // another view is open the cast gives null, the list stays empty and createFilter ends the
    // step.
    if (const auto page = std::dynamic_pointer_cast<crafts::ui::views::CraftDetailsView>(
            crafts::ui::CraftViewManager::instance().activeSubView())) {
        tiles_ = page->tiles();
    }
    base::ShowFilterHighlightAction::startStep();
}

void MaterialCraftButtonHighlightAction::createFilter() {
    // Page order decides: with an empty slot, a tile that cannot be crafted and two that can, the
    // third entry is taken.
    for (const auto& tile : tiles_) {
        if (tile && tile->canCraftValue()) {
            tile_ = tile;
            break;
        }
    }
    if (!tile_) {
        platform::trace(
            "MaterialCraftButtonHighlightAction: no ingredient on the page can be crafted now; the "
            "step ends");
        endStep();
        return;
    }
    if (tile_->isAllReady()) {
        glowAndEnd();
        return;
    }
    wait_ = whenReady(*tile_, weakOf<MaterialCraftButtonHighlightAction>(*this),
                      [](MaterialCraftButtonHighlightAction& self) { self.glowAndEnd(); });
}

void MaterialCraftButtonHighlightAction::glowAndEnd() {
    // Dropping the wait or ending the step may release the last other owner, so this local pointer
    // keeps the object alive until the method returns.
    auto self = shared_from_this();
    wait_ = platform::ScopedListener();
    const auto& button = tile_->craftBtn();
    // A tile without a button or sprite gets no glow, but the step still ends, so the tutorial
    // does not hang here.
    if (button && button->sprite()) {
        glow(*button->sprite(), true);
    }
    endStep();
}

void MaterialCraftButtonHighlightAction::onReset(platform::Event* event) {
    wait_ = platform::ScopedListener();
    base::ShowFilterHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
