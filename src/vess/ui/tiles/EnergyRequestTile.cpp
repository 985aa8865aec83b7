/*
 * Shows the tile for asking friends for energy and opens that request when tapped. createUI fills
 * the loaded art with a description and the picture of the gift material named by ITEM_KEY. The
 * tap uses the same key for the request, so picture and request concern one item. The tile's data
 * plays no part in the drawing; it only decides whether the tap is tracked.
 */
#include "vess/ui/tiles/EnergyRequestTile.h"

#include "backend/VO/MaterialTypeVO.h"
#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<EnergyRequestTile>(EnergyRequestTile::QUALIFIED_NAME,
                                                                         {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;
} // namespace

EnergyRequestTile::EnergyRequestTile(ConstructionKey key) : UITile(key) {}

void EnergyRequestTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::askForItemTile());
}

void EnergyRequestTile::createUI() {
    art_ = getSpriteAsset(VessAssetDescriptorEnum::askForItemTile(), nullptr, false);
    // Without the art the tile has no children or measured size from here, but the base setup
    // below still runs.
    if (art_) {
        addChild(art_);
        // Tile sizes are kept without the global scale: art 300 wide at a scaleFactor of 2 gives
        // 150.
        tileWidth_ = art_->width() / scaleFactor;
        tileHeight_ = art_->height() / scaleFactor;
        (void)GameText::createFromChild(art_.get(), "title", std::string());
        if (auto desc =
                GameText::createFromChild(art_.get(), "desc",
                                          r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
                                              "ASK_ENERGY_FROM_FRIEND_TILE_DESC", "trading"))) {
            (void)GameText::shrinkHeightToRect(desc.get());
        }
        auto holder =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("iconHolder"));
        const auto gift = managers::MaterialManager::instance().getMaterialTypeVOByKey(ITEM_KEY);
        // A missing holder, an unknown material or an empty path leaves the picture out and the
        // rest of the tile intact.
        if (holder && gift && !gift->imagePath().empty()) {
            // The picture goes inside the holder, whose scale applies to it again, so the target
            // size is given in the holder's own units: 120 wide at scale 2 asks for 60. A scale of
            // 0 is replaced by 1 to avoid dividing by zero.
            const double sx = holder->scaleX() != 0 ? holder->scaleX() : 1;
            const double sy = holder->scaleY() != 0 ? holder->scaleY() : 1;
            managers::util::LoadImageUtil::loadImageFromURL(std::make_shared<platform::Bitmap>(),
                                                            gift->imagePath(), holder, holder->width() / sx,
                                                            holder->height() / sy);
        }
    }
    UITile::createUI();
}

void EnergyRequestTile::onMouseClick(platform::Event&) {
    auto& seams = backend::seams::SeamRegistry::instance();
    // Kept as stated: only a tile that knows where the player came from tracks the ask.
    if (data().isString()) {
        auto& tracker = seams.get<backend::seams::ITracker>();
        // Tracking is optional; the request below opens whether or not the tracker is ready.
        if (tracker.isInitialized()) {
            tracker.trackGameAction(data().asString(), "energy_page", "energy_request");
        }
    }
    managers::MessageCenterStatus::get().showRequestFromFriendPopup(ITEM_KEY, MATERIAL_REQUEST);
}

void EnergyRequestTile::dispose() {
    UITile::dispose();
    art_.reset();
}

} // namespace vess::ui
