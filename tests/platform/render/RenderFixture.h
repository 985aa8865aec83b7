/*
 * Opens and closes the windowless renderer that rendering tests draw with, and brings the pixel
 * comparison helpers into their namespace. A test gets 128 x 128 unless its fixture overrides
 * `SetUp` and calls `open` with another size.
 */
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
#include "support/PixelCompare.h"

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
        // The renderer was built on the window, so it goes first, here as in `TearDown`. A second
        // `open` thus replaces both.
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

using testsupport::hex;
using testsupport::pixelNear;

struct PixelCase {
    int x, y;
    std::uint32_t argb;
};

} // namespace rendertest
