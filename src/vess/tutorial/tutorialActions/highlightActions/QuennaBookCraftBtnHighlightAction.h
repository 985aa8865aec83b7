/*
 * Ties the book's recipe to the shared output-button highlight by choosing the page type, the
 * button and what the tap does.
 */
#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/CraftOutputButtonHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "quenna_book_craft_btn": the book's craft button on its ordinary details page.
class QuennaBookCraftBtnHighlightAction : public CraftOutputButtonHighlightAction {
protected:
    // Friendship is not inherited, so a derived action repeats this line.
    friend class TutorialBaseAction;
    using CraftOutputButtonHighlightAction::CraftOutputButtonHighlightAction;

    void setCraftRecipeKey() override { recipeKey = BOOK_RECIPE; }
    void setCraftView() override;
    // Null when there is no output tile.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> button() const override;
    void onUIClicked() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
