/*
 * Gives a view its close button in one of two ways, fixed at construction: a sprite handed in is
 * turned into a button where it stands, otherwise the art named by buttonAssetDescriptor is
 * downloaded and added as a child. From there both share one click listener and one close
 * function. The state setters act on widget and sprite together, and work before the sprite
 * exists.
 */
#include "vess/ui/popups/components/PopupCloseButton.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui::popups {

// The parameter has been moved from by the time givenSprite_ is set, so the test reads btn_, which
// is declared earlier and so initialised first.
PopupCloseButton::PopupCloseButton(ConstructionKey key, std::function<void()> closeFunction_,
                                   std::shared_ptr<platform::Sprite> assetSprite,
                                   r51core::assets::AssetDescriptorPtr buttonAssetDescriptor)
    : UIComponentSprite(key), closeFunction(std::move(closeFunction_)), btn_(std::move(assetSprite)),
      buttonAssetDescriptor_(std::move(buttonAssetDescriptor)), givenSprite_(btn_ != nullptr) {}

// Virtual so that a subclass can name other art; a descriptor passed to the constructor comes
// before the default.
r51core::assets::AssetDescriptorPtr PopupCloseButton::buttonAssetDescriptor() const {
    return buttonAssetDescriptor_ ? buttonAssetDescriptor_
                                  : datatypes::VessAssetDescriptorEnum::popupCloseButton();
}

void PopupCloseButton::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    if (!givenSprite_) {
        addAssetToDownload(buttonAssetDescriptor());
    }
}

void PopupCloseButton::onAssetsArrived() {
    if (!givenSprite_) {
        // The toolkit's own click handling, which plays its click sound.
        btn_ = getButtonAsset(buttonAssetDescriptor(), "", std::nullopt, true, nullptr, nullptr, false);
        if (btn_) {
            addChild(btn_);
        } else {
            const auto descriptor = buttonAssetDescriptor();
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "PopupCloseButton",
                                       "no \"" + (descriptor ? descriptor->exportName() : std::string()) +
                                           "\" in the popup art");
            showAssetFailurePopup();
        }
    } else if (btn_) {
        (void)VessButton::convertToButton(btn_, "", std::nullopt, false);
        // Clicks then come from the sprite itself, not from the parts drawn inside it.
        btn_->setMouseChildren(false);
    }
    if (btn_) {
        click_ =
            btn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onClicked(e); });
        // Carries over a setVisible made before the art arrived, when there was no sprite to pass
        // it to.
        btn_->setVisible(visible());
    }
    UIComponentSprite::onAssetsArrived();
}

// With no close function the click does nothing at all, not even the close sound.
void PopupCloseButton::onClicked(platform::Event&) {
    if (!closeFunction) {
        return;
    }
    audio::AudioManager::instance().CreateAndPlay(CLOSE_SOUND, audio::AudioConstants::SOUND);
    // A copy: closing disposes the view that holds this button.
    auto close = closeFunction;
    close();
}

// A given sprite is not a child of this widget, so hiding the widget alone would leave it on
// screen.
void PopupCloseButton::setVisible(bool value) {
    UIComponentSprite::setVisible(value);
    if (btn_) {
        btn_->setVisible(value);
    }
}

void PopupCloseButton::setMouseEnabled(bool value) {
    UIComponentSprite::setMouseEnabled(value);
    if (btn_) {
        btn_->setMouseEnabled(value);
    }
}

void PopupCloseButton::setFilters(const std::vector<std::shared_ptr<platform::BitmapFilter>>& list) {
    UIComponentSprite::setFilters(list);
    if (btn_) {
        btn_->setFilters(list);
    }
}

// The listener goes first, as its handler holds a bare `this`. For a given sprite only the
// reference is dropped here.
void PopupCloseButton::dispose() {
    click_ = platform::ScopedListener();
    UIComponentSprite::dispose();
    btn_.reset();
    closeFunction = nullptr;
    buttonAssetDescriptor_.reset();
}

} // namespace vess::ui::popups
