#pragma once

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/render/PixelImage.h"

namespace gallerysupport {

inline std::string hex(std::uint32_t v) {
    std::ostringstream s;
    s << "0x" << std::hex << v;
    return s.str();
}

// Empty when the pixel is within `tolerance` per channel, else what is wrong with it: GL
// implementations differ in the last bits. The render tests and the gallery's golden pictures
// compare with the same tolerance.
inline std::string pixelMismatch(const platform::render::PixelImage& img, int x, int y,
                                 std::uint32_t expected, int tolerance = 3) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) {
        std::ostringstream s;
        s << "(" << x << "," << y << ") is outside the image";
        return s.str();
    }
    const std::uint32_t got = img.at(x, y);
    for (int shift = 0; shift < 32; shift += 8) {
        const int g = static_cast<int>((got >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(g - e) > tolerance) {
            std::ostringstream s;
            s << "pixel (" << x << "," << y << ") is " << hex(got) << ", expected " << hex(expected);
            return s.str();
        }
    }
    return {};
}

} // namespace gallerysupport
