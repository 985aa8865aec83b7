#pragma once
// Art of the settings pages, with the named parts they look up.

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "LabelButton" (220 x 56, "label_tf", frames "_up", "_over", "_disabled"), "SettingsIconBtn"
// (120 x 150: "sliderOn_mc" and "sliderOff_mc" over each other at the bottom, "IconHolder_mc"
// above them), "LanguageButton" (260 x 70: "checkMark", the text field "language"), the icons,
// "OrvaneBtn", "PromoTile", "SettingsTitle" and "SettingsBG".
[[nodiscard]] std::optional<ClipSymbolSpec> settingsArtSymbol(const std::string& name);

} // namespace contentgen
