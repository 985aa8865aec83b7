// The local game server's hub calls: the special upgrade of a hub building with the extra argument
// its kind carries, to the level the server's own count of its score earns, the social meter paid from the
// player's "ink_social", the helper resets, the friends' stored hubs (for friends only) and the helps both
// ways, once a period.
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerHub = ServerFixture;

Value firstRet(const Value& reply) {
    return reply.get("rets")->items()[0];
}

// The player's building ids by level key, from P1.
std::map<std::string, double> hubIds(Launch& l, double seq) {
    Value r = l.batch(seq, {{"user.getP1Data", {}}});
    std::map<std::string, double> out;
    for (const auto& s :
         payloadOf(r.get("rets")->items()[0]).get("userStructures")->get("structure_list")->items())
        out[s.str("structure_type_key")] = s.num("structure_id");
    return out;
}

// The server counts each hub building's score itself: a new player holds one kingdom besides the
// hub, comes back once and has the default friend and the generated ones, and has played no
// scene. Whatever the client claims, a building rises only to the level its score earns.
TEST_F(GameServerHub, SpecialUpgradeRaisesAHubBuildingToTheLevelItsScoreHasEarnedOnly) {
    Launch l(port_, "dev-hub-upgrade");
    double seq = 1;
    const auto ids = hubIds(l, seq++);
    for (const char* key :
         {"davave_house_1", "davave_social_1", "davave_trophy_1", "davave_village_1", "davave_messages_1"})
        ASSERT_EQ(ids.count(key), 1U) << key;
    const double house = ids.at("davave_house_1");
    const double social = ids.at("davave_social_1");
    const double trophy = ids.at("davave_trophy_1");
    const double village = ids.at("davave_village_1");
    const double messages = ids.at("davave_messages_1");
    std::string kingdomLevel;
    for (const auto& [key, id] : ids)
        if (key.rfind("davave", 0) != 0)
            kingdomLevel = key;
    ASSERT_FALSE(kingdomLevel.empty());

    struct Case {
        const char* what;
        std::vector<Value> args;
        double code;
    } refused[] = {
        {"house without the mastery sum", {N(1), N(house)}, 400},
        {"house with a fraction", {N(1), N(house), N(12.5)}, 400},
        {"social without the friends", {N(1), N(social)}, 400},
        {"social with a number", {N(1), N(social), N(3)}, 400},
        {"trophy with an extra", {N(1), N(trophy), N(3)}, 400},
        {"a kingdom building", {N(1), N(ids.at(kingdomLevel))}, 400},
        {"no such building", {N(1), N(99999)}, 400},
        // Scores the client claims but the server does not count.
        {"house claiming a mastery sum of 1200 with no scene played", {N(1), N(house), N(1200)}, 212},
        {"social naming strangers only",
         {N(1), N(social), Value::array({S("11"), S("12"), S("x"), N(-3)})},
         212},
        {"social naming nobody", {N(1), N(social), Value::array()}, 212},
        {"trophy at player level 1", {N(1), N(trophy)}, 212},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const Value rec = firstRet(l.batch(seq++, {{"structure.upgradeSpecialStructure", c.args}}));
        EXPECT_EQ(errorCodeOf(rec), c.code);
        EXPECT_FALSE(payloadOf(rec).get("upgradedStructureVO"));
    }
    const auto after = hubIds(l, seq++);
    for (const char* key : {"davave_house_1", "davave_social_1", "davave_trophy_1"})
        EXPECT_EQ(after.count(key), 1U) << key << ": a refused upgrade changes nothing";

    struct Accepted {
        const char* what;
        std::vector<Value> args;
        const char* next;
    } accepted[] = {
        {"village: one kingdom", {N(1), N(village)}, "davave_village_2"},
        {"messages: one comeback", {N(1), N(messages)}, "davave_messages_2"},
        // The default friend and a generated one, one of them named twice; a stranger is not counted.
        {"social: two friends",
         {N(1), N(social), Value::array({S("2"), S("5000"), N(5000), S("11")})},
         "davave_social_2"},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.what);
        const Value rec = firstRet(l.batch(seq++, {{"structure.upgradeSpecialStructure", c.args}}));
        ASSERT_EQ(errorCodeOf(rec), 0) << rec.get("errorVO")->str("message");
        EXPECT_EQ(payloadOf(rec).get("upgradedStructureVO")->str("structure_type_key"), c.next);
        EXPECT_EQ(hubIds(l, seq++).count(c.next), 1U) << "recorded";
    }
    // Level 2 is all one kingdom earns: a second request is refused.
    EXPECT_EQ(
        errorCodeOf(firstRet(l.batch(seq++, {{"structure.upgradeSpecialStructure", {N(1), N(village)}}}))),
        212);
    EXPECT_EQ(hubIds(l, seq++).count("davave_village_2"), 1U);
}

