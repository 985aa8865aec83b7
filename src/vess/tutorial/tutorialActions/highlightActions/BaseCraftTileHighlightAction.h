#pragma once

#include <memory>

#include "vess/tutorial/tutorialActions/highlightActions/BaseCraftHighlightAction.h"

namespace vess::ui {
class TileSheet;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// The recipe-tile highlights: the target is a tile of one of the page's sheets, which may still be
// filling when the page is ready; the wait goes through the sheet's first child before the tile's.
class BaseCraftTileHighlightAction : public BaseCraftHighlightAction {
public:
    [[nodiscard]] const std::shared_ptr<vess::ui::TileSheet>& tileSheet() const { return craftTileSheet; }

protected:
    friend class TutorialBaseAction;
    using BaseCraftHighlightAction::BaseCraftHighlightAction;

    void craftViewLoaded() override;
    void loadCraftPreviewTile() override;
    // The tile glows and is cut out.
    void setUIToHighlight() override;

    std::shared_ptr<vess::ui::TileSheet> craftTileSheet;
};

// The basket and book tile highlights: both point at the first rendered tile of the kingdom page's
// location-recipe sheet, whatever their recipe; the recipe only decides which details page the tap
// opens.
class QuennaCraftTileHighlightAction : public BaseCraftTileHighlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseCraftTileHighlightAction::BaseCraftTileHighlightAction;

    void setCraftTile() override;
};

// "quenna_basket": the basket's recipe; the end tracks the funnel's "28.8".
class QuennaBasketCraftTileHighlightAction : public QuennaCraftTileHighlightAction {
protected:
    friend class TutorialBaseAction;
    using QuennaCraftTileHighlightAction::QuennaCraftTileHighlightAction;

    void setCraftRecipeKey() override { recipeKey = BASKET_RECIPE; }
    void endStep(platform::Event* event = nullptr) override;
};

// "quenna_book": the book's recipe.
class QuennaBookCraftTileHighlightAction : public QuennaCraftTileHighlightAction {
protected:
    friend class TutorialBaseAction;
    using QuennaCraftTileHighlightAction::QuennaCraftTileHighlightAction;

    void setCraftRecipeKey() override { recipeKey = BOOK_RECIPE; }
};

} // namespace vess::tutorial::tutorialActions::highlightActions
