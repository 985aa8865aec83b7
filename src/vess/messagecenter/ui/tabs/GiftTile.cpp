/*
 * Builds one selectable gift picture. creationData() packs a material into a factory and a key;
 * the factory makes the tile and gives it the material, and createUI() takes the sprite requested
 * in addAssetsRequired(), fills in the title and starts the image load. The picture arrives
 * through a callback that may run after the tile is gone. A click goes through highlight(), which
 * changes the visible mark and also tells the base class.
 */
#include "vess/messagecenter/ui/tabs/GiftTile.h"

#include <cmath>
#include <utility>

#include "backend/VO/MaterialTypeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::messagecenter::tabs {

namespace {
using vess::datatypes::VessAssetDescriptorEnum;
} // namespace

GiftTile::GiftTile(ConstructionKey key) : UITile(key) {}

vess::ui::TileCreationData GiftTile::creationData(std::shared_ptr<backend::VO::MaterialTypeVO> material) {
    // The key is read before the material is moved into the factory, and the record's value below
    // is built from this copy. Without a material the key is empty, the tile gets no name and the
    // value is null.
    const std::string key = material ? backend::VO::textOf(material->key) : std::string();
    return {[material = std::move(material), key]() -> std::shared_ptr<vess::ui::ITile> {
                auto tile = r51core::assets::WaitingForAssetsSprite::create<GiftTile>();
                tile->material_ = material;
                if (!key.empty()) {
                    tile->setName(key);
                }
                return tile;
            },
            key.empty() ? platform::amf::Value::null() : platform::amf::Value::string(key)};
}

void GiftTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::giftTile());
}

void GiftTile::createUI() {
    // Each way out of this method, with missing art or a missing material too, still calls the
    // base createUI().
    art_ = getSpriteBitmapCached(VessAssetDescriptorEnum::giftTile(), nullptr, false);
    if (!art_) {
        showAssetFailurePopup();
        UITile::createUI();
        return;
    }
    addChild(art_);
    // The stored size is free of the scale factor: art 300 wide at a factor of 2 gives a tile
    // width of 150.
    tileWidth_ = art_->width() / scaleFactor;
    tileHeight_ = art_->height() / scaleFactor;
    highlight_ = art_->getChildByName("highlight");
    if (highlight_) {
        highlight_->setVisible(false);
    }
    thumbHolder_ = std::dynamic_pointer_cast<platform::Sprite>(art_->getChildByName("thumbHolder"));
    title_ = vess::ui::GameText::createFromChild(art_.get(), "title", std::string());
    if (!material_) {
        setVisible(false);
        UITile::createUI();
        return;
    }
    setVisible(true);
    if (title_) {
        title_->setText(material_->text_title());
        vess::ui::GameText::shrinkTextSizeToWidth(*title_, title_->width());
    }
    if (thumbHolder_) {
        // The callback holds the frame weakly and the box by value, so it neither keeps the frame
        // alive nor touches the tile. Padding comes off both sides: a frame 100 wide leaves 100 -
        // 2 * 4 = 92 for the picture.
        std::weak_ptr<platform::Sprite> holder = thumbHolder_;
        const double boxW = std::floor(thumbHolder_->width() - 2 * THUMB_PADDING);
        const double boxH = std::floor(thumbHolder_->height() - 2 * THUMB_PADDING);
        managers::util::LoadImageUtil::loadImageFromURL(
            std::make_shared<platform::Bitmap>(), material_->imagePath(), nullptr,
            managers::util::LoadImageUtil::NO_FIT_LIMIT, managers::util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
            [holder, boxW, boxH](const std::shared_ptr<platform::Bitmap>& loaded) {
                auto h = holder.lock();
                if (!h || !loaded) {
                    return;
                }
                vess::ui::DisplayUtils::scaleImage(*loaded, static_cast<std::int32_t>(boxW),
                                                   static_cast<std::int32_t>(boxH));
                (void)vess::ui::DisplayUtils::centerImage(*h, loaded, 0, 0, 0, false);
            });
    }
    UITile::createUI();
}

// The mark is null when the art has no such child or is not built yet; the base is told in either
// case.
void GiftTile::highlight(bool on) {
    if (highlight_) {
        highlight_->setVisible(on);
    }
    UITile::highlight(on);
}

// A toggle: clicking a highlighted tile takes the mark off again.
void GiftTile::onMouseClick(platform::Event&) {
    highlight(!isHighlighted());
}

// The base cleans up while the members are still set. Later calls of highlight() find no mark and
// skip it.
void GiftTile::dispose() {
    UITile::dispose();
    material_.reset();
    art_.reset();
    thumbHolder_.reset();
    highlight_.reset();
    title_.reset();
}

} // namespace vess::messagecenter::tabs
