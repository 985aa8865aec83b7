/*
 * Turns the output tile into one that sits inside a popup and ends by closing it. The redraw
 * rewires the inherited buttons: with the requirements met, the collect button's other action asks
 * for the unlock; otherwise it performs the usual action, and collect or finish now lead to the
 * shared closing path. Closing can dispose the tile, so these paths hold a reference to it and
 * copy a callback before calling it. A close callback must be set before a craft, collect or
 * finish now ends, or the closing step throws.
 */
#include "vess/crafts/ui/tiles/CraftUnlockTile.h"

#include <stdexcept>
#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/ValueText.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftingImage.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/quests/helpers/QuestUIHelper.h"

namespace vess::crafts::ui::tiles {

CraftUnlockTile::CraftUnlockTile(ConstructionKey key,
                                 std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe)
    : CraftOutputTile(key, std::move(recipe)) {}

// The flag, callbacks and glow go in before the tile data, so the first build already finds them.
// The recipe is copied rather than moved because it is read again for the data.
std::shared_ptr<vess::ui::UITile> CraftUnlockTile::make(vess::ui::popups::UnlockTileRequest request) {
    auto tile = r51core::assets::WaitingForAssetsSprite::create<CraftUnlockTile>(request.recipe);
    tile->setUnlockRequirementsMet(request.unlockRequirementsMet);
    tile->setUnlockCallback(std::move(request.unlockCallback));
    tile->setClosePopupCallback(std::move(request.closePopupCallback));
    tile->setGlow(std::move(request.glow));
    // The output tile builds its parts once it has its art and its data.
    tile->setTileData(request.recipe, nullptr);
    return tile;
}

// Redraws because the flag decides which callbacks updateUI puts on the buttons.
void CraftUnlockTile::setUnlockRequirementsMet(bool value) {
    unlockRequirementsMet_ = value;
    refresh();
}

// An empty function is refused here, so the missing-callback error in closePopup means that this
// setter was never called successfully.
void CraftUnlockTile::setClosePopupCallback(std::function<void()> callback) {
    if (!callback) {
        throw std::invalid_argument(MISSING_CALLBACK);
    }
    closePopupCallback_ = std::move(callback);
}

void CraftUnlockTile::setGlow(vess::ui::UIFilters::FilterList glow) {
    glow_ = std::move(glow);
    glowIfRequired();
}

void CraftUnlockTile::createUI() {
    CraftOutputTile::createUI();
    questsRefreshed_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        QUESTS_REFRESHED, [this](platform::Event&) { glowIfRequired(); });
}

// Runs on each redraw and replaces the callbacks that the crafting tile set when it built its
// buttons, so the wiring follows the current state.
void CraftUnlockTile::updateUI() {
    CraftOutputTile::updateUI();
    if (!activeCraftTile_ || !controller_ || !collectCraftBtn_ || !actionButton_) {
        return;
    }
    // A reply can arrive after the popup has closed. The weak pointer covers a destroyed tile and
    // the disposed check one that somebody still holds; once locked, the pointer also keeps the
    // tile alive during the call.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto guarded = [this, weak](void (CraftUnlockTile::*call)(const r51core::backend::VO::TransportVOPtr&)) {
        return [this, weak, call](const r51core::backend::VO::TransportVOPtr& reply) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*call)(reply);
            }
        };
    };
    auto refreshing = [this, weak](const r51core::backend::VO::TransportVOPtr&) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            refresh();
        }
    };
    if (unlockRequirementsMet_) {
        collectCraftBtn_->setLabel(
            r51core::managers::I18nManager::instance().getTextByKeyAndGroup("UNLOCK", "crafting"));
        collectCraftBtn_->setVisible(true);
        // A complete slot is still collected first: the button itself collects before any other action.
        collectCraftBtn_->onOtherActionCB = [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                requestUnlock();
            }
        };
        return;
    }
    // Set again even though the base did so at build time, because an earlier redraw with the
    // requirements met may have left the unlock request here.
    collectCraftBtn_->onOtherActionCB = [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            (void)performAction();
        }
    };
    if (controller_->isInProgress()) {
        actionButton_->onSuccessCB = guarded(&CraftUnlockTile::onCollectNow);
        actionButton_->onFailCB = refreshing;
    } else if (controller_->isComplete()) {
        collectCraftBtn_->onSucceedCB = guarded(&CraftUnlockTile::onCollect);
        collectCraftBtn_->onFailedCB = refreshing;
    }
}

