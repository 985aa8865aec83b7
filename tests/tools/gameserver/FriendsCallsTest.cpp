// The local game server's friends' details and help statuses: records only for the generated
// players named on the network asked (the community network by user id, Facebook by the built-in
// ids three of them carry), never the default friend; statuses by the once-a-period rule; the
// helps list who they could not help instead of refusing the call.
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerFriends = ServerFixture;

// Returns a copy, so it can be called on a temporary reply that is gone by the next statement.
Value firstRet(const Value& reply) {
    return reply.get("rets")->items()[0];
}

Value ids(std::vector<Value> list) {
    return Value::array(std::move(list));
}

// Keeps the reply's order, so the comparisons below also check that the records come in the order
// asked.
std::vector<double> userIdsOf(const Value& friends) {
    std::vector<double> out;
    for (const auto& f : friends.items())
        out.push_back(f.num("userId"));
    return out;
}

// The generated friends' user ids by (network, social id), as friends.json stores them.
std::map<std::pair<std::string, std::string>, double> storedIds() {
    // The key uses the network name as stored, which is "fb" for Facebook, not the "facebook" that
    // the call takes. If a pair occurred twice, the later entry would win.
    std::ifstream in(sharedContent() / "server" / "friends.json", std::ios::binary);
    const auto all = nlohmann::json::parse(in);
    std::map<std::pair<std::string, std::string>, double> out;
    for (const auto& f : all["friends"])
        out[{f["snfType"].get<std::string>(), f["snfId"].get<std::string>()}] = f["userId"].get<double>();
    return out;
}

TEST_F(GameServerFriends, DetailsAnswerOnlyTheGeneratedPlayersTheNetworkNames) {
    Launch l(port_, "dev-friends-details");
    double seq = 1;
    // Each use is a batch of its own and takes the next sequence number, refused calls included,
    // since a refusal sits inside the reply's record and the session goes on.
    auto details = [&](const char* network, Value list) {
        return firstRet(l.batch(seq++, {{"friends.getFriendsDetails", {S(network), std::move(list)}}}));
    };
    // Mixes text and number ids on purpose: 5000 comes as text and 5001 as a number, and both find
    // their player.
    const Value mock = details("mock", ids({S("5000"), S("2"), S("4242"), N(5001)}));
    ASSERT_EQ(errorCodeOf(mock), 0);
    const Value mockFriends = *payloadOf(mock).get("friends");
    EXPECT_EQ(userIdsOf(mockFriends), (std::vector<double>{5000, 5001}))
        << "the default friend and a stranger have no record";
    const Value& first = mockFriends.items()[0];
    EXPECT_EQ(first.str("snfType"), "mock");
    EXPECT_EQ(first.str("snfId"), "5000");
    EXPECT_EQ(first.num("serverId"), 5000);
    EXPECT_GE(first.num("level"), 1);
    for (const char* field : {"createDate", "xp", "energy", "lastUpdateDate"})
        EXPECT_TRUE(first.get(field) && first.get(field)->isNumber()) << field;

    // The desktop's built-in Facebook friends are three generated players.
    const auto stored = storedIds();
    const Value fb = details("facebook", ids({S("100002"), S("100003"), S("100004"), S("5000")}));
    const Value fbFriends = *payloadOf(fb).get("friends");
    ASSERT_EQ(fbFriends.items().size(), 3U) << "a user id is no Facebook id";
    for (const auto& f : fbFriends.items()) {
        EXPECT_EQ(f.str("snfType"), "fb");
        // Here at() throws when the file has no such pair, so a made-up social id fails the test
        // instead of comparing with 0.
        EXPECT_EQ(f.num("userId"), stored.at({"fb", f.str("snfId")}));
    }

    // Each row breaks one thing about the arguments. The unknown network comes with a valid, empty
    // id list, so the list cannot be the reason for the refusal.
    struct Case {
        const char* what;
        std::vector<Value> args;
    } refused[] = {
        {"no arguments", {}},
        {"no id list", {S("mock")}},
        {"an unknown network", {S("myspace"), ids({})}},
        {"an id that is no id", {S("mock"), ids({Value::object()})}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorCodeOf(firstRet(l.batch(seq++, {{"friends.getFriendsDetails", c.args}}))), 400);
    }
}

