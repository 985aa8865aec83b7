#pragma once
// Art of the popup chrome: the page shell's header bar with its clasps, its paper sheets, the
// full-screen and small backgrounds, and the back and close buttons.

#include <optional>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "PopupMetalHeader" (a 960 x 64 bar with "ClaspLeft_mc" and "ClaspRight_mc"), "PaperMc" (its
// sheet "clip_mc" 84 below the top), "PaperType2", "PopupBackground" (960 x 640 with a "title_tf"
// field near the top), "SmallPopupBG0" (480 x 320), "SmallPopupBG1" (480 x 340), "BackBtn", "CloseBtn",
// "closeBtnSmall".
[[nodiscard]] const std::vector<ClipSymbolSpec>& pageArtSymbols();
// The designed symbol of that export name, if it is one of the above.
[[nodiscard]] std::optional<ClipSymbolSpec> pageArtSymbol(const std::string& name);

} // namespace contentgen
