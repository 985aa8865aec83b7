/*
 * Changes just the recipe key and the ending of the shared tile highlight; choosing the tile is
 * left to the base class.
 */
#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/QuennaCraftTileHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "quenna_basket": the basket's recipe; the end tracks the funnel's "28.8".
class QuennaBasketCraftTileHighlightAction : public QuennaCraftTileHighlightAction {
protected:
    friend class TutorialBaseAction;
    using QuennaCraftTileHighlightAction::QuennaCraftTileHighlightAction;

    void setCraftRecipeKey() override { recipeKey = BASKET_RECIPE; }
    // A default argument follows the static type of the call, not the override that runs.
    void endStep(platform::Event* event = nullptr) override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
