/*
 * Builds a clickable kingdom tile from a key and loads its picture in the background. createUI
 * copies the key, takes the clip apart into layers and starts the load; a loader animation sits in
 * the picture holder until the load succeeds or fails, and both outcomes meet in endLoading. The
 * bitmap cache is off for just that time. A click looks up the unlock state afresh and chooses
 * between the recipe page and an unlock popup.
 */
#include "vess/crafts/ui/views/KingdomTypeTile.h"

#include <algorithm>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ValueText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/T1UnlockPopup.h"
#include "vess/ui/popups/T2UnlockPopup.h"

namespace vess::crafts::ui::views {

using vess::datatypes::VessAssetDescriptorEnum;

KingdomTypeTile::KingdomTypeTile(ConstructionKey key) : UITile(key) {
    // Its clip's size once built; none before.
    tileWidth_ = 0;
    tileHeight_ = 0;
    setCacheAsBitmap(true);
}

void KingdomTypeTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::craftKingdomTile());
}

// Null without a string key. Reads data() and not kingdomKey_, so it also answers before createUI
// has run.
std::shared_ptr<backend::VO::IslandTypeVO> KingdomTypeTile::islandTypeVO() const {
    const std::string key = data().isString() ? data().asString() : std::string();
    return key.empty() ? nullptr : vess::managers::islands::UserIslandManager::instance().getIslandInfo(key);
}

bool KingdomTypeTile::isUnlocked() const {
    const std::string key = data().isString() ? data().asString() : std::string();
    return key.empty() || vess::managers::UserUnlocksManager::instance().isUnlocked(ISLAND_UNLOCK_TYPE, key);
}

// Works from kingdomKey_, which createUI fills, so the result is empty until then. A key such as
// "a/b" or "..a" is refused, while "abc" ends the address with "abc.jpg".
std::string KingdomTypeTile::getImageURL() const {
    // The key comes from static data: it names a file in the thumbnails' folder, nothing else.
    const auto& key = kingdomKey_;
    if (key.empty() || key.find_first_of("/\\") != std::string::npos || key.find("..") != std::string::npos) {
        return {};
    }
    return std::string(IMAGE_URL_HEAD) + key + ".jpg";
}

void KingdomTypeTile::createUI() {
    // Set first: the title's fallback, the picture's address and the click handler all read this
    // copy.
    kingdomKey_ = data().isString() ? data().asString() : std::string();
    tileClip_ = getSpriteAsset(VessAssetDescriptorEnum::craftKingdomTile(), nullptr, false);
    if (tileClip_) {
        imageHolder_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            tileClip_->getChildByName("imageHolder_mc"));
        bgClip_ = tileClip_->getChildByName("bg_mc");
        lockClip_ = tileClip_->getChildByName("lock_mc");
        const auto island = islandTypeVO();
        // A kingdom without a record shows its bare key as the title.
        titleTf_ = vess::ui::GameText::createFromChild(tileClip_.get(), "title_tf",
                                                       island ? island->text_title() : kingdomKey_);
        if (lockClip_) {
            lockClip_->setVisible(!isUnlocked());
        }
        // The picture lies between the background and the frame.
        if (bgClip_) {
            addChild(bgClip_);
        }
        if (imageHolder_) {
            addChild(imageHolder_);
        }
        // Added last, so that the frame and what else remains in the clip lie over the picture.
        addChild(tileClip_);
        // Tile sizes are kept without the UI scale: a clip 300 wide at a scale factor of 1.5 gives
        // 200.
        tileWidth_ = tileClip_->width() / scaleFactor;
        tileHeight_ = tileClip_->height() / scaleFactor;
        loadImage();
    }
    UITile::createUI();
}

// The holder check here is what lets loadImageURL dereference imageHolder_ without one of its own.
void KingdomTypeTile::loadImage() {
    const auto url = getImageURL();
    if (url.empty() || !imageHolder_) {
        return;
    }
    loadImageURL(url);
}

