#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace platform::render {

// An offscreen frame buffer: a colour texture with a stencil buffer, drawn with the same batcher
// and projection as the screen. Its texture is sampled flipped (see Texture::flippedY).
class RenderTarget {
public:
    RenderTarget(int width, int height, bool smoothing = true);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // Grows or shrinks; the contents are undefined afterwards.
    void resize(int width, int height);
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Texture& texture() { return *texture_; }
    // The frame buffer name in the current context (re-created after a loss).
    [[nodiscard]] unsigned framebuffer();

private:
    void create();
    void destroy();

    int width_;
    int height_;
    std::unique_ptr<Texture> texture_;
    unsigned fbo_ = 0;
    unsigned stencil_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace platform::render