TEST_F(GameServerHub, TheMeterPaysEachLevelOnceFromTheInkTheHelpsBrought) {
    Launch l(port_, "dev-hub-meter");
    double seq = 1;
    // No ink yet: nothing to pay.
    Value none = payloadOf(firstRet(l.batch(seq++, {{"socialHelp.rewardMeter", {}}})));
    EXPECT_FALSE(none.get("status")->asBool());
    EXPECT_TRUE(none.get("rewardList")->items().empty());

    // Each help on a friend's meter gives one ink of the player's own.
    for (int i = 0; i < 2; ++i) {
        Value r = l.batch(seq++, {{"socialHelp.helpMeter", {Value::array({N(5000 + i)})}}});
        const Value list = *payloadOf(firstRet(r)).get("userInventoryVOList");
        ASSERT_EQ(list.items().size(), 1U);
        EXPECT_EQ(list.items()[0].str("item_type_key"), "ink_social");
        EXPECT_EQ(list.items()[0].num("amount"), i + 1);
    }
    Value below = payloadOf(firstRet(l.batch(seq++, {{"socialHelp.rewardMeter", {}}})));
    EXPECT_FALSE(below.get("status")->asBool()) << "two ink are below the first level, 50";
    EXPECT_EQ(below.num("lastPercentage"), 0);

    // P1 brings the first round of the friends' ink (150): the levels at 50, 100 and 150 are paid,
    // in order, once.
    EXPECT_EQ(payloadOf(firstRet(l.batch(seq++, {{"user.getP1Data", {}}})))
                  .get("davaveIsland")
                  ->num("lastMeterPercentLevel"),
              0);
    Value paid = l.batch(seq++, {{"socialHelp.rewardMeter", {}}});
    const Value payload = payloadOf(firstRet(paid));
    EXPECT_TRUE(payload.get("status")->asBool());
    EXPECT_EQ(payload.num("lastPercentage"), 152);
    ASSERT_EQ(payload.get("rewardList")->items().size(), 3U);
    EXPECT_EQ(payload.get("rewardList")->items()[0].asString(), "silver*50");
    EXPECT_EQ(payload.get("rewardList")->items()[2].asString(), "silver*200");
    EXPECT_EQ(paid.get("userStatsVO")->num("ingame_cash"), 1250) << "the silver is granted";

    Value again = payloadOf(firstRet(l.batch(seq++, {{"socialHelp.rewardMeter", {}}})));
    EXPECT_FALSE(again.get("status")->asBool()) << "a level is paid once";
    EXPECT_EQ(again.num("lastPercentage"), 152);
    Value p1 = payloadOf(firstRet(l.batch(seq++, {{"user.getP1Data", {}}})));
    EXPECT_EQ(p1.get("davaveIsland")->num("lastMeterPercentLevel"), 152) << "the hub data knows the payout";
}

TEST_F(GameServerHub, HelpCallsNameOneFriendAndResetsTakeNothing) {
    Launch l(port_, "dev-hub-help");
    double seq = 1;
    Value craft =
        payloadOf(firstRet(l.batch(seq++, {{"socialHelp.helpCraft", {Value::array({S("5000")})}}})));
    ASSERT_TRUE(craft.get("friendCraftingSlotVO"));
    EXPECT_EQ(craft.get("friendCraftingSlotVO")->str("user_id"), "5000");
    EXPECT_EQ(craft.get("friendCraftingSlotVO")->num("crafting_state"), 1);
    EXPECT_TRUE(craft.get("userCraftList")->isArray());
    for (const char* reset : {"socialHelp.resetCraftHelpers", "socialHelp.resetMeterHelpers"}) {
        SCOPED_TRACE(reset);
        EXPECT_TRUE(payloadOf(firstRet(l.batch(seq++, {{reset, {}}}))).get("status")->asBool());
        EXPECT_EQ(errorCodeOf(firstRet(l.batch(seq++, {{reset, {N(1)}}}))), 400);
    }
    struct Case {
        const char* what;
        std::vector<Value> args;
    } refused[] = {
        {"no argument", {}},
        {"a bare id", {N(5001)}},
        {"an empty list", {Value::array()}},
        {"not a number", {Value::array({S("50x")})}},
        {"an empty id", {Value::array({S("")})}},
    };
    for (const char* call : {"socialHelp.helpCraft", "socialHelp.helpMeter"}) {
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(call) + ": " + c.what);
            EXPECT_EQ(errorCodeOf(firstRet(l.batch(seq++, {{call, c.args}}))), 400);
        }
    }
}

