#pragma once
// Art of the workshop's details pages: the ingredient tile ("CraftRecipeTile": picture holder,
// title, count, check mark, time bar and its buttons), the row's equals sign, the upgrade page's
// energy banner, the description line, the rewards label, the ripple over the output tile, the
// paper panel and the rewards strip, and the completion stamp.

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> craftDetailsPagesArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addCraftDetailsPagesArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
