#pragma once

#include <chrono>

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

    explicit FrameSteps(std::chrono::milliseconds ioWait = std::chrono::seconds(20),
                        double frameMs = FRAME_MS)
        : inFlight_(ioWait), frameMs_(frameMs) {}

    // Lets the work in flight finish (see above), then moves the clock on by one frame.
    void step() { step(frameMs_); }
    void step(double ms) {
        settleWork();
        advance(ms);
    }
    // Moves the clock on by `ms` with the pollers held: what finishes meanwhile waits for the next
    // settleWork(), so that no frame sees it earlier because the machine happened to be quick.
    static void advance(double ms) {
        auto& loop = platform::MainLoop::instance();
        const bool held = loop.pollersHeldInAdvance();
        loop.setPollersHeldInAdvance(true);
        loop.advance(ms);
        loop.setPollersHeldInAdvance(held);
    }
    // Steps frames until `done` holds or `seconds` of the virtual clock have passed; returns `done()`.
    template <class Done> bool until(Done done, double seconds) {
        return until(done, seconds, [this] { step(); });
    }
    // The same with a fixture's own frame, which settles the work and moves the clock by one frame
    // (a step, with whatever the fixture does around it).
    template <class Done, class Frame> bool until(Done done, double seconds, Frame frame) {
        for (double t = 0; t < seconds * 1000; t += frameMs_) {
            if (done()) {
                return true;
            }
            frame();
        }
        return done();
    }

    void settleWork() { inFlight_.settle(); }

private:
    platform::desktop::InFlightWork inFlight_;
    double frameMs_;
};

} // namespace testsupport
