#pragma once

#include <string>

namespace platform {

// The runtime's multi-touch switch: "none" (touches arrive as mouse events only), "touchPoint"
// (touch events), "gesture" (gesture events; the default). Process-wide.
class Multitouch {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* TOUCH_POINT = "touchPoint";
    static constexpr const char* GESTURE = "gesture";

    [[nodiscard]] static const std::string& inputMode();
    // Any other value is an ArgumentError (#2008).
    static void setInputMode(const std::string& mode);
    [[nodiscard]] static bool supportsTouchEvents();
    [[nodiscard]] static bool supportsGestureEvents();
    [[nodiscard]] static int maxTouchPoints();
    // Set by the desktop runtime from the devices it finds.
    static void setSupport(bool touchEvents, bool gestureEvents, int maxTouchPoints);
    // Back to the defaults (tests).
    static void reset();
};

} // namespace platform
