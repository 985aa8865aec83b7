#pragma once

#include <cstdint>

namespace gantry {

// An object the process manager calls once a frame that brings at least one tick.
class ITickedObject {
public:
    virtual ~ITickedObject() = default;
    // `tickRate` is the length of one tick in seconds (1/30), `ticks` how many the frame brought
    // (at most 3).
    virtual void onTick(double tickRate, std::uint32_t ticks) = 0;
};

} // namespace gantry
