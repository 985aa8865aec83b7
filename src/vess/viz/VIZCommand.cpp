/*
 * Converts console arguments from typed text to numbers; integer builds on number, so both read a
 * text the same way.
 */
#include "vess/viz/VIZCommand.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vess::viz {

// The whole text has to be a number: " 12 " gives 12, while "12a" stops at the "a" and gives NaN.
// An index out of range reads as empty text and so gives 0.
double VIZCommandArgs::number(std::size_t i) const {
    const std::string t = text(i);
    const auto first = t.find_first_not_of(" \t\n\r");
    if (first == std::string::npos) {
        // The runtime reads an empty text as 0.
        return 0;
    }
    const char* begin = t.c_str() + first;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    if (end == begin || *end != '\0') {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return v;
}

// For example "3000000000" gives -1294967296, and "-1" passes through 4294967295 back to -1.
int VIZCommandArgs::integer(std::size_t i) const {
    const double v = number(i);
    if (!std::isfinite(v)) {
        return 0;
    }
    // The runtime's integer conversion wraps modulo 2^32.
    const double wrapped = std::fmod(std::trunc(v), 4294967296.0);
    const auto u =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    return static_cast<int>(u);
}

} // namespace vess::viz
