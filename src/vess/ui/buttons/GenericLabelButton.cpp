/*
 * Builds a clickable button from downloaded art and a text label. The descriptor is queued first;
 * once the assets arrive, the art is fetched, its label is filled and centred, and the click
 * handling is attached to the whole component. Missing art or a missing label shows the failure
 * popup and leaves the component without click handling.
 */
#include "vess/ui/buttons/GenericLabelButton.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui {

GenericLabelButton::GenericLabelButton(ConstructionKey key,
                                       r51core::assets::AssetDescriptorPtr assetDescriptor, std::string label,
                                       std::function<void(GenericLabelButton&)> onClickedCB,
                                       bool neverDisableButton)
    : UIComponentSprite(key), assetDescriptor_(std::move(assetDescriptor)), label_(std::move(label)),
      onClickedCB_(std::move(onClickedCB)), neverDisableButton_(neverDisableButton) {}

void GenericLabelButton::addAssetsRequired() {
    // Checked before anything is queued, so a button without art fails here and not on arrival.
    if (!assetDescriptor_) {
        throw platform::Error(NO_DESCRIPTOR_ERROR);
    }
    addAssetToDownload(assetDescriptor_);
    UIComponentSprite::addAssetsRequired();
}

void GenericLabelButton::onAssetsArrived() {
    // Each way out of this method calls the base version, on failure too.
    sprite_ = getSpriteAsset(assetDescriptor_, nullptr, false);
    if (!sprite_) {
        showAssetFailurePopup();
        UIComponentSprite::onAssetsArrived();
        return;
    }
    // A NaN explicit width means none was set, so the art's own width is used.
    const double wanted = std::isnan(explicitWidth()) ? sprite_->width() : explicitWidth();
    labelTf_ = GameText::createFromChild(sprite_.get(), LABEL_NAME, label_);
    if (!labelTf_) {
        // The art lacks its label: it is shown as it is, and the player is asked to restart.
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "GenericLabelButton",
                                   std::string("no text field \"") + LABEL_NAME + "\" in the button art");
        platform::Sprite::addChild(sprite_);
        showAssetFailurePopup();
        UIComponentSprite::onAssetsArrived();
        return;
    }
    // Read before the label is moved below; it becomes the margin kept on both sides.
    const double inset = labelTf_->x();
    labelTf_->setAutoSize("center");
    // Taken out of the art before the art is sized, so a wide label does not count in its width.
    addChild(sprite_);
    addChild(labelTf_);
    // The art only grows for its label: with an inset of 10, a label 200 wide and 180 wanted, it
    // becomes 220 and the label sits at 10.
    sprite_->setWidth(std::max(wanted, labelTf_->width() + 2 * inset));
    labelTf_->setX((sprite_->width() - labelTf_->width()) / 2);
    auto self = std::static_pointer_cast<platform::InteractiveObject>(shared_from_this());
    VessButton::convertToButton(self, "", std::nullopt, false, [this](platform::Event& e) { onClicked(e); });
    if (!neverDisableButton_) {
        VessButton::makeSingleUse(self, SINGLE_USE_STYLE);
    }
    UIComponentSprite::onAssetsArrived();
}

void GenericLabelButton::onClicked(platform::Event&) {
    if (onClickedCB_) {
        onClickedCB_(*this);
    }
}

void GenericLabelButton::dispose() {
    // Dropping the callback releases what it captured, and a later click finds it empty and does
    // nothing.
    onClickedCB_ = nullptr;
    UIComponentSprite::dispose();
}

} // namespace vess::ui
