#include "vess/ui/base/scrolling/ScrollBarTweened.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::ui {

ScrollBarTweened::~ScrollBarTweened() {
    // A tween's steps call into this bar: none may outlive it.
    ToolkitJuggler::instance().removeTweens(this);
}

void ScrollBarTweened::setTweenDuration(double seconds) {
    if (std::isnan(seconds)) {
        return;
    }
    tweenDuration_ = std::max(0.0, seconds);
}

void ScrollBarTweened::setTweenFraction(double value) {
    if (std::isnan(value)) {
        return;
    }
    const double clamped = std::clamp(value, 0.0, 1.0);
    if (std::abs(clamped - fraction()) < MIN_FRACTION_CHANGE) {
        return;
    }
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), tweenDuration_,
                                                        platform::gpu::Transitions::EASE_OUT);
    // The start value is read when the tween starts, so a newer tween glides on from where the
    // running one has got to.
    tween->animate(
        "fraction", [this] { return fraction(); }, [this](double v) { setFraction(v); }, clamped);
    ToolkitJuggler::instance().add(std::move(tween));
}

void ScrollBarTweened::scrollContent(int direction, double pixels) {
    const double target = fraction() + direction * pixels / (contentLength() - viewLength());
    if (tweeningEnabled) {
        setTweenFraction(target);
    } else {
        setFraction(target);
    }
}

void ScrollBarTweened::dispose() {
    ToolkitJuggler::instance().removeTweens(this);
    ScrollBar::dispose();
}

} // namespace vess::ui
