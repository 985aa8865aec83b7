#pragma once

#include <memory>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TextureSmoothing.h"

namespace platform::gpu {

// A texture repeated over `width` x `height` from the top left, starting at a scrollable offset.
// A root texture repeats through the sampler's repeat addressing in one quad; a sub-texture (an
// atlas region cannot wrap) is drawn as a grid of quads, the last ones cut.
class TiledImage : public DisplayObject {
public:
    TiledImage(std::shared_ptr<Texture> texture, double width, double height);

    void setWidth(double w) override { w_ = w < 0 ? 0 : w; }
    void setHeight(double h) override { h_ = h < 0 ? 0 : h; }
    [[nodiscard]] double tileWidth() const { return texture_->width() * tileScale_; }
    [[nodiscard]] double tileHeight() const { return texture_->height() * tileScale_; }
    void setTileScale(double s) { tileScale_ = s > 0 ? s : 1; }
    // Moves the pattern inside the image (parallax backdrops).
    void setOffset(double x, double y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    void setSmoothing(TextureSmoothing s) { smoothing_ = s; }
    // How many quads the next draw takes (1 for a root texture).
    [[nodiscard]] int quadCount() const;

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    double w_;
    double h_;
    double tileScale_ = 1;
    double offsetX_ = 0;
    double offsetY_ = 0;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
};

} // namespace platform::gpu
