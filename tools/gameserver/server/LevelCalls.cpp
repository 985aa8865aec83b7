// The level of the local server: "level.update" and the rule every grant of XP raises the level by.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GameServerImpl.h"

namespace gameserver {

void GameServer::Impl::addLevelCalls(CallTable& table) {
    table.add({"level.update"}, [](Call& c) { c.server.levelUpdate(c.ctx, c.payload); });
}

void GameServer::Impl::levelUpdate(CallContext& ctx, Value& payload) {
    const std::int64_t uid = ctx.player.user_id;
    // The level follows from the XP held here, and each level reached brings the reward
    // of the server's own level table; the client's idea of either is not asked.
    Stats st = store.stats(uid);
    const double level = raiseLevel(ctx, st);
    store.setStats(uid, st);
    ctx.topLevel.set("userStatsVO", statsVO(uid));
    payload.set("level", N(level));
}

// The level follows from the XP held here, and each level reached brings the reward of the
// server's own level table once; the client's idea of either is not asked. A level-up also
// fills the energy to the maximum, as the level-up popup's refill tile promises; energy held
// above the maximum (gifts, purchases) is kept, and regeneration counts from the refill.
double GameServer::Impl::raiseLevel(CallContext& ctx, Stats& st) {
    double level = st.level;
    for (const auto& row : content.levels()) {
        if (st.xp < row.xp_to_lvl || row.level <= st.level)
            continue;
        level = std::max(level, static_cast<double>(row.level));
        grantReward(ctx, st, row.reward);
    }
    if (level > st.level) {
        const double maximum = std::floor(content.energyRules().maximum);
        if (st.energy < maximum)
            st.energy = maximum;
        st.last_energy_regen_timestamp = static_cast<double>(nowWhole());
        record(
            {{"kind", "levelUp"}, {"user_id", ctx.player.user_id}, {"level", level}, {"energy", st.energy}});
    }
    st.level = level;
    return level;
}

} // namespace gameserver
