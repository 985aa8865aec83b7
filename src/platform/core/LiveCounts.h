#pragma once

#include <cstddef>
#include <map>
#include <string>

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

    // The same counts broken down, for finding what a run failed to release: display objects by
    // class, listener registrations by the class of the dispatcher holding them and event type
    // ("HudView click"). A table whose dispatcher is gone (kept by a dispatch under way) is "(gone)".
    [[nodiscard]] static std::map<std::string, std::size_t> displayObjectsByClass();
    [[nodiscard]] static std::map<std::string, std::size_t> eventListenersByHolder();
};

} // namespace platform
