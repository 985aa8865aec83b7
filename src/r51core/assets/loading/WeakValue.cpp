/*
 * Holds a content by a strong and a weak pointer side by side, and lets a main-loop timer drop the
 * strong one when its period ends.
 */
#include "r51core/assets/loading/WeakValue.h"

#include "platform/core/MainLoop.h"

namespace r51core::assets {

WeakValue::~WeakValue() {
    cancelTimer();
}

void WeakValue::cancelTimer() {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
}

void WeakValue::set(const AssetContent& value, bool weak, double delayMs) {
    if (!value) {
        return;
    }
    // A timer left over from an earlier call would drop the new content too early.
    cancelTimer();
    useWeak = weak;
    kind_ = value.kind;
    weak_ = value.value;
    if (weak && delayMs > 0) {
        strong_ = value;
        // The callback uses a raw this, so the destructor has to cancel the timer.
        timer_ = platform::MainLoop::instance().callAfter(delayMs, [this]() {
            timer_ = 0;
            strong_ = {};
        });
    } else if (weak) {
        strong_ = {};
    } else {
        strong_ = value;
    }
}

void WeakValue::makeStrongTemporarily(double seconds) {
    if (!useWeak) {
        return;
    }
    AssetContent current = get();
    if (current) {
        set(current, true, seconds * 1000);
    }
}

AssetContent WeakValue::get() const {
    if (strong_) {
        return strong_;
    }
    auto locked = weak_.lock();
    return locked ? AssetContent(kind_, locked) : AssetContent();
}

} // namespace r51core::assets
