/*
 * Checks the P0 call, which runs one callback when its phase ends and passes test shards to the
 * A/B test manager. It follows the 10, 25 and 45 second rule, but a failure record ends the phase
 * instead of causing a resend. State lives in a shared instance, so a second start works only
 * after the registry has been reset.
 */
#include "vess/managers/UserP0DataManager.h"

#include "GameDataFixture.h"

namespace gamedata2 {
namespace {

using vess::managers::UserP0DataManager;

class UserP0DataManagerTest : public GameDataFixture {
protected:
    UserP0DataManager& p0 = UserP0DataManager::instance();
    // Counts callback runs, which should reach 1 and stay there however many replies come in.
    int ready = 0;
};

TEST_F(UserP0DataManagerTest, UnansweredP0FollowsTheResendRuleToTheRefreshPopup) {
    p0.getUserP0Data([&] { ++ready; });
    flush();
    answerWithoutRecord(sent()[0]); // no answer record: ignored
    time.advance(45000);
    const auto calls = sent();
    ASSERT_EQ(calls.size(), 3u);
    // The gateway sends within one flush period (1 ms here) of the manager's send.
    EXPECT_NEAR(calls[1].atMs - calls[0].atMs, 10000, 1);
    EXPECT_NEAR(calls[2].atMs - calls[0].atMs, 25000, 1);
    EXPECT_EQ(refreshPopups(), std::vector<std::string>{"Connection trouble / Restart to try again."});
    EXPECT_TRUE(sawTrace("Done with 3 or more P0 call attempts: 3. Going for appRefreshPopup"));
    // An answer after the popup is still taken.
    answer(calls[2], Value::object());
    EXPECT_EQ(ready, 1);
}

// Two attempts are open when the first one is answered. That answer decides the phase, and the
// failure of the second changes nothing.
TEST_F(UserP0DataManagerTest, FirstAnswerHandsTheShardsOverOnce) {
    p0.getUserP0Data([&] { ++ready; });
    time.advance(10000);
    // The shards sit three levels down: userABTestData, then abTestShards, then tests, where
    // "new_map" maps to "b".
    Value tests = Value::object();
    tests.set("new_map", "b");
    Value shards = Value::object();
    shards.set("tests", tests);
    Value ab = Value::object();
    ab.set("abTestShards", shards);
    Value payload = Value::object();
    payload.set("userABTestData", ab);
    const auto calls = sent();
    ASSERT_EQ(calls.size(), 2u);
    answer(calls[0], payload);
    answerFailure(calls[1]);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(r51core::managers::ABTestManager::instance().isReady());
    EXPECT_EQ(r51core::managers::ABTestManager::instance().getABTestValueByKey("new_map").asString(), "b");
    time.advance(60000);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_TRUE(popups->refreshes.empty());
    EXPECT_EQ(tracker->loading(), (std::vector<std::string>{"start USER_P0_DATA", "end USER_P0_DATA"}));
}

TEST_F(UserP0DataManagerTest, FailureRecordEndsP0WithoutShards) {
    p0.getUserP0Data([&] { ++ready; });
    flush();
    answerFailure(sent()[0], 500);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(p0.p0DataReady());
    // The phase is over, but without shards the A/B test manager does not count as ready.
    EXPECT_FALSE(r51core::managers::ABTestManager::instance().isReady());
}

// A soft restart resets the P0 state with the static-data registry, so the next start-up's P0 runs
// its own phase: its answer is taken and its callback runs.
TEST_F(UserP0DataManagerTest, SecondStartAfterTheRegistryResetTakesItsOwnAnswer) {
    p0.getUserP0Data([&] { ++ready; });
    time.advance(10000);
    // Attempts are numbered from 1, so the resend at 10 seconds makes this 2 and gives the reset
    // something to undo.
    ASSERT_EQ(p0.attemptNum(), 2);
    answer(sent()[0], Value::object());
    ASSERT_EQ(ready, 1);

    // The reset goes through the registry rather than the P0 manager, as a soft restart does.
    vess::managers::VessXmlStaticDataManager::instance().reset();
    EXPECT_FALSE(p0.p0DataReady());
    EXPECT_EQ(p0.attemptNum(), 1);
    // Forgets the first start's calls, so that index 0 below is the new start's own call.
    forgetCalls();
    int secondReady = 0;
    p0.getUserP0Data([&] { ++secondReady; });
    flush();
    ASSERT_EQ(commands(), std::vector<std::string>{"user.getP0Data"});
    answer(sent()[0], Value::object());
    EXPECT_EQ(secondReady, 1);
    EXPECT_TRUE(p0.p0DataReady());
    time.advance(60000);
    EXPECT_EQ(sent().size(), 1u) << "the taken answer stops the resends";
    EXPECT_EQ(ready, 1) << "the first start's callback is not called again";
}

} // namespace
} // namespace gamedata2
