/*
 * Two loads must finish before anything is shown: the bundle, and then the sound, which is
 * requested only when the bundle arrives. Both ends lead to tryDisplay, which lets one call
 * through and places, sounds and plays the candle. The clip's end disposes the effect and hands
 * the callback on to the island screen's night fade.
 */
#include "vess/ui/stage3DEffects/KingdomRevisitQovEffect.h"

#include <utility>

#include "assets/data/AssetClip.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/gpu/Sprite.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/kingdomrevisits/IRevisitIslandScreen.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::ui::stage3DEffects {

namespace {
std::shared_ptr<huds::WorldHudUISprite> hudSprite() {
    const auto hud = huds::WorldHUD::isInstantiated() ? huds::WorldHUD::instance() : nullptr;
    return hud ? hud->worldHudSprite() : nullptr;
}
} // namespace

std::shared_ptr<KingdomRevisitQovEffect> KingdomRevisitQovEffect::create(Callback callback) {
    auto effect = std::make_shared<KingdomRevisitQovEffect>();
    effect->callback_ = std::move(callback);
    if (const auto hud = hudSprite()) {
        hud->hide(true);
    }
    // The hold comes before the load, so the quest dialogues wait during loading too.
    effect->holdQuestFlow();
    effect->begin(FOLDER);
    return effect;
}

void KingdomRevisitQovEffect::onArtArrived() {
    visualsReady_ = true;
    // A sound made by an earlier candle reports ready at once.
    audio::AudioManager::instance().CreateAudio(SOUND, audio::AudioConstants::SOUND,
                                                [ready = guarded([this] {
                                                     soundReady_ = true;
                                                     tryDisplay();
                                                 })](const std::string&) { ready(); });
    tryDisplay();
}

void KingdomRevisitQovEffect::tryDisplay() {
    // Called once for the art and once for the sound; shown_ stops a second display when the sound
    // was ready at once.
    if (!visualsReady_ || !soundReady_ || shown_ || isDisposed()) {
        return;
    }
    shown_ = true;
    audio::AudioManager::instance().Play(SOUND);
    // Centred horizontally, standing on the bottom edge of the GPU stage.
    const auto bounds = root_->getBounds(root_.get());
    // The bounds' offset is taken out because the art need not start at its origin: stage width
    // 1000, art width 200 and bounds.x -100 give x = 500, so the art spans 400 to 600.
    container_->setX((stageWidth() - root_->width()) / 2 - bounds.x);
    container_->setY(stageHeight() - root_->height() - bounds.y);
    showOnTransitionLayer();
    if (clip_) {
        clip_->stop();
    }
    playClipOnce([this] { onClipComplete(); });
}

void KingdomRevisitQovEffect::onClipComplete() {
    auto* screen = kingdomrevisits::KingdomRevisitsManager::instance().islandScreen();
    // Ends the effect first, so the quest flow is released before the fade starts, not after it.
    auto callback = endAndTakeCallback();
    // The night fade outlives the effect: the callback is the screen's from here.
    if (screen != nullptr && screen->islandOnScreen()) {
        screen->setNight(true, true, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void KingdomRevisitQovEffect::onArtFailed() {
    korvex::KorvexHub::log().warn("KingdomRevisitQovEffect", "the candle's bundle did not load: %s", FOLDER);
    // No night follows a failed load, so the HUD hidden in create comes back.
    if (const auto hud = hudSprite()) {
        hud->show(true);
    }
    if (auto callback = endAndTakeCallback()) {
        callback();
    }
}

} // namespace vess::ui::stage3DEffects
