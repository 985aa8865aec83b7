/*
 * Fills a new text format from the values given, with leading taken from `lineSpacing`.
 */
#include "r51core/ui/utils/FormatTextUtilities.h"

namespace r51core::ui {

platform::TextFormat FormatTextUtilities::copyFormat(std::uint32_t fColor, double fSize,
                                                     const std::optional<std::string>& fAlign,
                                                     double lineSpacing, const std::string& fontName) {
    platform::TextFormat f;
    // The comparison is exact, so "Center" with a capital also ends as "left", and the optional is
    // tested before it is read.
    f.align = fAlign && (*fAlign == "center" || *fAlign == "right") ? *fAlign : std::string("left");
    f.color = fColor;
    f.font = fontName;
    f.leading = lineSpacing;
    f.letterSpacing = -0.1;
    f.size = fSize;
    return f;
}

} // namespace r51core::ui
