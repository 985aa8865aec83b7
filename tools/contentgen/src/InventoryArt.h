#pragma once
// Art of the inventory: its item tile ("InventoryTile" in the tiles file: the title "title_tf" over
// the picture holder "imageHolder_mc", the count "count_tf" below, and the hidden "craftSquare_mc"),
// the workshop header's inventory button ("InventoryBtn" in the crafting file, with "label_tf" and
// the frames "_up", "_over", "_disabled") and the small green button of the popups' file
// ("GreenButtonSmall", the same parts), which the tile's Use button is.

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> inventoryArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addInventoryArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
