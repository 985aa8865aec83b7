#pragma once
// Art of the HUD's top-bar counters, with the named parts the counters look up.

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "energyHUD" (200 x 48: "label_tf", "timer_tf", the bar "bar_mc", the buttons "add_btn" and
// "phoneHit_btn"), "goldHUD" (140 x 48: "label_tf", "add_btn", "phoneHit_btn") and "xpHUD"
// (200 x 48: "level" and the holder "xpholder" with "xp" and the bar "levelBar").
[[nodiscard]] std::optional<ClipSymbolSpec> hudArtSymbol(const std::string& name);
// Adds the symbols the designed ones above nest (the XP holder, the buttons) to a library that
// holds one of them.
void addHudArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
