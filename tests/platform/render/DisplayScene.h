/*
 * Gives display-tree tests a scene to build and a way to check what it paints. A test hangs
 * objects on `root`, mostly made with the helpers here, then calls `frame()`, which renders the
 * tree and reads the pixels back. The image then goes to `expectProbes` with a list of points and
 * expected colours.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderFixture.h"

namespace rendertest {

// A display renderer on a small headless frame, with a root sprite to build scenes on.
class DisplayScene : public HeadlessGl {
protected:
    void SetUp() override {
        // Opens the smaller frame in place of the base set-up, and before `display`, which is
        // built on `*renderer`.
        open(64, 64);
        display = std::make_unique<platform::render::DisplayRenderer>(*renderer);
        root = std::make_shared<platform::Sprite>();
    }
    void TearDown() override {
        // Must go before the base class resets the renderer it was built on.
        display.reset();
        HeadlessGl::TearDown();
    }
    platform::render::PixelImage frame(std::uint32_t background = 0x000000) {
        display->renderFrame(*root, background);
        return renderer->readFrame();
    }

    std::unique_ptr<platform::render::DisplayRenderer> display;
    std::shared_ptr<platform::Sprite> root;
};

inline std::shared_ptr<platform::Shape> rect(double x, double y, double w, double h, std::uint32_t rgb,
                                             double alpha = 1) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(rgb, alpha);
    s->graphics()->drawRect(x, y, w, h);
    s->graphics()->endFill();
    return s;
}

// A bitmap of one colour (0xAARRGGBB, straight alpha).
inline std::shared_ptr<platform::BitmapData> solid(int w, int h, std::uint32_t argb) {
    return std::make_shared<platform::BitmapData>(w, h, true, argb);
}

struct Probe {
    const char* what;
    int x, y;
    std::uint32_t argb;
};

inline void expectProbes(const platform::render::PixelImage& img, const std::vector<Probe>& probes) {
    for (const auto& p : probes) {
        // EXPECT, not ASSERT: one wrong point does not hide the rest, and `what` names it.
        EXPECT_TRUE(pixelNear(img, p.x, p.y, p.argb)) << p.what;
    }
}

} // namespace rendertest
