/*
 * Turns stored hub state into an AMF object, and picks the social scene on offer from the clock
 * alone. The rotation stores nothing, so equal inputs give the same scene on every call.
 */
#include "HubRecord.h"

#include <algorithm>

namespace gameserver {

using toolamf::B;
using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

Value idList(const std::vector<std::string>& ids) {
    Value list = Value::array();
    for (const auto& id : ids)
        list.push(S(id));
    return list;
}

} // namespace

Value buildHubRecord(const HubRecordState& state) {
    Value d = Value::object();
    d.set("craftingSlotVOList", state.craftingSlots);
    Value help = Value::object();
    help.set("meter", idList(state.meterHelpers));
    help.set("craft", idList(state.craftHelpers));
    d.set("social_help", help);
    // Name and time go together: a scene with no seconds left is sent as an empty name and 0.
    const bool scene = !state.socialSceneName.empty() && state.socialSceneTimeLeft > 0;
    d.set("socialSceneName", S(scene ? state.socialSceneName : std::string()));
    d.set("socialSceneTimeLeft", N(scene ? static_cast<double>(state.socialSceneTimeLeft) : 0));
    d.set("meterInventoryVOList", state.meterInventory);
    d.set("lastMeterPercentLevel", N(state.lastMeterPercentLevel));
    d.set("dailyBonusRedeemed", B(state.dailyBonusRedeemed));
    d.set("comeback_count", N(static_cast<double>(state.comebackCount)));
    return d;
}

std::pair<std::string, std::uint32_t> socialSceneAt(const std::vector<std::string>& scenes,
                                                    std::int64_t periodSeconds, std::int64_t now) {
    if (scenes.empty() || periodSeconds < 1 || now < 0)
        return {"", 0};
    const std::int64_t slot = now / periodSeconds;
    const auto index = static_cast<std::size_t>(slot % static_cast<std::int64_t>(scenes.size()));
    // With three scenes, a period of 100 and now at 250, slot 2 gives index 2 with 50 left; at 300
    // the index wraps to 0 with the full 100, so left never reaches 0.
    const std::int64_t left = (slot + 1) * periodSeconds - now;
    return {scenes[index], static_cast<std::uint32_t>(std::min<std::int64_t>(left, 0xFFFFFFFFLL))};
}

} // namespace gameserver