// The generated friends as friends.json stores them, by user id.
std::map<double, nlohmann::json> storedFriends() {
    std::ifstream in(sharedContent() / "server" / "friends.json", std::ios::binary);
    const auto all = nlohmann::json::parse(in);
    std::map<double, nlohmann::json> out;
    for (const auto& f : all["friends"])
        out[f["userId"].get<double>()] = f;
    return out;
}

TEST_F(GameServerHub, AFriendsHubIsItsStoredHubAndOnlyFriendsAreAnswered) {
    Launch l(port_, "dev-hub-friend");
    double seq = 1;
    auto details = [&](double friendId) {
        return firstRet(l.batch(seq++, {{"davaveIsland.getFriendDetails", {N(friendId)}}}));
    };
    auto levels = [](const Value& payload) {
        std::map<std::string, int> out; // base -> level, from the level key's last part
        for (const auto& s : payload.get("davaveStructures")->items()) {
            const std::string key = s.str("structure_type_key");
            out[key.substr(0, key.rfind('_'))] = std::stoi(key.substr(key.rfind('_') + 1));
        }
        return out;
    };
    const auto stored = storedFriends();
    ASSERT_EQ(stored.size(), 120U);
    ASSERT_EQ(stored.begin()->first, 5000);

    // A friend's hub stands at the levels stored with it, as far as each building's chain goes.
    const Value first = payloadOf(details(5000));
    const auto hub = levels(first);
    ASSERT_FALSE(hub.empty());
    bool above = false;
    for (const auto& [base, level] : hub) {
        SCOPED_TRACE(base);
        EXPECT_EQ(base.rfind("davave_", 0), 0U);
        EXPECT_LE(level, stored.at(5000)["hubLevels"][base].get<int>());
        above = above || level > 1;
    }
    EXPECT_TRUE(above) << "a friend is further along than a new player";
    EXPECT_EQ(levels(payloadOf(details(5000))), hub) << "the same friend, the same hub";
    EXPECT_NE(levels(payloadOf(details(5001))), hub) << "another friend, another hub";
    EXPECT_TRUE(first.get("canAssistMeter")->asBool());
    EXPECT_TRUE(first.get("canAssistCraft")->asBool());
    ASSERT_TRUE(first.get("friendLongestActiveCraft")->isObject());
    EXPECT_EQ(first.get("friendLongestActiveCraft")->str("user_id"), "5000");
    EXPECT_EQ(first.get("friendLongestActiveCraft")->str("crafting_recipe_type_key"),
              stored.at(5000)["craft"]["recipe"].get<std::string>());

    // A friend without a running craft offers no craft help.
    const Value idle = payloadOf(details(5004));
    ASSERT_TRUE(stored.at(5004)["craft"].is_null());
    EXPECT_FALSE(idle.get("canAssistCraft")->asBool());
    EXPECT_TRUE(idle.get("friendLongestActiveCraft")->isNull());

    // The default friend "2": every hub building at its first level, for the tutorial.
    const auto fixed = levels(payloadOf(details(2)));
    ASSERT_EQ(fixed.size(), hub.size());
    for (const auto& [base, level] : fixed) {
        EXPECT_EQ(level, fixed.begin()->second) << base;
        EXPECT_LE(level, hub.at(base)) << base;
    }

    for (const auto& args : std::vector<std::vector<Value>>{
             {N(4242)}, {N(1)}, {N(4999)}, {}, {S("5000")}, {N(0)}, {N(5000.5)}, {N(5000), N(5001)}}) {
        EXPECT_EQ(errorCodeOf(firstRet(l.batch(seq++, {{"davaveIsland.getFriendDetails", args}}))), 400)
            << "anyone else, or any other argument, is refused";
    }
    addFault({{"target", "davaveIsland.getFriendDetails"}, {"kind", "errorRecord"}, {"code", 500}});
    EXPECT_EQ(errorCodeOf(details(5000)), 500);
}

