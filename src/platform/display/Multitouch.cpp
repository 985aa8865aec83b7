/*
 * Holds the process-wide touch settings in one lazily built State that every accessor goes
 * through. The input mode is checked when set, while the support values are stored as given and do
 * not limit which mode may be chosen.
 */
#include "platform/display/Multitouch.h"

#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"

namespace platform {

namespace {
struct State {
    std::string mode = Multitouch::GESTURE;
    bool touch = false;
    bool gesture = false;
    int maxPoints = 0;
};
State& state() {
    static State s;
    // A static initializer, so the reset is registered once, on first use.
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::Multitouch", [] { Multitouch::reset(); }, ProcessReset::Scope::Process);
    return s;
}
} // namespace

// The reference is to the live setting: a later setInputMode() or reset() changes what a holder
// reads.
const std::string& Multitouch::inputMode() {
    return state().mode;
}

void Multitouch::setInputMode(const std::string& mode) {
    if (mode != NONE && mode != TOUCH_POINT && mode != GESTURE) {
        throw ArgumentError("Error #2008: Parameter inputMode must be one of the accepted values.", 2008);
    }
    state().mode = mode;
}

bool Multitouch::supportsTouchEvents() {
    return state().touch;
}
bool Multitouch::supportsGestureEvents() {
    return state().gesture;
}
int Multitouch::maxTouchPoints() {
    return state().maxPoints;
}

void Multitouch::setSupport(bool touchEvents, bool gestureEvents, int maxTouchPoints) {
    state().touch = touchEvents;
    state().gesture = gestureEvents;
    state().maxPoints = maxTouchPoints;
}

void Multitouch::reset() {
    state() = State();
}

} // namespace platform