void CraftUnlockTile::glowIfRequired() {
    if (isDisposed()) {
        return;
    }
    // The tile's own recipe wins over the controller's. With neither, or with a recipe that has no
    // output, the icon helper receives an empty key.
    const auto recipe = recipeVO_ ? recipeVO_ : (controller_ ? controller_->recipeBaseVO() : nullptr);
    const auto output =
        recipe ? vess::crafts::managers::CraftRecordQueries::getFirstOutputKey(*recipe) : std::nullopt;
    quests::helpers::QuestUIHelper::showT4QuestThemeIcon(output.value_or(""), *this);
    // Applied after the quest icon, so the popup's glow is the filter list the tile ends up with.
    setFilters(glow_);
}

void CraftUnlockTile::requestUnlock() {
    // Called through a copy, since the unlock may dispose the tile, and dispose empties the member
    // while the function would still be running.
    if (auto call = unlockCallback_) {
        call();
    }
}

void CraftUnlockTile::requestCraft() {
    // Keeps the tile alive to the end of the method, as closing the popup may release the last
    // other reference.
    auto self = shared_from_this();
    CraftOutputTile::requestCraft();
    const auto recipe = recipeVO_;
    if (recipe) {
        auto& views = CraftViewManager::instance();
        // The status is read after the base has made its request. Zero opens the details page, and
        // any other value opens the active crafts popup.
        if (managers::CraftSlotManager::instance().getCraftingStatusFor(recipe) == 0) {
            (void)views.showCraftingPopup(std::string(DETAILS_PAGE_VIEW),
                                          managers::CraftManager::instance().getCraftTypeByCraftRecipeKey(
                                              backend::VO::textOf(recipe->key)),
                                          CraftPageRecord::of(recipe));
        } else {
            (void)views.showActiveCraftPopup();
        }
    }
    closePopup();
}

void CraftUnlockTile::onCollectNow(const r51core::backend::VO::TransportVOPtr&) {
    finishCollect(true);
}

void CraftUnlockTile::onCollect(const r51core::backend::VO::TransportVOPtr&) {
    // Animates only with the tile's own recipe. If just the controller has one, a finish now still
    // plays the flight but a collect doesn't.
    finishCollect(recipeVO_ != nullptr);
}

void CraftUnlockTile::finishCollect(bool animate) {
    // Closing the popup disposes the tile, and may let it go.
    auto self = shared_from_this();
    const auto recipe = recipeVO_ ? recipeVO_ : (controller_ ? controller_->recipeBaseVO() : nullptr);
    if (animate && recipe) {
        auto& crafts = managers::CraftManager::instance();
        const auto form = crafts.specialFormIncluded(recipe.get());
        CraftViewManager::instance().showCollectCraftAnimation(craftImage_, form.value_or(""),
                                                               backend::VO::textOf(recipe->getKingdom()));
    }
    // Copied before the close, because disposing the tile clears the member; the owner would
    // otherwise never hear of the collect.
    auto collected = onCollectCallback;
    closePopup();
    if (collected) {
        collected();
    }
}

void CraftUnlockTile::closePopup() {
    // The local copy keeps the function alive if closing destroys the tile that stores it.
    auto close = closePopupCallback_;
    if (!close) {
        throw std::logic_error(NO_CLOSE_CALLBACK);
    }
    close();
}

void CraftUnlockTile::dispose() {
    questsRefreshed_ = platform::ScopedListener();
    unlockCallback_ = nullptr;
    CraftOutputTile::dispose();
}

} // namespace vess::crafts::ui::tiles
