#pragma once

#include <cstdint>

namespace r51core::utils {

// The game's own small helpers. Those that need the GPU layer, tweens, popups or the hub island's
// records come with the subsystems that provide them.
class MiscUtils {
public:
    // An integer ceiling for numbers that arrive as texts: i = n truncated into 32 bits, then
    // i + 1 when n is at least 0 and not whole, else i (so -2.5 gives -2 and NaN gives 0).
    [[nodiscard]] static std::int32_t ceil(double n);
};

} // namespace r51core::utils
