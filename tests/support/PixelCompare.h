#pragma once

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/PixelImage.h"

namespace testsupport {

inline std::string hex(std::uint32_t v) {
    std::ostringstream s;
    s << "0x" << std::hex << v;
    return s.str();
}

// Per channel within `tolerance`: GL implementations differ in the last bits.
inline ::testing::AssertionResult pixelNear(const platform::render::PixelImage& img, int x, int y,
                                            std::uint32_t expected, int tolerance = 3) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) {
        return ::testing::AssertionFailure() << "(" << x << "," << y << ") is outside the image";
    }
    std::uint32_t got = img.at(x, y);
    for (int shift = 0; shift < 32; shift += 8) {
        int g = static_cast<int>((got >> shift) & 0xFF);
        int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(g - e) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << x << "," << y << ") is " << hex(got) << ", expected " << hex(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace testsupport
