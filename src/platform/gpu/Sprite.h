#pragma once

#include <optional>
#include <vector>

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Painter.h"

namespace platform::gpu {

// A container that can clip its children to a rectangle of its own space and be flattened: its
// subtree is baked once into static quads (in its own space, so zooming the sprite stays sharp)
// and drawn from those until flatten() is called again or unflatten(). The children stay in the
// tree, so hit tests, bounds and child look-ups still answer from them.
class Sprite : public DisplayObjectContainer {
public:
    [[nodiscard]] const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> r) { clipRect_ = r; }

    void flatten();
    void unflatten();
    [[nodiscard]] bool isFlattened() const { return flattened_; }
    [[nodiscard]] std::size_t bakedQuadCount() const { return baked_.size(); }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] std::shared_ptr<DisplayObject> hitTest(const Point& localPoint,
                                                         bool forTouch = false) override;
    void render(Painter& painter) override;
    void dispose() override;

private:
    std::optional<Rectangle> clipRect_;
    bool flattened_ = false;
    std::vector<BakedQuad> baked_;
};

} // namespace platform::gpu
