/*
 * Describes one pointer event: its type name, position, related object, modifier keys, button
 * state and wheel movement. The constructor fills most fields, and the sender sets the rest before
 * dispatching. Fields are public and can be changed afterwards.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace platform {

// A forward declaration is enough, because a shared_ptr member can be declared with an incomplete
// type; this spares including the full header.
class InteractiveObject;

// Pointer events. All bubble except "rollOver" and "rollOut". localX/localY are in the target's
// coordinates, stageX/stageY in the stage's.
class MouseEvent : public EventBase<MouseEvent> {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
    static constexpr const char* MIDDLE_MOUSE_DOWN = "middleMouseDown";
    static constexpr const char* MIDDLE_MOUSE_UP = "middleMouseUp";
    static constexpr const char* MIDDLE_CLICK = "middleClick";
    static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
    static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";
    static constexpr const char* RIGHT_CLICK = "rightClick";

    // bubbles defaults to true whatever the type, so the sender of "rollOver" or "rollOut" must
    // pass false itself.
    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0,
                        double localY = 0, std::shared_ptr<InteractiveObject> relatedObject = nullptr,
                        bool ctrlKey = false, bool altKey = false, bool shiftKey = false,
                        bool buttonDown = false, int delta = 0)
        : EventBase(std::move(type), bubbles, cancelable), localX(localX), localY(localY),
          relatedObject(std::move(relatedObject)), ctrlKey(ctrlKey), altKey(altKey), shiftKey(shiftKey),
          buttonDown(buttonDown), delta(delta) {}

    double localX = 0;
    double localY = 0;
    // The stage position is not a constructor argument and stays 0 until the sender assigns it.
    double stageX = 0;
    double stageY = 0;
    // The object the pointer came from (over events) or went to (out events), or null.
    std::shared_ptr<InteractiveObject> relatedObject;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    // Unlike the other modifiers, this one has no constructor argument and must be set after
    // construction.
    bool commandKey = false;
    bool buttonDown = false;
    // Stays 0 unless passed in.
    int delta = 0; // wheel: lines per notch, positive away from the user

    [[nodiscard]] std::string toString() const override;
};

} // namespace platform
