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

void QuennaCraftTileHighlightAction::setCraftTile() {
    const auto page = std::dynamic_pointer_cast<crafts::ui::views::CraftSingleKingdomViewShared>(craftView);
    craftTileSheet = page ? page->locationTileSheet() : nullptr;
    craftPreviewTile.reset();
    if (!craftTileSheet || craftTileSheet->renderedTiles().empty()) {
        return;
    }
    craftPreviewTile = std::dynamic_pointer_cast<vess::ui::VessWaitingForAssetsSprite>(
        craftTileSheet->renderedTiles().front());
}

void QuennaBasketCraftTileHighlightAction::endStep(platform::Event* event) {
    auto self = shared_from_this();
    TutorialManager::instance().trackStepWithPlatform("click_quenna-basket", "28.8", "new_user_flow");
    QuennaCraftTileHighlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
