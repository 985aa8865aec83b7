#include "vess/tutorial/tutorialActions/highlightActions/BaseCraftTileHighlightAction.h"

#include "platform/core/Event.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewShared.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/base/tilesheet/TileSheet.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void BaseCraftTileHighlightAction::craftViewLoaded() {
    wait_ = platform::ScopedListener();
    loadCraftPreviewTile();
}

void BaseCraftTileHighlightAction::loadCraftPreviewTile() {
    setCraftTile();
    if (!craftTileSheet) {
        endWithoutTarget("its page has no recipe sheet");
        return;
    }
    if (craftPreviewTile || craftTileSheet->assetsAlreadyLoaded()) {
        waitForTile();
        return;
    }
    // The sheet is still filling: its tiles join it one by one. Each arrival looks again, so the
    // wait ends at the first tile whichever child came first.
    auto weak = weakOf<BaseCraftTileHighlightAction>(*this);
    wait_ = craftTileSheet->addEventListener(platform::Event::ADDED, [weak](platform::Event&) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->setCraftTile();
        if (self->craftPreviewTile) {
            self->waitForTile();
        }
    });
}

void BaseCraftTileHighlightAction::setUIToHighlight() {
    uiToHighlight = craftPreviewTile;
    BaseCraftHighlightAction::setUIToHighlight();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
