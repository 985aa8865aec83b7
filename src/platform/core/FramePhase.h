#pragma once

#include <array>
#include <cstddef>

namespace platform {

// The parts of one main-loop frame, in the order they run. A frame handler names its phase, so
// the order of a frame never depends on who registered first: what the input of a frame changes is
// seen by that frame's scripts, what they change is animated, and the picture drawn and shown is
// the one they built.
enum class FramePhase {
    Input,     // window and device events reach the stage
    Events,    // the stage's frame events and frame scripts, and the game's per-frame services
    Animation, // animation clocks step by the time since the previous frame
    Render,    // the frame's picture is drawn
    Present,   // the picture is shown (and captured when asked)
};

inline constexpr std::size_t FRAME_PHASE_COUNT = 5;

// What an uncaught error in a phase's handler names as running: "frame:input", "frame:events", ...
[[nodiscard]] constexpr const char* framePhaseName(FramePhase phase) {
    constexpr std::array<const char*, FRAME_PHASE_COUNT> names{
        "frame:input", "frame:events", "frame:animation", "frame:render", "frame:present"};
    return names[static_cast<std::size_t>(phase)];
}

} // namespace platform
