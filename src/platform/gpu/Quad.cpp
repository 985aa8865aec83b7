/*
 * Hands the painter one untextured rectangle with its four corner colours and alphas; position
 * comes from the painter's current matrix.
 */
#include "platform/gpu/Quad.h"

#include "platform/gpu/Painter.h"

namespace platform::gpu {

Quad::Quad(double width, double height, std::uint32_t color) : w_(width), h_(height) {
    // Drops the top byte: 0xFF336699 is stored as 0x336699.
    colors_.fill(color & 0xFFFFFF);
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0, 0, w_, h_});
}

void Quad::render(Painter& painter) {
    Painter::QuadSpec q;
    q.w = float(w_);
    q.h = float(h_);
    for (std::size_t i = 0; i < 4; ++i) {
        q.rgb[i] = colors_[i];
        q.alpha[i] = float(alphas_[i]);
    }
    painter.drawQuad(nullptr, q);
}

} // namespace platform::gpu
