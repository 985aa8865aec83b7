#pragma once

#include <memory>

namespace platform::gpu {
class Juggler;
class FrameDriver;
} // namespace platform::gpu

namespace vess::ui {

// The one juggler that runs the display-list widgets' tweens (the progress bars), advanced by its
// own frame driver in the animation phase. A soft restart purges it, as it does the GPU clock, so
// no tween of the last run moves anything of the next.
class ToolkitJuggler {
public:
    ToolkitJuggler() = delete;
    // Made with its driver on first use.
    // Not a singleton: static members only; the juggler's clock is on the reset list.
    static platform::gpu::Juggler& instance();
    // Removes every tween without completing it.
    static void reset();
};

} // namespace vess::ui
