/*
 * Turns one-shot main loop tasks into a repeating timer: each tick books the next one, then tells
 * the listeners. A nonzero task_ is what marks the timer as running, so the code that cancels or
 * consumes a task also clears or replaces it.
 */
#include "platform/core/Timer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/TimerEvent.h"

namespace platform {

namespace {
// A repeating timer with no delay would spin the loop at one instant.
constexpr double kMinDelayMs = 1.0;

double checkedDelay(double d) {
    // Written as a negated comparison so that NaN is refused too; zero passes and is raised to the
    // minimum when scheduling.
    if (!(d >= 0) || !std::isfinite(d)) {
        throw RangeError("Error #2066: The Timer delay specified is out of range.", 2066);
    }
    return d;
}
} // namespace

Timer::Timer(double delayMs, int repeatCount) : delay_(checkedDelay(delayMs)), repeatCount_(repeatCount) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (running()) {
        return;
    }
    // currentCount_ is left alone, so a start after stop() goes on counting; reset() is what
    // clears it.
    anchor_ = lastTickAt_ = MainLoop::instance().now();
    ticksSinceAnchor_ = 0;
    scheduleNext();
}

void Timer::stop() {
    if (task_ != 0) {
        MainLoop::instance().cancel(task_);
        task_ = 0;
    }
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(double delayMs) {
    delay_ = checkedDelay(delayMs);
    if (running()) {
        MainLoop::instance().cancel(task_);
        // Counting restarts from the last tick: ticked at 1000, a new delay of 250 makes the next
        // due at 1250, or now if that has passed.
        anchor_ = lastTickAt_;
        ticksSinceAnchor_ = 0;
        scheduleNext();
    }
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = count;
    if (running() && repeatCount_ > 0 && currentCount_ >= repeatCount_) {
        stop();
    }
}

void Timer::scheduleNext() {
    MainLoop& loop = MainLoop::instance();
    double due = std::max(
        anchor_ + static_cast<double>(ticksSinceAnchor_ + 1) * std::max(delay_, kMinDelayMs), loop.now());
    task_ = loop.scheduleAt(due, [this] { tick(); });
}

void Timer::tick() {
    // The task has fired, so its id must not be cancelled later.
    task_ = 0;
    MainLoop& loop = MainLoop::instance();
    ++ticksSinceAnchor_;
    double interval = std::max(delay_, kMinDelayMs);
    double ideal = anchor_ + static_cast<double>(ticksSinceAnchor_) * interval;
    // With anchor 0 and delay 100, a first tick at 150 leaves the next due at 200; at 250 it is
    // over one interval late, so the anchor moves there and the next is due at 350, with no burst
    // of missed ticks.
    if (loop.now() - ideal > interval) {
        anchor_ = loop.now();
        ticksSinceAnchor_ = 0;
        lastTickAt_ = loop.now();
    } else {
        lastTickAt_ = ideal;
    }
    ++currentCount_;
    bool done = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (!done) {
        scheduleNext(); // before the listeners, which may stop or reset the timer
    }
    std::weak_ptr<char> alive = life_;
    TimerEvent timerEvent(TimerEvent::TIMER);
    dispatchEvent(timerEvent);
    if (alive.expired()) {
        return; // a listener destroyed the timer: nothing of it may be touched again
    }
    if (done) {
        TimerEvent complete(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(complete);
    }
}

} // namespace platform
