#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// Vector drawing with no children and no pointer input of its own: a hit on it targets the
// nearest interactive parent.
class Shape : public DisplayObject {
public:
    Shape();

    [[nodiscard]] Graphics* graphics() override { return &graphics_; }
    [[nodiscard]] const Graphics* graphics() const override { return &graphics_; }

protected:
    void accumulateOwnBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const override;
    [[nodiscard]] bool hitsOwnContent(const Point& local) const override;

private:
    Graphics graphics_;
};

} // namespace platform
