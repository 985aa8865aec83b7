#pragma once

#include <string>

namespace r51core::device {

// Switches the display between normal, full screen and full screen with keyboard input. Each
// operation returns the display state in force when it ends.
class InteractiveFullScreenManager {
public:
    static std::string enterInteractiveFullScreen();
    static std::string enterFullScreen();
    static std::string exitFullScreen();
    static std::string toggleFullScreen(bool requestKeyboard = false);
};

} // namespace r51core::device
