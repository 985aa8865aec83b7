#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/core/MainLoop.h"

namespace vess {
class VessSharedGame;
}

namespace vessapp {

// For --exit-after-startup: ends the program once the start has reached `startup` with the P2
// data in, or at the first blocking popup, and says which with the exit code.
class StartupWatch {
public:
    static constexpr int REACHED = 0;
    static constexpr int FRAMES_RAN_OUT = 3;
    static constexpr int BLOCKING_POPUP = 4;

    // The game must outlive the watch; `processStart` is when the program began.
    StartupWatch(const vess::VessSharedGame& game, std::chrono::steady_clock::time_point processStart);
    StartupWatch(const vess::VessSharedGame&&, std::chrono::steady_clock::time_point) = delete;
    ~StartupWatch();
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;

    // The program's exit code once the loop has ended.
    [[nodiscard]] int exitCode() const { return outcome_ < 0 ? FRAMES_RAN_OUT : outcome_; }

private:
    void check();

    const vess::VessSharedGame& game_;
    std::chrono::steady_clock::time_point processStart_;
    platform::MainLoop::TaskId handler_ = 0;
    int outcome_ = -1;
};

} // namespace vessapp
