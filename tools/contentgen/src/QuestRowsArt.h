#pragma once
// Art of the quest description's parts: the task row ("QuestListTile" with its icon area, done
// mark, title, hint, progress and the Skip, Show me, View story and Play video buttons), the story
// banner ("QuestStoryBanner" with its two backdrops, its frame bar and percent and its title), the
// chains' tile ("revisit_quest_tile" with its seven parts) and the tier-2 corner banner
// ("T2ExpirationCornerBanner" with "time_tf").

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> questRowsArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addQuestRowsArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
