#pragma once

#include <string>

#include "platform/amf/Value.h"

namespace vess::ui {

// The game's named text styles: plain records with the keys of the framework's text-field
// parameter record; a key a style leaves out takes that record's default.
class FontStyles {
public:
    static constexpr const char* WHITE_HEADER = "white_header";
    static constexpr const char* DIALOG_HEADER = "dialog_header";
    static constexpr const char* DIALOG_HEADER_RETINA = "dialog_header_retina";
    static constexpr const char* GENERIC_LABEL = "generic_label";
    static constexpr const char* GENERIC_LABEL_BOLD = "generic_label_bold";
    static constexpr const char* MEDIUM_BLACK_LABEL = "medium_black_label";
    static constexpr const char* MEDIUM_BLACK_BOLD_LABEL = "medium_black_label_bold";
    static constexpr const char* GENERIC_UNSPACED_LABEL = "generic_unspaced_label";
    static constexpr const char* TILE_LABEL = "tile_label";
    static constexpr const char* WHITE_LABEL = "white_label";
    static constexpr const char* GENERIC_SUB_LABEL = "generic_sub_label";
    static constexpr const char* WHITE_SUB_LABEL = "white_sub_label";
    static constexpr const char* GENERIC_SMALL_LABEL = "generic_small_label";
    static constexpr const char* WHITE_SMALL_LABEL = "white_small_label";
    static constexpr const char* WHITE_SMALL_UNSPACED_LABEL = "white_small_unspaced_label";
    static constexpr const char* GENERIC_SMALL_UNSPACED_LABEL = "generic_small_unspaced_label";
    static constexpr const char* GENERIC_SMALLEST_LABEL = "generic_smallest_label";
    static constexpr const char* WHITE_SMALLEST_LABEL = "white_smallest_label";
    static constexpr const char* GENERIC_MULTILINE_LABEL = "generic_multiline_label";
    static constexpr const char* GENERIC_BODY = "generic_body";
    static constexpr const char* TOOLTIP_LABEL = "tooltip_label";
    static constexpr const char* RESOURCE_TOOLTIP_LABEL = "resource_tooltip_label";
    static constexpr const char* TOOLTIP_MULTILINE_LABEL = "tooltip_multiline_label";
    static constexpr const char* INPUT = "input";

    // The stored record itself, shared by every caller (do not change it); null for an unknown key.
    [[nodiscard]] static platform::amf::Value getStyle(const std::string& key);
    // A shallow copy; an empty record for an unknown key.
    [[nodiscard]] static platform::amf::Value getStyleAsCopy(const std::string& key);
};

} // namespace vess::ui
