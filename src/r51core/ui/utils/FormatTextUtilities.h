#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/TextFormat.h"

namespace r51core::ui {

class FormatTextUtilities {
public:
    // "center" and "right" are kept; any other alignment, none included, is "left". Letter spacing
    // is always -0.1: the framework's faces are drawn a little tighter than they come.
    [[nodiscard]] static platform::TextFormat
    copyFormat(std::uint32_t fColor, double fSize, const std::optional<std::string>& fAlign = std::nullopt,
               double lineSpacing = 0, const std::string& fontName = "fonttwo");
};

} // namespace r51core::ui
