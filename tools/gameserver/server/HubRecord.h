#pragma once
// The hub record ("davaveIsland"), as "davaveIsland.getDetails" and P1 answer it for the player
// and as a friend's stored hub is read back: one builder from the stored state, so both agree.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../amf0/ToolAmf.h"

namespace gameserver {

// What a hub record is built from.
struct HubRecordState {
    toolamf::Value craftingSlots = toolamf::Value::array();  // the "crafting.*" calls' slot records
    std::vector<std::string> craftHelpers;                   // user ids of friends who sped up a craft
    std::vector<std::string> meterHelpers;                   // user ids of friends who filled the meter
    std::string socialSceneName;                             // "" leaves both scene fields empty/0
    std::uint32_t socialSceneTimeLeft = 0;                   // whole seconds
    toolamf::Value meterInventory = toolamf::Value::array(); // the "ink_social" held, as InventoryVO records
    double lastMeterPercentLevel = 0;                        // the ink at the last meter reward
    bool dailyBonusRedeemed = false;
    std::int64_t comebackCount = 0;
};

// The record, every field present.
[[nodiscard]] toolamf::Value buildHubRecord(const HubRecordState& state);

// The social scene on offer at `now` (seconds) and its seconds left, rotating through `scenes` (the
// chains' first scenes) one every `periodSeconds`; {"", 0} without scenes or with a period below 1.
[[nodiscard]] std::pair<std::string, std::uint32_t>
socialSceneAt(const std::vector<std::string>& scenes, std::int64_t periodSeconds, std::int64_t now);

} // namespace gameserver
