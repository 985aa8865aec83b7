#pragma once

#include <functional>
#include <memory>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {
class TransformGestureEvent;
}
namespace platform::gpu {
class DisplayObject;
class Juggler;
class Sprite;
struct Touch;
} // namespace platform::gpu
namespace vess::HOG::helper {

class ICameraSurround;

// The scene camera of large screens: fits the module's scene below the top HUD, zooms about the
// fingers between the fit scale and `ZOOM_LIMIT`, pans inside the scene's edges and animates back
// to the whole scene. One camera serves one module; its tweens run on the scene's stage juggler
// and `dispose` (or the destructor) stops them.
class BasePinchZoomHelper {
public:
    static constexpr int TOP_LEFT = 0;
    static constexpr int TOP_RIGHT = 1;
    static constexpr int BOTTOM_RIGHT = 2;
    static constexpr int BOTTOM_LEFT = 3;
    static constexpr int FULL = 4;
    static constexpr double ZOOM_LIMIT = 2;
    static constexpr double SMALL_VALUE = 0.001;
    static constexpr double TWEEN_SECONDS = 0.4;

    // `sceneWidth` and `sceneHeight` are the scene record's size, -1 when it gives none. `surround`
    // (may be null: the scene has the whole stage and nothing follows the camera) must outlive the
    // camera.
    BasePinchZoomHelper(std::shared_ptr<platform::gpu::Sprite> scene, double sceneWidth, double sceneHeight,
                        ICameraSurround* surround = nullptr);
    virtual ~BasePinchZoomHelper();
    BasePinchZoomHelper(const BasePinchZoomHelper&) = delete;
    BasePinchZoomHelper& operator=(const BasePinchZoomHelper&) = delete;

    void initScene();
    void resizeScene();
    void setBoundary();
    void moveScene(double deltaX = 1, double deltaY = 1, double tweenSeconds = 0);
    void moveSceneInternal(double deltaX = 1, double deltaY = 1, double tweenSeconds = 0);
    // One zoom-gesture event; null is the wheel's notch.
    virtual void tryZoom(const platform::TransformGestureEvent* gesture = nullptr);
    virtual void onZoomRelease() {}
    [[nodiscard]] double zoom() const;
    virtual void onTouchPhaseMoved(const platform::gpu::Touch& touch);
    virtual void switchRegionTo(int region) { static_cast<void>(region); }
    // Above the number 1, not above the fit scale.
    [[nodiscard]] bool isZoomed() const { return zoom() > 1; }
    virtual void toggleFullScene(std::function<void()> zoomOutCompleteCB = {});
    virtual void shiftQuad(double deltaX, double deltaY) {
        static_cast<void>(deltaX);
        static_cast<void>(deltaY);
    }
    virtual void setDeltaX(double value) { static_cast<void>(value); }
    virtual void setDeltaY(double value) { static_cast<void>(value); }
    void disableObjectCulling() { _disableObjectCulling = true; }
    [[nodiscard]] bool hintMode() const { return hintMode_; }
    void setHintMode(bool value) { hintMode_ = value; }
    // Stops the camera's tweens and forgets the pending callback.
    virtual void dispose();

    [[nodiscard]] double fitScale() const { return _origScale; }
    [[nodiscard]] const platform::Rectangle& origBounds() const { return _origBounds; }
    [[nodiscard]] bool moveXEnabled() const { return _moveXEnabled; }
    [[nodiscard]] bool moveYEnabled() const { return _moveYEnabled; }
    [[nodiscard]] const platform::Point& minXYbound() const { return _minXYbound; }
    [[nodiscard]] const platform::Point& maxXYbound() const { return _maxXYbound; }

    double zoomInScale = 1.3;
    bool swiping = false;
    bool zoomedIn = false;
    bool disableZoomOutMode = false;
    double sceneInitX = 0;
    double sceneInitY = 0;
    double origX = 0;
    double origY = 0;

protected:
    [[nodiscard]] double stageWidth() const;
    [[nodiscard]] double stageHeight() const;
    [[nodiscard]] double hudHeight() const;
    // The clock of the camera's tweens: the scene's stage juggler, or null off every stage (then
    // a tween's end values are applied at once).
    [[nodiscard]] platform::gpu::Juggler* juggler() const;
    // Tweens the scene to `scale` (both axes) and (x, y) over `TWEEN_SECONDS`, circular ease in and
    // out, replacing a running one; `onComplete` runs at its end.
    void tweenScene(double scale, double x, double y, std::function<void()> onComplete);
    void stopSceneTween();

    std::shared_ptr<platform::gpu::Sprite> _scene;
    ICameraSurround* surround_;
    double _origScale = 1;
    double _finalX = 0;
    double _finalY = 0;
    platform::Rectangle _origBounds;
    bool _moveXEnabled = true;
    bool _moveYEnabled = true;
    double _sceneWidth;
    double _sceneHeight;
    bool _disableObjectCulling = false;
    std::function<void()> zoomOutCompleteCB_;
    platform::Point tlPoint, trPoint, blPoint, brPoint;
    platform::Point _minXYbound, _maxXYbound;

private:
    void frameAndFit();
    bool hintMode_ = false;
    // The stage whose juggler runs the tweens, so that they stop there after the scene left it.
    std::weak_ptr<platform::gpu::DisplayObject> tweenStage_;
};

} // namespace vess::HOG::helper
