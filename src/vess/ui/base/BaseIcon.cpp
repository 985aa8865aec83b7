/*
 * Shows an icon image over a selection background that is visible only while the icon is selected.
 * Asset setup hides an image that was already set, or makes one through createIcon(). When the
 * assets arrive, the background goes in at the bottom, the image is shown and the stored selection
 * is applied; layout then centres the image on the background.
 */
#include "vess/ui/base/BaseIcon.h"

#include "platform/display/DisplayObjectContainer.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/BaseIconImage.h"

namespace vess::ui {

BaseIcon::BaseIcon(ConstructionKey key) : UIComponentSprite(key) {}

void BaseIcon::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::questIconSelectedBG());
    if (iconImage_) {
        iconImage_->setVisible(false);
    }
    // Before the download starts, not after: a background that is cached completes at once, and the
    // holder must still wait for its image.
    setButtonMode(true);
    setMouseChildren(false);
    waitForChildren = true;
    hideUntilAssetsLoad = true;
    if (!iconImage_) {
        setIcon(createIcon());
    }
}

void BaseIcon::setIcon(std::shared_ptr<BaseIconImage> image) {
    if (iconImage_) {
        iconImage_->dispose();
    }
    iconImage_ = std::move(image);
    if (iconImage_) {
        addChild(iconImage_);
    }
}

void BaseIcon::onAssetsArrived() {
    background_ = getSpriteAsset(datatypes::VessAssetDescriptorEnum::questIconSelectedBG(), this, false);
    if (background_) {
        platform::Sprite::addChildAt(background_, 0);
    }
    if (iconImage_) {
        iconImage_->setVisible(true);
    }
    // A selection made before the background existed was only stored in selected_. This applies
    // it, and hides the background of an unselected icon.
    setSelected(selected_);
    UIComponentSprite::onAssetsArrived();
}

void BaseIcon::updateLayout() {
    UIComponentSprite::updateLayout();
    // Either may be missing: createIcon() returns null by default, and the background comes only
    // with the assets.
    if (iconImage_ && background_) {
        r51core::ui::Align::alignToClip(iconImage_.get(), background_.get(), r51core::ui::Align::CENTER_ALL);
    }
}

void BaseIcon::setSelected(bool value) {
    selected_ = value;
    if (background_) {
        background_->setVisible(value);
    }
}

void BaseIcon::refresh() {
    if (iconImage_) {
        iconImage_->refresh();
    }
}

void BaseIcon::removeFromColumn(const std::function<void()>& cbf) {
    removeFromParent();
    if (cbf) {
        cbf();
    }
}

void BaseIcon::dispose() {
    // Null disposes the held image without adding another, before the widget itself is taken down.
    setIcon(nullptr);
    UIComponentSprite::dispose();
    background_.reset();
}

} // namespace vess::ui
