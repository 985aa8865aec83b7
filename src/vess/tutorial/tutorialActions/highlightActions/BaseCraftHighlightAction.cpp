/*
 * Runs a workshop highlight as a chain: look up recipe and page, mute the page, wait for the page,
 * wait for its tile, unmute, then glow the widget and cut the rectangle. A stage that is already
 * ready calls the next one directly; otherwise wait_ holds the listener that will. Subclasses
 * supply the recipe key, tile and widget through the virtual setters, and a missing page, tile or
 * widget ends the step with a log line.
 */
#include "vess/tutorial/tutorialActions/highlightActions/BaseCraftHighlightAction.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftBaseView.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// Both flags must be on, since startStep turns both off; with no page found the answer is false.
bool BaseCraftHighlightAction::pageHearsTaps() const {
    return craftView && craftView->mouseEnabled() && craftView->mouseChildren();
}

// The order matters: the key gives the craft type, and type and key together give the recipe.
void BaseCraftHighlightAction::init() {
    setCraftRecipeKey();
    const auto& recipes = crafts::managers::CraftManager::instance();
    craftType = recipes.getCraftTypeByCraftRecipeKey(recipeKey);
    craftReciperBaseVO = recipes.getCraftRecipeVOByTypeAndKey(craftType, recipeKey);
    setCraftView();
}

void BaseCraftHighlightAction::startStep() {
    // The lookups run here, once the member is whole: a base constructor would reach only the base's
    // versions of them. Nothing reads them before the step starts.
    init();
    // Checked before the page is muted, so this exit has nothing to restore.
    if (!craftView) {
        platform::trace("BaseCraftHighlightAction: \"" + _actionType +
                        "\" finds no workshop page of its kind; the step ends");
        endStep();
        return;
    }
    craftView->setMouseEnabled(false);
    craftView->setMouseChildren(false);
    pageMuted_ = true;
    // A page that is ready already is handled here at once instead of waiting for an event.
    if (craftView->isAllReady()) {
        craftViewLoaded();
        return;
    }
    // The listener has a weak reference to the action, so waiting does not keep a dropped step
    // alive.
    wait_ = whenReady(*craftView, weakOf<BaseCraftHighlightAction>(*this),
                      [](BaseCraftHighlightAction& self) { self.craftViewLoaded(); });
}

void BaseCraftHighlightAction::craftViewLoaded() {
    // The page's wait is cleared first, because waitForTile may store the tile's wait in the same
    // member.
    wait_ = platform::ScopedListener();
    loadCraftPreviewTile();
}

// Assumes that a ready page can name its tile at once; BaseCraftTileHighlightAction overrides this
// because its sheet may still be filling.
void BaseCraftHighlightAction::loadCraftPreviewTile() {
    setCraftTile();
    waitForTile();
}

void BaseCraftHighlightAction::waitForTile() {
    if (!craftPreviewTile) {
        endWithoutTarget("its page shows no tile to point at");
        return;
    }
    if (craftPreviewTile->isAllReady()) {
        craftTileLoaded();
        return;
    }
    wait_ = whenReady(*craftPreviewTile, weakOf<BaseCraftHighlightAction>(*this),
                      [](BaseCraftHighlightAction& self) { self.craftTileLoaded(); });
}

void BaseCraftHighlightAction::craftTileLoaded() {
    wait_ = platform::ScopedListener();
    // The page was muted just for the loading time, so it hears taps again before the rectangle
    // appears.
    restorePage();
    createRectangleCutSprite();
}

void BaseCraftHighlightAction::createRectangleCutSprite() {
    setUIToHighlight();
    // Must come before calcHighlightRectDim, which dereferences the widget unchecked.
    if (!uiToHighlight) {
        endWithoutTarget("its tile has no widget to point at");
        return;
    }
    calcHighlightRectDim();
    showRectangle({rectOrigin.x, rectOrigin.y, rectWidth, rectHeight});
}

void BaseCraftHighlightAction::calcHighlightRectDim() {
    const auto r = designRect(*uiToHighlight);
    rectOrigin = {r.x, r.y};
    rectWidth = r.width;
    rectHeight = r.height;
}

// An override assigns uiToHighlight first and then calls this version for the glow, as
// BaseCraftTileHighlightAction does.
void BaseCraftHighlightAction::setUIToHighlight() {
    if (uiToHighlight) {
        glow(*uiToHighlight, true);
    }
}

void BaseCraftHighlightAction::onUIClicked() {
    // Keeps the action alive to the end of this method, even if opening the popup or ending the
    // step releases its other owners.
    auto self = shared_from_this();
    showCraftSubView();
    endStep();
}

void BaseCraftHighlightAction::showCraftSubView() {
    (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
        std::string(crafts::ui::CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW_TUTORIAL), craftType,
        crafts::ui::CraftPageRecord::of(craftReciperBaseVO));
}

// Subclasses must override this and setCraftTile; init reaches this one at the start of the step,
// so a missing override throws there.
void BaseCraftHighlightAction::setCraftRecipeKey() {
    throw platform::Error(ABSTRACT_ERROR);
}

void BaseCraftHighlightAction::setCraftTile() {
    throw platform::Error(ABSTRACT_ERROR);
}

void BaseCraftHighlightAction::setCraftView() {
    // Null when no sub view is active or it is of another kind, which startStep takes as having no
    // page.
    craftView = std::dynamic_pointer_cast<crafts::ui::CraftBaseView>(
        crafts::ui::CraftViewManager::instance().activeSubView());
}

void BaseCraftHighlightAction::restorePage() {
    // pageMuted_ limits this to a page that this step has muted, so a second call, or a reset
    // before the start, leaves the page as it is.
    if (pageMuted_ && craftView) {
        craftView->setMouseEnabled(true);
        craftView->setMouseChildren(true);
    }
    pageMuted_ = false;
}

void BaseCraftHighlightAction::endWithoutTarget(const std::string& why) {
    platform::trace("BaseCraftHighlightAction: \"" + _actionType + "\": " + why + "; the step ends");
    endStep();
}

void BaseCraftHighlightAction::endStep(platform::Event* event) {
    // The glow goes off before the base class ends the step; a step that found no widget has none
    // to remove.
    if (uiToHighlight) {
        glow(*uiToHighlight, false);
    }
    base::RectangleCutHighlightAction::endStep(event);
}

void BaseCraftHighlightAction::onReset(platform::Event* event) {
    // Dropped first, so that a page or tile that becomes ready later cannot carry on a step that
    // was reset.
    wait_ = platform::ScopedListener();
    // A step taken away while its tile was loading would leave the page deaf for good.
    restorePage();
    base::RectangleCutHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
