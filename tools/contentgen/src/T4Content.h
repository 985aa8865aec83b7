#pragma once

#include <filesystem>
#include <string>

namespace contentgen {

// The hidden tier-4 kingdom whose quest line the generator writes.
[[nodiscard]] std::string tierFourKingdom();
// Below `out`/catalog/img/themes/1x/: the tier-4 kingdom's theme picture, which its quest icon, its
// scene tiles and the location overlays carry.
void writeTierFourPictures(const std::filesystem::path& out);

} // namespace contentgen
