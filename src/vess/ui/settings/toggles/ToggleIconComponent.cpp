/*
 * Builds a switch from library art and keeps its picture in step with a stored on/off state. The
 * state can be set before the art exists, because setActive only records it and updateLayout
 * applies it. Once the assets are in, the sliders and icon holder are looked up by name, the click
 * is hooked up and the art is attached. Taps go to the virtual onClicked, which subclasses
 * override to do more than flip the state.
 */
#include "vess/ui/settings/toggles/ToggleIconComponent.h"

#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui::settings {

ToggleIconComponent::ToggleIconComponent(ConstructionKey key,
                                         r51core::assets::AssetDescriptorPtr iconDescriptor)
    : UIComponentSprite(key), iconDescriptor_(std::move(iconDescriptor)) {
    hideUntilAssetsLoad = true;
    waitForChildren = true;
}

// Changes only the picture: no click handling, sound or saving starts here, so event handlers can
// call it without setting off a tap's effects.
void ToggleIconComponent::setActive(bool value) {
    active_ = value;
    invalidate();
}

// The children flag matters because the click listener sits on the art, a child of this component.
void ToggleIconComponent::setEnabled(bool value) {
    enabled_ = value;
    setMouseEnabled(value);
    setMouseChildren(value);
}

void ToggleIconComponent::setIcon(const std::shared_ptr<platform::DisplayObject>& icon) {
    // The old icon must leave its parent before the pointer is overwritten, or it would stay on
    // display beside the new one.
    if (icon_ && icon_->parent()) {
        icon_->parent()->removeChild(icon_);
    }
    icon_ = icon;
    if (icon_ && iconHolder_) {
        iconHolder_->addChild(icon_);
    }
    invalidate();
}

void ToggleIconComponent::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::settingsToggleIcon());
    if (iconDescriptor_) {
        addAssetToDownload(iconDescriptor_);
    }
}

void ToggleIconComponent::onAssetsArrived() {
    art_ = getSpriteBitmapCached(datatypes::VessAssetDescriptorEnum::settingsToggleIcon(), nullptr, false);
    // Without art the base handler still runs, and updateLayout returns early because art_ stays
    // null.
    if (!art_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "ToggleIconComponent",
                                   "no switch art in the settings library");
        showAssetFailurePopup();
        UIComponentSprite::onAssetsArrived();
        return;
    }
    sliderOn_ = art_->getChildByName("sliderOn_mc");
    sliderOff_ = art_->getChildByName("sliderOff_mc");
    // The cast gives null both when the child is missing and when it is not a container; the block
    // below handles both.
    iconHolder_ =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("IconHolder_mc"));
    if (!iconHolder_) {
        // A plain shape stands where the holder was drawn: hold the icon beside it instead.
        auto holder = std::make_shared<platform::Sprite>();
        if (auto drawn = art_->getChildByName("IconHolder_mc")) {
            holder->setX(drawn->x());
            holder->setY(drawn->y());
        }
        art_->addChild(holder);
        iconHolder_ = holder;
    }
    (void)VessButton::convertToButton(art_);
    // The holder exists by now, so setIcon can attach the icon at once.
    if (iconDescriptor_) {
        setIcon(getSpriteBitmapCached(iconDescriptor_, nullptr, false));
    }
    click_ =
        art_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onClicked(e); });
    addChild(art_);
    setEnabled(enabled_);
    UIComponentSprite::onAssetsArrived();
}

void ToggleIconComponent::updateLayout() {
    UIComponentSprite::updateLayout();
    if (!art_) {
        return;
    }
    // One slider shows at a time. Either may be missing from the art, hence the separate checks.
    if (sliderOn_) {
        sliderOn_->setVisible(active_);
    }
    if (sliderOff_) {
        sliderOff_->setVisible(!active_);
    }
    if (icon_ && iconHolder_) {
        // Centred in the band from the component's top to the top of the slider.
        const double bandBottom = sliderOn_ ? sliderOn_->y() : art_->height();
        const double width = art_->width();
        // The icon's position is relative to its holder, so the holder's offset is taken off. With
        // art 100 wide, an icon 40 wide and the holder at 10, x is 30 - 10 = 20, which puts the
        // icon at 30 to 70 in the art.
        icon_->setX((width - icon_->width()) / 2 - iconHolder_->x());
        icon_->setY((bandBottom - icon_->height()) / 2 - iconHolder_->y());
    }
}

// The state flips before playAudio, so an override of the sound hook sees the new value.
void ToggleIconComponent::onClicked(platform::Event&) {
    setActive(!active_);
    playAudio();
}

// The click goes first because its handler captures this. Afterwards switchArt() is null again,
// which is why callers check it.
void ToggleIconComponent::dispose() {
    click_ = platform::ScopedListener();
    UIComponentSprite::dispose();
    art_.reset();
    sliderOn_.reset();
    sliderOff_.reset();
    iconHolder_.reset();
    icon_.reset();
}

} // namespace vess::ui::settings
