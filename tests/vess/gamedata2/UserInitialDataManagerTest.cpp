/*
 * Checks how the start-up user data is fetched in two calls, P1 and then P2, and handed to
 * callbacks registered by key. A complete P1 reply queues the P2 call, runs the waiting callbacks
 * and then raises the P1 event. A call without a usable answer is sent again 10 and 25 seconds
 * after the first attempt and given up at 45 seconds, with a blocking popup for P1 and a tracked
 * error for P2. Tests steer this with the fixture's clock, flushing queued sends before they
 * answer them.
 */
#include "vess/managers/UserInitialDataManager.h"

#include <algorithm>

#include "GameDataFixture.h"
#include "backend/VessDataManager.h"
#include "platform/core/Error.h"
#include "platform/display/Capabilities.h"
#include "vess/datatypes/BadConnectionTextEnum.h"

namespace gamedata2 {
namespace {

using vess::managers::UserInitialDataManager;

// Built from the manager's own key list, so it passes the completeness check even when keys are
// added. Each entry names its own key under "from", which lets a callback prove it was handed the
// right part.
Value p1Payload() {
    Value payload = Value::object();
    for (const char* key : UserInitialDataManager::P1Call) {
        Value data = Value::object();
        data.set("from", key);
        payload.set(key, data);
    }
    return payload;
}

// Entries are plain strings here, such as "p2 userNeighbors", so the value received tells which
// key it came from.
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
    // One millisecond short of giving up: all three attempts are out, and no popup may show yet.
    time.advance(44999);
    const auto calls = sent();
    ASSERT_EQ(calls.size(), 3u);
    // The gateway sends within one flush period (1 ms here) of the manager's send.
    EXPECT_NEAR(calls[1].atMs - calls[0].atMs, 10000, 1);
    EXPECT_NEAR(calls[2].atMs - calls[0].atMs, 25000, 1);
    EXPECT_EQ(commands(), (std::vector<std::string>(3, "user.getP1Data")));
    EXPECT_TRUE(popups->refreshes.empty());
    EXPECT_TRUE(sawTrace("Making P1 call again. Attempt number: 3"));

    // Reaches 45 seconds exactly, 20 seconds after the third attempt.
    time.advance(1);
    EXPECT_EQ(refreshPopups(), std::vector<std::string>{"Connection trouble / Restart to try again."});
    EXPECT_EQ(popups->refreshes[0].buttons, std::vector<std::string>{"Restart"});
    EXPECT_EQ(tracker->actions(),
              std::vector<std::string>{"couldnot_connect_to_server|reload_game|Restart to try again."})
        << "the blocking popup of code 3";
    EXPECT_TRUE(sawTrace("Done with 3 or more P1 call attempts: 3. Going for appRefreshPopup"));
    // A long extra wait shows that giving up is final, with no fourth attempt and no second popup.
    time.advance(100000);
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(popups->refreshes.size(), 1u);
}

// Before the texts are loaded the give-up popup uses the built-in texts of the device's game locale.
TEST_F(UserInitialDataManagerTest, GiveUpPopupWithoutTextsFollowsTheDeviceLanguage) {
    using vess::datatypes::BadConnectionTextEnum;
    struct Case {
        const char* deviceLocale;
        const char* gameLocale;
    };
    // The language part picks the game locale whatever the region (es-ES gives es_la), letter case
    // and the separator do not matter (KO_kr), and a language without a game locale, such as
    // nl-NL, falls back to en_us.
    const std::vector<Case> cases = {
        {"de", "de_de"},    {"fr", "fr_fr"},    {"es-ES", "es_la"}, {"ja", "ja_jp"},    {"pt-BR", "pt_br"},
        {"zh-TW", "zh_tw"}, {"KO_kr", "ko_kr"}, {"en-GB", "en_us"}, {"nl-NL", "en_us"}, {"", "en_us"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceLocale);
        // Resetting before the language changes makes the locale get worked out anew and keeps the
        // texts unloaded, which the built-in popup texts depend on.
        r51core::managers::I18nManager::instance().reset();
        platform::Capabilities::setLanguages({c.deviceLocale});
        popups->refreshes.clear();
        manager.initialize();
        time.advance(45000);
        const std::string header = BadConnectionTextEnum::SLOW_CONNECTION_HEADER_MAP().at(c.gameLocale);
        const std::string body = BadConnectionTextEnum::SLOW_CONNECTION_BODY_MAP().at(c.gameLocale);
        EXPECT_EQ(refreshPopups(), std::vector<std::string>{header + " / " + body});
    }
    // The language list is process-wide, so later tests must not inherit the one from the last
    // case.
    platform::Capabilities::setLanguages({"en-US"});
}

TEST_F(UserInitialDataManagerTest, AnswerToAnEarlierAttemptIsTakenAndTheLaterOneIgnored) {
    int calls = 0;
    // This callback is dropped by the initialize below. Were it kept, the shared counter would end
    // at 2 instead of 1.
    manager.giveMe(UserInitialDataManager::USER_INVENTORY, [&](const Value& data) {
        ++calls;
        EXPECT_EQ(data.get("from").asString(), "userInventory");
    });
    // initialize drops registrations made before it
    manager.initialize();
    manager.giveMe(UserInitialDataManager::USER_INVENTORY, [&](const Value&) { ++calls; });
    // Past the resend at 10 seconds and before the one at 25, so exactly two P1 calls are open.
    time.advance(12000);
    const auto p1 = sent();
    ASSERT_EQ(p1.size(), 2u);
    answer(p1[0], p1Payload());
    // Just as complete as the first answer, yet it must not run the callback again.
    answer(p1[1], p1Payload());
    EXPECT_TRUE(manager.isP1Ready());
    EXPECT_EQ(calls, 1);
    time.advance(60000);
    const auto all = commands();
    // P1 calls are counted on their own because P2, left unanswered here, keeps being resent
    // during the same minute.
    EXPECT_EQ(std::count(all.begin(), all.end(), "user.getP1Data"), 2);
    EXPECT_TRUE(popups->refreshes.empty());
    EXPECT_EQ(tracker->loading(),
              (std::vector<std::string>{"start USER_P1_DATA", "end USER_P1_DATA", "start USER_P2_DATA"}));
}

// The P2 call is queued ahead of whatever the P1 callbacks and the P1 event send.
TEST_F(UserInitialDataManagerTest, P2IsSentBeforeTheP1HandOutAndTheP1Event) {
    auto& server = backend::VessDataManager::instance();
    listeners_.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
        "p1_data_arrived",
        [&](platform::Event&) { server.send("inventory.getInventory", nullptr, nullptr); }));
    manager.initialize();
    manager.giveMe(UserInitialDataManager::USER_META,
                   [&](const Value&) { server.send("user.getUserStats", nullptr, nullptr); });
    flush();
    answer(sent()[0], p1Payload());
    // What the answer triggered is only queued; this flush puts it on record.
    flush();
    EXPECT_EQ(commands(), (std::vector<std::string>{"user.getP1Data", "user.getP2Data", "user.getUserStats",
                                                    "inventory.getInventory"}));
}

