// The names a player reads for the world's generated keys: the text tables carry these, never the
// keys themselves.
#pragma once

#include <string>

namespace contentgen {

// "qel_cottage" reads "Qel cottage", "world_quest_1" "World quest 1": the key's words, the first one
// capitalised.
[[nodiscard]] std::string displayNameOf(const std::string& key);

// A kingdom's title: "The kingdom of Qel".
[[nodiscard]] std::string kingdomTitleOf(const std::string& kingdom);

} // namespace contentgen
