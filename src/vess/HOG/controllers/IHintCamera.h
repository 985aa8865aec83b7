#pragma once

namespace vess::HOG::controllers {

// The scene camera as a hint uses it: a hint zooms the scene out before it points, and freezes the
// camera while it shows. The scene play answers for the running module's camera.
class IHintCamera {
public:
    virtual ~IHintCamera() = default;
    [[nodiscard]] virtual bool isZoomed() const = 0;
    virtual void toggleFullScene() = 0;
    // While on, the camera ignores pans, zooms, swipes and quadrant switches.
    virtual void setCameraHintMode(bool on) = 0;
};

} // namespace vess::HOG::controllers
