/*
 * Loads the character, places it at the right of the stage and moves its clip between the labels
 * "enter", "idle" and "exit". One listener slot, clipDone_, decides what follows the running part:
 * idle after enter, finish() after exit.
 */
#include "vess/ui/stage3DEffects/InklingIntroEffect.h"

#include "assets/data/AssetClip.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/events/Event.h"
#include "r51core/device/StageReference.h"

namespace vess::ui::stage3DEffects {

std::shared_ptr<InklingIntroEffect> InklingIntroEffect::create() {
    auto effect = std::make_shared<InklingIntroEffect>();
    effect->begin(FOLDER);
    return effect;
}

void InklingIntroEffect::onArtArrived() {
    const double uiScale = r51core::device::StageReference::stageUIscaleX();
    // The width is read before the scale is set. With a stage of 1000, a width of 200 and a UI
    // scale of 1, x is 780; the scaled art is 182 wide and ends at 962.
    container_->setX(stageWidth() - container_->width() * 1.1 * uiScale);
    container_->setScaleX(0.91 * uiScale);
    container_->setScaleY(0.91 * uiScale);
}

void InklingIntroEffect::showAnimation() {
    if (isDisposed() || !clip_) {
        return;
    }
    auto idle = guarded([this] {
        clipDone_ = platform::ScopedListener();
        clip_->gotoFrameAndPlay("idle", true, true);
    });
    clipDone_ = clip_->addEventListener(platform::gpu::Event::COMPLETE, [idle](platform::Event&) { idle(); });
    clip_->gotoFrameAndPlay("enter", false, true);
}

void InklingIntroEffect::hideAnimation() {
    if (isDisposed()) {
        return;
    }
    // A clip that is not playing would send no COMPLETE, so there is nothing to wait for.
    if (!clip_ || !clip_->isPlaying()) {
        finish();
        return;
    }
    auto done = guarded([this] { finish(); });
    // Replaces the listener of showAnimation(), so the exit does not lead back to idle.
    clipDone_ = clip_->addEventListener(platform::gpu::Event::COMPLETE, [done](platform::Event&) { done(); });
    clip_->gotoFrameAndPlay("exit", false, true);
}

void InklingIntroEffect::finish() {
    clipDone_ = platform::ScopedListener();
    if (root_ && container_) {
        container_->removeChild(root_.get());
    }
    if (container_ && container_->parent() != nullptr) {
        container_->parent()->removeChild(container_.get());
    }
    dispose();
}

} // namespace vess::ui::stage3DEffects
