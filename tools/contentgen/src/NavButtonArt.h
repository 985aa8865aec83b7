#pragma once
// Art of the HUD's location buttons, options button and promotion icon, with the named parts the
// buttons look up.

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "zoomOutButton" and "DavaveButton" (120 x 56 with "label_txt"; the hub's with "notice_flag" and its
// "tf_num"), "backBtn" (96 x 56), "optionsBtn" (60 wide: "hit_mc", "zoomIn_btn", "zoomOut_btn" and the
// drop-down "drop_mc" with the two-frame toggles "music_btn", "sound_btn", "fullScreen_btn" and
// "quality_btn") and "T3icon" (96 x 96: the picture's "holder" and the badge "alert").
[[nodiscard]] std::optional<ClipSymbolSpec> navButtonArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addNavButtonArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
