/*
 * Downloads the art its descriptor names and keeps the resulting sprite as the bottom child.
 * Without a descriptor nothing is downloaded, and a sprite can be given through the setter
 * instead.
 */
#include "vess/ui/popups/views/backgrounds/PopupBackground.h"

#include "platform/display/DisplayObjectContainer.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/AssetDescriptor.h"

namespace vess::ui::popups {

PopupBackground::PopupBackground(ConstructionKey key, r51core::assets::AssetDescriptorPtr assetDescriptor)
    : UIComponentSprite(key), assetDescriptor_(std::move(assetDescriptor)) {}

void PopupBackground::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    if (assetDescriptor_) {
        addAssetToDownload(assetDescriptor_);
    }
}

bool PopupBackground::makeBackgroundSprite() {
    // True here means that nothing failed, not that a sprite exists, so callers must still check
    // backgroundSprite_.
    if (!assetDescriptor_) {
        return true;
    }
    auto sprite = getSpriteAsset(assetDescriptor_, nullptr, false);
    if (!sprite) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "PopupBackground",
                                   "no \"" + assetDescriptor_->exportName() + "\" in the popup art");
        showAssetFailurePopup();
        return false;
    }
    setBackgroundSprite(sprite);
    return true;
}

void PopupBackground::onAssetsArrived() {
    makeBackgroundSprite();
    UIComponentSprite::onAssetsArrived();
}

void PopupBackground::setBackgroundSprite(const std::shared_ptr<platform::Sprite>& value) {
    // The old sprite goes first, while the field still points to it; a null value then leaves the
    // popup without a background.
    removeChildFromParent(backgroundSprite_);
    backgroundSprite_ = value;
    if (value) {
        addChildAt(value, 0);
    }
}

void PopupBackground::dispose() {
    // With the descriptor gone, a later makeBackgroundSprite does nothing and returns true.
    assetDescriptor_.reset();
    backgroundSprite_.reset();
    UIComponentSprite::dispose();
}

} // namespace vess::ui::popups
