#pragma once
// Art of the kingdom unlock popup: its foreground ("KingdomUnlock": the title and information
// fields, the picture holder, the close button and the four buttons, each with its "btn_text" label,
// unlock-now and speed-craft with their cost field "value_tf"), the kingdom picture's holder
// ("KingdomPreviewHolder" with "holder") and the craft tile ("CraftTile": "iconHolder", "title_tf",
// "progressBar" with "progress" and "time_tf"); and the popup's texts.

#include <map>
#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> kingdomUnlockArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addKingdomUnlockArtHelpers(ClipLibrarySpec& spec);
void addKingdomUnlockTexts(std::map<std::string, std::map<std::string, std::string>>& texts);

} // namespace contentgen
