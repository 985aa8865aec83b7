#pragma once
// Art of the quest book: its page ("QuestBookView_Asset" with the covers, paper, corners, the
// kingdom column's and the list's places, the title and the close button), a macro quest's entry
// ("QuestBookTile" with View, the divider, the title and the time banner), the done mark
// ("CheckMarkMC"), and the kingdoms' book pictures.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> questBookArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addQuestBookArtHelpers(ClipLibrarySpec& spec);
// The book's title and its entries' button label.
void addQuestBookTexts(std::map<std::string, std::map<std::string, std::string>>& texts);
// The book's picture of each kingdom key given and of "world", at UI scale 1x.
void writeQuestBookPictures(const std::filesystem::path& out, const std::vector<std::string>& kingdoms);

} // namespace contentgen
