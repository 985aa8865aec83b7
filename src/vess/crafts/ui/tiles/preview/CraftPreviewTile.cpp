/*
 * Builds a recipe's browsing tile on top of the output tile and decides what a tap on it does.
 * `setPreviewData` stores the records and passes them to the base. `createUI` then moves the
 * crafting parts, installs the single tap listener and decides the lock flags, which `updateUI`
 * turns into a visible lock. `onClick` reads the same flags to choose between the character popup,
 * nothing and the details page. The collect button takes its own path through `onCollectCallback`
 * to `onCraftCollect`.
 */
#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"

#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/crafts/ui/components/CraftingImage.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/popups/CraftingCharacterLockPopup.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::crafts::ui::tiles::preview {

namespace {
using backend::VO::textOf;

void show(const std::shared_ptr<platform::DisplayObject>& clip, bool value) {
    if (clip) {
        clip->setVisible(value);
    }
}

bool isCharacterType(const std::string& type) {
    return type == "character" || type == "character_revisit";
}

// Whether `object` is `ancestor` or lies inside it.
bool within(const platform::DisplayObject* object, const platform::DisplayObject* ancestor) {
    // A null ancestor ends the walk at once with false. Climbing the parents makes a tap on a
    // label inside a button count as a tap on the button.
    for (auto* at = object; at != nullptr && ancestor != nullptr; at = at->parent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}
} // namespace

CraftPreviewTile::CraftPreviewTile(ConstructionKey key,
                                   std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe)
    : CraftOutputTile(key, recipe) {
    // The base was given the pointer without a move, so this last use can take it.
    previewData_.vo = std::move(recipe);
}

std::string CraftPreviewTile::recipeName(const CraftPreviewTileData& data) {
    // The recipe's key wins; a tile without a recipe, such as a building's upgrade, is named by
    // its building's base key. With neither, the name is empty.
    if (data.vo) {
        return textOf(data.vo->key);
    }
    return data.svo ? textOf(data.svo->base_structure) : std::string();
}

platform::amf::Value CraftPreviewTile::nameValue(const std::string& name) {
    return platform::amf::Value(name);
}

void CraftPreviewTile::setPreviewData(CraftPreviewTileData data) {
    // Stored before `setTileData`, because `decideLocks` prefers the recipe held here when the
    // tile is built.
    previewData_ = std::move(data);
    const std::string name = recipeName(previewData_);
    // Without a recipe or building the tile keeps the name it had.
    if (!name.empty()) {
        setName(name);
    }
    setTileData(previewData_.vo, previewData_.svo);
}

void CraftPreviewTile::setPreviewScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void CraftPreviewTile::createUI() {
    CraftOutputTile::createUI();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    onCollectCallback = [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onCraftCollect();
        }
    };
    // Without art there is nothing to place or listen on, but the flags are still decided because
    // `onClick` and the accessors read them.
    if (!activeCraftTile_) {
        decideLocks();
        return;
    }
    // The collect button's centre on the image's bottom edge; the rest of the crafting parts follow.
    const auto collect = collectCraftBtn_ ? collectCraftBtn_->sprite() : nullptr;
    if (collect && imageHolder_) {
        // With the image at y 20 and 100 high and a collect button 30 high, the target is 20 + 100
        // - 15 = 105. A button that stood at 90 gives a shift of 15.
        const double target = imageHolder_->y() + imageHolder_->height() - collect->height() / 2;
        const double shift = target - collect->y();
        collect->setY(target);
        // Finish-now takes the collect button's exact y, while the progress bar and clock move by
        // the shift and so keep their distance from it: a bar at 80 goes to 95.
        if (const auto speedUp = actionButton_ ? actionButton_->sprite() : nullptr) {
            speedUp->setY(target);
        }
        for (const auto& clip : {progressBar_ ? progressBar_->art() : nullptr, clock_}) {
            if (clip) {
                clip->setY(clip->y() + shift);
            }
        }
    }
    for (const auto& clip : {borderMc_, titleMc_}) {
        if (auto button = std::dynamic_pointer_cast<platform::InteractiveObject>(clip)) {
            (void)vess::ui::VessButton::convertToButton(button, "", std::nullopt, false);
        }
    }
    // One tap on the tile's face (border, title, picture or the lock shown over it) is one `onClick`;
    // the crafting buttons handle their own.
    tapListener_ =
        activeCraftTile_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
            if (isDisposed()) {
                return;
            }
            const auto* target = dynamic_cast<const platform::DisplayObject*>(e.target());
            for (const auto& button : {collectCraftBtn_ ? collectCraftBtn_->sprite() : nullptr,
                                       actionButton_ ? actionButton_->sprite() : nullptr}) {
                // Only a visible button keeps the tap for itself; a hidden one must not block the
                // tile's own tap.
                if (button && button->visible() && within(target, button.get())) {
                    return;
                }
            }
            onClick();
        });
    decideLocks();
}

