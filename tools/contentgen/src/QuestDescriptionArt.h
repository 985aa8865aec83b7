#pragma once
// Art of the quest description popup: its page ("QuestListViewAsset" with the tile and rewards
// areas, the story banner's place, the close button, the title and its two ornaments), its
// backgrounds ("QuestListBackground", the chains' "t4QuestPage") and the chains' progress bar
// ("progressUI" with its two panels, collect button and title).

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> questDescriptionArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addQuestDescriptionArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
