#pragma once

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

// Shows a BitmapData at (0, 0) of its own coordinates. Not interactive: a hit targets the nearest
// interactive parent.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, const std::string& pixelSnapping = "auto",
                    bool smoothing = false);

    [[nodiscard]] const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    [[nodiscard]] bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);
    [[nodiscard]] const std::string& pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(const std::string& v) { pixelSnapping_ = v; }

    // Pointer input hits the whole rectangle, transparent pixels included, as in the runtime; a
    // shape hit test (hitTestPoint with shapeFlag) hits only pixels whose alpha is not zero.
    [[nodiscard]] bool hitsContent(const Point& local, bool forInput) const override;

protected:
    void accumulateOwnBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const override;
    [[nodiscard]] bool hitsOwnContent(const Point& local) const override;

private:
    std::shared_ptr<BitmapData> bitmapData_;
    std::string pixelSnapping_;
    bool smoothing_;
};

} // namespace platform
