/*
 * Draws a texture as nine quads that fill a box of free size. The box, w_ by h_, starts at the
 * texture's size; sliceRects() splits it with bands() once per axis, and render() pairs each
 * resulting rectangle with the matching cut of the texture. Both sides count row by row as r * 3 +
 * c, so the two orders must stay alike. The grid is checked against the texture, so the texture
 * has to be there first.
 */
#include "platform/gpu/Scale9Image.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/TextureUv.h"

namespace platform::gpu {

namespace {

// Sizes of the three bands of one axis: fixed start and end, stretched middle.
std::array<double, 3> bands(double total, double start, double end) {
    // With ends of 20 and 40, a total of 100 gives 20, 40, 40; a total of 30 halves the ends to 10
    // and 20 and leaves no middle.
    double fixed = start + end;
    if (total >= fixed) {
        return {start, total - fixed, end};
    }
    double k = fixed > 0 ? total / fixed : 0;
    return {start * k, 0, end * k};
}

} // namespace

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& scale9Grid)
    : texture_(std::move(texture)), grid_(scale9Grid) {
    // Must come before setScale9Grid(), which reads the texture's size.
    if (!texture_) {
        throw ArgumentError("Texture cannot be null");
    }
    setScale9Grid(scale9Grid);
    w_ = texture_->width();
    h_ = texture_->height();
}

void Scale9Image::setScale9Grid(const Rectangle& grid) {
    // A grid that touches the texture's edges or has no area passes; a refused one leaves grid_
    // unchanged when set later.
    if (grid.x < 0 || grid.y < 0 || grid.width < 0 || grid.height < 0 || grid.right() > texture_->width() ||
        grid.bottom() > texture_->height()) {
        throw ArgumentError("scale9Grid " + grid.toString() + " lies outside the texture");
    }
    grid_ = grid;
}

void Scale9Image::setTexture(std::shared_ptr<Texture> texture) {
    if (!texture) {
        throw ArgumentError("Texture cannot be null");
    }
    texture_ = std::move(texture);
}

void Scale9Image::setWidth(double w) {
    w_ = std::max(0.0, w);
}
void Scale9Image::setHeight(double h) {
    h_ = std::max(0.0, h);
}
void Scale9Image::setSize(double w, double h) {
    setWidth(w);
    setHeight(h);
}

std::array<Rectangle, 9> Scale9Image::sliceRects() const {
    auto cols = bands(w_, grid_.x, texture_->width() - grid_.right());
    auto rows = bands(h_, grid_.y, texture_->height() - grid_.bottom());
    std::array<Rectangle, 9> out;
    double y = 0;
    for (int r = 0; r < 3; ++r) {
        double x = 0;
        for (int c = 0; c < 3; ++c) {
            out[std::size_t(r * 3 + c)] = Rectangle(x, y, cols[std::size_t(c)], rows[std::size_t(r)]);
            x += cols[std::size_t(c)];
        }
        y += rows[std::size_t(r)];
    }
    return out;
}

Rectangle Scale9Image::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0, 0, w_, h_});
}

void Scale9Image::render(Painter& painter) {
    // Source slices in the texture's points; frames are not offset here (atlas regions of nine-
    // slice art are not trimmed).
    double tw = texture_->width();
    double th = texture_->height();
    double sx[4] = {0, grid_.x, grid_.right(), tw};
    double sy[4] = {0, grid_.y, grid_.bottom(), th};
    TextureUv uv = TextureUv::of(*texture_);
    // Maps texture points into the range the texture covers: with u0 0.5, u1 1 and a width of 64,
    // point 16 gives 0.5 + 0.5 * 16 / 64 = 0.625.
    auto u = [&](double px) { return float(uv.u0 + (uv.u1 - uv.u0) * px / tw); };
    auto v = [&](double py) { return float(uv.v0 + (uv.v1 - uv.v0) * py / th); };
    auto dest = sliceRects();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const Rectangle& d = dest[std::size_t(r * 3 + c)];
            // Slices without area need no quad, such as the middle ones of a box too small for its
            // corners.
            if (d.width <= 0 || d.height <= 0) {
                continue;
            }
            Painter::QuadSpec q;
            q.x = float(d.x);
            q.y = float(d.y);
            q.w = float(d.width);
            q.h = float(d.height);
            q.u0 = u(sx[c]);
            q.u1 = u(sx[c + 1]);
            q.v0 = v(sy[r]);
            q.v1 = v(sy[r + 1]);
            for (auto& rgb : q.rgb) {
                rgb = color_;
            }
            q.smoothing = smoothing_;
            painter.drawQuad(texture_, q);
        }
    }
}

} // namespace platform::gpu
