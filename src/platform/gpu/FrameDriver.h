#pragma once

#include <cstdint>
#include <functional>

namespace platform::gpu {

class Juggler;
class Stage;

// Calls its handler once per main-loop frame, in the animation phase (after the frame's scripts,
// before its picture is drawn), with the seconds since the previous frame, read from the runtime
// clock (so tests drive it with virtual time). A long stall (a breakpoint, a deactivation at 0.01
// frames per second) is capped so that animations do not leap.
class FrameDriver {
public:
    static constexpr double MAX_STEP_SECONDS = 1.0;

    explicit FrameDriver(std::function<void(double seconds)> onFrame);
    // The stage's frame: its juggler and "enterFrame". The stage must outlive the driver.
    explicit FrameDriver(Stage& stage);
    FrameDriver(Stage&&) = delete;
    // The juggler must outlive the driver.
    explicit FrameDriver(Juggler& juggler);
    FrameDriver(Juggler&&) = delete;
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;
    ~FrameDriver();

private:
    std::function<void(double)> onFrame_;
    std::uint64_t handler_ = 0;
    double lastMs_ = 0;
};

} // namespace platform::gpu