// An unusable P1 reply hands nothing out; it counts as no answer, so the resend rule goes on.
TEST_F(UserInitialDataManagerTest, UnusableP1HandsNothingOutAndIsResent) {
    // The first two replies arrive but cannot be used, and each tracks an error. A failure record
    // or an absent record tracks none, though the resend follows in all four cases.
    enum class Reply { NoPayload, MissingKey, FailureRecord, NoRecord };
    struct Case {
        const char* name;
        Reply reply;
        std::vector<std::string> tracked;
    };
    const std::vector<Case> cases = {
        {"no payload", Reply::NoPayload, {"EMPTY_PAYLOAD: In User P1 Call we got null payload"}},
        {"missing key", Reply::MissingKey, {"MISSING_KEY: In User P1 Call we don't got type = davaveIsland"}},
        {"failure record", Reply::FailureRecord, {}},
        {"no record in the batch reply", Reply::NoRecord, {}},
    };
    // Removing one key spoils the whole payload: the user meta entry is still present, yet its
    // callback must not run.
    Value missingLast = p1Payload();
    missingLast.remove("davaveIsland");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCalls();
        tracker->forget();
        bool eventSeen = false;
        // The listener captures a variable of this loop round by reference, so it is removed at
        // the end of the round.
        auto handle = r51core::managers::GlobalEventManager::instance().addEventListener(
            "p1_data_arrived", [&](platform::Event&) { eventSeen = true; });
        // As every start does first: the step of the previous case would otherwise be started twice.
        r51core::backend::managers::TrackerWrapper::reset();
        manager.initialize();
        int metaCalls = 0;
        manager.giveMe(UserInitialDataManager::USER_META, [&](const Value&) { ++metaCalls; });
        flush();
        switch (c.reply) {
        case Reply::NoPayload:
            answer(sent()[0], Value::null());
            break;
        case Reply::MissingKey:
            answer(sent()[0], missingLast);
            break;
        case Reply::FailureRecord:
            answerFailure(sent()[0]);
            break;
        case Reply::NoRecord:
            answerWithoutRecord(sent()[0]);
            break;
        }
        EXPECT_FALSE(manager.isP1Ready());
        EXPECT_EQ(metaCalls, 0);
        EXPECT_FALSE(eventSeen);
        EXPECT_EQ(tracker->errors(), c.tracked);
        // The useless reply does not bring the resend forward; it still comes 10 seconds after the
        // first attempt.
        time.advance(10000);
        ASSERT_EQ(commands(), (std::vector<std::string>{"user.getP1Data", "user.getP1Data"}));
        // The registration made before the bad reply is still waiting and is served by this one.
        answer(sent()[1], p1Payload());
        EXPECT_TRUE(manager.isP1Ready());
        EXPECT_EQ(metaCalls, 1);
        EXPECT_TRUE(eventSeen);
        r51core::managers::GlobalEventManager::instance().removeEventListener(handle);
    }
    EXPECT_TRUE(popups->refreshes.empty());
}

