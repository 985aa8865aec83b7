// The local game server's newspaper bonus: the day's entry of the daily list granted once per
// server day, the hub record's redeemed flag following it, and the list's entry for a comeback count.
#include "server/DailyBonusCalls.h"

#include <string>

#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerDailyBonus = ServerFixture;

TEST(DailyBonusEntry, TodayIsTheComebackCountLessOneCappedAtTheLastEntry) {
    const std::string list = "ink,gem*5,wood";
    struct Case {
        long comeback;
        const char* entry;
    };
    for (const auto& c :
         {Case{1, "ink"}, Case{2, "gem*5"}, Case{3, "wood"}, Case{9, "wood"}, Case{0, "ink"}}) {
        SCOPED_TRACE(c.comeback);
        EXPECT_EQ(gameserver::dailyBonusEntry(list, c.comeback), c.entry);
    }
    EXPECT_EQ(gameserver::dailyBonusEntry("", 1), "");
}

TEST_F(GameServerDailyBonus, TheBonusIsGrantedOnceADayAndTheHubRecordSaysSo) {
    Launch l(port_, "dev-daily-bonus");
    double seq = 1;
    auto redeemed = [&] {
        Value p1 = payloadOf(l.batch(seq++, {{"user.getP1Data", {}}}).get("rets")->items()[0]);
        return p1.get("davaveIsland")->get("dailyBonusRedeemed")->asBool();
    };
    EXPECT_FALSE(redeemed());
    Value first = l.batch(seq++, {{"user.redeemDailyBonus", {}}});
    ASSERT_EQ(errorCodeOf(first.get("rets")->items()[0]), 0);
    const Value* modified = first.get("modifiedInventoryVOList");
    ASSERT_TRUE(modified) << "the first day's material comes with the batch";
    ASSERT_EQ(modified->items().size(), 1U);
    EXPECT_FALSE(modified->items()[0].str("item_type_key").empty());
    EXPECT_GE(modified->items()[0].num("amount"), 1);
    EXPECT_TRUE(first.get("userStatsVO"));
    EXPECT_TRUE(redeemed());

    Value second = l.batch(seq++, {{"user.redeemDailyBonus", {}}});
    EXPECT_NE(errorCodeOf(second.get("rets")->items()[0]), 0) << "a second request the same day is refused";
    EXPECT_FALSE(second.get("modifiedInventoryVOList"));
    EXPECT_NE(errorCodeOf(l.batch(seq++, {{"user.redeemDailyBonus", {N(1)}}}).get("rets")->items()[0]), 0)
        << "it takes no arguments";
}

} // namespace
} // namespace toolstest
