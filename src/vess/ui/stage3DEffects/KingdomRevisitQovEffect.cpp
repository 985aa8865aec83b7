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
#include "vess/ui/stage3DEffects/QuestFlowHold.h"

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
    QuestFlowHold::hold();
    effect->holding_ = true;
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
    if (!visualsReady_ || !soundReady_ || shown_ || isDisposed()) {
        return;
    }
    shown_ = true;
    audio::AudioManager::instance().Play(SOUND);
    // Centred horizontally, standing on the bottom edge of the GPU stage.
    const auto bounds = root_->getBounds(root_.get());
    container_->setX((stageWidth() - root_->width()) / 2 - bounds.x);
    container_->setY(stageHeight() - root_->height() - bounds.y);
    showOnTransitionLayer();
    if (clip_) {
        clip_->stop();
    }
    playClipOnce([this] { onClipComplete(); });
}

void KingdomRevisitQovEffect::releaseQuestFlow() {
    if (holding_) {
        holding_ = false;
        QuestFlowHold::release();
    }
}

void KingdomRevisitQovEffect::onClipComplete() {
    releaseQuestFlow();
    auto callback = std::move(callback_);
    callback_ = nullptr;
    auto* screen = kingdomrevisits::KingdomRevisitsManager::instance().islandScreen();
    if (root_ && container_) {
        container_->removeChild(root_.get());
    }
    leaveLayer();
    dispose();
    // The night fade outlives the effect: the callback is the screen's from here.
    if (screen != nullptr && screen->islandOnScreen()) {
        screen->setNight(true, true, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void KingdomRevisitQovEffect::onArtFailed() {
    korvex::KorvexHub::log().warn("KingdomRevisitQovEffect", "the candle's bundle did not load: %s", FOLDER);
    releaseQuestFlow();
    if (const auto hud = hudSprite()) {
        hud->show(true);
    }
    auto callback = std::move(callback_);
    callback_ = nullptr;
    dispose();
    if (callback) {
        callback();
    }
}

void KingdomRevisitQovEffect::dispose() {
    if (isDisposed()) {
        return;
    }
    releaseQuestFlow();
    callback_ = nullptr;
    OneShotEffect::dispose();
}

} // namespace vess::ui::stage3DEffects
