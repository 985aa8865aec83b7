/*
 * Converts between texts and numbers by way of the platform's Value, with toInt doing its own
 * 32-bit wrap.
 */
#include "vess/util/common/NotationNumber.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/amf/Value.h"

namespace vess::util::common {

// Blank text is settled here as 0, so the not-a-number fallback below is left for texts with other
// content.
double NotationNumber::read(std::string_view text) {
    bool blank = true;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            blank = false;
            break;
        }
    }
    if (blank) {
        return 0.0;
    }
    return platform::amf::Value(text).asNumber(std::numeric_limits<double>::quiet_NaN());
}

std::string NotationNumber::text(double value) {
    return platform::amf::Value(value).asString();
}

// For example 3000000000 becomes -1294967296, and -1.5 is cut to -1, lifted to 4294967295 and read
// back as -1.
int NotationNumber::toInt(double value) noexcept {
    if (!std::isfinite(value)) {
        return 0;
    }
    double t = std::trunc(value);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) {
        m += 4294967296.0;
    }
    auto u = static_cast<std::uint32_t>(m);
    return static_cast<std::int32_t>(u);
}

} // namespace vess::util::common
