/*
 * Takes the manager through sign-in, friend lists, logout and achievements against a fake native
 * side. A test first sets what the fake returns directly (answers) and what it later delivers to
 * callbacks (results), then calls the manager and advances the time so that the callback runs.
 * Outcomes are collected as short texts and compared with the calls the fake recorded. The last
 * test runs without a fake, on the desktop controller.
 */
#include "vxk/VXKManager.h"

#include <gtest/gtest.h>

#include "platform/codec/Json.h"
#include "platform/core/DebugOutput.h"
#include "support/FakeVxkNative.h"
#include "support/VirtualTime.h"
#include "vxk/VXKController.h"

using namespace vxk;
using vxktest::FakeVxkNative;

namespace {

class Manager : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::shared_ptr<FakeVxkNative> fake;
    std::vector<std::string> outcomes;

    void SetUp() override {
        // The fake and its initializeLibrary answer must be in place before manager() is first
        // called, because making the manager initialises the library at once.
        fake = FakeVxkNative::install("Android Linux");
        fake->answers["initializeLibrary"] = platform::amf::Value(0);
    }
    VXKManager& manager() { return *VXKManager::instance(); }
    // Builds a callback that notes which path was taken and with what status, for example "in
    // SUCCESS" or "failed GENERIC_ERROR".
    VXKManager::Completion record(const std::string& tag) {
        return [this, tag](const VXKStatus& s) { outcomes.push_back(tag + " " + s.text()); };
    }
    // Signs in: the session opens for Google Plus and the SDK then says it is logged in.
    void signIn() {
        fake->results["openSession"] = vxktest::gpResult(0);
        // Both the session result and this answer have to be set before authenticate. The session
        // callback arrives only when the time advances.
        fake->answers["isSNLoggedIn"] = platform::amf::Value(true);
        manager().authenticate(record("in"), record("failed"));
        time.advance(1);
    }
    // Joins n user objects with commas for use inside a JSON array. The ids count from 0, so
    // users(2) yields ids 0 and 1, and 0 yields an empty string.
    static std::string users(int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out += (i ? "," : "") + vxktest::gpUser(std::to_string(i), "Friend " + std::to_string(i));
        }
        return out;
    }
};

} // namespace

TEST_F(Manager, MakingItInitialisesTheLibraryWithTheBuildsSettings) {
    (void)manager();
    const auto* init = fake->last("initializeLibrary");
    ASSERT_NE(init, nullptr);
    // The settings cross the bridge as JSON text in the first argument.
    auto settings = platform::Json::parse(init->args[0]);
    EXPECT_EQ(settings.get("snfGameID").asString(), "BrindleOrvaneDev");
    EXPECT_EQ(settings.get("vxkServerURL").asString(), "");
    EXPECT_EQ(settings.get("useVXKServer").asInt(), 0);
    EXPECT_EQ(settings.get("disableCache").asInt(), 1);
    EXPECT_EQ(settings.get("logLevel").asInt(), 3);
    EXPECT_FALSE(manager().authenicated());
}

TEST_F(Manager, SignInOpensTheGooglePlusSessionAndAsksForTheCurrentUser) {
    signIn();
    EXPECT_EQ(outcomes, std::vector<std::string>{"in SUCCESS"});
    EXPECT_TRUE(manager().authenicated());
    // The arguments are the Google Plus mask, null for the parameters that were not given, and the
    // word function in place of the callback.
    EXPECT_EQ(fake->last("openSession")->args, (std::vector<std::string>{"16", "null", "function"}));
    EXPECT_NE(fake->last("getCurrentUser"), nullptr);
}

TEST_F(Manager, FailedSignInsReachTheFailureCallbackAsGenericError) {
    // Two ways to fail: a result carrying code 10, USER_CANCELED, and a callback without any
    // result. Both come out as GENERIC_ERROR, so the caller cannot tell a cancelled sign-in from
    // other failures.
    struct Case {
        const char* result;
    } cases[] = {{"canceled"}, {"none"}};
    for (const auto& c : cases) {
        // Cleared so that the comparison below sees this round alone.
        outcomes.clear();
        fake->results["openSession"] = std::string(c.result) == "none" ? "none" : vxktest::gpResult(10);
        manager().authenticate(record("in"), record("failed"));
        time.advance(1);
        EXPECT_EQ(outcomes, std::vector<std::string>{"failed GENERIC_ERROR"}) << c.result;
        EXPECT_FALSE(manager().authenicated()) << c.result;
    }
    EXPECT_EQ(fake->last("getCurrentUser"), nullptr);
}

