// The local game server's community network: the neighbours in P2 and the suggested strangers.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerCommunity = ServerFixture;

// Generated friends have ids from 5000 up. For play_id only the field's presence is checked, not
// its content.
TEST_F(GameServerCommunity, P2ListsTheGeneratedFriendsAsNeighbours) {
    Launch l(port_, "dev-community-p2");
    const Value r = l.batch(1, {{"user.getP2Data", {}}});
    const auto& list =
        payloadOf(r.get("rets")->items()[0]).get("userNeighbors")->get("userPlayerDetailsList")->items();
    // Without this an empty list would pass, since the loop would check nothing.
    ASSERT_FALSE(list.empty());
    for (const auto& n : list) {
        EXPECT_GE(n.num("user_id"), 5000);
        EXPECT_NE(n.get("play_id"), nullptr);
    }
}

// Collects the friends' ids from P2 first, then asks for strangers twice and compares each round
// with the friends and the two rounds with each other.
TEST_F(GameServerCommunity, StrangersAreNeverFriendsAndChangeBetweenCalls) {
    Launch l(port_, "dev-community-strangers");
    std::set<double> friends;
    {
        const Value r = l.batch(1, {{"user.getP2Data", {}}});
        for (const auto& n :
             payloadOf(r.get("rets")->items()[0]).get("userNeighbors")->get("userPlayerDetailsList")->items())
            friends.insert(n.num("user_id"));
    }
    std::vector<std::set<double>> rounds;
    bool sawNoPlayId = false;
    // Sequence numbers go on from the P2 batch's 1, so the two rounds are 2 and 3.
    for (double seq = 2; seq < 4; ++seq) {
        const Value r = l.batch(seq, {{"appRequest.getRandomCommunityUsers", {}}});
        const auto& list =
            payloadOf(r.get("rets")->items()[0]).get("RandomCommunityPlayerDetailsList")->items();
        ASSERT_FALSE(list.empty());
        std::set<double> ids;
        for (const auto& s : list) {
            EXPECT_EQ(friends.count(s.num("user_id")), 0U);
            // Gathered over both rounds, so it is enough that one of them shows such a player.
            sawNoPlayId = sawNoPlayId || s.str("play_id").empty();
            ids.insert(s.num("user_id"));
        }
        rounds.push_back(ids);
    }
    // Sets ignore order, so the same strangers merely shuffled would fail.
    EXPECT_NE(rounds[0], rounds[1]);
    EXPECT_TRUE(sawNoPlayId) << "one community player has no play id";
}

} // namespace
} // namespace toolstest
