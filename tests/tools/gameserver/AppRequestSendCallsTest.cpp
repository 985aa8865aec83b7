// Requests the player sends to the local game server: stored for friends (any player for an
// invitation) within each type's daily limit, gifts of gift materials only, and answered by the
// generated friends as a client would; the exclude ids and limits that follow.
#include <algorithm>
#include <string>
#include <vector>

#include "ServerHarness.h"
#include "server/ContentIndex.h"
#include "server/FriendRoster.h"

namespace toolstest {
namespace {

using GameServerSendRequests = ServerFixture;

// Numbers the batches of one launch: every call takes the next seq, starting at 1. A test should
// send all its batches through a single Sender, since a second one on the same Launch would count
// from 1 again. The Launch is held by reference and must outlive it.
struct Sender {
    explicit Sender(Launch& launch) : l(launch) {}
    Launch& l;
    double seq = 1;
    // The batch carries one command, so its answer is the first record, returned by value because
    // the reply it sits in ends with this call.
    Value call(const std::string& command, std::vector<Value> args) {
        Value reply = l.batch(seq++, {{command, std::move(args)}});
        return reply.get("rets")->items()[0];
    }
    // "appRequest.sendRequest" as the client sends it over the community network.
    Value send(int type, const std::string& ids, const std::string& param) {
        return call("appRequest.sendRequest",
                    {N(type), S("1"), S("mock"), S(ids), S(param), S("track"), S("dev-send")});
    }
    // A payload without the list gives an empty vector, so the caller's comparison fails and no
    // null is read.
    static std::vector<std::string> excludeIds(const Value& record) {
        std::vector<std::string> out;
        if (const auto* list = payloadOf(record).get("excludeIds")) {
            for (const auto& id : list->items()) {
                out.push_back(id.asString());
            }
        }
        return out;
    }
    // The pending requests from one sender, as "type param".
    std::vector<std::string> pendingFrom(std::int64_t sender) {
        std::vector<std::string> out;
        // The loop below walks items inside this reply, so it is kept in a named variable until
        // the loop ends.
        const Value reply = call("appRequest.getAllPendingRequests", {});
        for (const auto& r : payloadOf(reply).get("requestEntityList")->items()) {
            if (r.str("sender_user_id") == std::to_string(sender)) {
                // The cast drops the fraction std::to_string would print for a floating number:
                // type 11 with "amber" reads "11 amber", not "11.000000 amber". An empty parameter
                // leaves a trailing space.
                out.push_back(std::to_string(static_cast<int>(r.num("request_type"))) + " " +
                              r.str("request_params"));
            }
        }
        return out;
    }
};

struct Materials {
    std::string gift;
    std::string notGift;
};

// Takes the first gift material other than energy_gift and the first material that is no gift.
// Either stays empty when the content has none, so tests assert the one they rely on before using
// it.
Materials materials() {
    const gameserver::ContentIndex content(sharedContent());
    Materials m;
    for (const auto& row : content.materials()) {
        if (row.is_gift && m.gift.empty() && row.key != "energy_gift") {
            m.gift = row.key;
        } else if (!row.is_gift && m.notGift.empty()) {
            m.notGift = row.key;
        }
    }
    return m;
}

// The sends below spell this id out as the text "5000"; change both together.
constexpr std::int64_t FRIEND = 5000;

TEST_F(GameServerSendRequests, AGiftIsStoredOncePerFriendADayAndTheFriendGivesOneBack) {
    Launch l(port_, "dev-send-gift");
    Sender c{l};
    const auto m = materials();
    ASSERT_FALSE(m.gift.empty());
    (void)c.pendingFrom(FRIEND); // the friends' first round comes when the player is first seen
    const auto before = c.pendingFrom(FRIEND);

    const Value first = c.send(11, "5000,5003", m.gift);
    // The streamed message is evaluated only on failure, so errorVO is looked up only for a
    // refused call.
    ASSERT_EQ(errorCodeOf(first), 0) << first.get("errorVO")->str("message");
    EXPECT_EQ(Sender::excludeIds(first), (std::vector<std::string>{"5000", "5003"}));
    auto after = c.pendingFrom(FRIEND);
    // Also guards the back() below, which takes the newest request to be last in the list.
    ASSERT_GT(after.size(), before.size()) << "the friend answered";
    const std::string answer = after.back();
    EXPECT_TRUE(answer == "11 " + m.gift || answer.rfind("17 ", 0) == 0) << answer;

    const Value again = c.send(11, "5000", m.gift);
    EXPECT_EQ(errorCodeOf(again), 400) << "one gift to a friend a day";
    // Limits count per type: today's gift to 5000 does not use up the ask. An unknown id beside a
    // known one is dropped, whereas alone it gets the whole call refused.
    const Value mixed = c.send(12, "5000,99999999", m.gift);
    ASSERT_EQ(errorCodeOf(mixed), 0) << "the friend gets the ask, the stranger is skipped";
    EXPECT_EQ(Sender::excludeIds(mixed), (std::vector<std::string>{"5000"}));
    EXPECT_EQ(c.pendingFrom(FRIEND).back(), "16 " + m.gift)
        << "a help notice carrying the material asked for";
}

TEST_F(GameServerSendRequests, RefusesWhatNoClientMaySend) {
    Launch l(port_, "dev-send-refused");
    Sender c{l};
    const auto m = materials();
    ASSERT_FALSE(m.notGift.empty());
    struct Case {
        const char* name;
        int type;
        std::string ids;
        std::string param;
    };
    const Case cases[] = {
        {"a gift of a material that is not a gift", 11, "5000", m.notGift},
        {"a gift of nothing", 11, "5000", ""},
        {"an ask to nobody the server knows", 12, "99999999", m.gift},
        {"an ask to the player", 12, "", m.gift},
        {"a type no client sends", 13, "5000", ""},
        {"a gift in return outside the rule's list", 17, "5000", "gold*1000"},
        {"receivers that are not ids", 14, "../5000", ""},
    };
    // The cases share one player, so none may succeed: an accepted first gift to 5000 would let
    // the next gift case get its 400 from the daily limit instead.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const Value reply = c.send(k.type, k.ids, k.param);
        EXPECT_EQ(errorCodeOf(reply), 400);
    }
    // Goes through call() because send() always supplies all seven arguments.
    EXPECT_EQ(errorCodeOf(c.call("appRequest.sendRequest", {S("gift")})), 400) << "malformed arguments";
}

TEST_F(GameServerSendRequests, AnInvitationMayGoToAnyPlayerAndTheExcludeIdsNameTodaysReceivers) {
    Launch l(port_, "dev-send-invite");
    Sender c{l};
    const Value strangers = c.call("appRequest.getRandomCommunityUsers", {});
    const auto& list = payloadOf(strangers).get("RandomCommunityPlayerDetailsList")->items();
    ASSERT_FALSE(list.empty());
    const std::string stranger = std::to_string(static_cast<std::int64_t>(list[0].num("user_id")));

    EXPECT_EQ(errorCodeOf(c.send(12, stranger, "")), 400) << "asks go to friends only";
    const Value invite = c.send(10, stranger, "");
    ASSERT_EQ(errorCodeOf(invite), 0) << invite.get("errorVO")->str("message");
    // The answer is searched for anywhere in the stranger's requests, so its position does not
    // matter.
    const auto fromStranger = c.pendingFrom(std::stoll(stranger));
    EXPECT_NE(std::find(fromStranger.begin(), fromStranger.end(), "16 invite_accepted"), fromStranger.end())
        << "the invited player accepted";
    // Accepting the invitation has not made the stranger a friend for this check; with the same
    // type and receiver, the parameter alone decides between 400 and 0.
    EXPECT_EQ(errorCodeOf(c.send(16, stranger, "help_ink")), 400) << "help notices go to friends only";
    EXPECT_EQ(errorCodeOf(c.send(16, stranger, "invite_accepted")), 0)
        << "but an invitation's answer may not";
    ASSERT_EQ(errorCodeOf(c.send(15, "5000", "")), 0);

    const Value excludes = c.call("appRequest.getRequestExcludeIds", {});
    ASSERT_EQ(errorCodeOf(excludes), 0);
    const auto& payload = payloadOf(excludes);
    // Signed, the payload is the JSON text of the plain one.
    const Value* data = payload.get("data");
    const auto json =
        data && data->isString() ? nlohmann::json::parse(data->asString()) : gameserver::toJson(payload);
    // Both objects are keyed by the request type as text. The json is const, so operator[] needs
    // every key present: type 11, never sent here, must still be listed with an empty text.
    EXPECT_EQ(json["excludeIds"]["10"], stranger);
    EXPECT_EQ(json["excludeIds"]["15"], "5000");
    EXPECT_EQ(json["excludeIds"]["11"], "");
    EXPECT_EQ(json["maxLimit"]["11"], 1);
    EXPECT_EQ(json["maxLimit"]["16"], 3);
}

} // namespace
} // namespace toolstest
