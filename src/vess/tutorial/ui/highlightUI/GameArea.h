#pragma once

#include "platform/display/Rectangle.h"

namespace vess::tutorial::ui::highlightUI {

// The game root's visible area in design units: origin (0, 0), the stage's size divided by the UI
// scale, each side cut to a whole number (the application's size when there is no stage yet).
class GameArea {
public:
    [[nodiscard]] static platform::Rectangle rect();
};

} // namespace vess::tutorial::ui::highlightUI