void KingdomTypeTile::loadImageURL(const std::string& url) {
    // Stays off while the loader plays and the picture is put in; endLoading turns it on again.
    setCacheAsBitmap(false);
    // A second load may start before the first has ended; its loader replaces the old one, so they
    // don't pile up in the holder.
    if (loader_) {
        vess::ui::overlays::WorldLoadingScreen::removeLoader(loader_);
    }
    loader_ = vess::ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*imageHolder_);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    bitmap_ = vess::managers::util::LoadImageUtil::loadImage(
        url, nullptr, nullptr, 0, 0,
        [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
            // The lock comes before isDisposed(): the answer may arrive after the tile is gone,
            // and `this` may be touched only while `self` keeps it alive.
            if (auto self = weak.lock(); self && !isDisposed()) {
                onImageLoaded(bitmap);
            }
        },
        [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onImageError();
            }
        });
}

void KingdomTypeTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) {
    if (bitmap && imageHolder_ && bitmap->bitmapData()) {
        bitmap_ = bitmap;
        // Covers the holder: the larger of the two ratios.
        const double bw = bitmap->bitmapData()->width();
        const double bh = bitmap->bitmapData()->height();
        // Dividing by the holder's own scale gives its size in the space where the bitmap is
        // placed: 200 wide at scale 2 is 100 inside. The tiny floor prevents a division by zero.
        const double holderW = imageHolder_->width() / std::max(imageHolder_->scaleX(), 1e-9);
        const double holderH = imageHolder_->height() / std::max(imageHolder_->scaleY(), 1e-9);
        if (bw > 0 && bh > 0) {
            // For a 50 x 100 picture in a 100 x 120 holder the ratios are 2 and 1.2; taking 2
            // gives 100 x 200, which fills the width and overhangs in height.
            const double scale = std::max(holderW / bw, holderH / bh);
            bitmap->setScaleX(scale);
            bitmap->setScaleY(scale);
        }
        imageHolder_->addChild(bitmap);
        if (bgClip_) {
            // Centred across on the background, in the holder's space.
            const double bgCentre = bgClip_->x() + bgClip_->width() / 2;
            // Needs the scale set above, as width() is the scaled width. A background centre of
            // 100, a holder at 10 with scale 1 and a picture 120 wide give 90 - 60 = 30.
            bitmap->setX((bgCentre - imageHolder_->x()) / std::max(imageHolder_->scaleX(), 1e-9) -
                         bitmap->width() / 2);
        }
    }
    // Reached without a usable bitmap too, so the loader never stays behind.
    endLoading();
}

void KingdomTypeTile::onImageError() {
    bitmap_.reset();
    endLoading();
}

void KingdomTypeTile::endLoading() {
    if (loader_) {
        vess::ui::overlays::WorldLoadingScreen::removeLoader(loader_);
        loader_.reset();
    }
    setCacheAsBitmap(true);
}

// Asks for the unlock state at the click, so a kingdom unlocked since the tile was built opens its
// recipes.
void KingdomTypeTile::onMouseClick(platform::Event& event) {
    UITile::onMouseClick(event);
    if (kingdomKey_.empty()) {
        return;
    }
    if (isUnlocked()) {
        (void)CraftViewManager::instance().showCraftingPopup(
            std::string(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW), kingdomKey_);
        return;
    }
    const auto island = islandTypeVO();
    std::shared_ptr<r51core::popups::Popup> popup;
    // Only a known kingdom of tier 2 gets the T2 popup; other tiers, and a key without a record,
    // get the T1 popup.
    if (island && island->tier == 2) {
        popup = r51core::ui::UIComponent::create<vess::ui::popups::T2UnlockPopup>(kingdomKey_);
    } else {
        popup = r51core::ui::UIComponent::create<vess::ui::popups::T1UnlockPopup>(kingdomKey_);
    }
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

// Takes down a loader still showing, as the callbacks of an unfinished load do nothing once the
// tile is disposed.
void KingdomTypeTile::dispose() {
    if (loader_) {
        vess::ui::overlays::WorldLoadingScreen::removeLoader(loader_);
        loader_.reset();
    }
    UITile::dispose();
    tileClip_.reset();
    imageHolder_.reset();
    bgClip_.reset();
    lockClip_.reset();
    titleTf_.reset();
    bitmap_.reset();
}

} // namespace vess::crafts::ui::views
