#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

namespace platform {

// The runtime's Timer: dispatches "timer" every `delay` ms (fractional delays are kept exactly, so
// 16.666... ms ticks do not drift) and "timerComplete" after `repeatCount` ticks (0 repeats
// forever). A delay changed while running applies from the next tick: that tick comes `delay` after
// the previous one. A listener may stop, reset or destroy the timer; once it is destroyed the rest
// of that tick (the other listeners of "timer", and "timerComplete") is skipped.
class Timer : public EventDispatcher {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets currentCount back to 0.
    void reset();

    [[nodiscard]] double delay() const { return delay_; }
    void setDelay(double delayMs);
    [[nodiscard]] int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count);
    [[nodiscard]] int currentCount() const { return currentCount_; }
    [[nodiscard]] bool running() const { return task_ != 0; }

private:
    void scheduleNext();
    void tick();

    double delay_;
    int repeatCount_;
    int currentCount_ = 0;
    // Ticks are due at anchor_ + n * delay (computed, not summed, so they never drift); the anchor
    // moves on a delay change or when the loop fell behind by more than one interval.
    double anchor_ = 0;
    std::int64_t ticksSinceAnchor_ = 0;
    double lastTickAt_ = 0;
    MainLoop::TaskId task_ = 0;
    // A listener may destroy the timer it listens to (its owner drops it on the tick that ends its
    // work); the tick watches this token to skip the rest of itself once the timer is gone.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace platform