// Both flags are cleared first, so each early return leaves no stale lock. A quest recipe settles
// its own flag and returns, so it never gets the character lock; other recipes need a structure
// level to be checked.
void CraftPreviewTile::decideLocks() {
    isCharacterCraftAndIsLocked_ = false;
    isQuestItemCraftNLocked_ = false;
    const auto& recipe = previewData_.vo ? previewData_.vo : recipeVO_;
    if (recipe && dynamic_cast<const backend::VO::CraftingRecipeQuestVO*>(recipe.get()) != nullptr) {
        isQuestItemCraftNLocked_ = managers::CraftManager::instance().isEligibleToCraftQuestItem(*recipe);
        return;
    }
    if (!structureTypeVO_) {
        return;
    }
    const auto base =
        vess::managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(
            textOf(structureTypeVO_->base_structure));
    // The lock needs a known base record, one of the two character types and an island not yet
    // completed; an unknown base leaves the tile unlocked.
    if (base && isCharacterType(textOf(base->type)) &&
        !vess::managers::islands::UserIslandManager::instance().isIslandCompleted(textOf(base->island_key))) {
        isCharacterCraftAndIsLocked_ = true;
    }
}

bool CraftPreviewTile::lockShown() const {
    return lockedMc_ && lockedMc_->visible();
}

void CraftPreviewTile::toggleLock(bool locked) {
    show(lockedMc_, locked);
    if (auto lock = std::dynamic_pointer_cast<platform::InteractiveObject>(lockedMc_)) {
        lock->setMouseEnabled(locked);
    }
}

void CraftPreviewTile::updateUI() {
    // The base redraws first, so the lock state set below is the one that stands.
    CraftOutputTile::updateUI();
    if (!activeCraftTile_) {
        return;
    }
    toggleLock(isCharacterCraftAndIsLocked_ || isQuestItemCraftNLocked_);
}

void CraftPreviewTile::updateInactiveState() {
    CraftOutputTile::updateInactiveState();
    // Once collected, the tile keeps what the base has just set; otherwise the crafting parts are
    // hidden after the base update, which could have shown them.
    if (collected_) {
        return;
    }
    if (actionButton_) {
        actionButton_->setVisible(false);
    }
    if (collectCraftBtn_) {
        collectCraftBtn_->setVisible(false);
    }
    show(clock_, false);
    refreshCostDisplay();
    updateTime();
}

void CraftPreviewTile::glowIfRequired() {
    const auto recipe = controller_ ? controller_->recipeBaseVO() : nullptr;
    if (!recipe) {
        return;
    }
    const auto outputs = vess::managers::records::RecordItemLists::recipeRewards(*recipe, false);
    // Only the first output is matched against the tasks; a recipe without outputs asks with an
    // empty key.
    const std::string output = !outputs.empty() && outputs.front() ? outputs.front()->itemKey : std::string();
    setGlowFilter(vess::quests::helpers::QuestUIHelper::getGlowFilter({CRAFT_ITEM_CATEGORY}, output));
}

void CraftPreviewTile::onClick() {
    const auto recipe = controller_ ? controller_->recipeBaseVO() : recipeVO_;
    // Tested before the recipe, so a locked character shows its popup even when no recipe is
    // found, with an empty kingdom.
    if (isCharacterCraftAndIsLocked_) {
        showCharacterLockPopup(recipe ? textOf(recipe->getKingdom()) : std::string());
        return;
    }
    if (isQuestItemCraftNLocked_ || !recipe) {
        return;
    }
    const std::string key = textOf(recipe->key);
    (void)CraftViewManager::instance().showCraftingPopup(
        std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW),
        managers::CraftManager::instance().getCraftTypeByCraftRecipeKey(key), CraftPageRecord::of(recipe));
}

void CraftPreviewTile::showCharacterLockPopup(const std::string& kingdom) {
    r51core::popups::PopupManager::instance().displayIndependantPopup(
        r51core::ui::UIComponent::create<popups::CraftingCharacterLockPopup>(kingdom, true));
}

void CraftPreviewTile::onCraftCollect() {
    // Falls back to the tile's own recipe also when the controller exists but holds none;
    // `onClick` falls back only without a controller.
    const auto recipe = controller_ && controller_->recipeBaseVO() ? controller_->recipeBaseVO() : recipeVO_;
    // A character recipe plays no collect animation from this tile.
    if (!recipe || dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(recipe.get()) != nullptr) {
        return;
    }
    // No payment line here: the details page's output tile writes it.
    const auto form = managers::CraftManager::instance().specialFormIncluded(recipe.get());
    CraftViewManager::instance().showCollectCraftAnimation(craftImage_, form ? *form : std::string(),
                                                           textOf(recipe->getKingdom()));
}

void CraftPreviewTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // Taps are cut off before the base tears down the parts that the listener looks at. The
    // records go last.
    tapListener_ = platform::ScopedListener();
    CraftOutputTile::dispose();
    previewData_ = {};
}

} // namespace vess::crafts::ui::tiles::preview
