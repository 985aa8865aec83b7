#pragma once

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace contentgen {

// The hidden tier-4 kingdom whose quest line the generator writes.
[[nodiscard]] std::string tierFourKingdom();
// The hidden kingdom's characters: key suffix, order and title.
[[nodiscard]] std::vector<std::tuple<std::string, int, std::string>> tierFourCharacters();
// Below `out`/catalog/img/themes/1x/: the tier-4 kingdom's theme picture, which its quest icon, its
// scene tiles and the location overlays carry.
void writeTierFourPictures(const std::filesystem::path& out);

} // namespace contentgen
