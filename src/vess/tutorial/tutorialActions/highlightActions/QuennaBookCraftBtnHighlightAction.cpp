/*
 * Finds the output tile on the book's details page, highlights its craft button and performs the
 * tile's action on a tap. Both button() and onUIClicked go through outputTile(), so neither relies
 * on a tile kept from earlier.
 */
#include "vess/tutorial/tutorialActions/highlightActions/QuennaBookCraftBtnHighlightAction.h"

#include <string>

#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/crafts/ui/views/CraftDetailsViewTutorial.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void QuennaBookCraftBtnHighlightAction::setCraftView() {
    // Accepts any CraftDetailsView, where the basket's steps insist on the tutorial variant;
    // another page, or none, gives null.
    craftView = std::dynamic_pointer_cast<crafts::ui::views::CraftDetailsView>(
        crafts::ui::CraftViewManager::instance().activeSubView());
}

std::shared_ptr<platform::DisplayObject> QuennaBookCraftBtnHighlightAction::button() const {
    const auto tile = outputTile();
    return tile ? tile->craftBtnSprite() : nullptr;
}

void QuennaBookCraftBtnHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (const auto tile = outputTile()) {
        (void)tile->performAction();
    }
    // The step ends whatever performAction returned, and also when there was no tile to act on.
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
