/*
 * Played or failed, the unlock ends in finish, which runs the callback only after the quest flow
 * is released and the effect disposed.
 */
#include "vess/ui/stage3DEffects/KingdomUnlockEffect.h"

#include <utility>

#include "assets/data/AssetClip.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/gpu/Sprite.h"

namespace vess::ui::stage3DEffects {

std::shared_ptr<KingdomUnlockEffect> KingdomUnlockEffect::create(Callback callback) {
    auto effect = std::make_shared<KingdomUnlockEffect>();
    effect->callback_ = std::move(callback);
    effect->holdQuestFlow();
    effect->begin(FOLDER);
    return effect;
}

void KingdomUnlockEffect::onArtArrived() {
    // Puts the container's origin, not the middle of the art's bounds, at the stage centre: art
    // drawn around its origin appears centred.
    container_->setX(stageWidth() / 2);
    container_->setY(stageHeight() / 2);
    showOnTransitionLayer();
    if (clip_) {
        clip_->stop();
    }
    playClipOnce([this] { finish(); });
}

void KingdomUnlockEffect::onArtFailed() {
    korvex::KorvexHub::log().warn("KingdomUnlockEffect", "the unlock bundle did not load: %s", FOLDER);
    finish();
}

void KingdomUnlockEffect::finish() {
    if (auto callback = endAndTakeCallback()) {
        callback();
    }
}

} // namespace vess::ui::stage3DEffects
