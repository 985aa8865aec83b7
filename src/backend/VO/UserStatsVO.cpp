/*
 * Pairs six numeric stats with their wire names, in a table built once.
 */
#include "backend/VO/UserStatsVO.h"

namespace backend::VO {

const platform::amf::RecordFields<UserStatsVO>& UserStatsVO::fields() {
    static const platform::amf::RecordFields<UserStatsVO> table = [] {
        platform::amf::RecordFields<UserStatsVO> t;
        // The table has no special case for the -1 marker, so it is listed and handled like an
        // ordinary number.
        t.add("ingame_cash", &UserStatsVO::ingame_cash);
        t.add("real_cash", &UserStatsVO::real_cash);
        t.add("level", &UserStatsVO::level);
        t.add("xp", &UserStatsVO::xp);
        t.add("energy", &UserStatsVO::energy);
        t.add("last_energy_regen_timestamp", &UserStatsVO::last_energy_regen_timestamp);
        return t;
    }();
    return table;
}

} // namespace backend::VO
