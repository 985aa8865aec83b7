#pragma once
// Art and content of the hub's newspaper and house pages: the newspaper's frame, panels, banner
// and daily tiles ("NewspaperPopup"), the house's headings, building and kingdom tiles and lock
// ("GameProgressPopup"); the banners, the seven-day bonus list and the newspaper's rules; their
// texts; the banner, highlight and hub building pictures.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ClipLibraryWriter.h"
#include "amf0/ToolAmf.h"

namespace contentgen {

// The designed symbol of a label of the newspaper's or the house's library file; none elsewhere
// ("KingdomTile" is also a workshop label).
[[nodiscard]] std::optional<ClipSymbolSpec> hubPagesArtSymbol(const std::string& file,
                                                              const std::string& name);
// Adds the buttons and holders the designed symbols nest to a library that holds one of them.
void addHubPagesArtHelpers(ClipLibrarySpec& spec);
// The newspaper's banners (three in the strip, the last of an action the client does not know, and
// the top-right panel's) and its rules (the seven-day bonus list, one day of five, the swipe timer
// and the level it opens from), as (table, row) pairs. `materials` holds five at least; `kingdom`
// is the kingdom a banner leads to.
[[nodiscard]] std::vector<std::pair<std::string, toolamf::Value>>
hubPagesRows(const std::vector<std::string>& materials, const std::string& kingdom);
// The pages' texts, by group (kept where another part of the world already wrote one).
void addHubPagesTexts(std::map<std::string, std::map<std::string, std::string>>& texts);
// The banner pictures, tomorrow's highlight and the hub buildings' thumbnails, at UI scale 1x.
void writeHubPagesPictures(const std::filesystem::path& out, const std::vector<std::string>& hubBuildings);

} // namespace contentgen