TEST_F(GameServerFriends, StatusesFollowTheHelpsAndTheHelpsListWhoTheyCouldNotHelp) {
    Launch l(port_, "dev-friends-status");
    double seq = 1;
    // Returns a copy of an object keyed by user id as text. A player who is not a friend has no
    // member at all, which differs from a friend whose flags are false.
    auto statuses = [&](Value list) {
        const Value ret = firstRet(l.batch(seq++, {{"friends.fetchHelpStatus", {std::move(list)}}}));
        EXPECT_EQ(errorCodeOf(ret), 0);
        return *payloadOf(ret).get("friendStatusList");
    };
    // Taken before any help and kept as the baseline: the craft start time of 5000 is compared
    // with it after the help. 5004 is the friend without a craft, so its craft cannot be helped
    // and its craft record is null.
    const Value before = statuses(ids({N(2), N(5000), N(5004), N(4242)}));
    EXPECT_FALSE(before.get("4242")) << "not a friend";
    ASSERT_TRUE(before.get("2"));
    EXPECT_TRUE(before.get("2")->get("canAssistCraft")->asBool()) << "the default friend's craft may be sped";
    EXPECT_TRUE(before.get("5000")->get("canAssistMeter")->asBool());
    EXPECT_TRUE(before.get("5000")->get("canAssistCraft")->asBool());
    EXPECT_EQ(before.get("5000")->get("friendLongestActiveCraft")->str("user_id"), "5000");
    EXPECT_FALSE(before.get("5004")->get("canAssistCraft")->asBool()) << "a friend without a craft";
    EXPECT_TRUE(before.get("5004")->get("friendLongestActiveCraft")->isNull());

    // Gives the ids in the order the reply lists them; an empty list means that everyone asked for
    // was helped.
    auto notHelped = [](const Value& payload) {
        std::vector<double> out;
        for (const auto& id : payload.get("notHelpedList")->items())
            out.push_back(id.asNumber());
        return out;
    };
    // One friend helped alone hears its craft after the help, a minute further on.
    const Value craft = payloadOf(firstRet(l.batch(seq++, {{"socialHelp.helpCraft", {ids({N(5000)})}}})));
    EXPECT_EQ(notHelped(craft), std::vector<double>{});
    ASSERT_TRUE(craft.get("friendCraftingSlotVO"));
    // An earlier start time means that the craft has run longer and so ends sooner.
    EXPECT_LT(craft.get("friendCraftingSlotVO")->num("crafting_start_time"),
              before.get("5000")->get("friendLongestActiveCraft")->num("crafting_start_time"));
    EXPECT_TRUE(craft.get("userCraftList")->isArray());

    // A second help in the period and a non-friend are listed, the others helped.
    const Value again =
        payloadOf(firstRet(l.batch(seq++, {{"socialHelp.helpCraft", {ids({N(5000), N(4242), N(5001)})}}})));
    EXPECT_EQ(notHelped(again), (std::vector<double>{5000, 4242}));
    ASSERT_TRUE(again.get("friendCraftingSlotVO")) << "one friend helped";
    EXPECT_EQ(again.get("friendCraftingSlotVO")->str("user_id"), "5001");
    const Value two =
        payloadOf(firstRet(l.batch(seq++, {{"socialHelp.helpCraft", {ids({N(5002), N(5003)})}}})));
    EXPECT_EQ(notHelped(two), std::vector<double>{});
    // Each help is recorded with whom it reached and whom not, in order.
    std::vector<nlohmann::json> helps;
    // Only the three craft helps have been sent by now. The meter help below has to stay after
    // this check, or the count of three would be wrong.
    for (const auto& r : server_->records())
        if (r.value("kind", "") == "help")
            helps.push_back(r);
    ASSERT_EQ(helps.size(), 3U);
    EXPECT_EQ(helps[1].value("command", ""), "socialHelp.helpCraft");
    // The same split as in the reply: of 5000, 4242 and 5001 only the last was helped, as 5000 had
    // its craft help in the call before and 4242 is no friend.
    EXPECT_EQ(helps[1]["helped"], nlohmann::json({5001}));
    EXPECT_EQ(helps[1]["notHelped"], nlohmann::json({5000, 4242}));
    EXPECT_EQ(helps[2]["helped"], nlohmann::json({5002, 5003}));
    EXPECT_FALSE(two.get("friendCraftingSlotVO")) << "only when one friend was helped";
    const Value meter =
        payloadOf(firstRet(l.batch(seq++, {{"socialHelp.helpMeter", {ids({N(5000), S("2"), N(4242)})}}})));
    // 5000 is helped here although its craft help is used up, so the two kinds of help are counted
    // apart. The default friend, sent as text, is helped as well, and these two make up the amount
    // of 2 checked below.
    EXPECT_EQ(notHelped(meter), std::vector<double>{4242});
    ASSERT_EQ(meter.get("userInventoryVOList")->items().size(), 1U);
    EXPECT_EQ(meter.get("userInventoryVOList")->items()[0].num("amount"), 2) << "one ink per friend helped";

    // Each friend has lost just the help it received: 5000 both, 5001 only the craft, and the
    // default friend the meter.
    const Value after = statuses(ids({N(2), N(5000), N(5001)}));
    EXPECT_FALSE(after.get("5000")->get("canAssistCraft")->asBool());
    EXPECT_FALSE(after.get("5000")->get("canAssistMeter")->asBool());
    EXPECT_FALSE(after.get("5001")->get("canAssistCraft")->asBool());
    EXPECT_TRUE(after.get("5001")->get("canAssistMeter")->asBool());
    EXPECT_FALSE(after.get("2")->get("canAssistMeter")->asBool());
    // Text that is no number is refused as an argument, whereas the unknown number 4242 was merely
    // left out of the answer.
    EXPECT_EQ(errorCodeOf(firstRet(l.batch(seq++, {{"friends.fetchHelpStatus", {ids({S("x")})}}}))), 400);
}

} // namespace
} // namespace toolstest
