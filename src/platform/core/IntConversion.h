#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// The runtime's int() and uint() of a real: truncated toward zero, then wrapped modulo 2^32; NaN and
// the infinities give 0. A plain static_cast is undefined for NaN, negatives (to unsigned) and
// anything out of range, and the game's arithmetic meets all three (unset sizes are NaN, shrink
// steps go below zero), so every such cut goes through these two.
[[nodiscard]] inline std::uint32_t toUint32(double value) noexcept {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double TWO32 = 4294967296.0;
    double m = std::fmod(std::trunc(value), TWO32);
    if (m < 0) {
        m += TWO32;
    }
    return static_cast<std::uint32_t>(m);
}

// The same bits read signed: 2^31 gives -2^31, -1.5 gives -1.
[[nodiscard]] inline std::int32_t toInt32(double value) noexcept {
    return static_cast<std::int32_t>(toUint32(value));
}

} // namespace platform
