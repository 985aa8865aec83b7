/*
 * Turns one scene reward into a background, a title and a picture. tileData stores the reward and
 * its layer flag as plain values, and createUI reads them back, picks the background and resolves
 * the reward's key in two steps: first to an item type, then, for materials only, to the material
 * itself. Title and picture both depend on that material, so other rewards keep just the
 * background.
 */
#include "vess/ui/tiles/HogSceneRewardTile.h"

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/ItemTransactionEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<HogSceneRewardTile>(HogSceneRewardTile::QUALIFIED_NAME,
                                                                          {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;
} // namespace

HogSceneRewardTile::HogSceneRewardTile(ConstructionKey key) : UITile(key) {}

platform::amf::Value HogSceneRewardTile::tileData(const backend::VO::SceneRewardVO& reward, bool firstLayer) {
    auto data = platform::amf::Value::object();
    data.set(REWARD_KEY, reward.toValue());
    data.set(FIRST_LAYER_KEY, platform::amf::Value(firstLayer));
    return data;
}

// Both backgrounds are requested because the layer flag is not read until createUI, which then
// uses one of them.
void HogSceneRewardTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::sceneIntroRewardTile());
    addAssetToDownload(VessAssetDescriptorEnum::sceneIntroRewardTile2());
}

void HogSceneRewardTile::createUI() {
    const auto& d = data();
    const auto reward =
        d.isObject() && d.has(REWARD_KEY) ? backend::VO::SceneRewardVO::from(d.get(REWARD_KEY)) : nullptr;
    const auto layer =
        d.isObject() && d.has(FIRST_LAYER_KEY) ? d.get(FIRST_LAYER_KEY) : platform::amf::Value();
    // Only an explicit boolean false selects the second layer; a missing flag or one of another
    // type counts as the first.
    _firstLayerReward = !layer.isBoolean() || layer.asBool();
    art_ = getClipAsset(_firstLayerReward ? VessAssetDescriptorEnum::sceneIntroRewardTile()
                                          : VessAssetDescriptorEnum::sceneIntroRewardTile2(),
                        nullptr, false);
    if (art_) {
        // Frames count from 1. Stopping on the first one before measuring ties the tile's size to
        // that frame.
        art_->gotoAndStop(1);
        addChild(art_);
        tileWidth_ = art_->width() / scaleFactor;
        tileHeight_ = art_->height() / scaleFactor;
    }
    const std::string key = reward ? backend::VO::textOf(reward->rewardTypeKey) : std::string();
    itemType_ = managers::ItemTransactionManager::instance().getTransactionItemTypeVOByKey(key);
    // The type check comes before the material lookup, so a key of another item kind never reaches
    // the material manager and material_ stays null.
    if (itemType_ && backend::VO::textOf(itemType_->item_type) == datatypes::ItemTransactionEnum::MATERIAL) {
        material_ = managers::MaterialManager::instance().getMaterialTypeVOByKey(key);
    }
    auto title =
        art_ ? std::dynamic_pointer_cast<platform::TextField>(art_->getChildByName("title")) : nullptr;
    auto holder = art_ ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                             art_->getChildByName("imageHolder_mc"))
                       : nullptr;
    if (title) {
        auto field = GameText::createFromTextField(title);
        // The width is taken before the text changes, so the title is shrunk to the space the art
        // gives it and not to a width the new text may have caused.
        const double width = field->width();
        field->setText(material_ ? material_->text_title() : std::string());
        (void)GameText::shrinkTextSizeToWidth(*field, width);
    }
    if (material_ && holder && !material_->imagePath().empty()) {
        // Converts the holder's size to its own units, because its scale applies again to the
        // picture inside: 90 wide at scale 1.5 gives 60. A zero scale counts as 1.
        const double sx = holder->scaleX() != 0 ? holder->scaleX() : 1;
        const double sy = holder->scaleY() != 0 ? holder->scaleY() : 1;
        picture_ = std::make_shared<platform::Bitmap>();
        managers::util::LoadImageUtil::loadImageFromURL(picture_, material_->imagePath(), holder,
                                                        holder->width() / sx, holder->height() / sy);
    }
    UITile::createUI();
}

void HogSceneRewardTile::dispose() {
    // The base is torn down first, while the art and the records are still held; the references
    // are dropped afterwards.
    UITile::dispose();
    art_.reset();
    picture_.reset();
    material_.reset();
    itemType_.reset();
}

} // namespace vess::ui
