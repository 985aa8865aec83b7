/*
 * Draws one texture as a repeating pattern over a rectangle and works out how many quads that
 * takes. A root texture goes out as one quad with repeat on; a sub-texture becomes a grid that
 * starts at or before the top left corner and is cut at the edges. quadCount and render wrap the
 * offset in the same way, so a change to one has to be made in the other.
 */
#include "platform/gpu/TiledImage.h"

#include <cmath>

#include "platform/core/Error.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/TextureUv.h"

namespace platform::gpu {

TiledImage::TiledImage(std::shared_ptr<Texture> texture, double width, double height)
    : texture_(std::move(texture)), w_(width), h_(height) {
    if (!texture_) {
        throw ArgumentError("Texture cannot be null");
    }
}

int TiledImage::quadCount() const {
    if (w_ <= 0 || h_ <= 0) {
        return 0;
    }
    if (texture_->isRoot()) {
        return 1;
    }
    // fmod keeps the sign of the offset, so a positive remainder moves back one tile to leave no
    // gap at the edge. With 64-point tiles and offset 10 the grid starts at -54, and a width of
    // 100 takes ceil(154 / 64) = 3 columns.
    double fx = std::fmod(offsetX_, tileWidth());
    double fy = std::fmod(offsetY_, tileHeight());
    if (fx > 0) {
        fx -= tileWidth();
    }
    if (fy > 0) {
        fy -= tileHeight();
    }
    return int(std::ceil((w_ - fx) / tileWidth())) * int(std::ceil((h_ - fy) / tileHeight()));
}

Rectangle TiledImage::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0, 0, w_, h_});
}

void TiledImage::render(Painter& painter) {
    if (w_ <= 0 || h_ <= 0) {
        return;
    }
    double tw = tileWidth();
    double th = tileHeight();
    if (texture_->isRoot()) {
        Painter::QuadSpec q;
        q.w = float(w_);
        q.h = float(h_);
        // Measured in tiles: offset 10, tile 64 and width 100 give u from -0.15625 to 1.40625.
        q.u0 = float(-offsetX_ / tw);
        q.v0 = float(-offsetY_ / th);
        q.u1 = float((w_ - offsetX_) / tw);
        q.v1 = float((h_ - offsetY_) / th);
        q.repeat = true;
        q.smoothing = smoothing_;
        painter.drawQuad(texture_, q);
        return;
    }
    TextureUv uv = TextureUv::of(*texture_);
    double startX = std::fmod(offsetX_, tw);
    double startY = std::fmod(offsetY_, th);
    if (startX > 0) {
        startX -= tw;
    }
    if (startY > 0) {
        startY -= th;
    }
    for (double y = startY; y < h_; y += th) {
        for (double x = startX; x < w_; x += tw) {
            // The part of this tile inside the image, as fractions of the tile.
            double x0 = std::max(0.0, x), y0 = std::max(0.0, y);
            double x1 = std::min(w_, x + tw), y1 = std::min(h_, y + th);
            // For tiles at -54, 10 and 74 in a width of 100, the first shows fractions 0.84375 to
            // 1 and the last 0 to 0.40625.
            double f0 = (x0 - x) / tw, f1 = (x1 - x) / tw;
            double g0 = (y0 - y) / th, g1 = (y1 - y) / th;
            Painter::QuadSpec q;
            q.x = float(x0);
            q.y = float(y0);
            q.w = float(x1 - x0);
            q.h = float(y1 - y0);
            q.u0 = float(uv.u0 + (uv.u1 - uv.u0) * f0);
            q.u1 = float(uv.u0 + (uv.u1 - uv.u0) * f1);
            q.v0 = float(uv.v0 + (uv.v1 - uv.v0) * g0);
            q.v1 = float(uv.v0 + (uv.v1 - uv.v0) * g1);
            q.smoothing = smoothing_;
            painter.drawQuad(texture_, q);
        }
    }
}

} // namespace platform::gpu
