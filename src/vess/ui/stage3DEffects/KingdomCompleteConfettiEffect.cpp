/*
 * Runs the kingdom-complete banner from its load to the caller's callback. start() hides the HUD,
 * raises the input blocker and begins the load; onArtArrived() sorts the art into two holders and
 * grows the banner, then rise() and bannerDone() follow as tween completions. The story form, the
 * revisit form and a failed load all end in finish(), which disposes the effect before it calls
 * back. The flag blocking_ pairs the one raise of the blocker with one release.
 */
#include "vess/ui/stage3DEffects/KingdomCompleteConfettiEffect.h"

#include <utility>

#include "assets/data/AssetClip.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/text/GameTextGPU.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/KingdomCompletePopup.h"
#include "vess/vaz/VazPostManager.h"

namespace vess::ui::stage3DEffects {

namespace {

KingdomCompleteConfettiEffect::PopupOpener& popupOpener() {
    // One opener serves all effects. It is empty until set, and setting an empty one brings back
    // the default popup.
    static KingdomCompleteConfettiEffect::PopupOpener opener;
    return opener;
}

void openKingdomCompletePopup(const std::string& islandKey, std::function<void()> onClosed) {
    if (popupOpener()) {
        popupOpener()(islandKey, std::move(onClosed));
        return;
    }
    auto popup = r51core::ui::UIComponent::create<popups::KingdomCompletePopup>(islandKey);
    popup->onCloseCallback = std::move(onClosed);
    (void)r51core::popups::PopupManager::instance().displayPopup(popup);
}

std::shared_ptr<huds::WorldHudUISprite> hudSprite() {
    const auto hud = huds::WorldHUD::isInstantiated() ? huds::WorldHUD::instance() : nullptr;
    return hud ? hud->worldHudSprite() : nullptr;
}

} // namespace

void KingdomCompleteConfettiEffect::setPopupOpener(PopupOpener opener) {
    popupOpener() = std::move(opener);
}

std::shared_ptr<KingdomCompleteConfettiEffect> KingdomCompleteConfettiEffect::create(Callback callback,
                                                                                     bool revisit) {
    auto effect = std::make_shared<KingdomCompleteConfettiEffect>();
    effect->callback_ = std::move(callback);
    effect->revisit_ = revisit;
    effect->start();
    return effect;
}

void KingdomCompleteConfettiEffect::start() {
    // Taken once at the start, so the popup and the post name the island that was active then,
    // even if another becomes active while the banner plays. With no active island it is empty.
    islandKey_ = managers::islands::UserIslandManager::instance().getActiveIsland().value_or("");
    if (const auto hud = hudSprite()) {
        hud->hide(true);
    }
    // The holders exist before begin(), because onArtArrived() fills them without a check.
    bannerHolder_ = std::make_shared<platform::gpu::Sprite>();
    confettiHolder_ = std::make_shared<platform::gpu::Sprite>();
    VessUIManager::instance().enableUIBlocker(true);
    blocking_ = true;
    begin(FOLDER);
}

platform::Rectangle KingdomCompleteConfettiEffect::screenRect() const {
    // The GPU stage is the visible area in stage pixels.
    return {0, 0, stageWidth(), stageHeight()};
}

void KingdomCompleteConfettiEffect::onArtArrived() {
    // Both parts are fetched before the container is emptied. Either may be missing from the
    // bundle, so later uses check for null.
    banner_ = root_->getChildByName("banner");
    confetti_ = root_->getChildByName("confetti");
    audio::AudioManager::instance().CreateAndPlay(SOUND, audio::AudioConstants::SOUND);
    const auto rect = screenRect();
    // The effect's own sprite holds the confetti below the banner; the bundle's root goes.
    container_->removeChildren();
    if (confetti_) {
        confettiHolder_->addChild(confetti_);
    }
    auto* banner = dynamic_cast<platform::gpu::DisplayObjectContainer*>(banner_.get());
    const auto placeholder = banner != nullptr ? banner->getChildByName("complete_tf") : nullptr;
    if (placeholder) {
        // The placeholder only lends its box and position. The real text becomes a child of the
        // same banner, so the copied x and y mean the same place.
        placeholder->setVisible(false);
        const auto& i18n = r51core::managers::I18nManager::instance();
        text_ = std::make_shared<platform::gpu::TextField>(
            placeholder->width(), placeholder->height(),
            i18n.getTextByKeyAndGroup(revisit_ ? REVISIT_TEXT : STORY_TEXT, "generic"),
            datatypes::FontFamilyEnum::getLocaleCompatibleFont(), FONT_SIZE * contentScale(), TEXT_COLOUR);
        text_->setHAlign("center");
        text_->setVAlign("center");
        text_->setX(placeholder->x());
        text_->setY(placeholder->y());
        (void)GameTextGPU::shrinkTextSizeToWidth(*text_);
    }
    container_->addChild(confettiHolder_);
    // Centred across and 15% down: on a stage of 1000 by 600, confetti 800 wide goes to x 100, y
    // 90.
    confettiHolder_->setX(rect.x + (rect.width - confettiHolder_->width()) / 2);
    confettiHolder_->setY(rect.y + rect.height * CONFETTI_TOP);
    if (banner_) {
        bannerHolder_->addChild(banner_);
    }
    if (text_) {
        if (banner != nullptr) {
            banner->addChild(text_);
        } else {
            bannerHolder_->addChild(text_);
        }
    }
    // Set before centreBanner(), which measures the holder at its current scale.
    bannerHolder_->setScaleX(START_SCALE);
    bannerHolder_->setScaleY(START_SCALE);
    // Added after the confetti, so the banner is drawn over it.
    container_->addChild(bannerHolder_);
    centreBanner();
    if (const auto& layer = LayerEnum::stage3DConversationLayer(); layer && parent() == nullptr) {
        layer->addComponent(shared_from_this());
    }
    tween_ =
        std::make_shared<platform::gpu::Tween>(bannerHolder_, GROW_S, platform::gpu::Transitions::EASE_OUT);
    tween_->animate("scaleX", 1);
    tween_->animate("scaleY", 1);
    // The holder grows from its top left corner, so it is centred anew on each update. On a stage
    // 1000 wide, a banner of 500 starts 300 wide at x 350 and ends at x 250.
    tween_->setOnUpdate(guarded([this] { centreBanner(); }));
    tween_->setOnComplete(guarded([this] { rise(); }));
    ToolkitJuggler::instance().add(tween_);
}

void KingdomCompleteConfettiEffect::centreBanner() {
    if (!bannerHolder_) {
        return;
    }
    const auto rect = screenRect();
    bannerHolder_->setX(rect.x + (rect.width - bannerHolder_->width()) / 2);
    bannerHolder_->setY(rect.y + (rect.height - bannerHolder_->height()) / 2);
}

void KingdomCompleteConfettiEffect::rise() {
    tween_ =
        std::make_shared<platform::gpu::Tween>(bannerHolder_, RISE_S, platform::gpu::Transitions::EASE_OUT);
    // y grows downwards, so rising subtracts: from y 300 the banner goes to 100. This tween has no
    // update callback, as centring would undo the rise.
    tween_->animate("y", bannerHolder_->y() - RISE);
    tween_->setOnComplete(guarded([this] { bannerDone(); }));
    ToolkitJuggler::instance().add(tween_);
}

void KingdomCompleteConfettiEffect::bannerDone() {
    tween_.reset();
    leaveLayer();
    bannerHolder_->setVisible(false);
    if (revisit_) {
        finish();
    } else {
        openKingdomCompletePopup(islandKey_, guarded([this] { finish(); }));
        const auto island = managers::islands::UserIslandManager::instance().getIslandInfo(islandKey_);
        // Without island info the key serves as the title.
        vaz::VazPostManager::instance().vazKingdomCompleted(island ? island->text_title() : islandKey_,
                                                            islandKey_);
    }
    // The popup takes input from here; the revisit form has already called back.
    releaseBlocker();
}

void KingdomCompleteConfettiEffect::releaseBlocker() {
    // Several paths come here, some twice in one ending: in the revisit form finish() releases
    // through dispose(), and bannerDone() then calls again to no effect.
    if (blocking_) {
        blocking_ = false;
        VessUIManager::instance().enableUIBlocker(false);
    }
}

void KingdomCompleteConfettiEffect::finish() {
    for (const auto& part : {banner_, confetti_}) {
        if (auto clip = std::dynamic_pointer_cast<assets::data::AssetClip>(part)) {
            clip->stop();
        }
    }
    // The callback moves to a local because dispose() clears the member. It runs last, so the
    // caller finds the blocker released and is free to start another effect.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    dispose();
    if (callback) {
        callback();
    }
}

void KingdomCompleteConfettiEffect::onArtFailed() {
    // Nothing to show: the screen is given back as the banner would have left it, and the caller
    // goes on.
    korvex::KorvexHub::log().warn("KingdomCompleteConfettiEffect", "the banner's bundle did not load: %s",
                                  FOLDER);
    releaseBlocker();
    if (const auto hud = hudSprite()) {
        hud->show(true);
    }
    finish();
}

void KingdomCompleteConfettiEffect::dispose() {
    if (isDisposed()) {
        return;
    }
    if (tween_) {
        tween_->stop();
        tween_.reset();
    }
    releaseBlocker();
    // A disposal from outside drops the callback without running it; finish() has already taken it
    // out.
    callback_ = nullptr;
    OneShotEffect::dispose();
    banner_.reset();
    confetti_.reset();
    text_.reset();
    bannerHolder_.reset();
    confettiHolder_.reset();
}

} // namespace vess::ui::stage3DEffects
