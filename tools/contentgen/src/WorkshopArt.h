#pragma once
// Art of the workshop's kingdom page: its layout ("CraftKingdomViewLayout" with the description
// line) and a kingdom's tile ("KingdomTile": background, picture holder, title and lock).

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> workshopArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addWorkshopArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
