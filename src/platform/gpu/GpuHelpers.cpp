/*
 * Changes position and scale directly on the display object passed in, and keeps no state between
 * calls. The bounce sets the enlarged scale at once and leaves the way back to a tween, so it
 * settles only while its juggler is advanced.
 */
#include "platform/gpu/GpuHelpers.h"

#include <cmath>

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Tween.h"

namespace platform::gpu {

// Distance from the pivot and scale grow by the same factor. With the pivot at x 100, an object at
// x 140 and factor 2, x becomes 180 and the scale doubles.
void GpuHelpers::scaleAroundGpuPt(DisplayObject& object, const Point& pivot, double factor) {
    object.setX(pivot.x + (object.x() - pivot.x) * factor);
    object.setY(pivot.y + (object.y() - pivot.y) * factor);
    object.setScaleX(object.scaleX() * factor);
    object.setScaleY(object.scaleY() * factor);
}

void GpuHelpers::applyPixelSnapping(DisplayObject& object, const Point& offset) {
    Point g = object.localToGlobal(offset);
    double dx = std::round(g.x) - g.x;
    double dy = std::round(g.y) - g.y;
    if (dx == 0 && dy == 0) {
        return;
    }
    // The correction is in stage pixels; the parent's scale turns it into the parent's units.
    Point target{g.x + dx, g.y + dy};
    // Both points go through the same conversion, so their difference is the correction in the
    // parent's units; without a parent, stage units serve.
    Point inParent = object.parent() != nullptr ? object.parent()->globalToLocal(target) : target;
    Point nowInParent = object.parent() != nullptr ? object.parent()->globalToLocal(g) : g;
    object.setX(object.x() + inParent.x - nowInParent.x);
    object.setY(object.y() + inParent.y - nowInParent.y);
}

void GpuHelpers::disableStage(Stage& stage, bool disabled) {
    stage.setTouchEnabled(!disabled);
}

void GpuHelpers::addBounceEffect(Juggler& juggler, const std::shared_ptr<DisplayObject>& object,
                                 double amount, double seconds) {
    double sx = object->scaleX();
    double sy = object->scaleY();
    object->setScaleX(sx * (1 + amount));
    object->setScaleY(sy * (1 + amount));
    // The scale read before the jump is the tween's end value.
    auto t = std::make_shared<Tween>(object, seconds, Transitions::EASE_OUT_BOUNCE);
    t->animate("scaleX", sx).animate("scaleY", sy);
    juggler.add(t);
}

} // namespace platform::gpu
