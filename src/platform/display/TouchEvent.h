/*
 * Defines the event that carries one touch point's id, position and pressure to listeners. The
 * dispatcher builds it with type and id, then fills the public fields before dispatching. Several
 * points can be live at once, so listeners tell them apart by touchPointID.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace platform {

class InteractiveObject;

// Touch-point events, dispatched while Multitouch::inputMode() is "touchPoint". All bubble except
// "touchRollOver" and "touchRollOut".
class TouchEvent : public EventBase<TouchEvent> {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_OUT = "touchOut";
    static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";

    // Takes the local position but not the stage position, pressure or related object; those keep
    // their defaults until set on the event.
    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false, int touchPointID = 0,
                        bool isPrimaryTouchPoint = false, double localX = 0, double localY = 0)
        : EventBase(std::move(type), bubbles, cancelable), touchPointID(touchPointID),
          isPrimaryTouchPoint(isPrimaryTouchPoint), localX(localX), localY(localY) {}

    int touchPointID = 0;
    bool isPrimaryTouchPoint = false;
    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    double sizeX = 0;
    double sizeY = 0;
    double pressure = 0;
    // The other object of an over or out crossing; null when there is none.
    std::shared_ptr<InteractiveObject> relatedObject;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
};

} // namespace platform
