/*
 * Waits for the art at a fixed point, plays it once and announces the end globally; failed art
 * skips straight to that announcement.
 */
#include "vess/ui/stage3DEffects/SceneUnlockGlowAnimation.h"

#include "platform/gpu/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"

namespace vess::ui::stage3DEffects {

std::shared_ptr<SceneUnlockGlowAnimation> SceneUnlockGlowAnimation::create(double x, double y) {
    auto glow = std::make_shared<SceneUnlockGlowAnimation>();
    glow->x_ = x;
    glow->y_ = y;
    glow->begin(FOLDER);
    return glow;
}

void SceneUnlockGlowAnimation::onArtArrived() {
    container_->setX(x_);
    container_->setY(y_);
    showOnTransitionLayer();
    playClipOnce([this] { end(); });
}

void SceneUnlockGlowAnimation::end() {
    // Dispatched before dispose, so listeners run while the glow is still on its layer.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(EVENT_ANIMATION_COMPLETE));
    dispose();
}

} // namespace vess::ui::stage3DEffects
