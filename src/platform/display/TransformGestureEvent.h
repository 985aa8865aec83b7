#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform {

// A gesture step, dispatched while Multitouch::inputMode() is "gesture". For "gestureZoom",
// scaleX/scaleY are the change of scale since the previous event of the gesture (1 = none).
class TransformGestureEvent : public EventBase<TransformGestureEvent> {
public:
    static constexpr const char* GESTURE_ZOOM = "gestureZoom";
    static constexpr const char* GESTURE_PAN = "gesturePan";
    static constexpr const char* GESTURE_ROTATE = "gestureRotate";
    static constexpr const char* GESTURE_SWIPE = "gestureSwipe";

    // Gesture phases, as the runtime spells them.
    static constexpr const char* PHASE_BEGIN = "begin";
    static constexpr const char* PHASE_UPDATE = "update";
    static constexpr const char* PHASE_END = "end";
    static constexpr const char* PHASE_ALL = "all";

    explicit TransformGestureEvent(std::string type, bool bubbles = true, bool cancelable = false,
                                   std::string phase = PHASE_UPDATE, double localX = 0, double localY = 0,
                                   double scaleX = 1, double scaleY = 1, double rotation = 0,
                                   double offsetX = 0, double offsetY = 0)
        : EventBase(std::move(type), bubbles, cancelable), phase(std::move(phase)), localX(localX),
          localY(localY), scaleX(scaleX), scaleY(scaleY), rotation(rotation), offsetX(offsetX),
          offsetY(offsetY) {}

    std::string phase;
    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double offsetX = 0;
    double offsetY = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
};

} // namespace platform
