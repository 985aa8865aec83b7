/*
 * Moves the inner button in two steps on the ToolkitJuggler: a delayed call kept in pendingSlide_,
 * then a tween of the button's x between 0 and its own width. show() and hide() record the request
 * even without a button, and onAssetsArrived() replays it once one exists. slidIn_ holds the side
 * last asked for, not the current position, so a repeated show() starts no new slide.
 * addAssetsRequired() and assetDesc() throw here, so a subclass must override both.
 */
#include "vess/ui/components/hud/HudLocationNavButton.h"

#include <stdexcept>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui::components::hud {

HudLocationNavButton::HudLocationNavButton(ConstructionKey key) : UIComponentSprite(key) {}

void HudLocationNavButton::addAssetsRequired() {
    throw std::logic_error("need to override in this in child class");
}

r51core::assets::AssetDescriptorPtr HudLocationNavButton::assetDesc() const {
    throw std::logic_error("must override assetDesc in children");
}

std::shared_ptr<platform::Sprite> HudLocationNavButton::makeButtonObject() {
    // A movie clip is tried first, and a plain sprite only when no clip comes back.
    auto clip = getClipAsset(assetDesc(), nullptr, false);
    if (clip) {
        return clip;
    }
    return getSpriteAsset(assetDesc(), nullptr, false);
}

void HudLocationNavButton::onAssetsArrived() {
    audio::AudioManager::instance().CreateAudio(OPEN_MAP_SOUND, audio::AudioConstants::SOUND);
    button_ = makeButtonObject();
    if (!button_) {
        showAssetFailurePopup();
        UIComponentSprite::onAssetsArrived();
        return;
    }
    VessButton::convertToButton(button_, "", std::nullopt, false, [this](platform::Event&) {
        if (clickHandler) {
            // Copied before the call, so a handler that replaces or clears clickHandler does not
            // destroy the function it is running in.
            auto handler = clickHandler;
            handler();
        }
    });
    button_->setX(0);
    addChild(button_);
    onButtonReady();
    // slidIn_ starts true, so show() leaves a new button at x 0 without a slide, while hide()
    // slides it out after the wait.
    if (requestedVisible_) {
        show();
    } else {
        hide();
    }
    UIComponentSprite::onAssetsArrived();
}

double HudLocationNavButton::buttonWidth() const {
    return button_ ? button_->width() : 0;
}

double HudLocationNavButton::buttonHeight() const {
    return button_ ? button_->height() : 0;
}

void HudLocationNavButton::setButtonVisible(bool visible) {
    setVisible(visible);
}

void HudLocationNavButton::playAudio() {
    audio::AudioManager::instance().CreateAndPlay(OPEN_MAP_SOUND, audio::AudioConstants::SOUND);
}

void HudLocationNavButton::hide(bool immediate) {
    requestedVisible_ = false;
    if (!button_) {
        return;
    }
    button_->setMouseEnabled(false);
    button_->setMouseChildren(false);
    if (!immediate && slidIn_) {
        slideOut();
        return;
    }
    // A second hide() during the slide out also lands here, since slidIn_ is already false: the
    // slide is cut and the button jumps to its end state.
    stopSlide();
    button_->setX(button_->width());
    button_->setVisible(false);
    slidIn_ = false;
}

void HudLocationNavButton::show() {
    requestedVisible_ = true;
    if (!button_) {
        return;
    }
    button_->setMouseEnabled(true);
    button_->setMouseChildren(true);
    button_->setVisible(true);
    slideIn();
}

void HudLocationNavButton::stopSlide() {
    auto& juggler = ToolkitJuggler::instance();
    if (pendingSlide_) {
        juggler.remove(pendingSlide_.get());
        pendingSlide_.reset();
    }
    if (button_) {
        // The completion handler must go with the tween: a slide out left running would hide a
        // button that show() has just brought back.
        juggler.removeTweens(button_.get());
    }
}

void HudLocationNavButton::slideTo(bool out) {
    stopSlide();
    std::weak_ptr<platform::Sprite> weak = button_;
    // The width is measured when the slide starts, after the wait, not when it was asked for.
    pendingSlide_ = ToolkitJuggler::instance().delayCall(SLIDE_DELAY, [this, weak, out] {
        auto inner = weak.lock();
        pendingSlide_.reset();
        if (!inner) {
            return;
        }
        auto* b = inner.get();
        auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(b), SLIDE_TIME);
        // For a button 120 wide, the slide out ends at x 120 and the slide in at 0, from wherever
        // x stands now.
        tween->animate(
            "x", [b] { return b->x(); }, [b](double v) { b->setX(v); }, out ? b->width() : 0);
        if (out) {
            tween->setOnComplete([weak] {
                if (auto done = weak.lock()) {
                    done->setVisible(false);
                }
            });
        }
        ToolkitJuggler::instance().add(std::move(tween));
    });
}

void HudLocationNavButton::slideOut() {
    if (!slidIn_) {
        return;
    }
    slidIn_ = false;
    slideTo(true);
}

void HudLocationNavButton::slideIn() {
    if (slidIn_) {
        return;
    }
    slidIn_ = true;
    slideTo(false);
}

void HudLocationNavButton::dispose() {
    // Comes before the reset because button_ is needed to find its tweens.
    stopSlide();
    clickHandler = nullptr;
    UIComponentSprite::dispose();
    button_.reset();
}

} // namespace vess::ui::components::hud
