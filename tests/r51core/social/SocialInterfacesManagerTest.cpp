/*
 * Checks how the manager keeps one entry per network bit and carries friends, logins, virals and
 * look-ups between the networks and its callers. The usual path is to register a ScriptedNetwork
 * with login, script its state, let it report, and then read what SocialEventLog caught or what
 * the manager returns. The manager is one shared instance, so SetUp initialises it before each
 * test with a store that knows the key "invite". A log has to exist before the report it is meant
 * to catch.
 */
#include "r51core/social/SocialInterfacesManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SocialTestDoubles.h"
#include "analytics/RVTAnalytics.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Error.h"
#include "platform/display/Capabilities.h"
#include "r51core/managers/I18nManager.h"
#include "support/RecordingNative.h"

namespace socialtest {
namespace {

using platform::amf::Value;

class SocialManager : public ::testing::Test {
protected:
    void SetUp() override {
        manager().initialize(std::make_shared<FixedViralStore>(std::vector<std::string>{"invite"}));
    }
    static SocialInterfacesManager& manager() { return SocialInterfacesManager::instance(); }

    // Hands the network to the manager as the implementation for the bit. The returned pointer
    // lets the test script the network after the login has begun, since the outcome is not
    // announced until the test calls reportLogin.
    std::shared_ptr<ScriptedNetwork> login(int bit) {
        auto network = std::make_shared<ScriptedNetwork>(bit);
        manager().authenticateSocialNetwork(static_cast<unsigned>(bit), {}, network);
        return network;
    }
    // Sorted so that a comparison with a fixed list does not depend on the order in which networks
    // or friends are visited.
    static std::vector<std::string> ids(const std::vector<r51core::social::SocialUserVOPtr>& users) {
        std::vector<std::string> out;
        for (const auto& user : users) {
            out.push_back(user->socialId);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(SocialManager, FriendsOfTheSelectedBitsOnly) {
    login(1)->addFriend("fb_a", "A");
    login(8)->addFriend("m_b", "B");
    struct Case {
        unsigned bits;
        std::vector<std::string> friends;
    };
    // Bits 0 means no filter and gives the friends of both networks. 9 is 1 | 8 and names both, 8
    // names one, and 4 and the top bit name networks that were not logged in, which gives an empty
    // list and no error.
    for (const Case& c : {Case{0, {"fb_a", "m_b"}}, Case{9, {"fb_a", "m_b"}}, Case{8, {"m_b"}}, Case{4, {}},
                          Case{1u << 31, {}}}) {
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(ids(manager().getFriends(c.bits)), c.friends);
    }
}

TEST_F(SocialManager, LoginOutcomeTakesDisconnectedThenAuthenticatedThenTimedOutThenFailed) {
    struct Case {
        bool authenticated, disconnected, timedOut;
        std::string event;
        bool staysRegistered;
    };
    // Each row clears one more flag, so the event shows which one wins: all three set gives
    // disconnected, then authenticated, then timed out. With none set the login has failed, and
    // that is the one outcome that takes the network out of the registry.
    for (const Case& c : {Case{true, true, true, "sndisconnected 16", true},
                          Case{true, false, true, "snauthenticated 16", true},
                          Case{false, false, true, "sntimedout 16", true},
                          Case{false, false, false, "snauthenticationfailed 16", false}}) {
        SocialEventLog log;
        auto network = login(16);
        network->setOutcome(c.authenticated, c.disconnected);
        network->timedOut = c.timedOut;
        network->reportLogin();
        EXPECT_EQ(log.lines, std::vector<std::string>{c.event});
        EXPECT_EQ(manager().getSocialInterface(16) != nullptr, c.staysRegistered) << c.event;
        // Clears the entry this case may have left, so the next round logs in on bit 16 from an
        // empty registry.
        manager().reset();
    }
}

TEST_F(SocialManager, AFailedLoginWhoseNetworkOnlyTheRegistryHeldStillReportsIt) {
    SocialEventLog log;
    std::weak_ptr<ScriptedNetwork> weak;
    {
        // The inner scope drops the test's own pointer, which leaves the registry holding the
        // network.
        auto network = login(2);
        weak = network;
    }
    ASSERT_FALSE(weak.expired());
    // lock() owns the network until this statement ends. The failure removes the registry entry
    // during the call, so afterwards nothing holds the network, as the last check shows.
    weak.lock()->reportLogin();
    EXPECT_EQ(log.lines, std::vector<std::string>{"snauthenticationfailed 2"});
    EXPECT_TRUE(weak.expired());
}

TEST_F(SocialManager, UserDataOnlyForAnAuthenticatedNetworkWithARecord) {
    // The user's ids reach the analytics library where it runs: on a device.
    platform::Capabilities::setManufacturer("Android Linux");
    auto analytics = testsupport::RecordingNative::install(analytics::RVTAnalytics::EXTENSION_ID);
    analytics::RVTAnalytics::initialize(std::nullopt, std::nullopt);
    // Drops whatever initialize sent, so that the count below covers the user's data alone.
    analytics->calls.clear();
    SocialEventLog log;
    auto network = login(1);
    network->setMe("me_1", "Me");
    network->reportUserData();
    EXPECT_TRUE(log.lines.empty()) << "not authenticated yet";
    network->setOutcome(true);
    network->reportUserData();
    EXPECT_EQ(log.lines, std::vector<std::string>{"userDataRetrieved 1"});
    // Two reports were made but one call arrived: the report before authentication must not reach
    // analytics either. Names and values travel as two bracketed lists in the same order, and bit
    // 1 gives the domain "fb".
    ASSERT_EQ(analytics->calls.size(), 1u);
    EXPECT_EQ(analytics->calls[0].args,
              (std::vector<std::string>{"user_info", "[user_id|user_id_domain]", "[me_1|fb]"}));
}

// A process whose analytics failed to start still signs in: the user's data is announced all the same.
TEST_F(SocialManager, UserDataWithoutTheAnalyticsLibraryIsStillAnnounced) {
    SocialEventLog log;
    auto network = login(1);
    network->setMe("me_1", "Me");
    network->setOutcome(true);
    network->reportUserData();
    EXPECT_EQ(log.lines, std::vector<std::string>{"userDataRetrieved 1"});
}

TEST_F(SocialManager, ABitWithoutAnImplementationHoldsAnEmptyEntryAndRaisesNothing) {
    SocialEventLog log;
    manager().authenticateSocialNetwork(2, {});
    EXPECT_EQ(manager().getSocialInterface(2), nullptr);
    EXPECT_TRUE(log.lines.empty());
    // Bits 0 visits the whole registry, so this passes over the empty entry and must cope with it.
    EXPECT_TRUE(manager().getFriends(0).empty());
    Value values = Value::object();
    manager().sendSocialAction("invite", values); // the empty entry is skipped, nothing thrown
}

TEST_F(SocialManager, PlayerNameIsFilledInPlaceFromTheFirstNetworkWithARecord) {
    auto facebook = login(1);
    auto community = login(8);
    facebook->setReady(true);
    community->setReady(true);
    community->setMe("m_1", "Mock Me");
    Value values = Value::object();
    // A playerName that is present but empty asks to be filled in. The manager writes the name
    // into the caller's own object as it goes through the networks: bit 1 has no record and sends
    // "", then bit 8 supplies "Mock Me" and sends that.
    values.set("playerName", Value::string(""));
    manager().sendSocialAction("invite", values);
    ASSERT_EQ(facebook->sent.size(), 1u);
    ASSERT_EQ(community->sent.size(), 1u);
    EXPECT_EQ(facebook->sent[0].trackCode, "") << "bit 1 is visited first and has no record";
    EXPECT_EQ(community->sent[0].trackCode, "Mock Me");
    EXPECT_EQ(values.get("playerName").asString(), "Mock Me");

    // Without the field there is nothing to fill: the caller's object gains no key and the
    // placeholder stays in the text that is sent.
    Value absent = Value::object();
    manager().sendSocialAction("invite", absent);
    EXPECT_FALSE(absent.has("playerName"));
    EXPECT_EQ(community->sent.back().trackCode, "%playerName%");
}

TEST_F(SocialManager, ANetworkNotReadyOrNotTakingTheViralAnswersTheCallbackWithNothing) {
    auto notReady = login(1);
    auto refuses = login(8);
    refuses->setReady(true);
    refuses->takesVirals = false;
    std::vector<std::string> answers;
    Value values = Value::object();
    // A network that cannot send still answers with undefined, so a caller counting answers gets
    // one per network: here two networks and two answers.
    manager().sendSocialAction("invite", values, {"x"}, 0, [&](const Value& reply) {
        answers.push_back(reply.isUndefined() ? "nothing" : "reply");
    });
    EXPECT_EQ(answers, (std::vector<std::string>{"nothing", "nothing"}));
    EXPECT_TRUE(notReady->sent.empty());
    EXPECT_TRUE(refuses->sent.empty());
}

TEST_F(SocialManager, AKeyWithoutATemplateThrowsOnlyWhenANetworkIsVisited) {
    Value values = Value::object();
    // The template is not missed until a network is visited, so an unknown key passes unnoticed
    // while the registry is empty. One login is enough to make the same call throw.
    EXPECT_NO_THROW(manager().sendSocialAction("nope", values)); // empty registry
    login(8);
    try {
        manager().sendSocialAction("nope", values);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "viral Information is not present in CMS for keynope");
    }
}

TEST_F(SocialManager, IsReadyIsStickyUntilTheNextLogin) {
    EXPECT_TRUE(manager().isReady()) << "an empty registry is ready";
    auto network = login(8);
    EXPECT_FALSE(manager().isReady());
    network->setReady(true);
    EXPECT_TRUE(manager().isReady());
    // The earlier true answer is remembered, so isReady does not fall back when a network does.
    // isSNReady looks at the network's present state and does.
    network->setReady(false);
    EXPECT_TRUE(manager().isReady()) << "sticky";
    EXPECT_FALSE(manager().isSNReady(8));
    // The login clears the remembered answer and readiness is worked out afresh. Bit 1 is ready
    // and bit 8 is not, so one ready network does not suffice.
    login(1)->setReady(true);
    EXPECT_FALSE(manager().isReady()) << "a new login clears it; bit 8 is not ready";
}

TEST_F(SocialManager, LookupsAcrossNetworksAndTheAnonymousName) {
    r51core::managers::I18nManager::instance().parse(
        "<texts><social><anonymous>Someone</anonymous></social></texts>");
    login(1)->addFriend("42", "Fb Friend");
    login(8)->addFriend("42", "Mock Friend");
    // Both networks have a friend with id 42. Without a network the look-up settles on the one
    // from bit 1; with a network name it stays inside that network.
    EXPECT_EQ(manager().getSocialUserVOGivenOnlySocialId("42")->name, "Fb Friend");
    EXPECT_EQ(manager().getSocialUserName("mock", "42"), "Mock Friend");
    EXPECT_EQ(manager().getSocialUserName("facebook", "42"), "Fb Friend");
    // No network has id 7, so the name falls back to the anonymous text parsed above. A missing
    // image gives an empty string instead, and a network that was not logged in gives a null
    // pointer.
    EXPECT_EQ(manager().getSocialUserName("fb", "7"), "Someone");
    EXPECT_EQ(manager().getSocialUserImageURL("gp", "42"), "");
    EXPECT_EQ(manager().getMe(128), nullptr);
    EXPECT_EQ(manager().getFriendsDictForANetwork(4), nullptr);
    const auto fake = SocialInterfacesManager::getMockSocialUserVO("9");
    EXPECT_TRUE(fake->isFake && fake->installed);
    EXPECT_EQ(fake->snType, 8u);
}

TEST_F(SocialManager, ResetDisposesEveryNetworkAndKeepsTheStore) {
    auto a = login(1);
    auto b = login(8);
    const auto store = manager().templateStore();
    manager().reset();
    // The test still owns both networks, so disposal shows as a count on them and not as
    // destruction; once for each makes 2.
    EXPECT_EQ(a->disposed + b->disposed, 2);
    EXPECT_EQ(manager().getSocialInterface(1), nullptr);
    EXPECT_EQ(manager().templateStore(), store);
}

TEST_F(SocialManager, AListenerMayStartAnotherLoginWhileAnEventIsOut) {
    auto first = login(1);
    std::shared_ptr<ScriptedNetwork> second;
    // The handler logs in again on the same bit from inside the failure event. The failed entry
    // must therefore be gone before the event goes out: removing bit 1 afterwards would take the
    // new network with it.
    auto handle = manager().addEventListener(SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED,
                                             [&](platform::Event&) { second = login(1); });
    first->reportLogin();
    // The listener captures a local by reference and the manager outlives the test, so it is
    // removed as soon as it has served.
    handle.remove();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager().getSocialInterface(1), second);
}

} // namespace
} // namespace socialtest
