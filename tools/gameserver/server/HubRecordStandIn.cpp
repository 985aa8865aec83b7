// stub: the hub record's builder until the hub's own source lands (HubRecord.cpp); the fields as
// the P1 record had them, from the state.
#include "HubRecord.h"

namespace gameserver {

toolamf::Value buildHubRecord(const HubRecordState& state) {
    using toolamf::Value;
    Value d = Value::object();
    d.set("craftingSlotVOList", state.craftingSlots);
    Value help = Value::object();
    Value meter = Value::array();
    for (const auto& id : state.meterHelpers)
        meter.push(toolamf::S(id));
    Value craft = Value::array();
    for (const auto& id : state.craftHelpers)
        craft.push(toolamf::S(id));
    help.set("meter", meter);
    help.set("craft", craft);
    d.set("social_help", help);
    d.set("socialSceneName", toolamf::S(state.socialSceneName));
    d.set("socialSceneTimeLeft", toolamf::N(state.socialSceneTimeLeft));
    d.set("meterInventoryVOList", Value::array());
    d.set("lastMeterPercentLevel", toolamf::N(state.lastMeterPercentLevel));
    d.set("dailyBonusRedeemed", toolamf::B(state.dailyBonusRedeemed));
    d.set("comeback_count", toolamf::N(static_cast<double>(state.comebackCount)));
    return d;
}

} // namespace gameserver
