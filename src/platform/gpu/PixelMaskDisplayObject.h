#pragma once

#include <memory>

#include "platform/gpu/Sprite.h"

namespace platform::render {
class RenderTarget;
}

namespace platform::gpu {

// A container whose children show through the alpha of a mask object: the children are drawn into
// an offscreen target at scale 1 (one texel per target pixel), multiplied by the mask's alpha, and
// the result is drawn back. The mask can be any display object, an animated one too; it is drawn
// in the container's space with its own transform and is not part of the tree. Hits land only
// where the mask has content.
class PixelMaskDisplayObject : public Sprite {
public:
    explicit PixelMaskDisplayObject(std::shared_ptr<DisplayObject> pixelMask = nullptr);
    ~PixelMaskDisplayObject() override;

    [[nodiscard]] const std::shared_ptr<DisplayObject>& pixelMask() const { return pixelMask_; }
    void setPixelMask(std::shared_ptr<DisplayObject> m) { pixelMask_ = std::move(m); }

    [[nodiscard]] std::shared_ptr<DisplayObject> hitTest(const Point& localPoint,
                                                         bool forTouch = false) override;
    void render(Painter& painter) override;

private:
    std::shared_ptr<DisplayObject> pixelMask_;
    std::unique_ptr<render::RenderTarget> target_;
    std::unique_ptr<render::RenderTarget> maskTarget_;
};

} // namespace platform::gpu
