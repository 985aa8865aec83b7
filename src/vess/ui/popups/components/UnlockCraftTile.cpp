/*
 * Ties an unlock material to the crafting slot that makes it. The constructor looks up the recipe,
 * and a scan of the slots picks the one whose state decides what the bar shows. While that slot
 * crafts, a global timer event drives the text and the fill; when no time is left the tile scans
 * again. The index found by the last scan is shared by the tick handler and getTimeRemaining, so
 * both depend on a scan having run.
 */
#include "vess/ui/popups/components/UnlockCraftTile.h"

#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::ui::popups {

namespace {
crafts::managers::CraftSlotManager& slots() {
    return crafts::managers::CraftSlotManager::instance();
}

// Gives null for a null parent, for one that is no container and for a child of another type, so
// callers need only test the result.
template <class T> std::shared_ptr<T> part(const platform::DisplayObject* parent, const char* name) {
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(parent);
    return container ? std::dynamic_pointer_cast<T>(container->getChildByName(name)) : nullptr;
}
} // namespace

UnlockCraftTile::UnlockCraftTile(ConstructionKey key, std::shared_ptr<backend::VO::MaterialTypeVO> materialVO)
    : BaseCraftTile(key) {
    assetDesc = datatypes::VessAssetDescriptorEnum::craftTile();
    unlockMaterialVO_ = std::move(materialVO);
    if (unlockMaterialVO_) {
        craftRecipe_ = crafts::managers::CraftManager::instance().getCraftForMaterial(
            backend::VO::textOf(unlockMaterialVO_->key));
    }
}

std::string UnlockCraftTile::getTitle() const {
    return unlockMaterialVO_ ? unlockMaterialVO_->text_title() : std::string();
}

std::string UnlockCraftTile::getImageUrl() const {
    return unlockMaterialVO_ ? unlockMaterialVO_->imagePath() : std::string();
}

void UnlockCraftTile::onAssetsArrived() {
    BaseCraftTile::onAssetsArrived();
    if (!assetUI_) {
        return;
    }
    progressBar_ = assetUI_->getChildByName("progressBar");
    progress_ = part<platform::DisplayObject>(progressBar_.get(), "progress");
    timeTf_ = part<platform::TextField>(progressBar_.get(), "time_tf");
    if (auto title = part<platform::TextField>(assetUI_.get(), "title_tf")) {
        // The width the layout gave the field, taken before the wrap and text changes so that the
        // shrink below aims at it.
        const double width = title->width();
        title->setWordWrap(false);
        title->setMultiline(false);
        auto format = title->defaultTextFormat();
        format.align = "center";
        title->setDefaultTextFormat(format);
        title->setText(getTitle());
        title->setTextFormat(format);
        (void)GameText::shrinkTextSizeToWidth(*title, width);
        titleTf_ = title;
    }
    // The slot may already be crafting or done when the assets arrive, so the bar gets its first
    // state here, after its parts are found.
    refreshProgress();
}

int UnlockCraftTile::getItemCraftingStatus() {
    // Cleared first, so that a scan without a match does not leave an earlier slot's index behind
    // and let its ticks through.
    gameSlotId_ = -1;
    if (!craftRecipe_) {
        return STATUS_NONE;
    }
    const std::string recipeKey = backend::VO::textOf(craftRecipe_->key);
    auto& craftSlots = slots();
    // In the slot order, the order the slots popup shows them in: the first match wins.
    const int count = static_cast<int>(craftSlots.slotOrder().size());
    for (int index = 0; index < count; ++index) {
        const auto slot = craftSlots.getCraftingSlotVOByInGameSlotId(index);
        if (!slot || backend::VO::textOf(slot->crafting_recipe_type_key) != recipeKey) {
            continue;
        }
        // The recipe alone is not enough: a slot of any other crafting type is passed over.
        const std::string type = backend::VO::textOf(slot->crafting_type_enum_key);
        if (type != LOCATION_UNLOCK && type != KINGDOM_UNLOCK) {
            continue;
        }
        if (slot->isInProgress() || slot->isComplete()) {
            gameSlotId_ = index;
            // Callers compare this with the STATUS constants, so crafting_state has to use the
            // same numbers.
            return static_cast<int>(slot->crafting_state);
        }
    }
    return STATUS_NONE;
}

void UnlockCraftTile::refreshProgress() {
    const int status = getItemCraftingStatus();
    // Shown again before the state is looked at, since an earlier pass may have hidden the bar (no
    // slot) or the time (done).
    if (progressBar_) {
        progressBar_->setVisible(true);
    }
    if (timeTf_) {
        timeTf_->setVisible(true);
    }
    if (status == STATUS_CRAFTING) {
        listenForTicks(true);
    } else if (status == STATUS_DONE) {
        listenForTicks(false);
        if (timeTf_) {
            timeTf_->setVisible(false);
        }
        if (progress_) {
            progress_->setScaleX(1);
        }
    } else {
        listenForTicks(false);
        if (progressBar_) {
            progressBar_->setVisible(false);
        }
    }
}

int UnlockCraftTile::getTimeRemaining() const {
    // No slot crafts the item: nothing is left.
    return gameSlotId_ < 0 ? 0
                           : slots().getTimeRemainingByGameSlotID(static_cast<std::uint32_t>(gameSlotId_));
}

void UnlockCraftTile::listenForTicks(bool on) {
    ticking_ = on;
    if (!on) {
        tick_ = platform::ScopedListener();
        return;
    }
    // refreshProgress may run again while crafting goes on; the listener already held is kept, not
    // registered twice.
    if (tick_.active()) {
        return;
    }
    // Held by the tile: its ticks end with it.
    tick_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT,
        [this](platform::Event& event) { onCraftTimeUpdate(event); });
}

void UnlockCraftTile::onCraftTimeUpdate(platform::Event& event) {
    const auto* tick = dynamic_cast<events::CraftTimerUpdateEvent*>(&event);
    auto& craftSlots = slots();
    // Every running slot ticks: the others' are dropped before any work.
    if (tick == nullptr || isDisposed() || gameSlotId_ < 0 ||
        craftSlots.getInGameSlotInitedForSlotId(tick->slotId) != gameSlotId_) {
        return;
    }
    lastTimeRemaining_ = craftSlots.getTimeRemainingByGameSlotID(static_cast<std::uint32_t>(gameSlotId_));
    lastSpeedUpCost_ = craftSlots.getSpeedupCostByGameSlot(static_cast<std::uint32_t>(gameSlotId_));
    // Time is up: the rescan shows the done state, or goes on listening if the slot still reports
    // crafting, so that a later tick tries again.
    if (lastTimeRemaining_ <= 0) {
        refreshProgress();
        return;
    }
    if (timeTf_) {
        timeTf_->setVisible(true);
        timeTf_->setText(DisplayUtils::formatTimeNew(lastTimeRemaining_ * 1000.0, true));
    }
    const int total = craftRecipe_ ? craftRecipe_->crafting_time_int() : 0;
    // The fill is the share of the recipe's time already spent: with 200 in total and 50 left it
    // is 150 / 200 = 0.75. The cast keeps this from being an integer division, and a total of 0
    // leaves the fill as it was.
    if (progress_ && total > 0) {
        progress_->setScaleX(static_cast<double>(total - lastTimeRemaining_) / total);
    }
}

void UnlockCraftTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // Done before the base teardown, so that no tick reaches a tile that is coming apart.
    listenForTicks(false);
    BaseCraftTile::dispose();
    progressBar_.reset();
    progress_.reset();
    timeTf_.reset();
    titleTf_.reset();
}

} // namespace vess::ui::popups
