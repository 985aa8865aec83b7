#pragma once
// Art of the crafting slots: the slots popup's overlay ("CraftSlotsOverlay": title, the tiles' area,
// the close button and the ask-friends button), the slot tile ("CraftSlotTile": the tile clip with a
// frame per state, title, the buy, finish-now and collect buttons and the time bar) and the
// workshop's crafting tile ("ActiveCraftTile").

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> craftSlotArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addCraftSlotArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
