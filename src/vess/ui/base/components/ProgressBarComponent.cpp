/*
 * Moves a bar to a new value, by a tween on the toolkit's juggler or in one step, and tells its
 * owner through callbacks when the change has ended and when the bar is full. A change opens with
 * beginChange and then either hands a tween to startTween or sets the value itself. Both ways lead
 * to finishedForNow, which runs the idle callback before the full check. The scale bar fits this
 * scheme by stretching its sprite, and takes the tween's length from the time between updates.
 */
#include "vess/ui/base/components/ProgressBarComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"
#include "platform/core/MainLoop.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "platform/text/TextField.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::ui {

ProgressBarComponent::ProgressBarComponent(ConstructionKey key,
                                           std::shared_ptr<platform::DisplayObject> sprite, bool animate)
    : SpriteHolder(key, std::move(sprite)), animate(animate) {}

ProgressBarComponent::~ProgressBarComponent() {
    // A tween's steps call into this bar: none may outlive it.
    ToolkitJuggler::instance().removeTweens(this);
}

void ProgressBarComponent::constructed() {
    SpriteHolder::constructed();
    // createUI is virtual, so it runs from this hook: called from the base constructor, it would
    // not reach a subclass's override.
    createUI();
}

void ProgressBarComponent::setProgress(double, double) {
    throw platform::Error("ERROR: override this method in subclasses");
}

void ProgressBarComponent::startTween(std::shared_ptr<platform::gpu::Tween> tween) {
    tween_ = tween;
    // A tween stopped from inside its own last step still completes: only the running one counts.
    tween->setOnComplete([this, raw = tween.get()] {
        // The lambda compares a bare pointer, because a shared one would make the tween own itself
        // and never be freed.
        if (tween_.get() == raw) {
            finishedForNow();
        }
    });
    ToolkitJuggler::instance().add(std::move(tween));
}

void ProgressBarComponent::stopTween() {
    if (tween_) {
        tween_->stop();
        // With tween_ empty, a late completion of the stopped tween fails the test in startTween
        // and does not count as the end of a change.
        tween_.reset();
    }
    ToolkitJuggler::instance().removeTweens(this);
}

void ProgressBarComponent::finishedForNow() {
    // Cleared before the callback, so that a tween started from inside onIdleCallback stays in
    // tween_.
    tween_.reset();
    if (onIdleCallback) {
        onIdleCallback();
    }
    checkIfFilled();
}

void ProgressBarComponent::onFilled() {
    if (maxedThisChange_) {
        return;
    }
    // Set before the callback, so a full check made from inside it finds the change already
    // reported.
    maxedThisChange_ = true;
    if (onMaxedCallback) {
        onMaxedCallback();
    }
}

// Takes a fraction, not a percentage: 0.256 becomes 25.6, is rounded and shows as "26%".
void ProgressBarComponent::setLabel(double percent) {
    if (labelTf) {
        labelTf->setText(std::to_string(platform::toInt32(std::round(percent * 100))) + "%");
    }
}

void ProgressBarComponent::setVisible(bool value) {
    platform::DisplayObject::setVisible(value);
    if (sprite_ && sprite_.get() != this) {
        sprite_->setVisible(value);
    }
}

void ProgressBarComponent::dispose() {
    stopTween();
    SpriteHolder::dispose();
}

// --- scale bar

ProgressBarScaleComponent::ProgressBarScaleComponent(ConstructionKey key,
                                                     std::shared_ptr<platform::DisplayObject> fill,
                                                     bool animate)
    : ProgressBarComponent(key, std::move(fill), animate) {}

double ProgressBarScaleComponent::getNormalizedScale(double fraction) const {
    // With minimumScale 0.2, half full gives 0.5 * 0.8 + 0.2 = 0.6. Reversed, it gives 0.4, which
    // setProgress turns into 1 - 0.4 = 0.6, so the scale stays between 0.2 and 1 either way.
    return fraction * (1 - minimumScale) + (reversed ? 0 : minimumScale);
}

void ProgressBarScaleComponent::setProgress(double currentValue, double totalValue) {
    currentValue = std::min(currentValue, totalValue);
    const double fraction = currentValue / totalValue;
    // Mended: a total of 0 (or any fraction that is not a number) changes nothing.
    if (!std::isfinite(fraction)) {
        return;
    }
    const double normalized = getNormalizedScale(fraction);
    setScale(reversed ? 1 - normalized : normalized);
}

void ProgressBarScaleComponent::setScale(double value) {
    beginChange();
    // scale_ is the value asked for and changes at once; targetScale() is what the sprite shows
    // and follows with the tween. checkIfFilled goes by scale_.
    scale_ = value;
    const std::int32_t now = platform::MainLoop::instance().getTimer();
    if (lastUpdate_ < 0) {
        lastUpdate_ = now - 1000;
    }
    // The time since the previous change becomes the length of this one: updates 250 ms apart give
    // tweens of 0.25 s. A first change counts as 1000 ms, and so does one in the same millisecond
    // as the last. A set animationTime replaces all this, and 0 there means no tween.
    double duration = now - lastUpdate_;
    lastUpdate_ = now;
    if (!std::isnan(animationTime)) {
        duration = platform::toInt32(animationTime);
    } else if (duration == 0) {
        duration = 1000;
    }
    // Only a move towards full is tweened; for a reversed bar that means shrinking.
    const bool progress = reversed ? value < targetScale() : value > targetScale();
    if (animate && progress && duration != 0) {
        stopTween();
        auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), duration / 1000,
                                                            platform::gpu::Transitions::LINEAR);
        tween->animate(
            "targetScale", [this] { return targetScale(); }, [this](double v) { setTargetScale(v); }, value);
        startTween(std::move(tween));
    } else {
        setTargetScale(value);
        finishedForNow();
    }
}

double ProgressBarScaleComponent::targetScale() const {
    if (!sprite_) {
        return 1;
    }
    return useScaleY ? sprite_->scaleY() : sprite_->scaleX();
}

void ProgressBarScaleComponent::setTargetScale(double value) {
    if (!sprite_) {
        return;
    }
    if (constrainScale) {
        value = std::min(value, 1.0);
    }
    if (useScaleY) {
        sprite_->setScaleY(value);
        // Whole pixels keep the edge of the fill sharp: a size of 50.5 after scaling becomes 51.
        if (snapToPixels) {
            sprite_->setHeight(std::round(sprite_->height()));
        }
    }
    if (useScaleX) {
        sprite_->setScaleX(value);
        if (snapToPixels) {
            sprite_->setWidth(std::round(sprite_->width()));
        }
    }
}

bool ProgressBarScaleComponent::checkIfFilled() {
    const bool full = reversed ? scale_ <= 0 : scale_ >= 1;
    if (full) {
        onFilled();
    }
    return full;
}

} // namespace vess::ui
