#pragma once

#include <memory>

#include "platform/core/MainLoop.h"

namespace testsupport {

// Installs a fresh main loop state on a virtual clock for the rest of a test (the shared test main
// puts the system clock back after it).
class VirtualTime {
public:
    explicit VirtualTime(double wallStartMs = 1.7e12, int tzMinutes = 0)
        : clock_(std::make_shared<platform::VirtualClock>(wallStartMs, tzMinutes)) {
        platform::MainLoop::instance().reset();
        platform::MainLoop::instance().setClock(clock_);
    }

    void advance(double ms) { platform::MainLoop::instance().advance(ms); }
    [[nodiscard]] platform::VirtualClock& clock() { return *clock_; }

private:
    std::shared_ptr<platform::VirtualClock> clock_;
};

} // namespace testsupport
