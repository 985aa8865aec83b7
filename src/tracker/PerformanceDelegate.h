#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

namespace platform {
class Stage;
}

namespace tracker {

class Tracker;

// Samples the frame rate and the memory in use on a fixed schedule of minutes, each interval
// starting when the previous sample is taken, and hands each sample to the tracker. Frames count
// on the main loop's frame events while it runs. Only the tracker starts and stops it.
class PerformanceDelegate {
public:
    static constexpr double MINUTES_TO_MILISECONDS_MULTIPLIER = 60000;

    // The tracker outlives its delegate: it owns it.
    explicit PerformanceDelegate(Tracker& tracker);
    ~PerformanceDelegate();
    PerformanceDelegate(const PerformanceDelegate&) = delete;
    PerformanceDelegate& operator=(const PerformanceDelegate&) = delete;

    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] std::size_t repeatCount() const { return repeatCount_; }
    [[nodiscard]] std::size_t totalRepeats() const { return trackInterval_.size(); }
    [[nodiscard]] std::uint32_t frameCount() const { return frameCount_; }

private:
    friend class Tracker;
    void startPM(std::vector<double> intervalsInMinutes);
    void stopPM();
    // A full-screen change of the stage while running takes an extra sample at once; the schedule
    // does not move.
    void watchDisplayState(platform::Stage& stage);
    void startNextInterval();
    void onInterval();
    void calcAndTrack();

    Tracker& tracker_;
    bool running_ = false;
    std::vector<double> trackInterval_;
    std::size_t repeatCount_ = 0;
    std::uint32_t frameCount_ = 0;
    double lastTime_ = 0;
    platform::MainLoop::TaskId timer_ = 0;
    platform::MainLoop::TaskId frameHandler_ = 0;
    platform::ScopedListener displayState_;
};

} // namespace tracker
