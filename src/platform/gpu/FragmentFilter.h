#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Rectangle.h"
#include "platform/render/Affine.h"

namespace platform::render {
class RenderTarget;
class ShaderProgram;
} // namespace platform::render

namespace platform::gpu {

class DisplayObject;
class Painter;

// A filter run on the GPU: the object is drawn into an offscreen target at `resolution` (0.5 draws
// at half the pixels), blurred by a separable shader in two passes, then composited back either as
// it is (blur), or as a tinted silhouette (glow, shadow) below the unblurred object. In cached
// mode the result is kept and reused until clearCache().
class FragmentFilter {
public:
    virtual ~FragmentFilter();

    [[nodiscard]] double resolution() const { return resolution_; }
    void setResolution(double r) { resolution_ = r > 0 ? r : 1; }
    [[nodiscard]] double blurX() const { return blurX_; }
    [[nodiscard]] double blurY() const { return blurY_; }
    void setBlur(double x, double y) {
        blurX_ = x < 0 ? 0 : x;
        blurY_ = y < 0 ? 0 : y;
    }
    // Keeps the filtered picture until clearCache(); the object's changes are not seen meanwhile,
    // but for its moves and scalings, which the picture follows.
    void cache() { cacheMode_ = true; }
    void clearCache();
    [[nodiscard]] bool cached() const { return cacheMode_; }
    // How many times the object has been drawn into the filter's target (cached mode draws once).
    [[nodiscard]] int passes() const { return passes_; }

    // Draws `object` (its transform already in the painter) through the filter.
    void render(DisplayObject& object, Painter& painter);

protected:
    FragmentFilter(double blurX, double blurY, double resolution);
    struct Tint {
        std::uint32_t color = 0;
        double alpha = 1;
        double strength = 1;
    };
    // Glow and shadow tint the blurred silhouette and draw the object over it.
    void setTint(std::optional<Tint> tint) { tint_ = tint; }
    void setOffset(double dx, double dy) {
        dx_ = dx;
        dy_ = dy;
    }

private:
    double resolution_;
    double blurX_;
    double blurY_;
    std::optional<Tint> tint_;
    double dx_ = 0;
    double dy_ = 0;
    bool cacheMode_ = false;
    bool cacheValid_ = false;
    int passes_ = 0;
    Rectangle area_;              // target pixels the result covers
    render::Affine cachedMatrix_; // the object's matrix when the result was drawn
    std::unique_ptr<render::RenderTarget> content_;
    std::unique_ptr<render::RenderTarget> pingPong_[2];
    render::RenderTarget* blurred_ = nullptr;
    std::unique_ptr<render::ShaderProgram> blurProgram_;
    std::unique_ptr<render::ShaderProgram> tintProgram_;
};

} // namespace platform::gpu
