/*
 * Checks the controller used on the desktop, where operations write a log line, return a fixed
 * answer and leave their callbacks alone. Two tables pair each operation's name with a lambda that
 * calls it, one for operations returning an aggregate and one for those returning a plain status.
 * The expected log line is built from the name, so a name in a table must match the logged one
 * exactly. At the end the test advances the time and checks that no callback ran and no native
 * call was made.
 */
#include "vxk/DefaultController.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "support/FakeVxkNative.h"
#include "support/VirtualTime.h"
#include "vxk/VXKController.h"

using namespace vxk;

namespace {

const VXKSocialNetwork GP(VXKSocialNetwork::GOOGLEPLUS);

class DesktopSdk : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::vector<std::string> traced;
    platform::DebugOutput::Sink old;

    void SetUp() override {
        // Captures the fixture, so the previous sink must be restored in TearDown while traced
        // still exists.
        old = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old)); }
    // Compares whole lines, so the level, the controller name in brackets and the trailing
    // parentheses all have to match.
    [[nodiscard]] bool tracedLine(const std::string& line) const {
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }
};

} // namespace

TEST_F(DesktopSdk, EveryOperationLogsItsNameAndAnswersAtOnceWithoutANativeCall) {
    // A fake installed for the id shows that nothing reaches a native side on the desktop.
    auto fake = std::make_shared<vxktest::FakeVxkNative>();
    // The factory hands out the same fake that the test holds, so a call that did reach a native
    // side would show up in its call list below.
    platform::ExtensionContext::setNativeFactory(VXKController::EXTENSION_ID,
                                                 [fake](const std::string&) { return fake; });
    auto& sdk = *VXKController::instance();
    EXPECT_EQ(sdk.initializeLibrary(std::make_shared<VXKDictionary>()).value(), VXKStatus::SUCCESS);
    EXPECT_EQ(sdk.implementationName(), "DefaultController");

    bool ran = false;
    // Shared by the operations in both tables. It captures ran by reference and is exercised only
    // inside this test body, where ran is still alive.
    VXKCallback cb = [&](std::shared_ptr<VXKResult>) { ran = true; };
    auto filter = VXKFriendFilter(0);
    // The aggregates hold SUCCESS for Facebook (mask 1).
    std::vector<std::pair<std::string, std::function<VXKAggregate()>>> aggregates = {
        {"openSession", [&] { return sdk.openSession(GP, nullptr, cb); }},
        {"closeSession", [&] { return sdk.closeSession(GP, cb); }},
        {"publishActivity", [&] { return sdk.publishActivity(GP, nullptr, cb); }},
        {"publishActivityWithDialog", [&] { return sdk.publishActivityWithDialog(GP, nullptr, cb); }},
        {"getFriends", [&] { return sdk.getFriends(GP, filter, nullptr, 0, 100, cb); }},
        {"getCurrentUser", [&] { return sdk.getCurrentUser(GP, cb); }},
        {"setLeaderboardScore", [&] { return sdk.setLeaderboardScore(GP, 5, cb); }},
        {"getNeighbors", [&] { return sdk.getNeighbors(GP, filter, nullptr, cb); }},
        {"sendRequest", [&] { return sdk.sendRequest(GP, nullptr, cb); }},
        {"unlockAchievement", [&] { return sdk.unlockAchievement(GP, "a", cb); }},
        {"viewAchievements", [&] { return sdk.viewAchievements(GP, cb); }},
    };
    for (const auto& [name, op] : aggregates) {
        auto answer = op();
        // The calls name Google Plus, yet the answer lists Facebook: the aggregate is fixed and
        // does not follow the requested network.
        EXPECT_EQ(answer->toString(), "[VXKAggregateStatus: SN_FACEBOOK: SUCCESS]") << name;
        EXPECT_TRUE(tracedLine("INFO: [DefaultController] " + name + "()")) << name;
    }
    // These operations return a VXKStatus instead of an aggregate, so they need a table with
    // another function type. The photo entry passes no callback at all.
    std::vector<std::pair<std::string, std::function<VXKStatus()>>> statuses = {
        {"openFacebookSession", [&] { return sdk.openFacebookSession(nullptr, cb); }},
        {"openGameCenterSession", [&] { return sdk.openGameCenterSession(nullptr, cb); }},
        {"openGooglePlusSession", [&] { return sdk.openGooglePlusSession(nullptr, cb); }},
        {"closeFacebookSession", [&] { return sdk.closeFacebookSession(cb); }},
        {"closeGameCenterSession", [&] { return sdk.closeGameCenterSession(cb); }},
        {"closeGooglePlusSession", [&] { return sdk.closeGooglePlusSession(cb); }},
        {"getStrangers", [&] { return sdk.getStrangers(3, cb); }},
        {"getUsersByIDs", [&] { return sdk.getUsersByIDs(GP, nullptr, cb); }},
        {"getUserPhotoThumbnail",
         [&] { return sdk.getUserPhotoThumbnail(GP, VXKUserPhotoThumbnailSize(0), nullptr); }},
        {"changePlayerHandle", [&] { return sdk.changePlayerHandle("h", cb); }},
        {"getFacebookFriends", [&] { return sdk.getFacebookFriends(filter, nullptr, 0, 1, cb); }},
        {"getGameCenterFriends", [&] { return sdk.getGameCenterFriends(filter, nullptr, 0, 1, cb); }},
        {"getRequests", [&] { return sdk.getRequests(0, 1, cb); }},
        {"getRequestsByType", [&] { return sdk.getRequestsByType(VXKRequestType(1), 0, 1, cb); }},
        {"replyRequests", [&] { return sdk.replyRequests(VXKReplyType(0), nullptr, cb); }},
        {"setIDMappingConflictResolution",
         [&] { return sdk.setIDMappingConflictResolution(VXKIDMappingConflictResolution(1), cb); }},
        {"setRunFrameInterval", [&] { return sdk.setRunFrameInterval(16); }},
    };
    for (const auto& [name, op] : statuses) {
        EXPECT_EQ(op().value(), VXKStatus::SUCCESS) << name;
        EXPECT_TRUE(tracedLine("INFO: [DefaultController] " + name + "()")) << name;
    }
    // initializeLibrary ran before the tables, so its log line is checked on its own here.
    EXPECT_TRUE(tracedLine("INFO: [DefaultController] initializeLibrary()"));
    // The queries from here to getRunFrameInterval return values of differing types and so are
    // called one by one. They must come before the loop below, which looks for the lines they log.
    EXPECT_EQ(sdk.getSessionState(GP).text(), "NOT_LOGGED_IN | APP_NOT_AUTHORIZED");
    EXPECT_FALSE(sdk.isSNAuthorized(GP));
    EXPECT_FALSE(sdk.isSNLoggedIn(GP));
    EXPECT_EQ(sdk.getSessionToken(GP), "");
    EXPECT_EQ(sdk.getPlayerHandle(), "DUMMY_PLAYER_HANDLE");
    // Still 0 although setRunFrameInterval(16) reported SUCCESS in the table above: the answer
    // does not follow the setter.
    EXPECT_EQ(sdk.getRunFrameInterval(), 0);
    for (const char* name : {"getSessionState", "isSNAuthorized", "isSNLoggedIn", "getSessionToken",
                             "getPlayerHandle", "getRunFrameInterval"}) {
        EXPECT_TRUE(tracedLine(std::string("INFO: [DefaultController] ") + name + "()")) << name;
    }
    // Gives a postponed callback time to run, so the next check covers late callbacks as well as
    // immediate ones.
    time.advance(100);
    EXPECT_FALSE(ran) << "no callback ever runs";
    // Two independent counts must agree: the calls recorded by the fake and the controller's own
    // counter of native calls.
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(sdk.nativeCalls(), 0u);
}
