#pragma once

#include <cstdint>
#include <string>

namespace platform::media {

// A text field placed on a clip library's timeline, as the file states it. The box is in the
// placement's own coordinates.
struct ClipTextFieldRecord {
    enum class Align : std::uint8_t { Left = 0, Center = 1, Right = 2, Justify = 3 };

    std::string name; // the placement's instance name
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string text;
    std::string fontFamily;
    double size = 12;
    std::uint32_t colour = 0; // 0xRRGGBB
    Align align = Align::Left;
};

} // namespace platform::media
