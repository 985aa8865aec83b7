#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/PixelImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

namespace rendertest {

// A headless GL ES context (SDL's offscreen driver) of a small size for a test.
class HeadlessGl : public ::testing::Test {
protected:
    void SetUp() override { open(128, 128); }
    void TearDown() override {
        renderer.reset();
        window.reset();
    }
    void open(int w, int h) {
        renderer.reset();
        window.reset();
        platform::render::RenderWindowOptions o;
        o.width = w;
        o.height = h;
        o.headless = true;
        o.resizable = false;
        o.vsync = false;
        window = std::make_unique<platform::render::RenderWindow>(o);
        renderer = std::make_unique<platform::render::Renderer>(*window);
    }

    std::unique_ptr<platform::render::RenderWindow> window;
    std::unique_ptr<platform::render::Renderer> renderer;
};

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

struct PixelCase {
    int x, y;
    std::uint32_t argb;
};

} // namespace rendertest
