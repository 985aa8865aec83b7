#include "vess/managers/UserP0DataManager.h"

#include "GameDataFixture.h"

namespace gamedata2 {
namespace {

using vess::managers::UserP0DataManager;

class UserP0DataManagerTest : public GameDataFixture {
protected:
    UserP0DataManager& p0 = UserP0DataManager::instance();
    int ready = 0;
};

TEST_F(UserP0DataManagerTest, UnansweredP0FollowsTheResendRuleToTheRefreshPopup) {
    p0.getUserP0Data([&] { ++ready; });
    p0.onP0Reply(nullptr); // no answer record: ignored
    time_.advance(45000);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].atMs - sent[0].atMs, 10000);
    EXPECT_EQ(sent[2].atMs - sent[0].atMs, 25000);
    EXPECT_EQ(popups,
              std::vector<std::string>{"blocking 3 generic.NET_ISSUE_HEADER / generic.NET_ISSUE_BODY"});
    EXPECT_TRUE(traced("Done with 3 or more P0 call attempts: 3. Going for appRefreshPopup"));
    // An answer after the popup is still taken.
    sent[2].onSuccess(reply(Value::object()));
    EXPECT_EQ(ready, 1);
}

TEST_F(UserP0DataManagerTest, FirstAnswerHandsTheShardsOverOnce) {
    p0.getUserP0Data([&] { ++ready; });
    time_.advance(10000);
    Value tests = Value::object();
    tests.set("new_map", "b");
    Value shards = Value::object();
    shards.set("tests", tests);
    Value ab = Value::object();
    ab.set("abTestShards", shards);
    Value payload = Value::object();
    payload.set("userABTestData", ab);
    sent[0].onSuccess(reply(payload));
    sent[1].onFailure(reply(Value::object()));
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(r51core::managers::ABTestManager::instance().isReady());
    EXPECT_EQ(r51core::managers::ABTestManager::instance().getABTestValueByKey("new_map").asString(), "b");
    time_.advance(60000);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_TRUE(popups.empty());
}

TEST_F(UserP0DataManagerTest, FailureRecordEndsP0WithoutShards) {
    p0.getUserP0Data([&] { ++ready; });
    auto failure = reply(Value::null());
    failure->errorVO = Value::object();
    failure->errorVO.set("errorCode", 500);
    sent[0].onFailure(failure);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(p0.p0DataReady());
    EXPECT_FALSE(r51core::managers::ABTestManager::instance().isReady());
}

} // namespace
} // namespace gamedata2
