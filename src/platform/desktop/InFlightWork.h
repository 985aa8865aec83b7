#pragma once

#include <chrono>

namespace platform::desktop {

// The network and disk work in flight (a server on another thread, the file store's worker), let
// finish in real time while the virtual clock stands, so that a reply lands on the same frame however
// busy the machine is: everything in flight ends before anything of it is reported, and then it is
// reported in the order it was started. The main loop holds its pollers while the clock steps
// (MainLoop::setPollersHeldInAdvance), so this is the only place work finishes. Work that takes
// longer than `wait` of real time is given up on until the work in flight has once run out (what
// finishes meanwhile is delivered as it comes, once a frame), so that a request that never ends
// meets its time-out on the virtual clock instead of stalling every frame. Work that waits on the
// virtual clock itself (a transport that serves scripted replies on it) is left to the frames.
class InFlightWork {
public:
    explicit InFlightWork(std::chrono::milliseconds wait) : wait_(wait) {}

    // Called before each frame of a run on the virtual clock.
    void settle();

private:
    std::chrono::milliseconds wait_;
    bool stuck_ = false;
};

} // namespace platform::desktop
