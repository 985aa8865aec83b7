/*
 * Runs a send-and-wait cycle on the main loop: start() sends and arms a one-shot timer, and
 * onTimer() either sends again or gives up. Answers are not seen here, so whoever takes one must
 * call stop() to end the cycle.
 */
#include "vess/managers/util/PhaseCallRetry.h"

#include "platform/core/DebugOutput.h"

namespace vess::managers::util {

PhaseCallRetry::PhaseCallRetry(std::string phase, std::function<void()> sendCall,
                               std::function<void()> onGiveUp)
    : phase_(std::move(phase)), sendCall_(std::move(sendCall)), onGiveUp_(std::move(onGiveUp)) {}

void PhaseCallRetry::start() {
    stop();
    attemptNum_ = 1;
    // Armed before the send: a transport that answers at once stops it again.
    arm();
    sendCall_();
}

void PhaseCallRetry::stop() {
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
}

void PhaseCallRetry::arm() {
    timer_ = platform::MainLoop::instance().callAfter(delayForAttempt(attemptNum_), [this] { onTimer(); });
}

void PhaseCallRetry::onTimer() {
    // The timer has fired, so its id is dropped first; inside onGiveUp_ timerRunning() is already
    // false and stop() has nothing to cancel.
    timer_ = 0;
    if (attemptNum_ >= MAX_ATTEMPTS) {
        platform::trace("Done with 3 or more " + phase_ + " call attempts: " + std::to_string(attemptNum_) +
                        ". Going for appRefreshPopup");
        onGiveUp_();
        return;
    }
    ++attemptNum_;
    platform::trace("Making " + phase_ + " call again. Attempt number: " + std::to_string(attemptNum_));
    // Armed with the raised number, so attempt 2 waits 15 s and attempt 3 waits 20 s.
    arm();
    sendCall_();
}

} // namespace vess::managers::util