// The player may help each friend's meter and craft once a period; a forced round of the friends
// opens the helps again and brings the player new helpers.
TEST_F(GameServerHub, EachHelpIsOpenOnceAPeriodAndTheFriendsHelpTheirPlayerInRounds) {
    Launch l(port_, "dev-hub-rounds");
    double seq = 1;
    auto details = [&](double friendId) {
        return payloadOf(firstRet(l.batch(seq++, {{"davaveIsland.getFriendDetails", {N(friendId)}}})));
    };
    // 0 for a friend helped, 1 for one listed as not helped.
    auto help = [&](const char* call, double friendId) {
        const Value ret = firstRet(l.batch(seq++, {{call, {Value::array({N(friendId)})}}}));
        EXPECT_EQ(errorCodeOf(ret), 0);
        const Value* notHelped = payloadOf(ret).get("notHelpedList");
        return notHelped && notHelped->isArray() ? static_cast<int>(notHelped->items().size()) : -1;
    };
    auto helpers = [&] {
        const Value p1 = payloadOf(firstRet(l.batch(seq++, {{"user.getP1Data", {}}})));
        const Value* social = p1.get("davaveIsland")->get("social_help");
        std::vector<std::string> meter, craft;
        for (const auto& id : social->get("meter")->items())
            meter.push_back(id.asString());
        for (const auto& id : social->get("craft")->items())
            craft.push_back(id.asString());
        return std::make_pair(meter, craft);
    };

    const auto firstRound = helpers();
    EXPECT_EQ(firstRound.first.size(), 3U) << "a new player starts helped";
    EXPECT_EQ(firstRound.second.size(), 2U);
    for (const auto& id : firstRound.first)
        EXPECT_GE(std::stoi(id), 5000) << "by generated friends";

    EXPECT_EQ(help("socialHelp.helpMeter", 5002), 0);
    EXPECT_EQ(help("socialHelp.helpCraft", 5002), 0);
    EXPECT_FALSE(details(5002).get("canAssistMeter")->asBool());
    EXPECT_FALSE(details(5002).get("canAssistCraft")->asBool());
    EXPECT_TRUE(details(5003).get("canAssistMeter")->asBool()) << "another friend is still open";
    EXPECT_EQ(help("socialHelp.helpMeter", 5002), 1) << "once a period";
    EXPECT_EQ(help("socialHelp.helpCraft", 5002), 1);
    EXPECT_EQ(help("socialHelp.helpCraft", 5004), 1) << "a friend without a craft";
    EXPECT_EQ(help("socialHelp.helpMeter", 4242), 1) << "not a friend";
    EXPECT_EQ(help("socialHelp.helpMeter", 2), 0) << "the default friend is a friend";

    // The helper resets empty the player's lists until the next round.
    payloadOf(firstRet(l.batch(seq++, {{"socialHelp.resetMeterHelpers", {}}})));
    EXPECT_TRUE(helpers().first.empty());
    EXPECT_EQ(helpers().second, firstRound.second);

    httplib::Client c("localhost", port_);
    auto res = c.Post("/__control/friends/act", "", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_TRUE(details(5002).get("canAssistMeter")->asBool()) << "a new period";
    EXPECT_EQ(help("socialHelp.helpMeter", 5002), 0);
    const auto secondRound = helpers();
    EXPECT_EQ(secondRound.first.size(), 3U);
    EXPECT_NE(secondRound.first, firstRound.first) << "the next friends take their turn";
}

TEST_F(GameServerHub, TheHubRecordOfTheSyncIsP1sBuiltFromThePlayersState) {
    Launch l(port_, "dev-hub-record");
    double seq = 1;
    const Value p1 = *payloadOf(firstRet(l.batch(seq++, {{"user.getP1Data", {}}}))).get("davaveIsland");
    const Value sync = payloadOf(firstRet(l.batch(seq++, {{"davaveIsland.getDetails", {}}})));
    for (const char* field :
         {"craftingSlotVOList", "social_help", "socialSceneName", "socialSceneTimeLeft",
          "meterInventoryVOList", "lastMeterPercentLevel", "dailyBonusRedeemed", "comeback_count"}) {
        SCOPED_TRACE(field);
        ASSERT_TRUE(sync.has(field));
        ASSERT_TRUE(p1.has(field));
    }
    // The generated chain's first social scene is on offer, for at most a day.
    EXPECT_EQ(sync.str("socialSceneName"), "social_scene1");
    EXPECT_GT(sync.num("socialSceneTimeLeft"), 0);
    EXPECT_LE(sync.num("socialSceneTimeLeft"), 86400);
    EXPECT_EQ(sync.get("craftingSlotVOList")->items().size(), p1.get("craftingSlotVOList")->items().size());
    // The friends' first round filled the meter to its last level: three helpers, 50 ink each.
    ASSERT_EQ(sync.get("meterInventoryVOList")->items().size(), 1U);
    EXPECT_EQ(sync.get("meterInventoryVOList")->items()[0].str("item_type_key"), "ink_social");
    EXPECT_EQ(sync.get("meterInventoryVOList")->items()[0].num("amount"), 150);

    // A help brings ink, which the next record lists; the payout is its starting ink.
    l.batch(seq++, {{"socialHelp.helpMeter", {Value::array({N(5000)})}}});
    l.batch(seq++, {{"socialHelp.rewardMeter", {}}});
    const Value after = payloadOf(firstRet(l.batch(seq++, {{"davaveIsland.getDetails", {}}})));
    ASSERT_EQ(after.get("meterInventoryVOList")->items().size(), 1U);
    EXPECT_EQ(after.get("meterInventoryVOList")->items()[0].num("amount"), 151);
    EXPECT_EQ(after.num("lastMeterPercentLevel"), 151);
    EXPECT_EQ(errorCodeOf(firstRet(l.batch(seq++, {{"davaveIsland.getDetails", {N(1)}}}))), 400);
}

TEST_F(GameServerHub, EachRoundOfTheFriendsPoursItsInkIntoTheMeterOnce) {
    Launch l(port_, "dev-hub-round-ink");
    double seq = 1;
    auto inkOf = [](const Value& list) {
        double amount = 0;
        for (const auto& item : list.items())
            amount += item.str("item_type_key") == "ink_social" ? item.num("amount") : 0;
        return amount;
    };
    auto p1Ink = [&] {
        const Value p1 = payloadOf(firstRet(l.batch(seq++, {{"user.getP1Data", {}}})));
        return inkOf(*p1.get("userInventory")->get("inventory"));
    };
    auto syncModified = [&] {
        const Value r = l.batch(seq++, {{"davaveIsland.getDetails", {}}});
        const Value* modified = r.get("modifiedInventoryVOList");
        return modified ? inkOf(*modified) : -1.0;
    };
    EXPECT_EQ(p1Ink(), 150) << "a new player starts helped, and P1 lists the whole inventory";
    EXPECT_EQ(p1Ink(), 150) << "once a round, however often P1 is asked";
    EXPECT_EQ(syncModified(), -1) << "nothing new: the sync changes no item";

    httplib::Client c("localhost", port_);
    auto res = c.Post("/__control/friends/act", "", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(syncModified(), 300) << "the next round's helpers pour theirs, and the sync names the item";
    EXPECT_EQ(syncModified(), -1);
    EXPECT_EQ(p1Ink(), 300);
}

TEST_F(GameServerHub, EveryHubCallCanBeToldToFail) {
    Launch l(port_, "dev-hub-faults");
    double seq = 1;
    for (const char* call : {"socialHelp.rewardMeter", "socialHelp.resetMeterHelpers", "socialHelp.helpMeter",
                             "structure.upgradeSpecialStructure"}) {
        SCOPED_TRACE(call);
        addFault({{"target", call}, {"kind", "errorRecord"}, {"code", 500}});
        EXPECT_EQ(errorCodeOf(firstRet(l.batch(seq++, {{call, {Value::array({N(1)})}}}))), 500);
    }
    Value ink = payloadOf(firstRet(l.batch(seq++, {{"inventory.getInventory", {}}})));
    for (const auto& item : ink.get("inventory_list")->items())
        EXPECT_NE(item.str("item_type_key"), "ink_social") << "a failed help gives no ink";
}

} // namespace
} // namespace toolstest
