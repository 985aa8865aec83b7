#pragma once

#include <memory>

#include "platform/core/MainLoop.h"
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
    void onReset(platform::Event* event) override;
    // A sheet that will show no tile at all: nothing to wait for.
    [[nodiscard]] virtual bool sheetIsEmpty() const;
    // The tile glows and is cut out.
    void setUIToHighlight() override;

    std::shared_ptr<vess::ui::TileSheet> craftTileSheet;

private:
    // The page's word that its rows are loaded: a sheet still without a tile then stays empty.
    void onTilesLoaded();

    platform::MainLoop::TaskId lookAgain_ = 0;
    platform::ScopedListener tilesLoaded_;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
