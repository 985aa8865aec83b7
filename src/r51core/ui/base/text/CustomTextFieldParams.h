#pragma once

#include <cstdint>
#include <string>

#include "platform/amf/Value.h"

namespace r51core::ui {

// The settings of a framework text field as one record. Styles are plain records with these
// field names as keys; the constructor takes such a record over the defaults.
class CustomTextFieldParams {
public:
    static constexpr const char* TEXT_WEIGHT_REGULAR = "regular";
    static constexpr const char* TEXT_WEIGHT_BOLD = "bold";

    // Keys the record has no field for are skipped with a debug line. A `scaleFactor` multiplies
    // the size, keeping the whole part.
    explicit CustomTextFieldParams(const platform::amf::Value& obj = platform::amf::Value(),
                                   const std::string& defaultFontName = "", double scaleFactor = 1);

    int textSize;
    std::uint32_t textColor = 0x000000;
    std::string textWeight = TEXT_WEIGHT_REGULAR;
    std::string textAlignment = "left";
    bool outLine = false;
    double lineSpacing;
    bool selectableText = false;
    bool multilineText = false;
    std::string fontName;
    bool wordWrapText = false;
    std::string autoSizeText = "left";
};

} // namespace r51core::ui
