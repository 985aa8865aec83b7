#pragma once

#include <cstddef>

namespace platform {

// How many of the runtime's objects are alive now, so that a long run can show they come back to
// their baseline. Each is kept by its own class's source file.
struct LiveCounts {
    // Listener registrations held by every dispatcher (both display trees, managers, loaders).
    [[nodiscard]] static std::size_t eventListeners();
    // Objects of the display list.
    [[nodiscard]] static std::size_t displayObjects();
    // Objects of the GPU layer's display tree.
    [[nodiscard]] static std::size_t gpuDisplayObjects();
};

} // namespace platform
