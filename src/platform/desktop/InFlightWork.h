#pragma once

#include <chrono>

namespace platform::desktop {

// The network and disk work in flight (a server on another thread, the file store's worker), let
// finish in real time while the virtual clock stands, so that a reply lands on the same frame however
// busy the machine is. Work that takes longer than `wait` of real time is given up on until the work
// in flight has once run out, so that a request that never ends meets its time-out on the virtual
// clock instead of stalling every frame.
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
