#pragma once

#include <string>
#include <utility>

namespace vess::ui {

// A screen's record in its view: its key, whether it is a display-list (native) screen, and
// whether it is disposed of once a view switch has taken it out.
struct ScreenData {
    std::string type;
    bool isScreenNative = false;
    bool disposeScreenOnTransition = false;

    ScreenData() = default;
    ScreenData(std::string type, bool isScreenNative, bool disposeScreenOnTransition)
        : type(std::move(type)), isScreenNative(isScreenNative),
          disposeScreenOnTransition(disposeScreenOnTransition) {}
};

} // namespace vess::ui
