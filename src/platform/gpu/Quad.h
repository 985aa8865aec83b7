#pragma once

#include <array>
#include <cstdint>

#include "platform/gpu/DisplayObject.h"

namespace platform::gpu {

// A solid rectangle from (0, 0) to (width, height) in its own space, one colour or one per corner
// (0 top left, 1 top right, 2 bottom left, 3 bottom right).
class Quad : public DisplayObject {
public:
    explicit Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    [[nodiscard]] std::uint32_t color() const { return colors_[0]; }
    void setColor(std::uint32_t rgb) { colors_.fill(rgb & 0xFFFFFF); }
    [[nodiscard]] std::uint32_t vertexColor(int corner) const { return colors_.at(std::size_t(corner)); }
    void setVertexColor(int corner, std::uint32_t rgb) { colors_.at(std::size_t(corner)) = rgb & 0xFFFFFF; }
    [[nodiscard]] double vertexAlpha(int corner) const { return alphas_.at(std::size_t(corner)); }
    void setVertexAlpha(int corner, double a) { alphas_.at(std::size_t(corner)) = a; }

    // The local rectangle (before scaling); setWidth/setHeight still scale, as for any object.
    [[nodiscard]] double quadWidth() const { return w_; }
    [[nodiscard]] double quadHeight() const { return h_; }
    void setSize(double w, double h) {
        w_ = w;
        h_ = h;
    }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

protected:
    std::array<std::uint32_t, 4> colors_;
    std::array<double, 4> alphas_{1, 1, 1, 1};
    double w_;
    double h_;
};

} // namespace platform::gpu
