/*
 * Adapts the preview tile to a building's level instead of a recipe. A new level goes from the
 * base to the upgrade controller, then to the input switch and the redraw. `isEnabled` judges the
 * level held by the tile, while `isUpperLevelReached` asks for the player's current building, and
 * `onClick` needs both answers before it opens the upgrade page. The crafting parts built by the
 * base are taken off in `createUI`.
 */
#include "vess/crafts/ui/tiles/preview/CraftUpgradePreviewTile.h"

#include <utility>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/display/DisplayObjectContainer.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/CraftUpgradeController.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/managers/records/StructureRecordQueries.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::tiles::preview {

namespace {
using backend::VO::textOf;

void show(const std::shared_ptr<platform::DisplayObject>& clip, bool value) {
    if (clip) {
        clip->setVisible(value);
    }
}
} // namespace

CraftUpgradePreviewTile::CraftUpgradePreviewTile(ConstructionKey key,
                                                 std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe)
    : CraftPreviewTile(key, std::move(recipe)) {}

std::shared_ptr<components::CraftTileController> CraftUpgradePreviewTile::controllerFactory() {
    return std::make_shared<components::CraftUpgradeController>();
}

void CraftUpgradePreviewTile::setStructureTypeVO(std::shared_ptr<backend::VO::StructureTypeVO> value) {
    CraftPreviewTile::setStructureTypeVO(std::move(value));
    // `value` has been moved from by now, so the controller gets the stored member. It must have
    // the level before `refresh` draws from it.
    if (auto upgrade = std::dynamic_pointer_cast<components::CraftUpgradeController>(controller_)) {
        upgrade->structureTypeVO = structureTypeVO_;
    }
    setLevelNum(0);
    refresh();
}

void CraftUpgradePreviewTile::setLevelNum(int) {
    const bool enabled = isEnabled();
    setMouseEnabled(enabled);
    // The children are switched too, because the border and title are buttons of their own and
    // their taps would still bubble to the tile's listener.
    setMouseChildren(enabled);
}

bool CraftUpgradePreviewTile::isEnabled() const {
    // Level 2 of 4 is enabled, level 4 of 4 is not, and neither is a tile without a level.
    return structureTypeVO_ && static_cast<int>(structureTypeVO_->level) < maxLevel();
}

int CraftUpgradePreviewTile::maxLevel() const {
    return structureTypeVO_ ? static_cast<int>(vess::managers::records::StructureRecordQueries::maxLevels(
                                  *structureTypeVO_))
                            : 0;
}

bool CraftUpgradePreviewTile::isLocationUnlocked() const {
    if (!structureTypeVO_) {
        return false;
    }
    const std::string baseKey = textOf(structureTypeVO_->base_structure);
    auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
    // The player must have a building for this base key and that key must be unlocked; either one
    // alone is not enough.
    return buildings.getStructureByBaseId(baseKey) != nullptr &&
           buildings.isUnlockedByStructureBaseKey(baseKey);
}

bool CraftUpgradePreviewTile::isUpperLevelReached() const {
    if (!structureTypeVO_) {
        return false;
    }
    const auto current =
        vess::managers::structures::PlayerStructureManager::instance().getStructureTypeByBaseKey(
            textOf(structureTypeVO_->base_structure));
    // The tile's record can lag behind the player's: a tile still at level 3 of 4 is enabled, but
    // if the building has reached 4 this is true and `onClick` opens nothing. Without a current
    // building it is false.
    return current && static_cast<int>(current->level) >= maxLevel();
}

void CraftUpgradePreviewTile::createUI() {
    CraftPreviewTile::createUI();
    level_.textField = vess::ui::GameText::createFromChild(
        dynamic_cast<platform::DisplayObjectContainer*>(levelMc_.get()), "label_tf", std::string());
    // An upgrade has no slot: its crafting parts leave the tile.
    removeAsset(collectCraftBtn_ ? collectCraftBtn_->sprite() : nullptr);
    // These are removed only after the base `createUI`, which uses the collect button's height and
    // y to place the others.
    removeAsset(actionButton_ ? actionButton_->sprite() : nullptr);
    removeAsset(progressBar_ ? progressBar_->art() : nullptr);
    removeAsset(clock_);
    setLevelNum(0);
}

void CraftUpgradePreviewTile::updateUI() {
    CraftPreviewTile::updateUI();
    level_.update(structureTypeVO_.get());
    // Shown after the base update, so the title and level stay up whatever state it chose.
    show(titleMc_, true);
    show(levelMc_, true);
    setLevelNum(0);
    updateTitle();
}

void CraftUpgradePreviewTile::onClick() {
    // Also guards the dereference below, since `isEnabled` is false without a level. The recipe
    // lock flags play no part in this tap.
    if (!isEnabled()) {
        return;
    }
    const std::string baseKey = textOf(structureTypeVO_->base_structure);
    const auto base =
        vess::managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(baseKey);
    // All three are checked at the tap, not when the tile is drawn, so the answer follows the
    // player's present buildings.
    if (!base || !isLocationUnlocked() || isUpperLevelReached()) {
        return;
    }
    (void)CraftViewManager::instance().showCraftingPopup(
        std::string(CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW), baseKey, CraftPageRecord::of(base));
}

void CraftUpgradePreviewTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // The level display lets go of its field before the base disposes of the tile's art.
    level_.dispose();
    CraftPreviewTile::dispose();
}

} // namespace vess::crafts::ui::tiles::preview
