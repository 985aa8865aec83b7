// Inviting by a typed play id at the local game server: an invitation stored for another player
// (a player of the store, in any case, or a community player), refused for the player's own id,
// for an id nobody holds and for malformed arguments.
#include <string>
#include <vector>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerPlayIdInvites = ServerFixture;

// Keeps only a reference to the launch, so the Launch must outlive its Caller. The sequence number
// starts at 1 and rises with each call, so one launch should be driven by one Caller for the whole
// test.
struct Caller {
    explicit Caller(Launch& launch) : l(launch) {}
    Launch& l;
    double seq = 1;
    // Sends a batch of one command, so the first entry of "rets" is that command's own record. It
    // is returned by value because the reply is local.
    Value call(const std::string& command, std::vector<Value> args) {
        Value reply = l.batch(seq++, {{command, std::move(args)}});
        return reply.get("rets")->items()[0];
    }
    Value invite(const std::string& ownId, const std::string& typed) {
        return call("appRequest.sendRequestToPlayIds",
                    {N(10), S(ownId), S("mock"), Value::array({S(typed)})});
    }
    // Other request types may be pending too, so only entries of type 10, the type that invite()
    // sends, are counted.
    int pendingInvitations() {
        int n = 0;
        const Value reply = call("appRequest.getAllPendingRequests", {});
        for (const auto& r : payloadOf(reply).get("requestEntityList")->items()) {
            n += static_cast<int>(r.num("request_type")) == 10 ? 1 : 0;
        }
        return n;
    }
};

// A missing "success" counts as false. The error code is checked here as well, so
// EXPECT_FALSE(succeeded(...)) still fails the test when the server answers with an error record.
bool succeeded(const Value& reply) {
    EXPECT_EQ(errorCodeOf(reply), 0) << "a refusal is an answer, not an error";
    const auto* success = payloadOf(reply).get("success");
    return success && success->asBool();
}

TEST_F(GameServerPlayIdInvites, OnlyAnotherPlayersPlayIdGetsTheInvitation) {
    Launch a(port_, "dev-playid-invite-a");
    Launch b(port_, "dev-playid-invite-b");
    Caller inviter{a};
    Caller invited{b};
    ASSERT_TRUE(succeeded(inviter.call("user.changePlayId", {S("Inviter_One")})));
    ASSERT_TRUE(succeeded(invited.call("user.changePlayId", {S("Otter_Two9")})));
    // The count is compared with this earlier value, so invitations already pending for the player
    // do not matter.
    const int before = invited.pendingInvitations();

    EXPECT_TRUE(succeeded(inviter.invite("Inviter_One", "otter_two9")))
        << "typed in lower case, as the client sends it";
    EXPECT_EQ(invited.pendingInvitations(), before + 1) << "the invitation is stored for the player";

    EXPECT_FALSE(succeeded(inviter.invite("Inviter_One", "inviter_one"))) << "the player's own id";
    EXPECT_FALSE(succeeded(inviter.invite("Inviter_One", "nobody_has_this"))) << "an id nobody holds";
    // Neither refusal above stored anything for the other player.
    EXPECT_EQ(invited.pendingInvitations(), before + 1);

    const Value strangers = inviter.call("appRequest.getRandomCommunityUsers", {});
    // A listed player may have an empty play id, so the first filled one is taken.
    std::string communityId;
    for (const auto& s : payloadOf(strangers).get("RandomCommunityPlayerDetailsList")->items()) {
        if (!s.str("play_id").empty()) {
            communityId = s.str("play_id");
            break;
        }
    }
    ASSERT_FALSE(communityId.empty());
    EXPECT_TRUE(succeeded(inviter.invite("Inviter_One", communityId))) << "a community player's id counts";
}

TEST_F(GameServerPlayIdInvites, MalformedArgumentsAreRefused) {
    Launch a(port_, "dev-playid-invite-bad");
    Caller c{a};
    // In order: no arguments, a plain string where the list belongs, and request type 11 instead
    // of 10. Unlike an unknown id, these give error 400.
    for (const auto& args : std::vector<std::vector<Value>>{
             {},
             {N(10), S("me"), S("mock"), S("not a list")},
             {N(11), S("me"), S("mock"), Value::array({S("someone")})},
         }) {
        EXPECT_EQ(errorCodeOf(c.call("appRequest.sendRequestToPlayIds", args)), 400);
    }
}

} // namespace
} // namespace toolstest
