/*
 * Sets the book's recipe key for the shared tile highlight and changes nothing else; unlike the
 * basket's step, it adds no tracking at the end.
 */
#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/QuennaCraftTileHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "quenna_book": the book's recipe.
class QuennaBookCraftTileHighlightAction : public QuennaCraftTileHighlightAction {
protected:
    friend class TutorialBaseAction;
    using QuennaCraftTileHighlightAction::QuennaCraftTileHighlightAction;

    void setCraftRecipeKey() override { recipeKey = BOOK_RECIPE; }
};

} // namespace vess::tutorial::tutorialActions::highlightActions
