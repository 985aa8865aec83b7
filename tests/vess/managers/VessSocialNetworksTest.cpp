// The game's community network and viral store over the real data manager and static data.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/VessViralTemplateVO.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "vess/UserState.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/VessMockNetwork.h"
#include "vess/managers/VessViralCMS.h"

namespace gamedata2 {
namespace {

using r51core::social::SocialEvent;
using r51core::social::SocialInterfacesManager;
using vess::managers::UserInitialDataManager;
using vess::managers::VessMockNetwork;
using vess::managers::VessViralCMS;

// Builds a player list in the shape the gateway answers with: details({{5001, ""}}) gives one
// record with user_id 5001 and an empty play_id. Strangers and neighbours share this shape.
Value details(std::initializer_list<std::pair<double, const char*>> records) {
    Value list = Value::array();
    for (const auto& [id, play] : records) {
        Value r = Value::object();
        r.set("user_id", Value(id));
        r.set("play_id", Value(std::string(play)));
        list.push(r);
    }
    return list;
}

// The manager is one shared instance, so SetUp() initializes it and TearDown() resets it, which
// keeps a login from reaching the next test. The social list holds the three listened event types
// in order of arrival, as text such as "isready 8".
class VessSocial : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        manager().initialize(nullptr);
        for (const char* type : {SocialEvent::IS_READY, SocialEvent::SOCIAL_NETWORK_AUTHENTICATED,
                                 SocialEvent::USER_DATA_RETRIEVED}) {
            handles_.push_back(manager().addEventListener(type, [this](platform::Event& e) {
                // The cast to a reference throws if the event is not a SocialEvent, so an event of
                // another class needs a listener of its own.
                social.push_back(e.type() + " " + std::to_string(dynamic_cast<SocialEvent&>(e).sn));
            }));
        }
    }
    void TearDown() override {
        // The listeners capture this fixture while the manager lives on, so they are removed
        // before the reset and before the fixture is gone.
        for (auto& h : handles_) {
            h.remove();
        }
        manager().reset();
        GameDataFixture::TearDown();
    }
    static SocialInterfacesManager& manager() { return SocialInterfacesManager::instance(); }

    // P1 and then P2 answered, P2 with these neighbours.
    void startUpWithNeighbours(const Value& neighbours) {
        UserInitialDataManager::instance().initialize();
        flush();
        Value p1 = Value::object();
        for (const char* key : UserInitialDataManager::P1Call) {
            p1.set(key, Value::object());
        }
        // P1 is taken to be the last call sent, so nothing else may go out after it in the flush
        // above. Its answer holds an empty object for each key of P1Call, and the next flush sends
        // P2.
        answer(sent().back(), p1);
        flush();
        Value p2 = Value::object();
        Value n = Value::object();
        n.set("userPlayerDetailsList", neighbours);
        p2.set(UserInitialDataManager::USER_NEIGHBORS, n);
        p2.set(UserInitialDataManager::USER_ACHIEVEMENT_INFO, Value::object());
        // P2 is found by its command and not by its place, so other calls sent in the same flush
        // do no harm.
        for (const auto& call : sent()) {
            if (call.command == UserInitialDataManager::P2_COMMAND) {
                answer(call, p2);
            }
        }
        // The recorded calls are dropped here, so a strangers call made earlier has to be answered
        // before this method runs.
        forgetCalls();
    }
    // Runs the zero-delay start of the strangers call and lets the gateway send it.
    void settle() {
        // The order matters: the timer has to fire first, or the flush finds no call to send.
        time.advance(1);
        flush();
    }
    [[nodiscard]] std::vector<SentCall> strangersCalls() const {
        std::vector<SentCall> out;
        for (const auto& call : sent()) {
            if (call.command == "appRequest.getRandomCommunityUsers") {
                out.push_back(call);
            }
        }
        return out;
    }
    // Needs a strangers call already sent, normally through settle(), because back() on an empty
    // list is undefined.
    void answerStrangers(const Value& list) {
        Value payload = Value::object();
        payload.set("RandomCommunityPlayerDetailsList", list);
        answer(strangersCalls().back(), payload);
    }

    std::vector<std::string> social;
    std::vector<platform::ListenerHandle> handles_;
};

// Being ready takes two answers, the strangers and the neighbours. Here the strangers come first,
// so the login events appear while isSNReady() is still false, and "isready 8" follows with P2.
TEST_F(VessSocial, CommunityLoginGetsTheDefaultFriendAtOnceAndItsStrangersOutOfTheCall) {
    auto community = std::make_shared<VessMockNetwork>();
    manager().authenticateSocialNetwork(8, {}, community);
    EXPECT_TRUE(strangersCalls().empty()) << "the call leaves after a zero-delay timer";
    const auto defaultFriend = manager().getFriendSocialUserVOBySocialId(8, "2");
    ASSERT_NE(defaultFriend, nullptr);
    EXPECT_TRUE(defaultFriend->isFake);
    EXPECT_EQ(defaultFriend->picture, VessMockNetwork::DEFAULT_FRIEND_IMAGE);
    settle();
    ASSERT_EQ(strangersCalls().size(), 1u);
    answerStrangers(details({{9001, "cora"}, {9002, ""}}));
    EXPECT_EQ(social, (std::vector<std::string>{"snauthenticated 8", "userDataRetrieved 8"}));
    EXPECT_EQ(manager().getRandomStrangers(8).size(), 2u);
    EXPECT_FALSE(manager().isSNReady(8)) << "the neighbours are not in yet";

    startUpWithNeighbours(details({{5000, "g700000"}, {5001, ""}}));
    EXPECT_EQ(social.back(), "isready 8");
    EXPECT_EQ(manager().getFriends(8).size(), 3u) << "the default friend and both neighbours";
    // This neighbour came with an empty play_id, so its name is made from the user id: 5001 gives
    // "PlayId5001".
    EXPECT_EQ(manager().getFriendSocialUserVOBySocialId(8, "5001")->name, "PlayId5001");
}

