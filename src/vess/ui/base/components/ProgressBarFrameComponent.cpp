/*
 * Turns a fraction into a frame number and takes the clip there, by a tween or in one step. Both
 * ways pass through setCurrentFrame, which runs the full check at each step. With useFlourish set,
 * the step that reaches the last counted frame stops the tween and lets the clip play on, until a
 * script on its final frame calls onFlourishEnded.
 */
#include "vess/ui/base/components/ProgressBarFrameComponent.h"

#include <cmath>

#include "platform/core/IntConversion.h"
#include "platform/display/MovieClip.h"
#include "platform/gpu/Tween.h"
#include "vess/ui/consts/UIFilters.h"

namespace vess::ui {

// The base is initialised first and copies the pointer, so moving from the parameter afterwards
// still leaves both members with the clip.
ProgressBarFrameComponent::ProgressBarFrameComponent(ConstructionKey key,
                                                     std::shared_ptr<platform::MovieClip> clip, bool animate)
    : ProgressBarComponent(key, clip, animate), targetClip(std::move(clip)) {}

void ProgressBarFrameComponent::createUI() {
    if (targetClip) {
        targetClip->gotoAndStop(1);
        // This counts the whole clip and leaves nothing for a flourish; lowering it through
        // setTotalFrames reserves the frames behind it.
        totalFrames_ = platform::toUint32(targetClip->totalFrames());
    }
}

std::uint32_t ProgressBarFrameComponent::currentFrame() const {
    return targetClip ? platform::toUint32(targetClip->currentFrame()) : 0;
}

void ProgressBarFrameComponent::setProgress(double currentValue, double totalValue) {
    if (!targetClip) {
        return;
    }
    const double fraction = currentValue / totalValue;
    if (std::isnan(fraction)) {
        return;
    }
    beginChange();
    // Darkened only while the bar heads below full: a bar darkened on its way up would otherwise stay
    // dark once full when its clip has no flourish to play.
    if (sprite_) {
        if (fraction < 1) {
            sprite_->setFilters({UIFilters::darkenFilter()});
        } else {
            sprite_->setFilters({});
        }
    }
    // Frames count from 1: with 21 frames, a fraction of 0.5 gives round(20 * 0.5) + 1 = 11. A
    // fraction above 1 is held at the last counted frame.
    double frame = std::round((totalFrames_ - 1.0) * fraction) + 1;
    frame = std::min(frame, static_cast<double>(totalFrames_));
    if (animate) {
        const double duration = std::isnan(animationTime) ? 1 : animationTime;
        stopTween();
        auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), duration);
        // The tween steps through fractional frames; each is cut by the runtime's int rule.
        tween->animate(
            "currentFrame", [this] { return static_cast<double>(currentFrame()); },
            [this](double v) { setCurrentFrame(platform::toUint32(v)); }, frame);
        startTween(std::move(tween));
    } else {
        setCurrentFrame(platform::toUint32(frame));
        finishedForNow();
    }
    setLabel(fraction);
}

void ProgressBarFrameComponent::setCurrentFrame(std::uint32_t frame) {
    if (!targetClip) {
        return;
    }
    targetClip->gotoAndStop(platform::toInt32(frame));
    const bool full = checkIfFilled();
    if (full && useFlourish) {
        // From here the clip plays by itself, and a tween still running would pull it back.
        stopTween();
        if (static_cast<std::uint32_t>(targetClip->totalFrames()) > totalFrames_) {
            // Script indexes count from 0 while frame numbers count from 1, so the last frame of a
            // 30-frame clip is index 29.
            targetClip->addFrameScript(targetClip->totalFrames() - 1, [this] { onFlourishEnded(); });
            targetClip->gotoAndPlay(platform::toInt32(totalFrames_));
            if (sprite_) {
                sprite_->setFilters({});
            }
        } else {
            onFlourishEnded();
        }
    }
}

bool ProgressBarFrameComponent::checkIfFilled() {
    const bool full = currentFrame() == totalFrames_;
    if (full) {
        onFilled();
    }
    return full;
}

void ProgressBarFrameComponent::onFlourishEnded() {
    if (targetClip) {
        targetClip->stop();
        // Removed before the callback, or the script would fire again whenever the clip came past
        // its last frame.
        targetClip->addFrameScript(targetClip->totalFrames() - 1, nullptr);
    }
    if (onFlourishComplete) {
        onFlourishComplete();
    }
}

void ProgressBarFrameComponent::dispose() {
    // The frame script points at this bar, so it is taken off before the clip is let go: someone
    // else may still hold and play the clip.
    if (targetClip) {
        targetClip->stop();
        targetClip->addFrameScript(targetClip->totalFrames() - 1, nullptr);
        targetClip.reset();
    }
    ProgressBarComponent::dispose();
}

} // namespace vess::ui
