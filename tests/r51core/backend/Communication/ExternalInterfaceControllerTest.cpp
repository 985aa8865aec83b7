/*
 * Pins down what the page bridge does with no host page: how the locale changes a viral code, what
 * a social action leaves untouched, and which calls leave full screen. Each test gets a fresh
 * stage and logger, but the bridge and the flash variables are shared by the whole process, so a
 * test that depends on the locale sets it first.
 */
#include "r51core/backend/Communication/ExternalInterfaceController.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/IR51Logger.h"
#include "r51core/R51.h"
#include "r51core/device/StageReference.h"

namespace r51core::backend {
namespace {

using platform::amf::Value;

// Keeps level and message as one string, such as "2 some text", and drops the other two arguments.
class Log : public IR51Logger {
public:
    std::vector<std::string> lines;
    void log(int level, const std::string&, const std::string& message,
             const std::optional<std::string>&) override {
        lines.push_back(std::to_string(level) + " " + message);
    }
    void setLoggingEnabled(bool) override {}
};

class ExternalInterfaceControllerTest : public ::testing::Test {
protected:
    ExternalInterfaceController& bridge = ExternalInterfaceController::instance();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<Log> log = std::make_shared<Log>();

    void SetUp() override {
        // Passes a raw pointer; the fixture's shared_ptr is what keeps the stage alive during the
        // test.
        device::StageReference::setStage(stage.get());
        R51::setLogger(log);
    }
    static void locale(const std::string& appLocale) {
        Value vars = Value::object();
        vars.set("appLocale", appLocale);
        Game::setFlashVars(vars);
    }
};

// en_us leaves the code as it is; other locales are appended with the country in upper case, so
// fr_fr gives level_reach_fr_FR.
TEST_F(ExternalInterfaceControllerTest, ViralCodesTakeTheFormattedLocale) {
    struct Case {
        const char* locale;
        const char* code;
    };
    for (const Case& c : {Case{"en_us", "level_reach"}, Case{"fr_fr", "level_reach_fr_FR"},
                          Case{"pt_br", "level_reach_pt_BR"}}) {
        SCOPED_TRACE(c.locale);
        locale(c.locale);
        EXPECT_EQ(ExternalInterfaceController::viralCodeForLocale("level_reach"), c.code);
    }
    // Without an underscore there is no country part to format, so the call throws.
    locale("german");
    EXPECT_THROW((void)ExternalInterfaceController::viralCodeForLocale("level_reach"), std::exception);
}

// Without a host page a social action does nothing, whatever the locale; one without a country
// part is logged instead of failing its caller.
TEST_F(ExternalInterfaceControllerTest, SocialActionsDoNothingWithoutAHostPage) {
    int posted = 0;
    bridge.newsFeedFunction = [&](const std::string&) { ++posted; };
    Value data = Value::object();
    data.set("imageURL", "http://cdn.test/level.png");
    // Starts in full screen, because a switch to "normal" would not show from "normal".
    stage->setDisplayState("fullScreenInteractive");
    locale("fr_fr");
    bridge.sendSocialAction("level_reach", data, true);
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(stage->displayState(), "fullScreenInteractive");
    EXPECT_TRUE(log->lines.empty());
    locale("german");
    EXPECT_NO_THROW(bridge.sendSocialAction("level_reach", data));
    EXPECT_EQ(log->lines, std::vector<std::string>{"2 sendSocialAction level_reach: Invalid locale german"});
    EXPECT_EQ(ExternalInterfaceController::isNewUser(), 0);
}

// A gift request ends in "normal" from either full-screen state and changes nothing when already
// there.
TEST_F(ExternalInterfaceControllerTest, PageRequestsOnlyLeaveFullScreen) {
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case& c :
         {Case{"fullScreenInteractive", "normal"}, Case{"fullScreen", "normal"}, Case{"normal", "normal"}}) {
        SCOPED_TRACE(c.from);
        stage->setDisplayState(c.from);
        bridge.giftForFriend("sn-5");
        EXPECT_EQ(stage->displayState(), c.to);
    }
    // The loop ended in "normal", so full screen is set again to make an unwanted exit visible.
    stage->setDisplayState("fullScreen");
    bridge.updateJSGold(40);
    bridge.notifyJSForLevelUp();
    bridge.enableTab("messagesTab", true);
    EXPECT_EQ(stage->displayState(), "fullScreen"); // notifications leave the display alone
}

} // namespace
} // namespace r51core::backend
