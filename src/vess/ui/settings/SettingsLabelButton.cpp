/*
 * Turns the loaded button art into a tappable button and keeps its title apart from the text
 * field, so that a title set before the art arrives is not lost. onAssetsArrived applies the
 * stored title once label_ exists.
 */
#include "vess/ui/settings/SettingsLabelButton.h"

#include <utility>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui::settings {

SettingsLabelButton::SettingsLabelButton(ConstructionKey key, std::string title, ClickFunction onClick)
    : UIComponentSprite(key), title_(std::move(title)), onClick_(std::move(onClick)) {
    hideUntilAssetsLoad = true;
}

void SettingsLabelButton::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::settingsLabelBtn());
}

void SettingsLabelButton::onAssetsArrived() {
    art_ = getSpriteBitmapCached(datatypes::VessAssetDescriptorEnum::settingsLabelBtn(), nullptr, false);
    if (art_) {
        label_ = VessButton::convertToButton(art_, "label_tf");
        click_ = art_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            if (onClick_) {
                // The click may dispose this button, which clears onClick_; the local copy keeps
                // the running function alive.
                auto click = onClick_;
                click();
            }
        });
        addChild(art_);
        setTitle(title_);
    } else {
        showAssetFailurePopup();
    }
    UIComponentSprite::onAssetsArrived();
}

void SettingsLabelButton::setTitle(const std::string& value) {
    title_ = value;
    if (label_) {
        // Measured before the text changes, because this width is the limit the new text is shrunk
        // to.
        const double width = label_->width();
        label_->setText(title_);
        GameText::shrinkTextSizeToWidth(*label_, width);
    }
}

void SettingsLabelButton::dispose() {
    // The listener's lambda holds a raw this, so it is dropped first.
    click_ = platform::ScopedListener();
    onClick_ = nullptr;
    UIComponentSprite::dispose();
    art_.reset();
    label_.reset();
}

} // namespace vess::ui::settings
