#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "amf0/ToolAmf.h"

namespace contentgen {

// The local server's achievements in world.json ("achievements"): each achievement's category,
// data, threshold and Google Play id, and each group's achievement keys as it lists them.
void addAchievementsWorld(const std::map<std::string, std::vector<toolamf::Value>>& tables,
                          nlohmann::json& world);

} // namespace contentgen
