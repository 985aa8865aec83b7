// The tutorial's saves through the real client stack to the local game server on a loopback port:
// each save's bit in the field of its type, as the next launch configuration serves them, the
// retries under the server's refusal, and the new-user flow's next part after a restart.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "backend/VessDataManager.h"
#include "r51core/Game.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/LocalServerFixture.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialsVO.h"

namespace {

using r51core::backend::NetController;
using vess::events::TutorialEvent;
using vess::tutorial::TutorialManager;
using vess::tutorial::datatypes::TutorialsVO;

constexpr const char* DEVICE = "tutorial-saves-device";

TutorialsVO tutorialOf(const std::string& key, std::int32_t type = 0) {
    TutorialsVO tutorial;
    tutorial.key = key;
    tutorial.tutorialType = type;
    return tutorial;
}

class TutorialSavesEndToEnd : public testsupport::LocalServerFixture {
protected:
    TutorialManager& manager = TutorialManager::instance();

    TutorialSavesEndToEnd() {
        options.faults = true;
        options.newPlayersReturning = false;
    }

    void SetUp() override {
        LocalServerFixture::SetUp();
        (void)backend::VessDataManager::instance();
        r51core::managers::ProcessManager::instance().init();
        ASSERT_NO_FATAL_FAILURE(startUp());
        backend::VessDataManager::instance().initialize(NetController::instance());
        ASSERT_TRUE(runUntil([] { return NetController::instance().metaReceived(); }));
        ends_ = manager.addEventListener(
            std::string(TutorialEvent::TUTORIAL_END_EVENT), [this](platform::Event& e) {
                ends.push_back(static_cast<TutorialEvent&>(e).tutorialKey.value_or(""));
            });
    }
    void TearDown() override {
        ends_.remove();
        LocalServerFixture::TearDown();
    }

    // The launch configuration's two fields handed to the manager, as the start-up hands them.
    void startUp() {
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration(DEVICE));
        const auto& vars = r51core::Game::getFlashVars();
        manager.setTutorialStatusFromProfile(vars.get("tutorialInteractive"), vars.get("tutorialNewUser"));
    }
    // The fields the server keeps, as its next P1 in this session brings them (a new launch
    // configuration would start another session). Both as decimal text of their 32 bits.
    std::pair<std::string, std::string> served() {
        r51core::backend::VO::TransportVOPtr p1;
        bool answered = false;
        backend::VessDataManager::instance().send(
            "user.getP1Data",
            [&](const r51core::backend::VO::TransportVOPtr& r) {
                p1 = r;
                answered = true;
            },
            [&](const r51core::backend::VO::TransportVOPtr&) { answered = true; });
        EXPECT_TRUE(runUntil([&] { return answered; }));
        if (!p1) {
            ADD_FAILURE() << "no P1";
            return {};
        }
        const auto user = p1->payload.get("userMeta").get("UserVO");
        return {std::to_string(static_cast<std::int64_t>(user.get("tutorialMaskNewUser").asNumber())),
                user.get("tutorialMaskInteractive").asString()};
    }
    bool settle() {
        return runUntil([this] { return manager.pendingSaves() == 0; });
    }
    void refuseSaves(int count) const {
        httplib::Client control("127.0.0.1", port);
        auto res = control.Post("/__control/faults",
                                R"({"target":"user.markTutorial","kind":"errorRecord","code":500,"count":)" +
                                    std::to_string(count) + "}",
                                "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
    }

    std::vector<std::string> ends;

private:
    platform::ListenerHandle ends_;
};

TEST_F(TutorialSavesEndToEnd, EachSaveSetsItsBitInTheFieldOfItsType) {
    EXPECT_EQ(manager.newUserField(), 1) << "a new player";
    EXPECT_EQ(manager.interactiveField(), 0);
    struct Case {
        const char* key;
        std::int32_t type;
        const char* newUser; // the server's fields after the save
        const char* interactive;
    };
    const Case cases[] = {
        {"nuf_part_1", 1, "3", "0"},
        {"upgrade_btn_highlight", 0, "3", "64"},
        {"social_meter_tutorial1", 2, "3", "192"},
        {"fb_connect", 0, "3", "2147483840"},
        {"highlight_qel_key", 0, "3", "2147483840"}, // no mask: 0 is sent, nothing changes
    };
    for (const auto& c : cases) {
        ends.clear();
        const auto tutorial = tutorialOf(c.key, c.type);
        manager.saveTutorial(&tutorial);
        ASSERT_TRUE(settle()) << c.key;
        EXPECT_EQ(ends, (std::vector<std::string>{c.key}));
        EXPECT_EQ(served(), (std::pair<std::string, std::string>{c.newUser, c.interactive})) << c.key;
        EXPECT_EQ(static_cast<std::uint32_t>(manager.interactiveField()), std::stoul(c.interactive)) << c.key;
    }
    EXPECT_TRUE(manager.isTutorialPlayed("fb_connect"));

    // Two saves of one tutorial: two calls, each confirmed with its own end.
    ends.clear();
    const auto twice = tutorialOf("rate_this_app");
    manager.saveTutorial(&twice);
    manager.saveTutorial(&twice);
    ASSERT_TRUE(settle());
    EXPECT_EQ(ends, (std::vector<std::string>{"rate_this_app", "rate_this_app"}));
    EXPECT_EQ(served().second, "3221225664");

    // The next start-up owes the flow's second part.
    manager.reset();
    ASSERT_NO_FATAL_FAILURE(startUp());
    EXPECT_EQ(manager.newUserField(), 3);
    EXPECT_FALSE(manager.isFirstTutorialPlayed());
    manager.launchNUF();
    EXPECT_EQ(manager.getKey(), "nuf_part_2");
}

TEST_F(TutorialSavesEndToEnd, ARefusedSaveIsSentThreeTimesThenTheHookHearsIt) {
    int failures = 0;
    auto hook = manager.addSaveFailedHook([&failures] { ++failures; });

    // Refused twice, then through.
    ASSERT_NO_FATAL_FAILURE(refuseSaves(2));
    const auto upgrade = tutorialOf("upgrade_btn_highlight");
    manager.saveTutorial(&upgrade);
    ASSERT_TRUE(settle());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(ends, (std::vector<std::string>{"upgrade_btn_highlight"}));
    EXPECT_EQ(served().second, "64");

    // Refused three times: given up, the hook hears it once, no end, nothing kept.
    ends.clear();
    ASSERT_NO_FATAL_FAILURE(refuseSaves(3));
    const auto cart = tutorialOf("ostrel_cart_craft");
    manager.saveTutorial(&cart);
    ASSERT_TRUE(settle());
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(manager.interactiveField(), 64);
    EXPECT_EQ(served().second, "64");
    EXPECT_TRUE(manager.isTutorialPlayed("ostrel_cart_craft")) << "played for the rest of this run";
}

} // namespace
