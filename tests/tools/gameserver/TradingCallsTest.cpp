// The local game server's energy packs: "trading.makeTrade" takes the pack's gold and adds its
// energy, and refuses a trade that is no energy pack and energy past the most an item may bring.
#include <string>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerTrading = ServerFixture;

TEST_F(GameServerTrading, AnEnergyPackTakesItsGoldAndAddsItsEnergyUpToTheMostByAnItem) {
    Launch l(port_, "dev-trading");
    double seq = 1;
    auto trade = [&](const char* key) { return l.batch(seq++, {{"trading.makeTrade", {S(key)}}}); };
    // A new player: 50 gold, 20 energy; the most an item brings a player to is 100.
    Value bought = trade("energy_6");
    const Value ret = bought.get("rets")->items()[0];
    ASSERT_EQ(errorCodeOf(ret), 0);
    const auto stats = bought.get("userStatsVO");
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->num("real_cash"), 44);
    EXPECT_EQ(stats->num("energy"), 45);
    EXPECT_EQ(errorCodeOf(trade("energy_6").get("rets")->items()[0]), 0);
    EXPECT_EQ(errorCodeOf(trade("energy_6").get("rets")->items()[0]), 0) << "95 energy";
    EXPECT_EQ(errorCodeOf(trade("energy_6").get("rets")->items()[0]), 101003) << "120 would pass 100";
    EXPECT_EQ(errorCodeOf(trade("trade_silver").get("rets")->items()[0]), 501) << "no energy pack";
    EXPECT_EQ(errorCodeOf(trade("no_such_trade").get("rets")->items()[0]), 501);
    Value after = l.batch(seq++, {{"user.getUserStats", {}}});
    const auto own = payloadOf(after.get("rets")->items()[0]).get("UserStatsVO");
    EXPECT_EQ(own->num("real_cash"), 32) << "a refused trade takes nothing";
}

} // namespace
} // namespace toolstest
