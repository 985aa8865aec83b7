/*
 * Draws a texture as a quad that can have a size of its own. The size comes from the texture at
 * construction and afterwards changes only on request, while rendering reads the current texture
 * each time and stretches its rectangle to that size.
 */
#include "platform/gpu/Image.h"

#include "platform/core/Error.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/TextureUv.h"

namespace platform::gpu {

// The base class is built before the null check can run, so the size expressions must tolerate a
// null texture themselves.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0, 0xFFFFFF),
      texture_(std::move(texture)) {
    if (!texture_) {
        throw ArgumentError("Texture cannot be null");
    }
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (!texture) {
        throw ArgumentError("Texture cannot be null");
    }
    texture_ = std::move(texture);
}

void Image::readjustSize() {
    setSize(texture_->width(), texture_->height());
}

void Image::render(Painter& painter) {
    TextureUv t = TextureUv::of(*texture_);
    // The image's own size stretches the texture's logical rectangle.
    float sx = float(w_ / texture_->width());
    // A texture 50 high in an image 100 high gives sy = 2, so a part starting at t.y = 5 is drawn
    // from y = 10.
    float sy = float(h_ / texture_->height());
    Painter::QuadSpec q;
    q.x = t.x * sx;
    q.y = t.y * sy;
    q.w = t.w * sx;
    q.h = t.h * sy;
    q.u0 = t.u0;
    q.v0 = t.v0;
    q.u1 = t.u1;
    q.v1 = t.v1;
    for (std::size_t i = 0; i < 4; ++i) {
        q.rgb[i] = colors_[i];
        q.alpha[i] = float(alphas_[i]);
    }
    q.smoothing = smoothing_;
    painter.drawQuad(texture_, q);
}

} // namespace platform::gpu
