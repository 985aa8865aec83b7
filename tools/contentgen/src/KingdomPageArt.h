#pragma once
// Art of the workshop's single-kingdom page: its layout "CraftKingdomViewMc" with the three row
// titles ("upgrades_tf", "location_tf", "characters_tf") and the three places the rows stand in
// ("upgradeHolder_mc", "locationHolder_mc", "characterHolder_mc").

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> kingdomPageArtSymbol(const std::string& name);
// Adds the symbols the designed one nests to a library that holds it.
void addKingdomPageArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
