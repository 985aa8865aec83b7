#pragma once

#include <memory>

#include "platform/gpu/Quad.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TextureSmoothing.h"

namespace platform::gpu {

// A quad showing a texture (tinted by its colour, white by default), at the texture's size in
// points unless resized. A texture with a frame is drawn inside that frame.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Keeps the current size; readjustSize() takes the new texture's.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();
    [[nodiscard]] TextureSmoothing smoothing() const { return smoothing_; }
    void setSmoothing(TextureSmoothing s) { smoothing_ = s; }

    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
};

} // namespace platform::gpu
