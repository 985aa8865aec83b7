#pragma once

#include <memory>

#include "platform/display/Point.h"

namespace platform::gpu {

class DisplayObject;
class Juggler;
class Stage;

// Small helpers the game's screens use on GPU objects.
class GpuHelpers {
public:
    // Scales `object` by `factor` (multiplying its scale) so that `pivot`, a point of its parent's
    // space, stays where it is: zooming around a finger or the screen centre.
    static void scaleAroundGpuPt(DisplayObject& object, const Point& pivot, double factor);
    // Rounds the object's stage position to whole pixels by moving it within its parent (sharp
    // text and 1:1 art); `offset` is where the drawn image starts inside the object.
    static void applyPixelSnapping(DisplayObject& object, const Point& offset = {0, 0});
    // Turns the stage's touches off (true) or on again (false), dropping touches in progress.
    static void disableStage(Stage& stage, bool disabled);
    // A short bounce: the object's scale goes up by `amount` and settles back with a bounce over
    // `seconds`, on `juggler`.
    static void addBounceEffect(Juggler& juggler, const std::shared_ptr<DisplayObject>& object,
                                double amount = 0.2, double seconds = 0.5);
};

} // namespace platform::gpu
