#include "platform/core/IntConversion.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

struct CutCase {
    double in;
    std::int32_t asInt;
    std::uint32_t asUint;
};

// The cases a plain cast gets wrong (undefined or saturating) are the point of the helper: NaN,
// negatives read unsigned, and values past either end of 32 bits.
TEST(IntConversionTest, TruncatesAndWrapsAsTheRuntime) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    const CutCase cases[] = {
        {0.0, 0, 0u},
        {-0.0, 0, 0u},
        {99.6, 99, 99u},         // cut, not rounded
        {-1.5, -1, 4294967295u}, // toward zero, then wrapped
        {-7.6, -7, 4294967289u},
        {NaN, 0, 0u}, // an unset size
        {INF, 0, 0u},
        {-INF, 0, 0u},
        {2147483647.0, 2147483647, 2147483647u},
        {2147483648.0, -2147483647 - 1, 2147483648u}, // one past int max wraps to int min
        {4294967295.0, -1, 4294967295u},
        {4294967296.0, 0, 0u}, // 2^32 wraps to 0
        {4294967301.9, 5, 5u},
        {-4294967297.0, -1, 4294967295u},
        {1e20, 1661992960, 1661992960u}, // 1e20 mod 2^32
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::toInt32(c.in), c.asInt) << c.in;
        EXPECT_EQ(platform::toUint32(c.in), c.asUint) << c.in;
    }
}

} // namespace
