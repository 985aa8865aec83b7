#pragma once

#include <array>
#include <memory>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TextureSmoothing.h"

namespace platform::gpu {

// A texture cut by `scale9Grid` (in the texture's points) into nine slices: corners keep their
// size, edges stretch along one axis, the centre along both. Setting the width or height lays
// the slices out again instead of scaling; below the corners' total the corners shrink evenly.
class Scale9Image : public DisplayObject {
public:
    Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& scale9Grid);

    [[nodiscard]] const Rectangle& scale9Grid() const { return grid_; }
    void setScale9Grid(const Rectangle& grid);
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    void setWidth(double w) override;
    void setHeight(double h) override;
    void setSize(double w, double h);
    [[nodiscard]] double layoutWidth() const { return w_; }
    [[nodiscard]] double layoutHeight() const { return h_; }
    [[nodiscard]] TextureSmoothing smoothing() const { return smoothing_; }
    void setSmoothing(TextureSmoothing s) { smoothing_ = s; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    // The slices in the image's space, row by row from the top left; empty slices have 0 size.
    [[nodiscard]] std::array<Rectangle, 9> sliceRects() const;

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    Rectangle grid_;
    double w_;
    double h_;
    std::uint32_t color_ = 0xFFFFFF;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
};

} // namespace platform::gpu
