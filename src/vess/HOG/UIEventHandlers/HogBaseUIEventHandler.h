#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Point.h"
#include "vess/HOG/managers/HogModuleParts.h"

namespace platform {
class Event;
class Sprite;
class Timer;
class TransformGestureEvent;
} // namespace platform
namespace platform::gpu {
class DisplayObject;
class TouchEvent;
struct Touch;
} // namespace platform::gpu

namespace vess::HOG::helper {
class BasePinchZoomHelper;
}

namespace vess::HOG::UIEventHandlers {

// The input handler of one playing scene module. It turns the GPU stage's touches on the scene into
// finds (a hit test over the objects findable now), camera moves (one-finger pans once zoomed, the
// runtime's pinch and Ctrl+wheel zoom gestures, and the desktop's plain wheel), a count of wrong taps
// that blocks the scene for a while, and a restart of the idle hint on every touch.
//
// Made through `make<T>`, which runs the construction steps once the object is whole, so that a
// subclass's overrides are reached from them. The operations a subclass may replace are virtual, in
// the order the base reaches them.
class HogBaseUIEventHandler {
public:
    // Squared travel, in scene-root units, above which a touch counts as a drag.
    static constexpr double THRESHOLD_VALUE = 1000;
    static constexpr double PHONE_HEIGHT_INCHES = 5;
    // The plain wheel's zoom step (its inverse toward the user).
    static constexpr double WHEEL_ZOOM = 1.2;
    static constexpr double SIZE_LIMIT = 35;
    static constexpr double SIZE_LIMIT_RETINA = 70;
    static constexpr const char* CONVERSATION_POPUP_VIEW = "conversation_popup_view";
    static constexpr std::int32_t BLOCK_COUNTDOWN_START = 5;
    static constexpr double BLOCK_COUNTDOWN_STEP_MS = 1000;
    static constexpr double OVERLAY_ALPHA = 0.6;

    // The handler on the running module's parts (the scene play's), or on the given ones.
    template <class T = HogBaseUIEventHandler, class... Args>
    [[nodiscard]] static std::unique_ptr<T> make(Args&&... args) {
        std::unique_ptr<T> handler(new T(std::forward<Args>(args)...));
        handler->initialize();
        return handler;
    }

    virtual ~HogBaseUIEventHandler();
    HogBaseUIEventHandler(const HogBaseUIEventHandler&) = delete;
    HogBaseUIEventHandler& operator=(const HogBaseUIEventHandler&) = delete;

    // Also the tutorial's highlight steps and the finish-scene cheat.
    virtual void selectHiddenObject(const std::shared_ptr<platform::gpu::DisplayObject>& object);
    // Stops listening to the stage's touches and to the gestures (the soft restart).
    virtual void reset();

    [[nodiscard]] bool tutorialMode() const { return _tutorialMode; }
    void tutorialMode(bool value) { _tutorialMode = value; }
    [[nodiscard]] helper::BasePinchZoomHelper& pinchZoomHelper() const { return *_pinchZoomHelper; }
    [[nodiscard]] bool isPhoneCamera() const { return phone_; }
    [[nodiscard]] bool canPan() const { return _canPan; }
    [[nodiscard]] std::int32_t wrongClicks() const { return wrongClicksCount; }
    [[nodiscard]] double sizeLimitForBoundHit() const { return _sizeLimitForBoundHit; }
    // The tap block's overlay while it stands on the display-list stage; null otherwise.
    [[nodiscard]] std::shared_ptr<platform::Sprite> blockOverlay() const;

    // Construct through `make`: the construction steps run from there.
    HogBaseUIEventHandler(double width, double height);
    HogBaseUIEventHandler(double width, double height, managers::HogModuleParts parts);

protected:
    // The construction steps that need the whole object: the camera, the scene's place, listeners.
    virtual void initialize();
    virtual void setUpIntialScenePositionOnScreen();
    virtual void onTouch(platform::gpu::TouchEvent& event);
    virtual void onTouchPhaseBegan(const platform::gpu::Touch& touch);
    [[nodiscard]] virtual std::shared_ptr<platform::gpu::DisplayObject>
    hogHitTest(const platform::Point& point);
    [[nodiscard]] virtual bool canSelectObject(const std::shared_ptr<platform::gpu::DisplayObject>& object);
    virtual void onTouchPhaseMoved(const platform::gpu::Touch& touch);
    virtual void onTouchPhaseEnd(const platform::gpu::Touch& touch);
    virtual void blockHOGGame();
    virtual void unBlockHOGGame();

    void tryEnablePanning();
    [[nodiscard]] platform::Point toSceneRoot(const platform::gpu::Touch& touch) const;

    managers::HogModuleParts parts_;
    double _sceneWidth;
    double _sceneHeight;
    std::unique_ptr<helper::BasePinchZoomHelper> _pinchZoomHelper;
    double _sizeLimitForBoundHit = SIZE_LIMIT;
    bool phone_ = false;
    bool _canPan = false;
    bool _tutorialMode = false;
    std::int32_t wrongClicksCount = 0;
    double _wrongClicksTime = 0;
    bool _wrongClicksFlag = false;
    std::optional<platform::Point> startTouchPoint;
    platform::Point endTouchPoint;
    std::shared_ptr<platform::Sprite> _overlayClickBlocker;
    std::unique_ptr<platform::Timer> _timer;

private:
    void onZoomGesture(platform::TransformGestureEvent& gesture);
    void onWheel(platform::Event& e);
    void onResize(platform::Event& e);
    void onCountdownTick();
    void restartIdleHint();
    void stopInput();

    std::vector<platform::ScopedListener> input_;
    std::vector<platform::ScopedListener> bus_;
    platform::ScopedListener timerTick_;
    platform::MainLoop::TaskId unblockTask_ = 0;
    platform::MainLoop::TaskId dropTimerTask_ = 0;
};

} // namespace vess::HOG::UIEventHandlers
