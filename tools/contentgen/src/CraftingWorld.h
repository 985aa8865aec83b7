#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "amf0/ToolAmf.h"

namespace contentgen {

// What the local server rules crafting by, written into server/world.json under "crafting": the
// four recipe tables, the speed-up and slot-price rules and the free speed-up quest. It also gives
// the new player the ingredients of one 2 s craft and three 600 s ones.
void addCraftingWorld(const std::map<std::string, std::vector<toolamf::Value>>& tables,
                      nlohmann::json& world);

} // namespace contentgen
