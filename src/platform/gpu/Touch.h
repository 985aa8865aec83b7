#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/gpu/TouchPhase.h"

namespace platform::gpu {

class DisplayObject;

// One finger or the mouse: where it is and was in stage space, its phase and the object it
// touches. A touch keeps the target it began on until it ends.
struct Touch {
    int id = 0;
    double globalX = 0;
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    TouchPhase phase = TouchPhase::Hover;
    int tapCount = 0;
    double timestamp = 0; // seconds
    std::weak_ptr<DisplayObject> target;

    // The position in `space` (null: stage space).
    [[nodiscard]] Point getLocation(const DisplayObject* space) const;
    [[nodiscard]] Point getPreviousLocation(const DisplayObject* space) const;
    [[nodiscard]] Point getMovement(const DisplayObject* space) const;
    // True when the target is `object` or lies below it.
    [[nodiscard]] bool isTouching(const DisplayObject* object) const;
};

} // namespace platform::gpu
