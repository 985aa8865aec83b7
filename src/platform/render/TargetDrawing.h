#pragma once

#include <memory>

#include "platform/render/Batcher.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace platform::render {

// The two steps the offscreen effects of both layers (filters, pixel masks) share: keeping a render
// target at a size, and drawing one back into the current target.
class TargetDrawing {
public:
    // Makes the target, or resizes it when its size differs. Call it before pushing the target (a
    // new or resized target's storage is made at once).
    static void ensure(std::unique_ptr<RenderTarget>& target, int width, int height);
    // The target's texture over (x, y, w, h) of the current target, tinted by `color`; render
    // targets are sampled flipped.
    static void draw(Renderer& renderer, RenderTarget& target, float x, float y, float w, float h, Rgba color,
                     bool smooth);
};

} // namespace platform::render
