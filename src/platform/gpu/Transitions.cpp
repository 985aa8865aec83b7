/*
 * Keeps a table of easing curves by name, built on first use and shared by get and add. get hands
 * out a copy, so a later add under the same name replaces the entry but not the curves already
 * fetched. The curves do not clamp their input; Tween keeps its progress within 0..1.
 */
#include "platform/gpu/Transitions.h"

#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/Error.h"

namespace platform::gpu {

namespace {

// Four parabolas joined end to end, the later three shifted so that their low points fall inside
// their own spans. At 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.0455, which gives
// 0.0156 + 0.75 = 0.7656.
double bounceOut(double t) {
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    if (t < 1 / p) {
        return s * t * t;
    }
    if (t < 2 / p) {
        t -= 1.5 / p;
        return s * t * t + 0.75;
    }
    if (t < 2.5 / p) {
        t -= 2.25 / p;
        return s * t * t + 0.9375;
    }
    t -= 2.625 / p;
    return s * t * t + 0.984375;
}

std::map<std::string, Transitions::Function>& table() {
    static std::map<std::string, Transitions::Function> t = {
        {Transitions::LINEAR, [](double r) { return r; }},
        {Transitions::EASE_IN, [](double r) { return r * r; }},
        {Transitions::EASE_OUT, [](double r) { return 1 - (1 - r) * (1 - r); }},
        {Transitions::EASE_IN_OUT, [](double r) { return r < 0.5 ? 2 * r * r : 1 - 2 * (1 - r) * (1 - r); }},
        {Transitions::EASE_IN_CIRC, [](double r) { return 1 - std::sqrt(1 - r * r); }},
        {Transitions::EASE_IN_OUT_CIRC,
         [](double r) {
             return r < 0.5 ? (1 - std::sqrt(1 - 4 * r * r)) / 2
                            : (std::sqrt(1 - std::pow(-2 * r + 2, 2)) + 1) / 2;
         }},
        {Transitions::EASE_OUT_ELASTIC,
         [](double r) {
             // The formula gives about 1.0005 at 1, so the ends are returned as they are to land
             // exactly.
             if (r == 0 || r == 1) {
                 return r;
             }
             constexpr double p = 0.3;
             constexpr double s = p / 4;
             return std::pow(2.0, -10 * r) * std::sin((r - s) * (2 * std::numbers::pi) / p) + 1;
         }},
        {Transitions::EASE_IN_BACK, Transitions::easeInBack(1.70158)},
        {Transitions::EASE_OUT_BACK, Transitions::easeOutBack(1.70158)},
        {Transitions::EASE_OUT_BOUNCE, bounceOut},
    };
    return t;
}

} // namespace

Transitions::Function Transitions::get(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) {
        throw ArgumentError("Invalid transition: " + name);
    }
    return it->second;
}

void Transitions::add(const std::string& name, Function fn) {
    table()[name] = std::move(fn);
}

// A larger s dips further below 0: 1.70158 gives about -0.088 at 0.5.
Transitions::Function Transitions::easeInBack(double s) {
    return [s](double r) { return r * r * ((s + 1) * r - s); };
}

// Equals 1 - easeInBack(1 - r), so it overshoots at the end instead: about 1.088 at 0.5.
Transitions::Function Transitions::easeOutBack(double s) {
    return [s](double r) {
        double q = r - 1;
        return q * q * ((s + 1) * q + s) + 1;
    };
}

} // namespace platform::gpu
