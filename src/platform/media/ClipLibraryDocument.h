#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/ClipTextFieldRecord.h"

namespace platform::media {

// A clip library file as read, checked but not yet turned into display objects
// (docs/clip-library.md gives the byte layout). Frame numbers count from 1.
struct ClipLibraryDocument {
    struct Picture {
        std::vector<std::uint8_t> png;
        int width = 0; // from the PNG header
        int height = 0;
        std::size_t offset = 0; // of the picture's bytes in the file
    };
    struct Label {
        std::string name;
        int frame = 1;
    };
    struct Placement {
        enum class Kind : std::uint8_t { Bitmap = 1, Shape = 2, TextField = 3, Clip = 4 };
        enum class Form : std::uint8_t { Rectangle = 0, Ellipse = 1 };

        Kind kind = Kind::Shape;
        int firstFrame = 1; // the span of frames the placement stands on
        int lastFrame = 1;
        std::string name; // instance name; empty when the file gives none
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
        bool visible = true;
        // Bitmap
        std::uint32_t picture = 0;
        bool smoothing = false;
        // Shape
        Form form = Form::Rectangle;
        std::uint32_t colour = 0; // 0xAARRGGBB
        double width = 0, height = 0;
        // TextField
        ClipTextFieldRecord text;
        // Clip
        std::uint32_t symbol = 0;
        std::size_t offset = 0; // of the placement record in the file
    };
    struct Symbol {
        bool plays = false; // a nested instance plays from its first frame, else it stops there
        int frameCount = 1;
        std::vector<Label> labels;
        std::vector<Placement> placements; // bottom to top
        std::size_t offset = 0;
    };
    struct Export {
        std::string name; // the class name the symbol is exported under
        std::uint32_t symbol = 0;
    };

    std::uint32_t rootSymbol = 0; // the library's main timeline
    std::vector<Picture> pictures;
    std::vector<Symbol> symbols;
    std::vector<Export> exports;
};

} // namespace platform::media