TEST_F(UserInitialDataManagerTest, P2KeysBeforeP2ThrowButStayRegistered) {
    listen({"p2_data_arrived"});
    manager.initialize();
    flush();
    answer(sent()[0], p1Payload());
    std::vector<std::string> got;
    try {
        // The key is valid, but its data has not arrived. The error is raised after the callback
        // has been stored, so a caller that catches it is still served when P2 comes.
        manager.giveMe(UserInitialDataManager::USER_NEIGHBORS,
                       [&](const Value& v) { got.push_back(v.asString()); });
        FAIL() << "expected an error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Unknown Static Data Type Request -- userNeighbors");
    }
    // A registration after P1 is answered at once; an unknown key never.
    manager.giveMe(UserInitialDataManager::USER_META, [&](const Value&) { got.push_back("meta"); });
    // Unlike the early P2 key above, this one raises no error and simply stays unanswered.
    manager.giveMe("somethingElse", [&](const Value&) { got.push_back("other"); });
    EXPECT_EQ(got, std::vector<std::string>{"meta"});
    flush();
    ASSERT_EQ(sent().back().command, "user.getP2Data");
    answer(sent().back(), p2Payload());
    EXPECT_EQ(got, (std::vector<std::string>{"meta", "p2 userNeighbors"}));
    EXPECT_TRUE(manager.isP2Ready());
    EXPECT_EQ(events, std::vector<std::string>{"p2_data_arrived"});
}

TEST_F(UserInitialDataManagerTest, IncompleteP2IsResentAndFinalFailureIsTrackedWithoutAPopup) {
    manager.initialize();
    flush();
    answer(sent()[0], p1Payload());
    Value partial = p2Payload();
    partial.remove("userAchievementInfo");
    int neighbours = 0;
    // A null callback is accepted without the error that the next registration raises.
    manager.giveMe(UserInitialDataManager::USER_ACHIEVEMENT_INFO, nullptr);
    // The early request for a P2 key throws, as the test above shows; what matters here is that
    // the callback stays registered.
    try {
        manager.giveMe(UserInitialDataManager::USER_NEIGHBORS, [&](const Value&) { ++neighbours; });
    } catch (const platform::Error&) {
    }
    flush();
    answer(sent()[1], partial);
    EXPECT_EQ(neighbours, 0) << "no key of an incomplete P2 is handed out";
    EXPECT_FALSE(manager.isP2Ready());
    // Covers the whole P2 schedule. The partial reply neither stops nor restarts it, so the
    // resends at 10 and 25 seconds give three P2 calls before the end at 45.
    time.advance(45000);
    EXPECT_EQ(commands(), (std::vector<std::string>{"user.getP1Data", "user.getP2Data", "user.getP2Data",
                                                    "user.getP2Data"}));
    EXPECT_TRUE(popups->refreshes.empty());
    ASSERT_FALSE(tracker->errors().empty());
    EXPECT_EQ(tracker->errors().back(), "P2_FAILED: In User P2 Call we got no usable answer");
}

TEST_F(UserInitialDataManagerTest, RemoveMeAndReset) {
    manager.removeMe("nobody", 7);
    EXPECT_TRUE(sawTrace("No notifiers registered for type! nobody"));
    manager.initialize();
    int calls = 0;
    const auto id = manager.giveMe(UserInitialDataManager::USER_META, [&](const Value&) { ++calls; });
    // An id that was not handed out for this key: the call is traced and the real registration
    // stays.
    manager.removeMe(UserInitialDataManager::USER_META, id + 100);
    EXPECT_TRUE(sawTrace("Could not find submitted notifier!"));
    manager.removeMe(UserInitialDataManager::USER_META, id);
    flush();
    // Removing the callback does not touch the call itself, so P1 still completes.
    answer(sent()[0], p1Payload());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(manager.isP1Ready());
    // The soft restart's reset clears the flags the loading bar reads and stops the timers.
    manager.reset();
    EXPECT_FALSE(manager.isP1Ready());
    EXPECT_TRUE(manager.userData().empty());
    // Empties the queue of anything sent before the reset, so that the count below changes only if
    // a timer is still running.
    flush();
    const auto before = sent().size();
    time.advance(100000);
    EXPECT_EQ(sent().size(), before);
}

} // namespace
} // namespace gamedata2
