/*
 * Puts the inventory art on the page as a button and runs its two behaviours, the tap and the
 * bounce. The art is requested first and becomes button_ when it arrives; until then, or if it is
 * missing, animate() does nothing. A tap plays the sound and opens the popup page. A bounce is two
 * tweens in a row, with bounce_ holding the one that is running, so stopBounce() must come before
 * a new bounce and before the art is released.
 */
#include "vess/crafts/inventory/ui/components/InventoryButton.h"

#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/crafts/inventory/ui/views/InventoryPopupView.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::crafts::inventory::ui {

using datatypes::VessAssetDescriptorEnum;

InventoryButton::InventoryButton(ConstructionKey key) : UIComponentSprite(key) {
    setName(NAME);
}

InventoryButton::~InventoryButton() {
    // The tween's completion callback holds a bare this, so it has to be detached even when
    // dispose() was not called first.
    stopBounce();
}

void InventoryButton::addAssetsRequired() {
    audio::AudioManager::instance().CreateAudio(SOUND, audio::AudioConstants::SOUND);
    addAssetToDownload(VessAssetDescriptorEnum::inventoryBtn());
    UIComponentSprite::addAssetsRequired();
}

void InventoryButton::onAssetsArrived() {
    button_ = getButtonAsset(
        VessAssetDescriptorEnum::inventoryBtn(), LABEL_FIELD,
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup(LABEL_KEY, "crafting"), true,
        [this](platform::Event& e) { onClicked(e); }, nullptr, false);
    if (button_) {
        addChild(button_);
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "InventoryButton",
                                   "no \"InventoryBtn\" in the crafting art");
        showAssetFailurePopup();
    }
    UIComponentSprite::onAssetsArrived();
}

void InventoryButton::onClicked(platform::Event&) {
    if (isDisposed()) {
        return;
    }
    // The inventory page brings its own header, which takes this button away during the tap.
    auto self = shared_from_this();
    audio::AudioManager::instance().Play(SOUND);
    showNewPopup();
}

void InventoryButton::showNewPopup() {
    (void)InventoryPopupView::show();
}

void InventoryButton::animate() {
    if (isDisposed() || !button_) {
        return;
    }
    stopBounce();
    // With a scaleFactor of 2 the art goes to y = 40 and then back to 0, 0.3 seconds each way.
    bounceTo(BOUNCE_DEPTH * scaleFactor, true);
}

// The tween reads and writes y through a weak pointer, so its accessors do not keep the art alive
// and do nothing once it is gone.
void InventoryButton::bounceTo(double y, bool thenBack) {
    auto tween = std::make_shared<platform::gpu::Tween>(button_.get(), BOUNCE_TIME);
    std::weak_ptr<platform::Sprite> weak = button_;
    tween->animate(
        "y",
        [weak] {
            auto art = weak.lock();
            return art ? art->y() : 0.0;
        },
        [weak](double v) {
            if (auto art = weak.lock()) {
                art->setY(v);
            }
        },
        y);
    tween->setOnComplete([this, thenBack] {
        // Cleared before the way back starts: bounceTo() stores the second tween in bounce_, and a
        // later reset would drop it.
        bounce_.reset();
        if (thenBack && !isDisposed() && button_) {
            bounceTo(0, false);
        }
    });
    bounce_ = tween;
    vess::ui::ToolkitJuggler::instance().add(tween);
}

void InventoryButton::stopBounce() {
    if (auto tween = std::move(bounce_)) {
        // The callback goes first, so that stopping the way down cannot start the way back.
        tween->setOnComplete(nullptr);
        tween->stop();
    }
}

void InventoryButton::dispose() {
    if (isDisposed()) {
        return;
    }
    stopBounce();
    // A flight toward this button must not land on, nor bounce, a button that is gone.
    crafts::ui::CraftViewManager::instance().killInventoryButtonTween();
    if (button_) {
        releaseAsset(button_);
        button_.reset();
    }
    UIComponentSprite::dispose();
}

} // namespace vess::crafts::inventory::ui
