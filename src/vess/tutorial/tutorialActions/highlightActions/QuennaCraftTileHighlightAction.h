#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseCraftTileHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// The basket and book tile highlights: both point at the first rendered tile of the kingdom page's
// location-recipe sheet, whatever their recipe; the recipe only decides which details page the tap
// opens.
class QuennaCraftTileHighlightAction : public BaseCraftTileHighlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseCraftTileHighlightAction::BaseCraftTileHighlightAction;

    void setCraftTile() override;
    // The kingdom page counts its location tiles at its first refresh; before that it may fill yet.
    [[nodiscard]] bool sheetIsEmpty() const override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
