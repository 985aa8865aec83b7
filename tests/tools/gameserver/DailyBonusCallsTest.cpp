// The local game server's newspaper bonus: the day's entry of the daily list granted once per
// server day, the hub record's redeemed flag following it, the list's entry for a comeback count,
// the comebacks counted day after day, and the control endpoint that moves the server's clock on.
#include "server/DailyBonusCalls.h"

#include <map>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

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
    // Count 2 gives index 1, "gem*5", with its amount still attached. Count 9 would be index 8 and
    // stops at the last entry, "wood"; count 0 would be index -1 and is raised to the first,
    // "ink".
    for (const auto& c :
         {Case{1, "ink"}, Case{2, "gem*5"}, Case{3, "wood"}, Case{9, "wood"}, Case{0, "ink"}}) {
        SCOPED_TRACE(c.comeback);
        EXPECT_EQ(gameserver::dailyBonusEntry(list, c.comeback), c.entry);
    }
    // An empty list has no last entry to stop at and yields an empty string.
    EXPECT_EQ(gameserver::dailyBonusEntry("", 1), "");
}

TEST_F(GameServerDailyBonus, TheBonusIsGrantedOnceADayAndTheHubRecordSaysSo) {
    Launch l(port_, "dev-daily-bonus");
    double seq = 1;
    // Asks the server afresh each time, using up a sequence number of its own, so the flag seen is
    // the server's current one and not a remembered value.
    auto redeemed = [&] {
        Value p1 = payloadOf(l.batch(seq++, {{"user.getP1Data", {}}}).get("rets")->items()[0]);
        return p1.get("davaveIsland")->get("dailyBonusRedeemed")->asBool();
    };
    EXPECT_FALSE(redeemed());
    Value first = l.batch(seq++, {{"user.redeemDailyBonus", {}}});
    ASSERT_EQ(errorCodeOf(first.get("rets")->items()[0]), 0);
    const Value* modified = first.get("modifiedInventoryVOList");
    ASSERT_TRUE(modified) << "the first day's material comes with the batch";
    // Exactly one inventory item changes: a day grants a single entry of the list.
    ASSERT_EQ(modified->items().size(), 1U);
    EXPECT_FALSE(modified->items()[0].str("item_type_key").empty());
    EXPECT_GE(modified->items()[0].num("amount"), 1);
    EXPECT_TRUE(first.get("userStatsVO"));
    EXPECT_TRUE(redeemed());

    Value second = l.batch(seq++, {{"user.redeemDailyBonus", {}}});
    EXPECT_NE(errorCodeOf(second.get("rets")->items()[0]), 0) << "a second request the same day is refused";
    // A refusal must leave the inventory alone, so the batch lists no changed items.
    EXPECT_FALSE(second.get("modifiedInventoryVOList"));
    EXPECT_NE(errorCodeOf(l.batch(seq++, {{"user.redeemDailyBonus", {N(1)}}}).get("rets")->items()[0]), 0)
        << "it takes no arguments";
}

TEST(ComebackLedger, ADayAfterTheLastAddsOneAMissedDayStartsAgainAndTheSameDayChangesNothing) {
    gameserver::ComebackLedger ledger;
    // countOf answers 1 even before the first visit, so callers need no special case for a new
    // player.
    EXPECT_EQ(ledger.countOf(7), 1) << "a player not seen yet";
    struct Step {
        long day;
        long count;
    };
    // Day 100 twice stays at 1, and 101 and 102 raise it to 3. Going back to day 101 changes
    // nothing, 105 skips days and restarts at 1, and 106 makes it 2.
    for (const auto& s : {Step{100, 1}, Step{100, 1}, Step{101, 2}, Step{102, 3}, Step{102, 3}, Step{101, 3},
                          Step{105, 1}, Step{106, 2}}) {
        SCOPED_TRACE(s.day);
        ledger.visit(7, s.day);
        EXPECT_EQ(ledger.countOf(7), s.count);
    }
    // Player 7 stands at 2 by now, so a count shared between players would show here.
    EXPECT_EQ(ledger.countOf(8), 1) << "each player has their own";
}

// A day later on the server's clock the player's launch counts a comeback: the user and hub
// records carry count 2, the bonus may be redeemed again and grants the list's second entry.
TEST_F(GameServerDailyBonus, ANewServerDayBringsTheNextComebackAndTheNextDaysBonus) {
    // Declared outside the first launch's block so that the second launch, which is the same
    // player, goes on at 3 instead of starting again at 1.
    double seq = 1;
    double firstTime = 0;
    {
        Launch l(port_, "dev-daily-days");
        Value p1 = l.batch(seq++, {{"user.getP1Data", {}}});
        // The time before the clock moves, taken from the reply so that both readings come from
        // the server's clock.
        firstTime = p1.num("serverTime");
        EXPECT_EQ(payloadOf(p1.get("rets")->items()[0]).get("userMeta")->get("UserVO")->num("comeback_count"),
                  1);
        ASSERT_EQ(errorCodeOf(l.batch(seq++, {{"user.redeemDailyBonus", {}}}).get("rets")->items()[0]), 0);
    }
    httplib::Client control("localhost", port_);
    // An empty body, a missing field, a negative step and a text value must each be refused.
    for (const char* bad : {"", "{}", "{\"advanceSeconds\": -5}", "{\"advanceSeconds\": \"a day\"}"}) {
        auto res = control.Post("/__control/clock", bad, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << bad;
    }
    // 86400 is 24 * 60 * 60 seconds, so whatever the time of the run, the clock lands on the very
    // next day and no day is missed.
    auto moved = control.Post("/__control/clock", R"({"advanceSeconds": 86400})", "application/json");
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->status, 200);
    // The offset is the total so far; exactly 86400 also shows that the refused requests moved
    // nothing.
    EXPECT_EQ(nlohmann::json::parse(moved->body).value("offsetSeconds", 0.0), 86400);

    Launch l(port_, "dev-daily-days");
    Value p1 = l.batch(seq++, {{"user.getP1Data", {}}});
    // At least, not exactly, a day: real time passes between the two launches as well.
    EXPECT_GE(p1.num("serverTime") - firstTime, 86400) << "the replies tell the client the moved time";
    const Value& payload = payloadOf(p1.get("rets")->items()[0]);
    EXPECT_EQ(payload.get("userMeta")->get("UserVO")->num("comeback_count"), 2);
    EXPECT_EQ(payload.get("davaveIsland")->num("comeback_count"), 2);
    EXPECT_FALSE(payload.get("davaveIsland")->get("dailyBonusRedeemed")->asBool());

    // The amounts held before redeeming, read on the new day so that only the second bonus lies
    // between the two readings.
    std::map<std::string, double> held;
    for (const auto& item :
         payloadOf(l.batch(seq++, {{"inventory.getInventory", {}}}).get("rets")->items()[0])
             .get("inventory_list")
             ->items())
        held[item.str("item_type_key")] = item.num("amount");
    Value second = l.batch(seq++, {{"user.redeemDailyBonus", {}}});
    ASSERT_EQ(errorCodeOf(second.get("rets")->items()[0]), 0);
    const Value* modified = second.get("modifiedInventoryVOList");
    ASSERT_TRUE(modified);
    ASSERT_EQ(modified->items().size(), 1U);
    const Value& item = modified->items()[0];
    // The reply carries the item's new total, so the grant is the difference: 3 held before and 8
    // now would be 5. An item not held before is absent from the map and counts as 0.
    EXPECT_EQ(item.num("amount") - held[item.str("item_type_key")], 5)
        << "the generated list's second day is one of five";
}

} // namespace
} // namespace toolstest
