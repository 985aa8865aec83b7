#pragma once
// Art of the kingdom lists and the HUD's quest-book button: the location tiles of the kingdom
// columns ("SceneSelectorLocationTile", narrow, and "QuestBookLocationTile", wide: "bg_mc",
// "imagePosition_mc", "label_tf" and the selected face "_selectedBG" with its own "label_tf"), the
// lock of a locked kingdom ("lockIcon") and the book button "collectionsBtn" ("hit_mc",
// "label_txt", the "questHolder" mark).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> questListArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addQuestListArtHelpers(ClipLibrarySpec& spec);
// The texts the kingdom entries and the book button look up, by group.
void addQuestListTexts(std::map<std::string, std::map<std::string, std::string>>& texts);
// The book button's sound, below "catalog/sounds/".
[[nodiscard]] std::vector<std::string> questListSounds();

} // namespace contentgen
