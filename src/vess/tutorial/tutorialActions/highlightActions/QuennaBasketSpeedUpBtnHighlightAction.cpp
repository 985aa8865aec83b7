/*
 * Points at the speed-up button of the basket's output tile and matches the tap to the state of
 * the craft. button() supplies the sprite to highlight, while onUIClicked looks the tile up again
 * and reads the state at the moment of the tap. A craft that finished in between is therefore
 * collected, not sped up.
 */
#include "vess/tutorial/tutorialActions/highlightActions/QuennaBasketSpeedUpBtnHighlightAction.h"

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

std::shared_ptr<platform::DisplayObject> QuennaBasketSpeedUpBtnHighlightAction::button() const {
    const auto tile = outputTile();
    return tile ? tile->speedUpBtnSprite() : nullptr;
}

void QuennaBasketSpeedUpBtnHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (const auto tile = outputTile()) {
        const auto& controller = tile->craftController();
        // A missing controller takes the else branch, just as a craft that is not in progress
        // does.
        if (controller && controller->isInProgress()) {
            if (tile->speedUpBtn()) {
                tile->speedUpBtn()->requestSpeedCollect();
            }
        } else if (tile->collectCraftButton()) {
            (void)tile->collectCraftButton()->requestCollect();
        }
    }
    // Reached on every path, so a missing tile or button does not leave the step open.
    endStep();
}

void QuennaBasketSpeedUpBtnHighlightAction::track() {
    TutorialManager::instance().trackStepWithPlatform("click_basket-collect-now", "32");
}

} // namespace vess::tutorial::tutorialActions::highlightActions
