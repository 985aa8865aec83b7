#pragma once

#include "platform/text/TextFormat.h"

namespace vess::viz {

// The overlay's text styles, sized by the UI scale taken as an integer.
struct VIZStyles {
    platform::TextFormat componentTitle_format;
    platform::TextFormat normal_text_format;
    platform::TextFormat warning_text_format;
    platform::TextFormat error_text_format;
    platform::TextFormat fatalError_text_format;
    platform::TextFormat highlight_text_format;
    platform::TextFormat input_field_text_format;
    platform::TextFormat normalPerformance_text_format;
    platform::TextFormat midPerformance_text_format;
    platform::TextFormat lowPerformance_text_format;
    platform::TextFormat switcherButton_text_format;
    platform::TextFormat switcherButtonClose_text_format;

    [[nodiscard]] static VIZStyles build(int scale);
};

} // namespace vess::viz
