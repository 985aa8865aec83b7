// The local game server's requests between players: the round of requests a new player finds
// waiting and the next one a forced round brings, the pending lists with one detail record per
// sender, what accepting each type grants (and ignoring does not), answers to what is no longer
// waiting, an accepted invitation's new friend, the refused arguments, and the achievement
// category reports recorded.
#include "server/AppRequestCalls.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerRequests = ServerFixture;

const Value& firstRecord(const Value& batch) {
    return batch.get("rets")->items()[0];
}

std::map<int, std::vector<std::string>> idsByType(const Value& payload) {
    std::map<int, std::vector<std::string>> out;
    for (const auto& r : payload.get("requestEntityList")->items())
        out[static_cast<int>(r.num("request_type"))].push_back(r.str("external_request_id"));
    return out;
}

std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids)
        out += (out.empty() ? "" : ",") + id;
    return out;
}

TEST(AppRequestBook, ProcessRefusesMalformedArgumentsAndListsWhatIsNotWaiting) {
    gameserver::AppRequestBook book;
    gameserver::AppRequest gift;
    gift.type = 11;
    gift.params = "amber";
    gift.senderSnfType = "mock";
    const auto id = book.add(7, gift).externalId;
    EXPECT_EQ(id.rfind("mock", 0), 0U) << "a community sender's request id";
    gameserver::AppRequest fromFacebook = gift;
    fromFacebook.senderSnfType = "fb";
    EXPECT_EQ(book.add(7, fromFacebook).externalId.find_first_not_of("0123456789"), std::string::npos);

    struct Case {
        const char* name;
        std::vector<Value> args;
    } refused[] = {
        {"no arguments", {}},
        {"another action", {S("ACCEPT_ALL"), S("ACCEPT"), N(11), S(id)}},
        {"another sub-action", {S("ACCEPT_SEND_ALL"), S("KEEP"), N(11), S(id)}},
        {"a game notice", {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(13), S(id)}},
        {"no ids", {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(11), S(",")}},
        {"ids not a text", {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(11), N(3)}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW((void)book.process(7, c.args), gameserver::RequestCallError);
    }
    EXPECT_EQ(book.pendingFor(7).size(), 2U) << "a refused call takes nothing";

    auto wrongType = book.process(7, {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(12), S(id)});
    EXPECT_EQ(wrongType.unknownIds, std::vector<std::string>{id})
        << "the id names a gift, not a material ask";
    auto other = book.process(8, {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(11), S(id)});
    EXPECT_EQ(other.unknownIds, std::vector<std::string>{id}) << "another player's request";
    auto taken = book.process(7, {S("ACCEPT_SEND_ALL"), S("ACCEPT"), S("11"), S(id)});
    EXPECT_EQ(taken.grants, std::vector<std::string>{"amber*1"});
    auto again = book.process(7, {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(11), S(id)});
    EXPECT_TRUE(again.grants.empty()) << "an answered request grants nothing twice";
}

TEST_F(GameServerRequests, ANewPlayerFindsARoundWaitingAndAcceptingGrantsByType) {
    Launch l(port_, "dev-requests");
    double seq = 1;
    auto pendingNow = [&] {
        return payloadOf(firstRecord(l.batch(seq++, {{"appRequest.getAllPendingRequests", {}}})));
    };
    const Value first = pendingNow();
    auto byType = idsByType(first);
    struct Count {
        int type;
        std::size_t count;
    };
    for (const auto& c :
         {Count{10, 1}, Count{11, 2}, Count{12, 1}, Count{14, 1}, Count{15, 1}, Count{16, 1}, Count{17, 1}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(byType[c.type].size(), c.count);
    }
    std::set<std::string> senders, detailed;
    for (const auto& r : first.get("requestEntityList")->items()) {
        senders.insert(r.str("sender_user_id"));
        if (r.num("request_type") == 11) {
            EXPECT_NE(r.str("request_params"), "") << "a gift names its material";
        }
    }
    for (const auto& d : first.get("senderSnfDetailsList")->items()) {
        EXPECT_TRUE(detailed.insert(d.str("user_id")).second) << "one record per sender";
        const bool community = d.str("snf_type") == "mock";
        EXPECT_TRUE(community || d.str("snf_type") == "fb");
    }
    EXPECT_EQ(senders, detailed);
    EXPECT_EQ(first.get("senderPlayerDetailsList")->items().size(), senders.size());
    EXPECT_EQ(idsByType(pendingNow()), byType) << "nothing new until the friends act";

    // Two gifts and a gift in return: their materials and rewards; a material ask grants nothing.
    const Value gifts = l.batch(seq++, {{"appRequest.processRequest",
                                         {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(11), S(joined(byType[11]))}}});
    ASSERT_EQ(errorCodeOf(firstRecord(gifts)), 0);
    ASSERT_TRUE(gifts.get("modifiedInventoryVOList"));
    EXPECT_FALSE(gifts.get("modifiedInventoryVOList")->items().empty());
    EXPECT_TRUE(gifts.get("userStatsVO"));
    const Value ask = l.batch(
        seq++, {{"appRequest.processRequest", {S("ACCEPT_SEND_ALL"), S("IGNORE"), N(12), S(byType[12][0])}}});
    ASSERT_EQ(errorCodeOf(firstRecord(ask)), 0);
    EXPECT_FALSE(ask.get("modifiedInventoryVOList")) << "ignoring grants nothing";

    // The invitation's sender becomes a friend.
    const Value invite = l.batch(
        seq++, {{"appRequest.processRequest", {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(10), S(byType[10][0])}}});
    const Value& invited = payloadOf(firstRecord(invite));
    ASSERT_TRUE(invited.get("userServerInfoForNeighborsVOList"));
    ASSERT_EQ(invited.get("userServerInfoForNeighborsVOList")->items().size(), 1U);
    EXPECT_EQ(invited.get("userPlayerDetailsList")->items().size(), 1U);

    auto left = idsByType(pendingNow());
    EXPECT_EQ(left.count(11) + left.count(12) + left.count(10), 0U) << "answered requests are gone";
    EXPECT_EQ(left[17], byType[17]);

    EXPECT_NE(errorCodeOf(firstRecord(l.batch(seq++, {{"appRequest.processRequest", {S("ACCEPT")}}}))), 0);

    // A forced round brings the next friends' requests to every player seen.
    httplib::Client c("localhost", port_);
    auto res = c.Post("/__control/friends/act", "", "application/json");
    ASSERT_TRUE(res && res->status == 200);
    const auto next = idsByType(pendingNow());
    EXPECT_EQ(next.at(11).size(), 2U);
    EXPECT_EQ(next.at(17).size(), 2U) << "the old gift in return and a new one";
}

TEST_F(GameServerRequests, AchievementCategoryReportsAreRecorded) {
    Launch l(port_, "dev-achievement");
    double seq = 1;
    const Value ok =
        l.batch(seq++, {{"achievement.registerAchievementCategoryForUpdate", {S("ask_gift"), S("amber")}}});
    EXPECT_EQ(errorCodeOf(firstRecord(ok)), 0);
    EXPECT_NE(errorCodeOf(firstRecord(
                  l.batch(seq++, {{"achievement.registerAchievementCategoryForUpdate", {S("ask_gift")}}}))),
              0);
    httplib::Client c("localhost", port_);
    auto res = c.Get("/__control/records");
    ASSERT_TRUE(res);
    const auto records = nlohmann::json::parse(res->body);
    bool seen = false;
    for (const auto& r : records)
        seen = seen || (r.value("achievementCategory", "") == "ask_gift" && r.value("key", "") == "amber");
    EXPECT_TRUE(seen) << res->body.substr(0, 400);
}

// The friends' requests outlive the server's run: a gift accepted before a restart is neither
// offered nor granted again after it, and what was still waiting still waits, under its own id.
TEST_F(GameServerRequests, AnAcceptedGiftIsNeverOfferedOrGrantedAgainAfterARestart) {
    Launch l(port_, "dev-requests-kept");
    double seq = 1;
    auto pendingOn = [&](Launch& on) {
        return idsByType(payloadOf(firstRecord(on.batch(seq++, {{"appRequest.getAllPendingRequests", {}}}))));
    };
    const auto before = pendingOn(l);
    ASSERT_EQ(before.at(11).size(), 2U);
    const std::string gift = before.at(11)[0];
    const auto accept = [&](Launch& on) {
        return on.batch(seq++,
                        {{"appRequest.processRequest", {S("ACCEPT_SEND_ALL"), S("ACCEPT"), N(11), S(gift)}}});
    };
    const Value granted = accept(l);
    ASSERT_EQ(errorCodeOf(firstRecord(granted)), 0);
    ASSERT_TRUE(granted.get("modifiedInventoryVOList")) << "the first accept grants the gift";
    const auto held = [&](Launch& on) {
        double amount = 0;
        const Value inv = on.batch(seq++, {{"inventory.getInventory", {}}});
        for (const auto& i : payloadOf(firstRecord(inv)).get("inventory_list")->items())
            for (const auto& m : granted.get("modifiedInventoryVOList")->items())
                if (i.str("item_type_key") == m.str("item_type_key"))
                    amount += i.num("amount");
        return amount;
    };
    const double amount = held(l);

    restartServer();
    Launch next(port_, "dev-requests-kept");
    seq = 1;
    const auto after = pendingOn(next);
    ASSERT_TRUE(after.count(11));
    EXPECT_EQ(after.at(11), std::vector<std::string>{before.at(11)[1]}) << "only the gift not yet accepted";
    EXPECT_EQ(after.at(17), before.at(17)) << "the rest still waits";
    const Value again = accept(next);
    EXPECT_EQ(errorCodeOf(firstRecord(again)), 0) << "an id no longer waiting is skipped";
    EXPECT_FALSE(again.get("modifiedInventoryVOList")) << "and grants nothing";
    EXPECT_EQ(held(next), amount);
}

// The friends write through Facebook only to a player on Facebook: to one off it every request of
// the round comes over the community network, where each gift's sender is a friend the player can
// answer, so the gifts back and the gift in return an accept-all sends all reach their senders'
// lists. A player who registered a Facebook id hears the first gift from a Facebook friend.
TEST_F(GameServerRequests, TheFriendsWriteThroughFacebookOnlyToAPlayerOnFacebookAndEveryAnswerArrives) {
    struct Case {
        const char* device;
        bool onFacebook;
    };
    for (const auto& c : {Case{"dev-off-facebook", false}, Case{"dev-on-facebook", true}}) {
        SCOPED_TRACE(c.device);
        Launch l(port_, c.device);
        double seq = 1;
        if (c.onFacebook) {
            ASSERT_EQ(errorCodeOf(firstRecord(
                          l.batch(seq++, {{"user.addSocialNetwork", {S("100001"), S("facebook")}}}))),
                      0);
        }
        const Value pending =
            payloadOf(firstRecord(l.batch(seq++, {{"appRequest.getAllPendingRequests", {}}})));
        int throughFacebook = 0;
        for (const auto& d : pending.get("senderSnfDetailsList")->items())
            throughFacebook += d.str("snf_type") == "fb" ? 1 : 0;
        EXPECT_EQ(throughFacebook, c.onFacebook ? 1 : 0);
        if (c.onFacebook)
            continue;

        // The accept-all's answers: the same gift back to each gift's sender, a gift in return to
        // the sender of the gift in return, each as the client sends it, over the community network.
        std::map<std::string, int> answered;
        struct Answer {
            int type;
            std::string sender;
            std::string param;
        };
        std::vector<Answer> answers;
        for (const auto& r : pending.get("requestEntityList")->items()) {
            const int type = static_cast<int>(r.num("request_type"));
            EXPECT_EQ(r.str("external_request_id").rfind("mock", 0), 0U) << r.str("external_request_id");
            if (type != 11 && type != 17)
                continue;
            const std::string sender = r.str("sender_snf_id");
            answered[r.str("sender_user_id")] = type;
            answers.push_back({type, sender, type == 11 ? r.str("request_params") : std::string()});
        }
        ASSERT_EQ(answers.size(), 3U);
        for (const auto& a : answers) {
            const Value sent =
                l.batch(seq++, {{"appRequest.sendRequest",
                                 {N(a.type), S("0"), S("mock"), S(a.sender), S(a.param), S("Gift")}}});
            EXPECT_EQ(errorCodeOf(firstRecord(sent)), 0) << a.sender;
        }
        httplib::Client control("localhost", port_);
        const auto records = nlohmann::json::parse(control.Get("/__control/records")->body);
        std::map<std::string, int> arrived;
        for (const auto& r : records)
            if (r.value("kind", "") == "sentRequest")
                arrived[std::to_string(r.value("to", 0LL))] = r.value("type", 0);
        EXPECT_EQ(arrived, answered) << "each sender's list holds its answer";
    }
}

} // namespace
} // namespace toolstest
