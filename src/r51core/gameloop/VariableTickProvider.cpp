/*
 * Turns frame events into simulation ticks: each frame is timed against the stamp of the one
 * before, scaled by the speed and added to the simulation time. `activate` runs through `unpause`,
 * which stamps the clock before it subscribes, so the first tick covers no earlier time.
 */
#include "r51core/gameloop/VariableTickProvider.h"

#include <cmath>
#include <limits>

#include "platform/core/MainLoop.h"

namespace r51core::gameloop {

namespace {
std::int32_t nowMs() {
    return platform::MainLoop::instance().getTimer();
}
// Truncated toward zero into 32 bits; out-of-range values saturate instead of being undefined.
std::int32_t toInt32(double v) {
    // `fmax` and `fmin` drop a NaN operand, so without this test NaN would come out as the
    // smallest integer.
    if (std::isnan(v)) {
        return 0;
    }
    v = std::trunc(v);
    v = std::fmax(v, static_cast<double>(std::numeric_limits<std::int32_t>::min()));
    v = std::fmin(v, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(v);
}
} // namespace

void VariableTickProvider::activate() {
    setActivated(true);
    setSimulationTime(0);
    setSystemTime(nowMs());
    unpause();
}

void VariableTickProvider::unpause() {
    setPaused(false);
    setSystemTime(nowMs());
    // A second call while subscribed only moves the stamp and adds no second callback.
    if (!frames_.active()) {
        frames_.subscribe(stage(), [this] { onFrame(); });
    }
}

void VariableTickProvider::pause() {
    setPaused(true);
    frames_.unsubscribe();
}

void VariableTickProvider::dispose() {
    frames_.unsubscribe();
}

void VariableTickProvider::onFrame() {
    setLastSystemTime(systemTime());
    setSystemTime(nowMs());
    // Widening to 64 bits keeps the subtraction from overflowing. Stamps 1000 and 1016 at speed
    // 0.5 give 8 ms, a delta of 0.008 s.
    std::int32_t deltaMs =
        toInt32(static_cast<double>(std::int64_t{systemTime()} - lastSystemTime()) * simulationSpeed());
    setDeltaMS(deltaMs);
    setDelta(deltaMs * 0.001);
    // 32-bit simulation time wraps as the runtime's int does.
    setSimulationTime(static_cast<std::int32_t>(static_cast<std::uint32_t>(simulationTime()) +
                                                static_cast<std::uint32_t>(deltaMs)));
    if (delta() > 0) {
        update(simulationTime(), delta());
    }
}

} // namespace r51core::gameloop
