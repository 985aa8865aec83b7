/*
 * Converts touch positions into an object's space and picks an event's touches by target, phase
 * and id. The event's queries rest on isTouching, which climbs from the touched object through its
 * parents, so asking about a container also finds touches on its descendants. The touches returned
 * are copies.
 */
#include "platform/gpu/TouchEvent.h"

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/DisplayObjectContainer.h"

namespace platform::gpu {

Point Touch::getLocation(const DisplayObject* space) const {
    if (space == nullptr) {
        return {globalX, globalY};
    }
    return space->globalToLocal({globalX, globalY});
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    if (space == nullptr) {
        return {previousGlobalX, previousGlobalY};
    }
    return space->globalToLocal({previousGlobalX, previousGlobalY});
}

// Converts both positions before subtracting, so that the space's own position cancels out.
Point Touch::getMovement(const DisplayObject* space) const {
    Point now = getLocation(space);
    Point before = getPreviousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject* object) const {
    // The lock keeps the target alive during the climb; an expired target makes the answer false.
    auto t = target.lock();
    for (const DisplayObject* o = t.get(); o != nullptr; o = o->parent()) {
        if (o == object) {
            return true;
        }
    }
    return false;
}

std::vector<Touch> TouchEvent::getTouches(const DisplayObject* target,
                                          std::optional<TouchPhase> phase) const {
    std::vector<Touch> out;
    for (const auto& t : touches_) {
        if ((target == nullptr || t.isTouching(target)) && (!phase || t.phase == *phase)) {
            out.push_back(t);
        }
    }
    return out;
}

std::optional<Touch> TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase,
                                          int id) const {
    // The first match in stored order wins; a negative id accepts any touch.
    for (const auto& t : touches_) {
        if ((target == nullptr || t.isTouching(target)) && (!phase || t.phase == *phase) &&
            (id < 0 || t.id == id)) {
            return t;
        }
    }
    return std::nullopt;
}

// Null does not mean any target here, as it does in getTouches: the result is then false.
bool TouchEvent::interactsWith(const DisplayObject* target) const {
    for (const auto& t : touches_) {
        if (t.isTouching(target)) {
            return true;
        }
    }
    return false;
}

} // namespace platform::gpu
