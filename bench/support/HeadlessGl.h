#pragma once

#include <cstdlib>
#include <memory>

#include "platform/gpu/ContextRegistry.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"

namespace benchsupport {

// A GL ES context on SDL's offscreen driver (no display at all), without vsync, with the GPU layer
// attached to its renderer for as long as it lives.
struct HeadlessGl {
    std::unique_ptr<platform::render::RenderWindow> window;
    std::unique_ptr<platform::render::Renderer> renderer;
    HeadlessGl(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::render::RenderWindowOptions o;
        o.width = width;
        o.height = height;
        o.headless = true;
        o.vsync = false;
        o.resizable = false;
        window = std::make_unique<platform::render::RenderWindow>(o);
        renderer = std::make_unique<platform::render::Renderer>(*window);
        platform::gpu::ContextRegistry::instance().attach(*renderer);
    }
    ~HeadlessGl() { platform::gpu::ContextRegistry::instance().reset(); }
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;
};

} // namespace benchsupport
