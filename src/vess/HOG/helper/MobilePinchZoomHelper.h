#pragma once

#include <string>

#include "vess/HOG/helper/BasePinchZoomHelper.h"

namespace vess::HOG::helper {

// The scene camera of small screens: spreading two fingers zooms straight into the quadrant under
// them, a swipe past `DELTA_CONST` moves to a neighbouring quadrant, pinching returns to the whole
// scene. Each change of quadrant marks it on the mini map and has the object list refilled from it.
// `swiping` (a quadrant tween runs) is the one guard; only `toggleFullScene` cuts a tween short.
class MobilePinchZoomHelper : public BasePinchZoomHelper {
public:
    static constexpr double DELTA_CONST = 150;

    // Reads the GPU display's size and the stage's UI scale now.
    MobilePinchZoomHelper(std::shared_ptr<platform::gpu::Sprite> scene, double sceneWidth, double sceneHeight,
                          ICameraSurround* surround = nullptr);

    void tryZoom(const platform::TransformGestureEvent* gesture = nullptr) override;
    void onTouchPhaseMoved(const platform::gpu::Touch& touch) override;
    void switchRegionTo(int region) override;
    void toggleFullScene(std::function<void()> zoomOutCompleteCB = {}) override;
    void shiftQuad(double deltaX, double deltaY) override;
    void setDeltaX(double value) override { _deltaX = value; }
    void setDeltaY(double value) override { _deltaY = value; }

    // The quadrant positions for the zoom-in scale below the top HUD.
    void setSectionPoints();
    void zoomAtPoint(double scale, platform::Point point);
    // The direction of a gathered movement in quadrant `q`, or "" for none.
    [[nodiscard]] static std::string swipeDirection(double dx, double dy, int q);
    // The quadrant a direction leads to from `q`.
    [[nodiscard]] static int changeRegion(const std::string& direction, int q);

    [[nodiscard]] platform::Point quadrantPoint(int q) const;
    [[nodiscard]] double gatheredX() const { return _deltaX; }
    [[nodiscard]] double gatheredY() const { return _deltaY; }

    int region = FULL;

private:
    void cullObjectsInZoomedArea();
    void tweenToQuadrant();

    double gpuWidth_;
    double gpuHeight_;
    double _deltaX = 0;
    double _deltaY = 0;
};

} // namespace vess::HOG::helper
