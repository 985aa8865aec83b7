#pragma once
// Art of the progression popups: the level-up view with its reward tile, the kingdom-complete
// view and the building's upgrade reward popup; their texts, the level-up sound and the pictures
// of the level rewards that are no material.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "LevelUpView", "levelupRewardTile", "KingdomCompleteView" and "UnlockedRewardPopup".
[[nodiscard]] std::optional<ClipSymbolSpec> progressionPopupArtSymbol(const std::string& name);
// Adds the buttons and holders the designed symbols nest to a library that holds one of them.
void addProgressionPopupArtHelpers(ClipLibrarySpec& spec);

// The texts these popups look up, by group (kept where another part of the world already wrote one).
void addProgressionPopupTexts(std::map<std::string, std::map<std::string, std::string>>& texts);
// The level-up sound and the pictures of the refill tile and of silver, which has no material.
void writeProgressionPopupFiles(const std::filesystem::path& out);

} // namespace contentgen
