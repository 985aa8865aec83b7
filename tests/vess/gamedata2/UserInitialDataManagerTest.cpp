#include "vess/managers/UserInitialDataManager.h"

#include <algorithm>

#include "GameDataFixture.h"
#include "platform/core/Error.h"

namespace gamedata2 {
namespace {

using vess::managers::UserInitialDataManager;

Value p1Payload() {
    Value payload = Value::object();
    for (const char* key : UserInitialDataManager::P1Call) {
        Value data = Value::object();
        data.set("from", key);
        payload.set(key, data);
    }
    return payload;
}

Value p2Payload() {
    Value payload = Value::object();
    for (const char* key : UserInitialDataManager::P2Call) {
        payload.set(key, Value(std::string("p2 ") + key));
    }
    return payload;
}

class UserInitialDataManagerTest : public GameDataFixture {
protected:
    UserInitialDataManager& manager = UserInitialDataManager::instance();
};

TEST_F(UserInitialDataManagerTest, UnansweredP1IsResentAtTenAndTwentyFiveSecondsAndGivesUpAtFortyFive) {
    manager.initialize();
    time_.advance(44999);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].atMs + 10000, sent[1].atMs);
    EXPECT_EQ(sent[0].atMs + 25000, sent[2].atMs);
    for (const auto& call : sent) {
        EXPECT_EQ(call.command, "user.getP1Data");
    }
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(traced("Making P1 call again. Attempt number: 3"));

    time_.advance(1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], "blocking 3 generic.NET_ISSUE_HEADER / generic.NET_ISSUE_BODY");
    EXPECT_TRUE(traced("Done with 3 or more P1 call attempts: 3. Going for appRefreshPopup"));
    time_.advance(100000);
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(UserInitialDataManagerTest, AnswerToAnEarlierAttemptIsTakenAndTheLaterOneIgnored) {
    int calls = 0;
    manager.giveMe(UserInitialDataManager::USER_INVENTORY, [&](const Value& data) {
        ++calls;
        EXPECT_EQ(data.get("from").asString(), "userInventory");
    });
    // initialize drops registrations made before it
    manager.initialize();
    manager.giveMe(UserInitialDataManager::USER_INVENTORY, [&](const Value&) { ++calls; });
    time_.advance(12000);
    ASSERT_EQ(sent.size(), 2u);
    sent[0].onSuccess(reply(p1Payload()));
    sent[1].onSuccess(reply(p1Payload()));
    EXPECT_TRUE(manager.isP1Ready());
    EXPECT_EQ(calls, 1);
    time_.advance(60000);
    const auto all = commands();
    EXPECT_EQ(std::count(all.begin(), all.end(), "user.getP1Data"), 2);
    EXPECT_TRUE(popups.empty());
}

TEST_F(UserInitialDataManagerTest, P2IsSentBeforeTheP1HandOutAndTheP1Event) {
    std::vector<std::string> order;
    listeners_.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
        "p1_data_arrived", [&](platform::Event&) { order.push_back("event with " + commands().back()); }));
    manager.initialize();
    manager.giveMe(UserInitialDataManager::USER_META,
                   [&](const Value&) { order.push_back("meta with " + commands().back()); });
    sent[0].onSuccess(reply(p1Payload()));
    EXPECT_EQ(order, (std::vector<std::string>{"meta with user.getP2Data", "event with user.getP2Data"}));
}

