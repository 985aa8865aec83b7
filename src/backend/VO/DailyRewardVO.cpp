/*
 * Ties the reward's field names to its members and builds a reward from a loosely typed quantity,
 * which is set by name through that same table.
 */
#include "backend/VO/DailyRewardVO.h"

namespace backend::VO {

const platform::amf::RecordFields<DailyRewardVO>& DailyRewardVO::fields() {
    static const platform::amf::RecordFields<DailyRewardVO> table = [] {
        platform::amf::RecordFields<DailyRewardVO> t;
        t.add("reward_key", &DailyRewardVO::reward_key);
        t.add("reward_quantity", &DailyRewardVO::reward_quantity);
        t.add("reward_title", &DailyRewardVO::reward_title);
        t.add("reward_days", &DailyRewardVO::reward_days);
        t.add("tile_alpha", &DailyRewardVO::tile_alpha);
        t.add("showBorder", &DailyRewardVO::showBorder);
        return t;
    }();
    return table;
}

DailyRewardVO::DailyRewardVO(Text rewardKey, const platform::amf::Value& quantity)
    : reward_key(std::move(rewardKey)) {
    // When setField reports failure the quantity becomes 1, the same as the member's default, so
    // the reward still counts as one unit.
    if (!setField("reward_quantity", quantity)) {
        reward_quantity = 1;
    }
}

} // namespace backend::VO
