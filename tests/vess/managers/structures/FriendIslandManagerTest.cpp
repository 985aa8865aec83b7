#include "vess/managers/islands/FriendIslandManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/managers/islands/VisitCommands.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace islandtest {
namespace {

using vess::managers::islands::FriendIslandManager;
using vess::managers::islands::VisitCommands;

class FriendVisits : public IslandFixture {
protected:
    FriendIslandManager& visits = FriendIslandManager::instance();

    void SetUp() override {
        IslandFixture::SetUp();
        visits.setWorldMaps(world.get());
        visits.setWorldHud(hud.get());
        visits.setTransitions(&islandClouds);
        putWorld();
        startWith({}, unlocked({"davave", "qel"}), Value::array(), false);
        ASSERT_TRUE(islands.switchToWorldView() || currentView() == "world_view");
        hud->modes = {"world_view"};
        forgetCalls();
    }
    ~FriendVisits() override {
        visits.setWorldMaps(nullptr);
        visits.setWorldHud(nullptr);
        visits.setTransitions(nullptr);
    }
    [[nodiscard]] static std::string currentView() {
        return r51core::ui::ViewManager::instance().currentViewType().value_or("");
    }
    static FriendIslandManager::Friend aFriend(std::int32_t userId, const std::string& snfId = "fb_1") {
        auto f = std::make_shared<backend::VO::VessUserServerInfoForNeighborsVO>();
        f->userId = userId;
        f->snfId = snfId;
        return f;
    }
    // The reply of "davaveIsland.getFriendDetails" with the friend's buildings.
    static Value details(std::vector<Value> structures) {
        Value p = Value::object();
        p.set("davaveStructures", Value::array(std::move(structures)));
        p.set("canAssistMeter", Value(true));
        p.set("canAssistCraft", Value(false));
        Value craft = Value::object();
        craft.set("slot_id", Value(3.0));
        p.set("friendLongestActiveCraft", craft);
        return p;
    }
    [[nodiscard]] gamedata2::SentCall detailsCall() {
        flush();
        const auto calls = sent();
        EXPECT_FALSE(calls.empty());
        EXPECT_EQ("davaveIsland.getFriendDetails", calls.empty() ? "" : calls.back().command);
        return calls.empty() ? gamedata2::SentCall{} : calls.back();
    }
    [[nodiscard]] FakeClouds& clouds() const { return *world->clouds.back(); }
    // The clouds load and play their intro, then report they have covered the screen.
    void idle() {
        clouds().emit("clouds_ready");
        clouds().emit("idle_started");
    }
    // Plays the newest clouds through: bundle, intro, destination loaded, outro.
    void runClouds() {
        ASSERT_FALSE(world->clouds.empty());
        clouds().emit("clouds_ready");
        clouds().emit("idle_started");
        if (!world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        }
        clouds().emit("outro_complete");
    }
};

// The reply may come before or after the clouds have closed: the map is made at the later of the
// two, and the clouds are told to open only once they have closed.
TEST_F(FriendVisits, TheMapIsShownWhenBothTheReplyAndTheIdlePointAreThere) {
    for (const bool replyFirst : {true, false}) {
        SCOPED_TRACE(replyFirst ? "reply first" : "idle point first");
        world->friendMaps.clear();
        ASSERT_TRUE(visits.switchToIslandView(aFriend(5000)));
        const auto call = detailsCall();
        EXPECT_EQ(5000, call.args.at(0).asNumber());
        if (replyFirst) {
            clouds().emit("clouds_ready");
            answer(call, details({structure(1, "davave_house_1"), structure(2, "mill_2")}));
            EXPECT_TRUE(world->friendMaps.empty()) << "not before the idle point";
            EXPECT_EQ((Keys{"zoomin_in"}), clouds().played) << "not told to open while they close";
            clouds().emit("idle_started");
        } else {
            idle();
            EXPECT_TRUE(world->friendMaps.empty()) << "not before the reply";
            answer(call, details({structure(1, "davave_house_1"), structure(2, "mill_2")}));
        }
        ASSERT_EQ(1U, world->friendMaps.size());
        EXPECT_EQ("davave", world->friendMaps.back()->island);
        ASSERT_EQ(2U, world->friendStructures.back().size());
        EXPECT_EQ("mill_2", backend::VO::textOf(world->friendStructures.back()[1]->structure_type_key));
        EXPECT_EQ(FriendIslandManager::FRIEND_ISLAND_VIEW, currentView());
        EXPECT_TRUE(visits.visitMode);
        EXPECT_TRUE(visits.canAssistMeter);
        EXPECT_FALSE(visits.canAssistCraft);
        ASSERT_TRUE(visits.activeLongestCraft);
        EXPECT_EQ(3U, visits.activeLongestCraft->slot_id);
        EXPECT_EQ(visits.getActiveIsland(), std::optional<std::string>("davave"));
        EXPECT_EQ((Keys{"zoomin_in", "zoomin_out"}), clouds().played) << "told to open once";
        world->friendMaps.back()->ready();
        EXPECT_EQ((Keys{"zoomin_in", "zoomin_out"}), clouds().played) << "the map's ready changes nothing";
        clouds().emit("outro_complete");
        EXPECT_EQ("friend_island_view", hud->viewMode());
        // Home again, for the next case.
        islands.returnToMyView();
        EXPECT_FALSE(visits.visitMode);
        time.advance(1600);
        clouds().emit("clouds_ready");
        clouds().emit("idle_started");
        clouds().emit("outro_complete");
        EXPECT_EQ("world_view", currentView());
        EXPECT_FALSE(visits.getActiveIsland());
        time.advance(1600);
        forgetCalls();
    }
}

// While the friend's hub is shown every switch to an own island is refused; the tutorial waiting
// for the friend's view hears it once the HUD is in its friend mode, and the input blocker goes
// 1500 ms after the end of the outro.
TEST_F(FriendVisits, AVisitHoldsTheIslandsOffAndReleasesTheInput1500msAfterTheOutro) {
    tutorialtest::setReturningPlayersTutorialProgress();
    tutorialtest::TutorialTestRun waiting("friend_view_test_tutorial");
    Keys heard;
    platform::ScopedListener loaded = vess::tutorial::TutorialManager::instance().addEventListener(
        "friend_view_loaded", [&heard](platform::Event& e) { heard.push_back(e.type()); });
    EXPECT_EQ("visit: visiting 5000", VisitCommands::visit({"5000"}));
    idle();
    answer(detailsCall(), details({structure(1, "davave_house_1")}));
    auto heardLoaded = [&] { return std::count(heard.begin(), heard.end(), "friend_view_loaded"); };
    EXPECT_EQ(0, heardLoaded()) << "not before the HUD's friend mode";
    EXPECT_EQ(1, blocker->count());
    clouds().emit("outro_complete");
    EXPECT_EQ(1, heardLoaded());
    EXPECT_FALSE(islands.switchToIslandView(std::string("qel")));
    EXPECT_FALSE(islands.switchToIslandView(std::string("davave")));
    time.advance(1499);
    EXPECT_EQ(1, blocker->count());
    time.advance(1);
    EXPECT_EQ(0, blocker->count());
    EXPECT_EQ("hub: badge 0, visits 1, helps 0", VisitCommands::hubInfo());

    // A soft restart ends the visit: the registry takes the player home again.
    visits.reset();
    EXPECT_FALSE(visits.visitMode);
    EXPECT_FALSE(visits.getIslandMap());
    EXPECT_EQ("hub: badge 0, visits 0, helps 0", VisitCommands::hubInfo());
}

// A friend without a network id ("0") shows every hub building at its top level, whatever the
// reply says; any other friend as the reply says.
TEST_F(FriendVisits, AFriendWithoutANetworkIdShowsEveryBuildingAtItsTopLevel) {
    struct Case {
        const char* snfId;
        const char* mill;
    } cases[] = {{"0", "mill_4"}, {"fb_9", "mill_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snfId);
        ASSERT_TRUE(visits.switchToIslandView(aFriend(7, c.snfId)));
        idle();
        answer(detailsCall(), details({structure(1, "mill_1")}));
        ASSERT_FALSE(world->friendStructures.empty());
        EXPECT_EQ(c.mill, backend::VO::textOf(world->friendStructures.back().at(0)->structure_type_key));
        clouds().emit("outro_complete");
        time.advance(1600);
        forgetCalls();
    }
}

// A failed call and a reply without buildings both end the clouds without a map: the HUD goes back to
// the mode the visit began in (the friend mode's back button would find nothing to return from),
// the connection alert shows, no visit starts and an own island opens again. A failure before the
// idle point waits for it.
TEST_F(FriendVisits, AFailedVisitLeavesThePlayerWhereItBeganWithTheConnectionAlert) {
    struct Case {
        const char* what;
        bool beforeIdle;
        bool errorReply;
    } cases[] = {{"error before the idle point", true, true},
                 {"error after the idle point", false, true},
                 {"no buildings before the idle point", true, false},
                 {"no buildings after the idle point", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        popupQueue->shown.clear();
        ASSERT_TRUE(visits.switchToIslandView(aFriend(5001)));
        const auto call = detailsCall();
        auto fail = [&] {
            if (c.errorReply) {
                answerFailure(call, 400);
            } else {
                answer(call, Value::object());
            }
        };
        if (c.beforeIdle) {
            clouds().emit("clouds_ready");
            fail();
            EXPECT_EQ((Keys{"zoomin_in"}), clouds().played) << "the clouds close first";
            clouds().emit("idle_started");
        } else {
            idle();
            fail();
        }
        EXPECT_EQ((Keys{"zoomin_in", "zoomin_out"}), clouds().played);
        clouds().emit("outro_complete");
        EXPECT_TRUE(world->friendMaps.empty());
        EXPECT_FALSE(visits.visitMode);
        EXPECT_EQ("world_view", currentView());
        EXPECT_EQ("world_view", hud->viewMode());
        EXPECT_EQ((Keys{"small Restart to try again. [Okay]"}), popupQueue->shown);
        time.advance(1600);
        EXPECT_EQ(0, blocker->count());
        EXPECT_TRUE(islands.switchToIslandView(std::string("qel"))) << "nothing is left refusing";
        runClouds();
        ASSERT_TRUE(islands.switchToWorldView());
        runClouds();
        time.advance(1600);
        forgetCalls();
    }
}

TEST_F(FriendVisits, AVisitIsRefusedWithNothingSentWhileAnotherTransitionRuns) {
    ASSERT_TRUE(islands.switchToIslandView(std::string("qel")));
    EXPECT_FALSE(visits.switchToIslandView(aFriend(5000)));
    EXPECT_FALSE(visits.switchToIslandView(nullptr));
    flush();
    for (const auto& call : sent()) {
        EXPECT_NE("davaveIsland.getFriendDetails", call.command);
    }
    struct Case {
        std::vector<std::string> args;
        const char* answer;
    } cases[] = {{{}, "usage: visit USER_ID [SNF_ID]"},
                 {{"0"}, "visit: '0' is no user id"},
                 {{"12x"}, "visit: '12x' is no user id"},
                 {{"5000"}, "visit: not started (a transition is running)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer, VisitCommands::visit(c.args));
    }
}

} // namespace
} // namespace islandtest
