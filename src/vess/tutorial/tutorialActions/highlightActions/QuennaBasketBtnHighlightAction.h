#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/CraftOutputButtonHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// The basket's two buttons on the tutorial details page.
class QuennaBasketBtnHighlightAction : public CraftOutputButtonHighlightAction {
protected:
    friend class TutorialBaseAction;
    using CraftOutputButtonHighlightAction::CraftOutputButtonHighlightAction;

    void setCraftRecipeKey() override { recipeKey = BASKET_RECIPE; }
    void setCraftView() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
