/*
 * Calls a callback on every animation frame of the main loop with the seconds since the previous
 * one.
 */
#include "platform/gpu/FrameDriver.h"

#include <algorithm>

#include "platform/core/MainLoop.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Stage.h"

namespace platform::gpu {

FrameDriver::FrameDriver(std::function<void(double)> onFrame)
    : onFrame_(std::move(onFrame)), lastMs_(MainLoop::instance().now()) {
    handler_ = MainLoop::instance().addFrameHandler(FramePhase::Animation, [this] {
        double now = MainLoop::instance().now();
        // A clock that steps back gives 0, and a long pause is cut to the maximum step.
        double seconds = std::clamp((now - lastMs_) / 1000.0, 0.0, MAX_STEP_SECONDS);
        lastMs_ = now;
        onFrame_(seconds);
    });
}

FrameDriver::FrameDriver(Stage& stage) : FrameDriver([&stage](double s) { stage.advanceTime(s); }) {}
FrameDriver::FrameDriver(Juggler& juggler) : FrameDriver([&juggler](double s) { juggler.advanceTime(s); }) {}

// The handler captures `this`, so it must not outlive the driver.
FrameDriver::~FrameDriver() {
    MainLoop::instance().removeFrameHandler(handler_);
}

} // namespace platform::gpu
