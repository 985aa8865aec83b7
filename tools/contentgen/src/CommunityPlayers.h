#pragma once
// The community players the local server suggests as strangers ("community" of
// server/friends.json): nobody's friends, one of them without a play id (ViralTemplates.cpp).

#include <nlohmann/json.hpp>

namespace contentgen {

[[nodiscard]] nlohmann::json communityPlayers();

} // namespace contentgen
