#include "vess/tutorial/tutorialActions/highlightActions/BaseCraftTileHighlightAction.h"

#include "platform/core/Event.h"
#include "platform/core/MainLoop.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewShared.h"
#include "vess/events/CraftingEvent.h"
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
    if (craftPreviewTile) {
        waitForTile();
        return;
    }
    if (sheetIsEmpty()) {
        endWithoutTarget("its recipe sheet is empty");
        return;
    }
    // The sheet is still filling: its tiles join it one by one, and the sheet lists a tile once it
    // has placed it, after the child's arrival. Each arrival looks again on the next turn.
    auto weak = weakOf<BaseCraftTileHighlightAction>(*this);
    // A sheet that gets no tile at all sees no arrival: the page's word that its rows are loaded
    // settles it, or the step would wait for good.
    tilesLoaded_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::CraftingEvent::CRAFTING_TILES_LOADED, [weak](platform::Event&) {
            if (auto self = weak.lock()) {
                self->onTilesLoaded();
            }
        });
    wait_ = craftTileSheet->addEventListener(platform::Event::ADDED, [weak](platform::Event&) {
        auto self = weak.lock();
        if (!self || self->lookAgain_ != 0) {
            return;
        }
        self->lookAgain_ = platform::MainLoop::instance().callAfter(0, [weak] {
            auto again = weak.lock();
            if (!again) {
                return;
            }
            again->lookAgain_ = 0;
            again->setCraftTile();
            if (again->craftPreviewTile) {
                again->tilesLoaded_ = platform::ScopedListener();
                again->waitForTile();
            }
        });
    });
}

void BaseCraftTileHighlightAction::onTilesLoaded() {
    tilesLoaded_ = platform::ScopedListener();
    if (craftPreviewTile) {
        return;
    }
    setCraftTile();
    if (craftPreviewTile) {
        wait_ = platform::ScopedListener();
        waitForTile();
        return;
    }
    if (!craftTileSheet || craftTileSheet->renderedTiles().empty()) {
        wait_ = platform::ScopedListener();
        endWithoutTarget("its recipe sheet is empty");
    }
}

bool BaseCraftTileHighlightAction::sheetIsEmpty() const {
    return craftTileSheet->assetsAlreadyLoaded() && craftTileSheet->numItems() == 0;
}

void BaseCraftTileHighlightAction::onReset(platform::Event* event) {
    if (lookAgain_ != 0) {
        platform::MainLoop::instance().cancel(lookAgain_);
        lookAgain_ = 0;
    }
    tilesLoaded_ = platform::ScopedListener();
    BaseCraftHighlightAction::onReset(event);
}

void BaseCraftTileHighlightAction::setUIToHighlight() {
    uiToHighlight = craftPreviewTile;
    BaseCraftHighlightAction::setUIToHighlight();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
