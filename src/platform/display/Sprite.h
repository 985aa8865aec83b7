#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

// A container with its own vector drawing, below its children.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();

    [[nodiscard]] Graphics* graphics() override { return &graphics_; }
    [[nodiscard]] const Graphics* graphics() const override { return &graphics_; }

    [[nodiscard]] bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    [[nodiscard]] bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    // Another sprite whose drawn shape (in its own place in the tree, or where it would be if it
    // had no parent) is this sprite's pointer-hit area; the children then take no hits. Held weakly,
    // since it is often a child or a sibling.
    [[nodiscard]] std::shared_ptr<Sprite> hitArea() const { return hitArea_.lock(); }
    void setHitArea(const std::shared_ptr<Sprite>& s) { hitArea_ = s; }

protected:
    void accumulateOwnBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const override;
    [[nodiscard]] bool hitsOwnContent(const Point& local) const override;

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
    std::weak_ptr<Sprite> hitArea_;
};

} // namespace platform
