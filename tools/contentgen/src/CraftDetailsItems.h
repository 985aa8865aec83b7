#pragma once
// Art of the details pages' small parts: the ingredient tile ("CraftRecipeTile": picture box, title,
// count, check mark, the play, ask, craft, info, buy, finish-now, collect and craft-more buttons, the
// time bar and its clock), the material info bubble ("infoDialog"), the craft-more popup's unit
// badge ("RequirementNumber") and divider ("VerticalDivider"), a reward's holder
// ("RewardItemHolder") and the plus sign between ingredients ("plusIcon").

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> craftDetailsItemsArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addCraftDetailsItemsArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