// An unusable P1 reply hands nothing out; it counts as no answer, so the resend rule goes on.
TEST_F(UserInitialDataManagerTest, P1WithoutPayloadOrAKeyHandsNothingOutAndIsResent) {
    struct Case {
        const char* name;
        TransportVOPtr reply;
        const char* tracked;
    };
    Value missingLast = p1Payload();
    missingLast.remove("davaveIsland");
    const std::vector<Case> cases = {
        {"no payload", reply(Value::null()), "EMPTY_PAYLOAD: In User P1 Call we got null payload"},
        {"missing key", reply(missingLast), "MISSING_KEY: In User P1 Call we don't got type = davaveIsland"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        trackedErrors.clear();
        popups.clear();
        bool eventSeen = false;
        auto handle = r51core::managers::GlobalEventManager::instance().addEventListener(
            "p1_data_arrived", [&](platform::Event&) { eventSeen = true; });
        manager.initialize();
        int metaCalls = 0;
        manager.giveMe(UserInitialDataManager::USER_META, [&](const Value&) { ++metaCalls; });
        sent[0].onSuccess(c.reply);
        EXPECT_FALSE(manager.isP1Ready());
        EXPECT_EQ(metaCalls, 0);
        EXPECT_FALSE(eventSeen);
        EXPECT_EQ(trackedErrors, std::vector<std::string>{c.tracked});
        time_.advance(10000);
        ASSERT_EQ(commands(), (std::vector<std::string>{"user.getP1Data", "user.getP1Data"}));
        sent[1].onSuccess(reply(p1Payload()));
        EXPECT_TRUE(manager.isP1Ready());
        EXPECT_EQ(metaCalls, 1);
        EXPECT_TRUE(eventSeen);
        r51core::managers::GlobalEventManager::instance().removeEventListener(handle);
    }
}

TEST_F(UserInitialDataManagerTest, P2KeysBeforeP2ThrowButStayRegistered) {
    listen({"p2_data_arrived"});
    manager.initialize();
    sent[0].onSuccess(reply(p1Payload()));
    std::vector<std::string> got;
    try {
        manager.giveMe(UserInitialDataManager::USER_NEIGHBORS,
                       [&](const Value& v) { got.push_back(v.asString()); });
        FAIL() << "expected an error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Unknown Static Data Type Request -- userNeighbors");
    }
    // A registration after P1 is answered at once; an unknown key never.
    manager.giveMe(UserInitialDataManager::USER_META, [&](const Value&) { got.push_back("meta"); });
    manager.giveMe("somethingElse", [&](const Value&) { got.push_back("other"); });
    EXPECT_EQ(got, std::vector<std::string>{"meta"});
    ASSERT_EQ(sent.back().command, "user.getP2Data");
    sent.back().onSuccess(reply(p2Payload()));
    EXPECT_EQ(got, (std::vector<std::string>{"meta", "p2 userNeighbors"}));
    EXPECT_TRUE(manager.isP2Ready());
    EXPECT_EQ(events, std::vector<std::string>{"p2_data_arrived"});
}

TEST_F(UserInitialDataManagerTest, IncompleteP2IsResentAndFinalFailureIsTrackedWithoutAPopup) {
    manager.initialize();
    sent[0].onSuccess(reply(p1Payload()));
    Value partial = p2Payload();
    partial.remove("userAchievementInfo");
    int neighbours = 0;
    manager.giveMe(UserInitialDataManager::USER_ACHIEVEMENT_INFO, nullptr);
    try {
        manager.giveMe(UserInitialDataManager::USER_NEIGHBORS, [&](const Value&) { ++neighbours; });
    } catch (const platform::Error&) {
    }
    sent[1].onSuccess(reply(partial));
    EXPECT_EQ(neighbours, 0) << "no key of an incomplete P2 is handed out";
    EXPECT_FALSE(manager.isP2Ready());
    time_.advance(45000);
    EXPECT_EQ(commands(), (std::vector<std::string>{"user.getP1Data", "user.getP2Data", "user.getP2Data",
                                                    "user.getP2Data"}));
    EXPECT_TRUE(popups.empty());
    ASSERT_FALSE(trackedErrors.empty());
    EXPECT_EQ(trackedErrors.back(), "P2_FAILED: In User P2 Call we got no usable answer");
}

TEST_F(UserInitialDataManagerTest, RemoveMeAndReset) {
    manager.removeMe("nobody", 7);
    EXPECT_TRUE(traced("No notifiers registered for type! nobody"));
    manager.initialize();
    int calls = 0;
    const auto id = manager.giveMe(UserInitialDataManager::USER_META, [&](const Value&) { ++calls; });
    manager.removeMe(UserInitialDataManager::USER_META, id + 100);
    EXPECT_TRUE(traced("Could not find submitted notifier!"));
    manager.removeMe(UserInitialDataManager::USER_META, id);
    sent[0].onSuccess(reply(p1Payload()));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(manager.isP1Ready());
    // The soft restart's reset clears the flags the loading bar reads and stops the timers.
    manager.reset();
    EXPECT_FALSE(manager.isP1Ready());
    EXPECT_TRUE(manager.userData().empty());
    const auto before = sent.size();
    time_.advance(100000);
    EXPECT_EQ(sent.size(), before);
}

} // namespace
} // namespace gamedata2
