#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/MainLoop.h"

namespace vess::managers::util {

// The resend rule of the start-up data calls: each send is followed by a one-shot timer of
// (5 + 5 x attempt) s; when it fires without an answer the call goes out again, and after the third
// attempt `onGiveUp` runs instead. So without any answer: sends at 0, 10 and 25 s, give-up at 45 s.
class PhaseCallRetry {
public:
    static constexpr int MAX_ATTEMPTS = 3;

    // `phase` names the call in the traces ("P0", "P1", "P2").
    PhaseCallRetry(std::string phase, std::function<void()> sendCall, std::function<void()> onGiveUp);
    ~PhaseCallRetry() { stop(); }
    PhaseCallRetry(const PhaseCallRetry&) = delete;
    PhaseCallRetry& operator=(const PhaseCallRetry&) = delete;

    // Attempt 1: sends and arms the timer.
    void start();
    // An answer was taken: no further attempt.
    void stop();
    // Back to before the first attempt: no timer, attempt number 1.
    void stopAndRewind() {
        stop();
        attemptNum_ = 1;
    }
    [[nodiscard]] int attemptNum() const { return attemptNum_; }
    [[nodiscard]] bool timerRunning() const { return timer_ != 0; }

    [[nodiscard]] static double delayForAttempt(int attempt) { return (5.0 + 5.0 * attempt) * 1000.0; }

private:
    void arm();
    void onTimer();

    std::string phase_;
    std::function<void()> sendCall_;
    std::function<void()> onGiveUp_;
    int attemptNum_ = 1;
    platform::MainLoop::TaskId timer_ = 0;
};

} // namespace vess::managers::util
