/*
 * Moves a set of properties from their start to their end values as time is fed in through
 * advanceTime. Each advance spends its seconds on the delay, then on the current run, then on
 * repeats; the eased progress goes to apply, which writes through the property setters. The first
 * advance that outlasts the delay calls start, which takes properties over from rival tweens in
 * the same juggler and reads the start values.
 */
#include "platform/gpu/Tween.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Juggler.h"

namespace platform::gpu {

Tween::Tween(const void* target, double time, const std::string& transition)
    : target_(target), time_(std::max(0.0, time)), transition_(Transitions::get(transition)) {}

// The raw pointer serves as identity for take-over, while access goes through the weak one. A null
// target counts as gone, so the first advance that is not paused completes the tween.
Tween::Tween(const std::shared_ptr<DisplayObject>& target, double time, const std::string& transition)
    : target_(target.get()), display_(target), hasDisplay_(true), time_(std::max(0.0, time)),
      transition_(Transitions::get(transition)) {}

Tween& Tween::animate(const std::string& property, double endValue) {
    auto weak = display_;
    // Wraps an accessor so that it locks the object for each call. Once the object is gone, a
    // getter returns 0 and a setter does nothing.
    auto with = [weak](auto fn) {
        return [weak, fn](auto... v) {
            if (auto o = weak.lock()) {
                return fn(*o, v...);
            }
            return decltype(fn(std::declval<DisplayObject&>(), v...))();
        };
    };
    if (!hasDisplay_) {
        throw ArgumentError("Property " + property + " needs accessors: the target is not a display object");
    }
// Each use returns on a match, so falling past the list means the name is unknown. "scale" reads
// scaleX but writes through setScale.
#define VESS_GPU_PROP(NAME, GET, SET)                                                                        \
    if (property == NAME) {                                                                                  \
        return animate(property, with([](DisplayObject& o) { return o.GET(); }),                             \
                       with([](DisplayObject& o, double v) { o.SET(v); }), endValue);                        \
    }
    VESS_GPU_PROP("x", x, setX)
    VESS_GPU_PROP("y", y, setY)
    VESS_GPU_PROP("scaleX", scaleX, setScaleX)
    VESS_GPU_PROP("scaleY", scaleY, setScaleY)
    VESS_GPU_PROP("scale", scaleX, setScale)
    VESS_GPU_PROP("rotation", rotation, setRotation)
    VESS_GPU_PROP("alpha", alpha, setAlpha)
    VESS_GPU_PROP("pivotX", pivotX, setPivotX)
    VESS_GPU_PROP("pivotY", pivotY, setPivotY)
    VESS_GPU_PROP("skewX", skewX, setSkewX)
    VESS_GPU_PROP("skewY", skewY, setSkewY)
#undef VESS_GPU_PROP
    throw ArgumentError("Invalid property: " + property);
}

// A second call for the same property replaces the first. The new entry goes last, which
// moveAlongCurve relies on when it marks back() as a curve.
Tween& Tween::animate(const std::string& property, Getter get, Setter set, double endValue) {
    dropProperty(property);
    Property p;
    p.name = property;
    p.get = std::move(get);
    p.set = std::move(set);
    p.end = endValue;
    properties_.push_back(std::move(p));
    return *this;
}

Tween& Tween::moveAlongCurve(double controlX, double controlY, double endX, double endY) {
    animate("x", endX);
    properties_.back().curve = true;
    properties_.back().control = controlX;
    animate("y", endY);
    properties_.back().curve = true;
    properties_.back().control = controlY;
    return *this;
}

bool Tween::animates(const std::string& property) const {
    return std::any_of(properties_.begin(), properties_.end(),
                       [&](const auto& p) { return p.name == property; });
}

void Tween::dropProperty(const std::string& property) {
    std::erase_if(properties_, [&](const auto& p) { return p.name == property; });
}

// An empty weak pointer also reports expired, so hasDisplay_ is needed to keep tweens on plain
// targets running.
bool Tween::targetGone() const {
    return hasDisplay_ && display_.expired();
}

void Tween::stop() {
    if (juggler_ != nullptr) {
        juggler_->remove(this);
    }
}

void Tween::start() {
    started_ = true;
    if (juggler_ != nullptr) {
        // Tweens still waiting in their delay keep their properties, as they do their own
        // take-over when they start. A rival left with nothing to animate is removed from the
        // juggler.
        for (Tween* other : juggler_->tweensOf(target_)) {
            if (other == this || !other->started_ || other->complete_) {
                continue;
            }
            for (const auto& p : properties_) {
                other->dropProperty(p.name);
            }
            if (other->properties_.empty()) {
                other->stop();
            }
        }
    }
    // Read after the take-over and before onStart, so changes made by the callback do not alter
    // the start values.
    for (auto& p : properties_) {
        p.start = p.get();
    }
    if (onStart_) {
        onStart_();
    }
}

void Tween::apply(double ratio) {
    for (auto& p : properties_) {
        double v;
        if (p.curve) {
            double inv = 1 - ratio;
            // Quadratic curve: start 0, control 100 and end 0 give 50 at ratio 0.5, so the control
            // point pulls the path without being reached.
            v = inv * inv * p.start + 2 * inv * ratio * p.control + ratio * ratio * p.end;
        } else {
            v = p.start + (p.end - p.start) * ratio;
        }
        p.set(v);
    }
}

void Tween::advanceTime(double seconds) {
    if (paused_ || complete_ || seconds < 0) {
        return;
    }
    // Ends without onComplete or any further property write.
    if (targetGone()) {
        complete_ = true;
        stop();
        return;
    }
    double left = seconds;
    // Unused time carries over. With delay 0.5, length 1, two runs and repeat delay 0.25,
    // advancing by 2 spends 0.5, 1 and 0.25, and leaves the second run at 0.25.
    while (left >= 0) {
        if (delay_ > 0) {
            double used = std::min(delay_, left);
            delay_ -= used;
            left -= used;
            if (delay_ > 0) {
                return;
            }
        }
        if (!started_) {
            start();
        }
        double previous = current_;
        current_ = std::min(time_, current_ + left);
        left -= current_ - previous;
        double progress = time_ > 0 ? current_ / time_ : 1;
        // runs_ counts finished runs, so the second, fourth and so on retrace the curve: progress
        // 0.25 is eased as 0.75.
        bool backwards = reverse_ && (runs_ % 2 == 1);
        apply(transition_(backwards ? 1 - progress : progress));
        if (onUpdate_) {
            onUpdate_();
        }
        if (current_ < time_) {
            return;
        }
        ++runs_;
        if (repeatCount_ == 0 || runs_ < repeatCount_) {
            current_ = 0;
            // The repeat delay reuses delay_, while started_ stays set, so start values and
            // onStart belong to the first run alone.
            delay_ = repeatDelay_;
            if (onRepeat_) {
                onRepeat_();
            }
            if (left <= 0 || time_ <= 0) {
                return; // a zero-length run would spin: one per advance
            }
            continue;
        }
        complete_ = true;
        // Removed before onComplete, so that the callback can add the same tween again.
        stop();
        if (onComplete_) {
            onComplete_();
        }
        return;
    }
}

} // namespace platform::gpu