TEST_F(Manager, WithoutASuccessCallbackTheSignInDispatchesComplete) {
    fake->results["openSession"] = vxktest::gpResult(0);
    int completes = 0;
    // The counter is declared before the listener, so the listener is removed first at the end of
    // the test and cannot touch a dead variable.
    platform::ScopedListener l =
        manager().addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { ++completes; });
    // The empty callbacks are typed because authenticate also accepts callbacks that take a
    // string, as the seam test uses; a bare nullptr would not say which form is meant.
    manager().authenticate(VXKManager::Completion{}, VXKManager::Completion{});
    time.advance(1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(manager().isReady());
    EXPECT_NE(fake->last("getCurrentUser"), nullptr);
}

TEST_F(Manager, OnePageOfFriendsTheSdkCutsAtTheLimitItIsSent) {
    signIn();
    // The player has 150 friends; the fake honours the limit the call carries.
    fake->results["getFriends"] = vxktest::gpResult(0, users(150));
    manager().requestFriendList(record("friends"), record("no friends"));
    time.advance(1);
    const auto* call = fake->last("getFriends");
    ASSERT_NE(call, nullptr);
    // In order: network mask, filter, an empty dictionary, start index, limit and callback. With a
    // limit of 100, only ids 0 to 99 of the 150 friends arrive, so index 99 is the last one.
    EXPECT_EQ(call->args,
              (std::vector<std::string>{"16", "0", R"({"type":"VXKDictionary"})", "0", "100", "function"}));
    EXPECT_EQ(outcomes.back(), "friends SUCCESS");
    ASSERT_EQ(manager().friends().size(), 100u);
    EXPECT_TRUE(manager().hasFriends());
    auto seen = manager().gpFriends();
    EXPECT_EQ(seen[99].id, "99");
    EXPECT_EQ(seen[99].userName, "Friend 99");
}

TEST_F(Manager, NoFriendDataEmptiesTheListAndReachesTheFailureCallbackWithItsCode) {
    signIn();
    // Two friends are loaded first, so that the empty list further down proves it was cleared and
    // not merely never filled.
    fake->results["getFriends"] = vxktest::gpResult(0, users(2));
    manager().requestFriendList(record("friends"), record("no friends"));
    time.advance(1);
    fake->results["getFriends"] = vxktest::gpResult(VXKStatus::NO_DATA_AVAILABLE);
    manager().requestFriendList(record("friends"), record("no friends"));
    time.advance(1);
    // Unlike a failed sign-in, a failed friend request passes on the native status code.
    EXPECT_EQ(outcomes.back(), "no friends NO_DATA_AVAILABLE");
    EXPECT_TRUE(manager().friends().empty());
    EXPECT_FALSE(manager().hasFriends());

    fake->results["getFriends"] = "none";
    manager().requestFriendList(record("friends"), record("no friends"));
    time.advance(1);
    EXPECT_EQ(outcomes.back(), "no friends GENERIC_ERROR") << "a callback without a result completes";
}

TEST_F(Manager, FriendsBeforeSignInAndLogoutWhileSignedOutAskNothing) {
    manager().requestFriendList(record("friends"), record("no friends"));
    manager().logout(record("logout"));
    time.advance(1);
    // The single entry shows the difference between the two calls: logout reports INVALID_STATE to
    // its callback, while the friend request is dropped without calling either of its callbacks.
    EXPECT_EQ(outcomes, std::vector<std::string>{"logout INVALID_STATE"});
    EXPECT_EQ(fake->last("getFriends"), nullptr);
    EXPECT_EQ(fake->last("closeSession"), nullptr);
}

