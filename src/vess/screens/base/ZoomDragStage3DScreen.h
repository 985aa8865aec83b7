#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/gpu/Touch.h"
#include "vess/screens/base/Stage3DScreen.h"

namespace platform {
class Event;
class MouseEvent;
class TransformGestureEvent;
} // namespace platform
namespace platform::gpu {
class Juggler;
class TouchEvent;
} // namespace platform::gpu

namespace vess::screens {

// A GPU screen with one zoomable, draggable content container: a drag pans it, a pinch or the
// wheel zooms it, a release that did not move it is a tap, a hovering pointer is reported, and an
// animated zoom brings a container point to the centre of the GPU area and announces its end.
// Subclasses decide what a tap hits (`touched`) and where the container may go
// (`getCorrectedPosition`).
//
// On the desktop the stage's wheel is heard in every display state, at `fsScaleFactor` / 10000 a
// wheel unit: the host page's step of `htmlScaleFactor` / 10000 (0.001) cannot be seen at the
// three units a notch that a desktop wheel gives. `handleMouseWheel`, the view manager's wheel,
// keeps the host page's step.
class ZoomDragStage3DScreen : public Stage3DScreen {
public:
    static constexpr const char* EVENT_PAN_START = "pan_started";
    static constexpr const char* EVENT_PAN_ENDED = "pan_ended";
    static constexpr const char* STRUCTURE_TRANSITION_COMPLETED = "STRUCTURE_TRANSITION_COMPLETED";
    static constexpr const char* STRUCTURE_TRANSITION_COMPLETE_TUTORIAL = "strucuture_transition_complete";
    // A touch step this long or longer along either axis (stage pixels) does not pan.
    static constexpr int THRESHOLD = 200;
    // A release after the container moved less than this (map units) is a tap.
    static constexpr int PREVENT_PANNING_THRESHOLD = 10;
    static constexpr double DEFAULT_ANIMATE_TIME = 1.8;

    ZoomDragStage3DScreen(ui::ScreenData type, double minScale, double maxScale, double htmlScaleFactor,
                          double fsScaleFactor);
    ~ZoomDragStage3DScreen() override;

    // On top when `index` is below 0.
    void addComponent(const std::shared_ptr<platform::gpu::DisplayObject>& obj, int index = -1);
    void removeComponent(const std::shared_ptr<platform::gpu::DisplayObject>& obj);
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& getContainer() const { return myContainer_; }

    // The zoom (not the screen's own scale, which stays 1).
    [[nodiscard]] double scale() const { return currentScale_; }
    // Clamps to the limits, then scales the container to the zoom times `currentMultiplier`.
    virtual void setScale(double value);
    // Multiplies the zoom by `factor` about a stage point (NaN: the centre of the GPU area).
    void setZoomScale(double factor, double pX = NAN_POINT, double pY = NAN_POINT, bool isAnimated = false);
    void setZoomTo(double target, double pX = NAN_POINT, double pY = NAN_POINT, bool isAnimated = false);
    void zoomOutToMinScale();
    // Brings the container point (x, y) to the centre of the GPU area over `animateTime` seconds;
    // `animateTime` × 1000 + 200 ms after its start, whatever cut it short, its end is announced.
    void animateZoomAndPosition(double zoomScale, double x, double y,
                                double animateTime = DEFAULT_ANIMATE_TIME);

    void handleMouseWheel(double delta) override;
    // Reacts to the runtime stage's resize and full-screen events (another target is ignored).
    virtual void handleScreenResize(platform::Event* event = nullptr);
    virtual void onFullScreenToggle(platform::Event*) {}
    // Also called by the transition manager while a transition runs.
    void deactivateDragging();
    void dispose() override;

    [[nodiscard]] double minScale() const { return minScale_; }
    void setMinScale(double v) { minScale_ = v; }
    [[nodiscard]] double maxScale() const { return maxScale_; }
    void setMaxScale(double v) { maxScale_ = v; }
    [[nodiscard]] double htmlScaleFactor() const { return htmlScaleFactor_; }
    [[nodiscard]] double fsScaleFactor() const { return fsScaleFactor_; }
    [[nodiscard]] double currentMultiplier() const { return currentMultiplier_; }
    void setCurrentMultiplier(double v) { currentMultiplier_ = v; }
    [[nodiscard]] bool isPanning() const { return panning_; }
    [[nodiscard]] bool isDraggingActive() const { return touchListener_.active(); }

protected:
    static constexpr double NAN_POINT = __builtin_nan("");

    void activateDragging();
    virtual void onTouch(platform::gpu::TouchEvent& e);
    virtual void onZoomGesture(platform::TransformGestureEvent& e);
    virtual void panStarted();
    virtual void panEnded();
    virtual void onPan() {}
    virtual void touched(const platform::gpu::Touch&) {}
    virtual void rollOver(const platform::gpu::Touch&) {}
    [[nodiscard]] virtual platform::Point getCorrectedPosition(double x, double y) { return {x, y}; }
    void setContainerAt(double x, double y, double animateTime);
    void panTo(double x, double y, double animateTime = 0);
    void panBy(double x, double y, double animateTime = 0);
    // The clock of the container's tweens: the GPU stage's juggler, or null off every stage.
    [[nodiscard]] platform::gpu::Juggler* juggler() const;
    void stopContainerTweens();

    // The zoom itself, for subclasses that clamp differently; no callbacks run.
    double currentScale_ = 1;

private:
    void onStageWheel(platform::MouseEvent& e);
    void startPointerWatch();
    void endPointerWatch();

    std::shared_ptr<platform::gpu::Sprite> myContainer_;
    double minScale_;
    double maxScale_;
    double htmlScaleFactor_;
    double fsScaleFactor_;
    double currentMultiplier_;
    bool panning_ = false;
    int startX_ = 0;
    int startY_ = 0;
    platform::Point scratchFocus_, scratchLocal_, scratchBack_;
    platform::ScopedListener touchListener_;
    platform::ScopedListener gestureListener_;
    platform::ScopedListener wheelListener_;
    platform::ScopedListener resizeListener_;
    platform::ScopedListener fullScreenListener_;
    platform::ScopedListener pointerWatch_;
    // The stage whose juggler runs the container's tweens, so that dispose stops them there.
    mutable std::weak_ptr<platform::gpu::DisplayObject> tweenStage_;
};

} // namespace vess::screens