// The reverse order: the neighbours arrive before the network exists, so it has to take them from
// data already loaded, and the login must not wipe them. An empty strangers list still counts as
// an answer, and "isready 8" is sent once.
TEST_F(VessSocial, ACommunityNetworkMadeAfterTheSecondPhaseKeepsItsNeighboursThroughTheLogin) {
    startUpWithNeighbours(details({{5000, "g700000"}}));
    auto community = std::make_shared<VessMockNetwork>();
    manager().authenticateSocialNetwork(8, {}, community);
    settle();
    answerStrangers(Value::array());
    EXPECT_EQ(std::count(social.begin(), social.end(), "isready 8"), 1);
    EXPECT_NE(manager().getFriendSocialUserVOBySocialId(8, "5000"), nullptr);
}

TEST_F(VessSocial, AFailedStrangersCallIsAskedAgainThirtySecondsLaterUntilItAnswers) {
    auto community = std::make_shared<VessMockNetwork>();
    manager().authenticateSocialNetwork(8, {}, community);
    settle();
    answerFailure(strangersCalls().back());
    EXPECT_FALSE(community->authenticated());
    // The clock stops 10 ms short of the retry and then moves 20 ms, ending 10 ms past it, so both
    // an early and a missing retry would show.
    time.advance(VessMockNetwork::RETRY_MS - 10);
    EXPECT_EQ(strangersCalls().size(), 1u);
    time.advance(20);
    ASSERT_EQ(strangersCalls().size(), 2u);
    answerStrangers(details({{9003, "dell"}}));
    EXPECT_TRUE(community->authenticated());
    // Being the first entry shows that the failed call had sent none of the listened events.
    EXPECT_EQ(social.front(), "snauthenticated 8");
}

// Covers both things a reset can leave behind: a retry timer after a failure, and a call whose
// answer is still on its way.
TEST_F(VessSocial, AResetStopsTheRetryAndDropsALateAnswer) {
    auto community = std::make_shared<VessMockNetwork>();
    manager().authenticateSocialNetwork(8, {}, community);
    settle();
    answerFailure(strangersCalls().back());
    manager().reset();
    time.advance(VessMockNetwork::RETRY_MS * 3);
    EXPECT_EQ(strangersCalls().size(), 1u);

    auto second = std::make_shared<VessMockNetwork>();
    manager().authenticateSocialNetwork(8, {}, second);
    settle();
    // Copied before the reset so that the old call can still be answered afterwards, as a slow
    // gateway would do.
    const auto pending = strangersCalls().back();
    manager().reset();
    Value payload = Value::object();
    payload.set("RandomCommunityPlayerDetailsList", details({{9004, "eve"}}));
    answer(pending, payload);
    EXPECT_FALSE(second->authenticated());
    EXPECT_TRUE(social.empty());
}

// The %source% part of track_code is filled from the values given to getViralVO(): with source
// "giftTab" the code becomes "t_giftTab".
std::shared_ptr<backend::VO::VessViralTemplateVO> viralRow(const std::string& key) {
    auto row = std::make_shared<backend::VO::VessViralTemplateVO>();
    row->key = key;
    row->kind = "u2u_notif";
    row->track_code = "t_%source%";
    return row;
}

// The same request is made before and after the rows arrive: first it gives null, then a filled
// template. Its data joins the server type and the track code with a comma, so 2 and "t_giftTab"
// give "2,t_giftTab".
TEST_F(VessSocial, TheGameStoreTakesItsRowsWhenTheyArriveAndSignsDataWithTheServerType) {
    vess::UserState::instance().activeServerType = 2;
    auto store = std::make_shared<VessViralCMS>();
    Value values = Value::object();
    values.set("source", Value(std::string("giftTab")));
    EXPECT_EQ(store->getViralVO("Gift", values), nullptr) << "the store is not ready";
    putTable("VessViralTemplateVO", std::vector{viralRow("Gift")});
    const auto viral = store->getViralVO("Gift", values);
    ASSERT_NE(viral, nullptr);
    EXPECT_EQ(viral->data, "2,t_giftTab");

    auto later = std::make_shared<VessViralCMS>();
    EXPECT_TRUE(later->isInitialized()) << "loaded static data answers at once";
}

// The store dies at the end of the inner block while its request for rows is still open. There is
// no expectation to check: a callback left behind would run on a destroyed object when the table
// arrives.
TEST_F(VessSocial, AStoreGoneBeforeItsRowsCameIsNotCalled) {
    { auto store = std::make_shared<VessViralCMS>(); }
    putTable("VessViralTemplateVO", std::vector{viralRow("Gift")}); // must not reach the store
}

} // namespace
} // namespace gamedata2
