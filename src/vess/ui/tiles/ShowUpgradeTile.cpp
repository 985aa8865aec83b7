/*
 * Shows a building's level against the highest one and opens its upgrade popup on a tap.
 * createUI() reads the building once and fills the texts, the glow and the tile's size from it, so
 * a later change of level is not picked up by itself. The building is reached through a weak
 * reference and may be gone at build time or at the tap. Readiness is announced on the global
 * event manager, but an art failure on the tile itself.
 */
#include "vess/ui/tiles/ShowUpgradeTile.h"

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/huds/WorldHUD.h"

namespace vess::ui {

using datatypes::VessAssetDescriptorEnum;

// Counts the types that share the base key and takes one off, as for levels numbered from 0: four
// types give 3, a single one gives 0. With no match the result is 1. Null entries are skipped.
int ShowUpgradeTile::highestLevel(const std::string& baseKey) {
    int types = 0;
    for (const auto& [key, type] :
         managers::structures::StructureStaticDataManager::instance().getAllStructureTypes()) {
        if (type && backend::VO::textOf(type->base_structure) == baseKey) {
            ++types;
        }
    }
    return types == 0 ? 1 : types - 1;
}

void ShowUpgradeTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownloadBatch({VessAssetDescriptorEnum::upgradeTile()});
}

void ShowUpgradeTile::assetDownloadingFailed(platform::Event& evt) {
    UITile::assetDownloadingFailed(evt);
    // The flag is set before the event goes out, so a listener already finds the tile marked as
    // failed.
    artFailed_ = true;
    platform::Event failed(TILE_ART_FAILED);
    dispatchEvent(failed);
}

void ShowUpgradeTile::createUI() {
    UITile::createUI();
    art_ = getSpriteBitmapCached(VessAssetDescriptorEnum::upgradeTile(), nullptr, false);
    const auto building = building_.lock();
    if (!art_) {
        return;
    }
    levelText_ = std::dynamic_pointer_cast<platform::TextField>(art_->getChildByName("levelText"));
    upgradeText_ = std::dynamic_pointer_cast<platform::TextField>(art_->getChildByName("upgradeText"));
    // A building that is gone, or has no type, is shown at level 0 instead of stopping the build.
    const auto type = building ? building->structureTypeVO() : nullptr;
    const auto base = building ? building->structureBaseTypeVO() : nullptr;
    const std::string baseKey = base ? backend::VO::textOf(base->key) : std::string();
    const auto level = type ? static_cast<int>(type->level) : 0;
    auto& i18n = r51core::managers::I18nManager::instance();
    if (levelText_) {
        // Measured before the text changes, so the new text is shrunk to the field's original
        // width.
        const double width = levelText_->width();
        levelText_->setText(i18n.getGenericText("level") + " " + std::to_string(level) + "/" +
                            std::to_string(highestLevel(baseKey)));
        GameText::shrinkTextSizeToWidth(*levelText_, width);
    }
    if (upgradeText_) {
        const double width = upgradeText_->width();
        upgradeText_->setText(i18n.getGenericText("UPGRADE"));
        GameText::shrinkTextSizeToWidth(*upgradeText_, width);
    }
    addChild(art_);
    // Names the next level, not the present one: base key "mill" at level 2 gives "mill_3", the
    // key the quest glow is looked up with.
    glowKey_ = baseKey + "_" + std::to_string(level + 1);
    art_->setFilters(vess::quests::helpers::QuestUIHelper::getGlowFilter({"upgrade_location"}, glowKey_));
    // The drop is scaled for the screen, while the tile's size is kept unscaled. With a drop of 10
    // and a scale of 2 the art moves down 20, and a height of 200 gives (200 + 20) / 2 = 110. A
    // scale of 0 or less is replaced by 1 to avoid a bad division.
    art_->setY(art_->y() + ART_DROP * scaleFactor);
    tileWidth_ = art_->width() / (scaleFactor > 0 ? scaleFactor : 1);
    tileHeight_ = (art_->height() + ART_DROP * scaleFactor) / (scaleFactor > 0 ? scaleFactor : 1);
    invalidate();
}

void ShowUpgradeTile::afterAssetsArrived() {
    UITile::afterAssetsArrived();
    // readySent_ limits the event to one per tile, however often this method runs, and a tile not
    // yet built or already disposed sends none.
    if (uiCreated() && !readySent_ && !isDisposed()) {
        readySent_ = true;
        platform::Event ready(PLAY_SCENE_TILE_READY);
        r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
    }
}

void ShowUpgradeTile::onMouseClick(platform::Event&) {
    // If the building has gone no popup opens, but the context options are closed either way.
    if (const auto building = building_.lock()) {
        building->openUpgradeStructurePopup();
    }
    huds::WorldHUD::instance()->hideContextOptions();
}

} // namespace vess::ui
