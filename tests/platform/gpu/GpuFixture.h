#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Stage.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "support/PixelCompare.h"
#include "support/VirtualTime.h"

namespace gputest {

// A headless GL ES context (SDL's offscreen driver) with a GPU stage of the same size hooked under
// the display list, on virtual time. Objects holding GL textures must be released in TearDown
// (before the context goes): tests put them in the fixture and reset them there.
class GpuGl : public ::testing::Test {
protected:
    static constexpr int W = 64;
    static constexpr int H = 64;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        time = std::make_unique<testsupport::VirtualTime>();
        platform::render::RenderWindowOptions o;
        o.width = W;
        o.height = H;
        o.headless = true;
        o.resizable = false;
        o.vsync = false;
        window = std::make_unique<platform::render::RenderWindow>(o);
        renderer = std::make_unique<platform::render::Renderer>(*window);
        platform::gpu::ContextRegistry::instance().attach(*renderer);
        stage = std::make_shared<platform::gpu::Stage>(W, H, 0x000000);
        stage->attachTo(*renderer);
    }
    void TearDown() override {
        releaseGl();
        stage.reset();
        // The registry listens to the renderer: it lets go before the renderer goes.
        platform::gpu::ContextRegistry::instance().reset();
        renderer.reset();
        window.reset();
        time.reset();
    }
    // Drops what the test holds on the GPU.
    virtual void releaseGl() {}

    platform::render::PixelImage frame() {
        renderer->beginFrame(0x000000);
        renderer->endFrame();
        return renderer->readFrame();
    }

    std::unique_ptr<testsupport::VirtualTime> time;
    std::unique_ptr<platform::render::RenderWindow> window;
    std::unique_ptr<platform::render::Renderer> renderer;
    std::shared_ptr<platform::gpu::Stage> stage;
};

using testsupport::hex;
using testsupport::pixelNear;

struct PixelCase {
    const char* what;
    int x, y;
    std::uint32_t argb;
};

inline void expectPixels(const platform::render::PixelImage& img, std::initializer_list<PixelCase> cases,
                         int tolerance = 3) {
    for (const auto& c : cases) {
        EXPECT_TRUE(pixelNear(img, c.x, c.y, c.argb, tolerance)) << c.what;
    }
}

} // namespace gputest
