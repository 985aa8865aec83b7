#pragma once
// Art, pictures and texts of the hub's theatre, social meter and idle hint pages: the theatre
// page "T3Popup" (with the intro's "PlayButton"), the meter's "foreground" and its scene tile
// "playscenetile", and the idle hint's "foreGroundPopup", with the named parts the pages look up.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// `file` is the library's file: "foreground" and "playscenetile" are the social meter's only there.
[[nodiscard]] std::optional<ClipSymbolSpec> hubPageArtSymbol(const std::string& name,
                                                             const std::string& file);
void addHubPageArtHelpers(ClipLibrarySpec& spec);

void addHubPageTexts(std::map<std::string, std::map<std::string, std::string>>& texts);
// The theatre scene's pictures (background, its tablet variant, logo, scene, more), the tiles'
// reward picture and the default social scene's info picture, at both UI scales.
void writeHubPageFiles(const std::filesystem::path& out);

} // namespace contentgen
