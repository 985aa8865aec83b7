#include "r51core/utils/MiscUtils.h"

#include <cmath>

namespace r51core::utils {

std::int32_t MiscUtils::ceil(double n) {
    if (!std::isfinite(n)) {
        return 0;
    }
    double m = std::fmod(std::trunc(n), 4294967296.0);
    if (m < 0) {
        m += 4294967296.0;
    }
    auto i = static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
    if (n >= 0 && n != static_cast<double>(i)) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(i) + 1u);
    }
    return i;
}

} // namespace r51core::utils
