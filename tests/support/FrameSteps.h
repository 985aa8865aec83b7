#pragma once

#include <chrono>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/desktop/InFlightWork.h"

namespace testsupport {

// The main loop on its virtual clock, a frame at a time, the way a script run moves it: before each
// frame the network and disk work in flight (a server on another thread, the file store's worker)
// is let finish in real time while the clock stands, so a reply lands on the same frame however busy
// the machine is. A piece of work that takes longer than `ioWait` of real time is given up on until
// the work in flight has once run out, so that a request that never ends meets its time-out on the
// virtual clock instead of stalling every frame.
class FrameSteps {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    explicit FrameSteps(std::chrono::milliseconds ioWait = std::chrono::seconds(20)) : inFlight_(ioWait) {}

    // Lets the work in flight finish (see above), then moves the clock on by one frame.
    void step() {
        settleWork();
        platform::MainLoop::instance().advance(FRAME_MS);
    }
    // Steps frames until `done` holds or `seconds` of the virtual clock have passed; returns `done()`.
    template <class Done> bool until(Done done, double seconds) {
        for (double t = 0; t < seconds * 1000; t += FRAME_MS) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }

    void settleWork() { inFlight_.settle(); }

    // A game that started on the system clock goes on from here on a virtual clock, at the time and
    // date the loop stands at, its work in flight delivered only where a step lets it finish (a
    // fixture that runs on the virtual clock from its start has ScriptRun::useVirtualClock do this).
    static void takeOverTheClock() {
        auto& loop = platform::MainLoop::instance();
        auto clock = std::make_shared<platform::VirtualClock>(loop.clock().wallMs());
        clock->setNow(loop.now());
        loop.setClock(clock);
        loop.setPollersHeldInAdvance(true);
    }

private:
    platform::desktop::InFlightWork inFlight_;
};

} // namespace testsupport
