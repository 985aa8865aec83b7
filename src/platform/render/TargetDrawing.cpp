/*
 * Keeps an offscreen target at a requested size and batches its texture as a tinted quad.
 */
#include "platform/render/TargetDrawing.h"

namespace platform::render {

void TargetDrawing::ensure(std::unique_ptr<RenderTarget>& target, int width, int height) {
    if (!target) {
        target = std::make_unique<RenderTarget>(width, height);
    } else if (target->width() != width || target->height() != height) {
        target->resize(width, height);
    }
}

void TargetDrawing::draw(Renderer& renderer, RenderTarget& target, float x, float y, float w, float h,
                         Rgba color, bool smooth) {
    auto& b = renderer.batcher();
    b.setTexture(target.texture().id());
    b.setSampling(smooth, false);
    std::uint32_t* idx = nullptr;
    std::uint32_t base = 0;
    Vertex* v = b.reserve(4, 6, &idx, &base, Batcher::Textured);
    const float xs[4] = {x, x + w, x, x + w};
    const float ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0, 1, 0, 1};
    // GL puts texture row 0 at the bottom, so the quad's upper edge takes v = 1.
    const float vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        v[i] = Vertex{xs[i], ys[i], us[i], vs[i], color.r, color.g, color.b, color.a, 1, 0, 0, 0};
    }
    // Both triangles share the diagonal 1-2 and wind the same way; base shifts the corner numbers
    // to where the batch placed these four vertices.
    const std::uint32_t order[6] = {0, 1, 2, 1, 3, 2};
    for (int i = 0; i < 6; ++i) {
        idx[i] = base + order[i];
    }
}

} // namespace platform::render
