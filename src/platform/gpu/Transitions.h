#pragma once

#include <functional>
#include <string>

namespace platform::gpu {

// Easing functions by name, each mapping progress 0..1 to a ratio (0 at 0, 1 at 1; back and
// elastic leave the range on the way). Quadratic curves for easeIn/easeOut/easeInOut.
class Transitions {
public:
    using Function = std::function<double(double)>;

    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_IN_CIRC = "easeInCirc";
    static constexpr const char* EASE_IN_OUT_CIRC = "easeInOutCirc";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";

    // Throws ArgumentError "Invalid transition: <name>" for an unknown name.
    [[nodiscard]] static Function get(const std::string& name);
    static void add(const std::string& name, Function fn);
    // Back curves with their own overshoot (1.70158 in the named ones).
    [[nodiscard]] static Function easeInBack(double overshoot);
    [[nodiscard]] static Function easeOutBack(double overshoot);
};

} // namespace platform::gpu
