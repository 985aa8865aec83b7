#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"

namespace platform {
class Event;
}
namespace platform::gpu {
class Sprite;
}

namespace vess::HOG::helper {
class BasePinchZoomHelper;
}

namespace vess::HOG::UIEventHandlers {

// What drives the scene camera until scene play's input handler does: it makes the camera of the
// module (the phone camera when the screen is under 5 inches high), fits the scene at once, and
// feeds the camera from the runtime stage. The plain wheel zooms by 1.2 a notch about the pointer
// (the runtime gives zoom gestures only for Ctrl+wheel and pinches, which arrive as gestures), a
// drag pans (or, on the phone camera, swipes) while the scene is zoomed, "switch_region" on the
// scene bus switches quadrants, and a stage resize fits again. Finds and hints are not its part.
class StandInSceneInputHandler {
public:
    static constexpr double PHONE_HEIGHT_INCHES = 5;
    static constexpr double WHEEL_STEP = 1.2;
    // Wheel units of one notch of a desktop wheel.
    static constexpr double WHEEL_NOTCH = 3;

    StandInSceneInputHandler(std::shared_ptr<platform::gpu::Sprite> scene, double sceneWidth,
                             double sceneHeight);
    ~StandInSceneInputHandler();
    StandInSceneInputHandler(const StandInSceneInputHandler&) = delete;
    StandInSceneInputHandler& operator=(const StandInSceneInputHandler&) = delete;

    [[nodiscard]] helper::BasePinchZoomHelper& pinchZoomHelper() const { return *_camera; }
    [[nodiscard]] bool isPhoneCamera() const { return _phone; }
    void dispose();

private:
    void onWheel(platform::Event& e);
    void onGesture(platform::Event& e);
    void onDown(platform::Event& e);
    void onMove(platform::Event& e);
    void onUp(platform::Event& e);
    void onResize(platform::Event& e);
    void recordSceneZoom();

    std::unique_ptr<helper::BasePinchZoomHelper> _camera;
    bool _phone = false;
    bool _down = false;
    platform::Point _last;
    std::vector<platform::ScopedListener> _listeners;
};

} // namespace vess::HOG::UIEventHandlers
