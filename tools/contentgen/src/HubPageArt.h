#pragma once
// Art and content of the hub's pages: the newspaper's frame, panels, banner and daily tiles
// ("NewspaperPopup"), the house's headings, building and kingdom tiles and lock
// ("GameProgressPopup"), the theatre page "T3Popup" (with the intro's "PlayButton"), the meter's
// "foreground" and its scene tile "playscenetile", and the idle hint's "foreGroundPopup", with the
// named parts the pages look up; the newspaper's banners and rules; the pages' texts and pictures.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ClipLibraryWriter.h"
#include "amf0/ToolAmf.h"

namespace contentgen {

// The designed symbol of a label of one of the pages' library files; none elsewhere. The file
// decides: "KingdomTile" is also a workshop label, and "foreground" and "playscenetile" are the
// social meter's only in its own file.
[[nodiscard]] std::optional<ClipSymbolSpec> hubPageArtSymbol(const std::string& file,
                                                             const std::string& name);
// Adds the buttons and holders the designed symbols nest to a library that holds one of them.
void addHubPageArtHelpers(ClipLibrarySpec& spec);
// The newspaper's banners (three in the strip, the last of an action the client does not know, and
// the top-right panel's) and its rules (the seven-day bonus list, one day of five, the swipe timer
// and the level it opens from), as (table, row) pairs. `materials` holds five at least; `kingdom`
// is the kingdom a banner leads to.
[[nodiscard]] std::vector<std::pair<std::string, toolamf::Value>>
hubPageRows(const std::vector<std::string>& materials, const std::string& kingdom);
// The pages' texts, by group. The newspaper's and the house's are kept where another part of the
// world already wrote one.
void addHubPageTexts(std::map<std::string, std::map<std::string, std::string>>& texts);
// The theatre scene's pictures (background, its tablet variant, logo, scene, more, the hub
// overlay's thumbnail) and the tiles' reward picture at both UI scales; the banner pictures,
// tomorrow's highlight and the hub buildings' thumbnails at UI scale 1x.
void writeHubPageFiles(const std::filesystem::path& out, const std::vector<std::string>& hubBuildings);

} // namespace contentgen
