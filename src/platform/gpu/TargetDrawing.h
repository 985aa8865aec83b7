#pragma once

#include <memory>

#include "platform/render/Batcher.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace platform::gpu {

// The two steps the offscreen effects (filters, pixel masks) share: keeping a render target at a
// size, and drawing one back into the current target.
class TargetDrawing {
public:
    // Makes the target, or resizes it when its size differs.
    static void ensure(std::unique_ptr<render::RenderTarget>& target, int width, int height);
    // The target's texture over (x, y, w, h) of the current target, tinted by `color`; render
    // targets are sampled flipped.
    static void draw(render::Renderer& renderer, render::RenderTarget& target, float x, float y, float w,
                     float h, render::Rgba color, bool smooth);
};

} // namespace platform::gpu