TEST_F(Manager, TheSocialLayersSeamSignsInReadsFriendsLogsOutAndResets) {
    // The same manager seen through the interface of the social layer, where callbacks receive the
    // status name as a string instead of a VXKStatus.
    backend::seams::IVxkManager& seam = manager();
    fake->results["openSession"] = vxktest::gpResult(0);
    fake->answers["isSNLoggedIn"] = platform::amf::Value(true);
    std::vector<std::string> said;
    seam.authenticate([&](const std::string& s) { said.push_back("in " + s); },
                      [&](const std::string& s) { said.push_back("out " + s); });
    time.advance(1);
    ASSERT_TRUE(seam.authenicated());
    fake->results["getFriends"] = vxktest::gpResult(0, vxktest::gpUser("g1", "Gwen"));
    seam.requestFriendList([&](const std::string& s) { said.push_back("friends " + s); }, nullptr);
    time.advance(1);
    ASSERT_EQ(seam.gpFriends().size(), 1u);
    EXPECT_EQ(seam.gpFriends()[0].id, "g1");
    EXPECT_EQ(seam.gpFriends()[0].userName, "Gwen");

    fake->results["closeSession"] = vxktest::gpResult(0);
    seam.logout();
    time.advance(1);
    EXPECT_NE(fake->last("closeSession"), nullptr);
    EXPECT_TRUE(seam.authenicated()) << "logout alone keeps the flag until the next refresh";
    // Must change before reset, which refreshes the signed-in flag from what the SDK answers. The
    // logout above left the flag set although the session had been closed.
    fake->answers["isSNLoggedIn"] = platform::amf::Value(false);
    seam.reset();
    time.advance(1);
    EXPECT_FALSE(seam.authenicated());
    // Logout and reset add nothing here, and the failure callback given at sign-in stays unused.
    EXPECT_EQ(said, (std::vector<std::string>{"in SUCCESS", "friends SUCCESS"}));
}

TEST_F(Manager, AchievementsUnlockOnGooglePlusOnlyWhenCompleteAndSignedIn) {
    manager().submitAchievement("gp_key_1");
    EXPECT_EQ(fake->last("unlockAchievement"), nullptr) << "not signed in";
    signIn();
    // 40 out of 100 does not count as complete, so no call goes out even though the player is now
    // signed in.
    manager().submitAchievement("gp_key_1", 40);
    EXPECT_EQ(fake->last("unlockAchievement"), nullptr) << "partial progress is held back";
    std::shared_ptr<VXKResult> got;
    fake->results["unlockAchievement"] = vxktest::gpResult(0);
    manager().submitAchievement("gp_key_1", 100, [&](std::shared_ptr<VXKResult> r) { got = r; });
    time.advance(1);
    ASSERT_NE(fake->last("unlockAchievement"), nullptr);
    // The key is passed as a JSON string, so the quotation marks are part of the expected
    // argument.
    EXPECT_EQ(fake->last("unlockAchievement")->args,
              (std::vector<std::string>{"16", R"("gp_key_1")", "function"}));
    ASSERT_NE(got, nullptr);

    std::vector<std::string> names;
    fake->results["viewAchievements"] = vxktest::gpResult(0);
    // This form takes string callbacks and receives the name of the status, not a list of
    // achievements.
    manager().requestAchievements([&](const std::string& s) { names.push_back(s); },
                                  [&](const std::string& s) { names.push_back("failed " + s); });
    time.advance(1);
    EXPECT_EQ(names, std::vector<std::string>{"SUCCESS"});
}

// Uses no fixture, because the Manager fixture would install the fake and with it another
// controller. The desktop controller accepts openSession but never runs its callback, so the
// manager has to report the failure itself.
TEST(ManagerOnTheDesktop, RequestsThatWouldWaitForEverFailAtOnce) {
    testsupport::VirtualTime time;
    std::vector<std::string> outcomes;
    VXKManager::instance()->authenticate(VXKManager::Completion{},
                                         [&](const VXKStatus& s) { outcomes.push_back(s.text()); });
    // Checked without advancing the time, which proves that the failure callback ran inside
    // authenticate.
    EXPECT_EQ(outcomes, std::vector<std::string>{"GENERIC_ERROR"});
    EXPECT_FALSE(VXKManager::instance()->authenicated());
    EXPECT_EQ(VXKController::instance()->implementationName(), "DefaultController");
}
