/*
 * Takes the island manager through loading, switching, unlocking, reminders and its console
 * commands, on fake maps, clouds and transport. A switch that is allowed records its target, plays
 * clouds, shows the destination at their idle point and reports the visit; from the scene view it
 * happens at once. A running transition, the hub's sync and the friend visit flag can hold a
 * switch back or refuse it, and the blocker outlasts it by 1500 ms. The switching cases therefore
 * build up in a fixed order: world records, the start with the player's data, the switch, the
 * clouds, and then the clock.
 */
#include "vess/managers/islands/UserIslandManager.h"

#include <gtest/gtest.h>

#include "backend/VO/ServerClock.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/IslandCommands.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorViewShared.h"

namespace islandtest {
namespace {

using r51core::ui::ViewManager;

class Islands : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        // These four events are the ones recorded, so the event lists compared below say nothing
        // about others.
        listen({"IslandLoadStarted", "UserIslandManagerReady", "UserStructuresReady", "transitionStarted"});
    }
    [[nodiscard]] std::string currentView() const {
        return ViewManager::instance().currentViewType().value_or("");
    }
    // A "tapped" task for entering each place, active: entering reports it.
    void putTappedQuests() {
        // The third argument is the place a report has to name: qel for the island, user_davave
        // for the player's own hub and friend_davave for a friend's hub. The tests call this
        // before startWith, so the quests are there when the player's data is applied.
        putQuests({questTask("t_qel", "tapped", "qel"), questTask("t_hub", "tapped", "user_davave"),
                   questTask("t_friend", "tapped", "friend_davave")},
                  {macroQuest("q_places", "davave", "t_qel,t_hub,t_friend")});
        questInfo = Value::array({userQuest("t_qel", "q_places"), userQuest("t_hub", "q_places"),
                                  userQuest("t_friend", "q_places")});
    }
    // Reads the stored object itself instead of asking the manager, so a test sees what was really
    // written. A missing store, or a value that is not a string, reads as empty.
    [[nodiscard]] std::string storedLastIsland() const {
        const auto store = r51core::utils::SharedObjectUtils::getSharedObject("lastIslandVisited");
        const auto v = store ? store->get("kingdom") : Value();
        return v.isString() ? v.asString() : "";
    }
    // Plays the newest clouds through: bundle, intro, destination loaded, outro.
    void runClouds() {
        // A failed assertion leaves this helper but not the calling test. The steps below depend
        // on their order: the destination is loaded after the idle point, and its ready lets the
        // outro begin.
        ASSERT_FALSE(world->clouds.empty());
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        // A test may not have made an island map yet, and back() on an empty list is undefined.
        if (!world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        }
        clouds->emit("outro_complete");
    }
    void registerSceneView() {
        auto view = std::make_shared<r51core::ui::View>(
            std::vector<std::shared_ptr<r51core::ui::Screen>>{std::make_shared<FakeScreen>()});
        // Registering alone is not enough: the switch makes hog_view the current view, and the
        // current view decides whether clouds are played.
        ViewManager::instance().registerView("hog_view", view);
        ViewManager::instance().switchToView("hog_view");
    }
};

TEST_F(Islands, LoadingAppliesRecordsAndAnnouncesReadiness) {
    // The records go in with coldmere after qel, so the sorted result below cannot simply be the
    // input order.
    auto timed = island("sunreach", 2, 5);
    putWorld({island("davave", 1, 0), island("qel", 1, 2, "amber*2"), island("coldmere", 1, 1), timed,
              island("hollow", 4, 6)});
    startWith({structure(1, "mill_1")}, unlocked({"davave", "qel"}));
    EXPECT_TRUE(islands.islandDataReady());
    // Asserted before the first two events are taken, since begin() + 2 on a shorter list is
    // undefined. Later events are not compared.
    ASSERT_GE(events.size(), 2U);
    EXPECT_EQ((Keys{"UserIslandManagerReady", "UserStructuresReady"}),
              Keys(events.begin(), events.begin() + 2));
    Keys sorted;
    for (const auto& i : islands.getIslandTypeArray()) {
        sorted.push_back(backend::VO::textOf(i->key));
    }
    // Sorted by tier, then by position: davave 1/0, coldmere 1/1, qel 1/2, sunreach 2/5, hollow
    // 4/6.
    EXPECT_EQ((Keys{"davave", "coldmere", "qel", "sunreach", "hollow"}), sorted);
    ASSERT_TRUE(islands.getIslandInfo("qel")->requirement);
    EXPECT_EQ("amber", backend::VO::textOf(islands.getIslandInfo("qel")->requirement->key));
    EXPECT_EQ(1U, islands.getIslandTypeVOListByTier(4).size());
    EXPECT_TRUE(islands.getIslandTypeVOListByTier(3).empty());
    EXPECT_FALSE(islands.canShowIsland("hollow")) << "a locked tier-4 island is not placed";
    EXPECT_TRUE(islands.canShowIsland("coldmere"));
    // Five are created although hollow may not be shown: creating an island on the map and
    // canShowIsland are separate matters.
    EXPECT_EQ(5, world->worldMaps.back()->islandsCreated);
    EXPECT_TRUE(world->worldMaps.back()->placed) << "a returning player waits for the map";
    // Two islands are unlocked but the village score is 1, the same number that
    // heldUnlockedIslandCount gives after the restart below.
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"davave_village", 1}, {"davave_messages", 0}}),
              hubIsland->scores);

    // A soft restart and a new start list each island of a tier once; the village score is reported
    // only above the count held from before.
    islands.reset();
    staticData.reset();
    buildings.reset();
    vess::managers::UserUnlocksManager::instance().reset();
    hubIsland->scores.clear();
    putWorld({island("davave", 1, 0), island("qel", 1, 2), island("hollow", 4, 6)});
    startWith({}, unlocked({"davave", "qel"}));
    // hollow is the one tier-4 island; a tier list that survived the reset would hold it twice.
    EXPECT_EQ(1U, islands.getIslandTypeVOListByTier(4).size());
    EXPECT_EQ(1, islands.heldUnlockedIslandCount());
    // The count was 1 before and is 1 again, so the village score is not repeated, while the
    // messages score is reported at both starts.
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"davave_messages", 0}}), hubIsland->scores);
}

// The scene selector's unlock button goes through the map the island manager holds (a handle, never
// the map class itself) to the kingdom's own unlock popup.
TEST_F(Islands, TheSceneSelectorsUnlockButtonAsksTheWorldMapForTheKingdomsPopup) {
    putWorld({island("davave", 1, 0), island("qel", 1, 2)});
    startWith({}, unlocked({"davave"}));
    ASSERT_FALSE(world->worldMaps.empty());
    // This compares pointers: the manager must hold the very map on which the popup request is
    // recorded below.
    ASSERT_EQ(islands.worldMap(), world->worldMaps.back());
    vess::ui::popups::sceneSelector::SceneSelectorViewShared::fromGame().showUnlockPopup("qel");
    EXPECT_EQ(world->worldMaps.back()->unlockPopups, Keys{"qel"});
}

TEST_F(Islands, SwitchesFromEachViewType) {
    putWorld();
    putTappedQuests();
    startWith({structure(1, "mill_1")}, unlocked({"davave", "qel"}), Value::array(), false);
    // The first case needs a start without any current view, which currentView reads as an empty
    // string.
    ASSERT_EQ("", currentView());

    // No view yet: clouds, no screen left.
    EXPECT_TRUE(islands.switchToIslandView(std::string("qel")));
    ASSERT_EQ(1U, world->clouds.size());
    EXPECT_EQ(1, blocker->count());
    runClouds();
    EXPECT_EQ("game_island_view", currentView());
    EXPECT_EQ((Keys{"zoomin_in", "zoomin_out"}), world->clouds.back()->played);
    // The HUD passes through transition_view before it takes the island's mode, and both changes
    // are recorded in that order.
    EXPECT_EQ((Keys{"transition_view", "game_island_view"}), hud->modes);
    EXPECT_EQ((Keys{"tapped:qel"}), achievements->reports);
    EXPECT_EQ("qel", storedLastIsland());
    time.advance(1499);
    EXPECT_EQ(1, blocker->count()) << "the blocker stays 1500 ms after clear";
    time.advance(1);
    EXPECT_EQ(0, blocker->count());
    EXPECT_EQ((Keys{"tapped:qel"}), questReports());

    // The island shown: refused, nothing changes.
    EXPECT_FALSE(islands.switchToIslandView(std::string("qel")));
    // Neither new clouds nor a second quest report: a refused switch has none of the effects of
    // entering.
    EXPECT_EQ(1U, world->clouds.size());
    EXPECT_EQ(1U, questReports().size());

    // Another island: clouds, the island map left untouchable until the release.
    const auto qelMap = world->islandMaps.back();
    EXPECT_TRUE(islands.switchToIslandView(std::string("coldmere")));
    EXPECT_FALSE(qelMap->touchable);
    EXPECT_EQ(1, qelMap->draggingStops);
    runClouds();
    EXPECT_EQ("coldmere", *islands.getActiveIsland());
    time.advance(1500);
    EXPECT_TRUE(qelMap->touchable);

    // To the world: clouds out of the island, the world map switched to at the idle point.
    EXPECT_TRUE(islands.switchToWorldView());
    runClouds();
    EXPECT_EQ("world_view", currentView());
    // Leaving for the world plays the zoomout pair, where entering an island played the zoomin
    // pair.
    EXPECT_EQ((Keys{"zoomout_in", "zoomout_out"}), world->clouds.back()->played);
    // On the world there is neither an active island nor a map for one, so a caller has to test
    // both before use.
    EXPECT_EQ(nullptr, islands.activeIslandMap());
    EXPECT_FALSE(islands.getActiveIsland());
    EXPECT_FALSE(islands.switchToWorldView()) << "already on the world";
    time.advance(1500);

    // From the scene view: at once, no clouds.
    ASSERT_TRUE(islands.switchToIslandView(std::string("qel")));
    runClouds();
    time.advance(1500);
    registerSceneView();
    const auto cloudsBefore = world->clouds.size();
    // Emptied so that the lone IslandLoadStarted below also proves that no transitionStarted was
    // sent.
    events.clear();
    hud->modes.clear();
    EXPECT_TRUE(islands.switchToIslandView());
    EXPECT_EQ(cloudsBefore, world->clouds.size());
    EXPECT_EQ((Keys{"IslandLoadStarted"}), events);
    EXPECT_EQ((Keys{"game_island_view"}), hud->modes);
    // The switch above left the scene view, so it is made current again for the way to the world.
    registerSceneView();
    EXPECT_TRUE(islands.switchToWorldView());
    EXPECT_EQ("world_view", currentView());
    EXPECT_EQ(cloudsBefore, world->clouds.size());
}

TEST_F(Islands, ASwitchDuringATransitionIsRefusedWithNothingChanged) {
    putWorld();
    startWith({}, unlocked({"davave", "qel"}), Value::array(), false);
    ASSERT_TRUE(islands.switchToIslandView(std::string("qel")));
    // The first transition is still running (its clouds never loaded).
    EXPECT_FALSE(islands.switchToIslandView(std::string("coldmere")));
    // The active island, the last one visited and the stored one all stay on qel. If a refused
    // switch had already changed them, the transition still running could load the wrong island,
    // which the last check of this test would show.
    EXPECT_EQ("qel", *islands.getActiveIsland());
    EXPECT_EQ("qel", *islands.getLastIslandVisited());
    EXPECT_EQ("qel", storedLastIsland());
    EXPECT_EQ(1U, world->clouds.size());
    runClouds();
    EXPECT_EQ("qel", world->islandMaps.back()->island);
}

TEST_F(Islands, TheHubWaitsForItsSyncAlsoWhenItFails) {
    putWorld();
    putTappedQuests();
    startWith({}, unlocked({"davave"}), Value::array(), false);
    time.advance(301000); // past the sync interval
    // Drops the calls made while starting, so that the command list below holds just what the
    // switch sends.
    forgetCalls();
    // False here means not yet: the switch waits for the hub's details, and the clouds start once
    // that call has ended, whether it succeeded or failed.
    EXPECT_FALSE(islands.switchToIslandView(std::string("davave")));
    flush();
    ASSERT_EQ((std::vector<std::string>{"davaveIsland.getDetails"}), commands());
    EXPECT_TRUE(world->clouds.empty());
    answerFailure(sent().back()); // the sync ended without its record
    ASSERT_EQ(1U, world->clouds.size());
    runClouds();
    EXPECT_EQ((Keys{"tapped:user_davave"}), questReports());
}

TEST_F(Islands, AFriendsHubRefusesIslandsButNotTheWorld) {
    putWorld();
    putTappedQuests();
    startWith({}, unlocked({"davave"}), Value::array(), false);
    auto& visits = vess::managers::islands::FriendIslandManager::instance();
    // The flag is set by hand, so the refusal below rests on visit mode alone and not on a loaded
    // visit.
    visits.visitMode = true;
    EXPECT_FALSE(islands.switchToIslandView(std::string("qel")));
    EXPECT_FALSE(islands.getActiveIsland());
    // Ends the visit and lands on the world, which is how the world stays reachable while islands
    // are refused. The one quest report is for the friend's hub; the refused qel left none.
    islands.returnToMyView();
    EXPECT_FALSE(visits.visitMode);
    EXPECT_EQ((Keys{"tapped:friend_davave"}), questReports());
    EXPECT_EQ("world_view", currentView());
}

// Amber is tried before gold. qel asks amber*3, yet one amber held is enough for island.unlock;
// with none held, 50 gold sends island.unlockWithRealCash with 3 as its last argument. coldmere
// has no amber requirement and goes for 10, so 50 gold is enough and 5 is refused without a call
// or a recorded action.
TEST_F(Islands, UnlockCostsAndCalls) {
    struct Case {
        const char* island;
        int amberHeld;
        int gold;
        bool sent;
        const char* command;
        std::size_t args;
        const char* action;
    } cases[] = {
        // One unit pays, whatever the notation asks.
        {"qel", 1, 0, true, "island.unlock", 2, "qel kingdom_unlock unlock"},
        {"qel", 0, 50, true, "island.unlockWithRealCash", 3, "qel kingdom_unlock unlock_now"},
        {"coldmere", 0, 50, true, "island.unlockWithRealCash", 3, "coldmere kingdom_unlock unlock_now"},
        {"coldmere", 0, 5, false, "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.island + std::to_string(c.amberHeld) + "/" + std::to_string(c.gold));
        nextCase();
        putWorld({island("davave", 1, 0), island("qel", 1, 2, "amber*3"), island("coldmere", 1, 1)});
        startWith({}, unlocked({"davave"}), c.amberHeld > 0 ? held("amber", c.amberHeld) : Value::array());
        vess::UserState::instance().gold(c.gold);
        // Recorded actions are compared as a whole list, so those of the start and of the case
        // before must go first.
        actions->actions.clear();
        EXPECT_EQ(c.sent, islands.requestIslandUnlock(islands.getIslandInfo(c.island)));
        flush();
        if (!c.sent) {
            EXPECT_TRUE(sent().empty());
            EXPECT_TRUE(actions->actions.empty());
            // front() below needs at least one call, so the refused case ends here.
            continue;
        }
        ASSERT_EQ(1U, sent().size());
        EXPECT_EQ(c.command, sent().front().command);
        ASSERT_EQ(c.args, sent().front().args.size());
        EXPECT_EQ(c.island, sent().front().args.at(1).asString());
        if (c.args == 3) {
            EXPECT_EQ(std::string(c.island) == "qel" ? 3 : 10, sent().front().args.at(2).asNumber());
        }
        EXPECT_EQ((Keys{c.action}), actions->actions);
        EXPECT_EQ(c.island, islands.recentIslandUnlocked());
    }
    // A null record counts as a programming error and throws, unlike a lack of means, which
    // returns false.
    EXPECT_THROW((void)islands.requestIslandUnlock(nullptr), std::logic_error);
}

// Reminders fall 86400 s (a day) and 604800 s (a week) before the end, and are set when that time
// is still ahead. With the end at now + 700000 they fall at now + 613600 and now + 95200, so both
// are scheduled. With the end at now + 604800 the weekly one falls exactly at now and is left
// alone. For tier 2 the start must also have passed: a start equal to now gives nothing.
TEST_F(Islands, ExpiryRemindersAtTheWindowEdges) {
    putWorld();
    // Read once, in seconds, and returned by the provider below, so that the edge cases hit their
    // second exactly however long the loop takes.
    const auto now = static_cast<std::int64_t>(platform::MainLoop::instance().clock().wallMs() / 1000);
    auto previous = backend::VO::ServerClock::setProvider([now] { return std::optional<double>(now); });
    struct Case {
        const char* name;
        int tier;
        std::int64_t start, end;
        bool completed;
        Keys lines;
    } cases[] = {
        {"tier 1 never", 1, 0, now + 900000, false, {}},
        {"tier 2 inside",
         2,
         now - 10,
         now + 700000,
         false,
         {"cancel island_x_86400", "schedule island_x_86400 " + std::to_string(now + 700000 - 86400),
          "cancel island_x_604800", "schedule island_x_604800 " + std::to_string(now + 700000 - 604800)}},
        {"tier 2 at its start", 2, now, now + 700000, false, {}},
        {"tier 2 at its end", 2, now - 10, now, false, {}},
        {"fire time equal to now is left alone", 3, 0, now + 86400, false, {}},
        {"a week away: only the day reminder",
         4,
         0,
         now + 604800,
         false,
         {"cancel island_x_86400", "schedule island_x_86400 " + std::to_string(now + 604800 - 86400)}},
        {"completed: cancelled",
         3,
         0,
         now + 700000,
         true,
         {"cancel island_x_86400", "cancel island_x_604800"}},
    };
    // The completed case comes last, so none of the others runs after x has been put on the
    // completed list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = islands.getIslandInfo("qel");
        auto x = island("x", c.tier, 9);
        x->startTime = static_cast<std::int32_t>(c.start);
        x->endTime = static_cast<std::int32_t>(c.end);
        putWorld({island("davave", 1, 0), x});
        islands.setCurrentCityId(7);
        if (c.completed) {
            islands.addIslandToCompletedList("x");
        }
        // Cleared after the setup, so that the lines compared come from updateLocalNotifications
        // alone. Each reminder is cancelled before it is scheduled, which keeps a repeated update
        // from leaving two.
        notifications->lines.clear();
        islands.updateLocalNotifications("x");
        EXPECT_EQ(c.lines, notifications->lines);
    }
    // The provider is shared by the whole process; left in place, it would hold later tests at
    // this moment.
    backend::VO::ServerClock::setProvider(previous);
}

TEST_F(Islands, TheConsoleCommandsCallTheTwoSwitches) {
    using vess::managers::islands::IslandCommands;
    putWorld();
    startWith({}, unlocked({"davave", "qel"}));
    // The world view appears when the map reports ready, not at the start, and the commands below
    // need it as their starting point.
    world->worldMaps.back()->ready();
    ASSERT_EQ("world_view", currentView()) << "a returning player is switched to the world at its ready";
    EXPECT_EQ("usage: island KEY", IslandCommands::island({}));
    EXPECT_EQ("island: no island 'nowhere'", IslandCommands::island({"nowhere"}));
    // The clouds of this switch are not played yet, so the next command meets a running
    // transition. Its answer differs from the one for an unknown key, which is turned down by
    // name.
    EXPECT_EQ("island: switching to qel", IslandCommands::island({"qel"}));
    EXPECT_EQ("island: not switched to coldmere", IslandCommands::island({"coldmere"}))
        << "a transition runs";
    runClouds();
    time.advance(1500);
    EXPECT_EQ("world: switching to the world", IslandCommands::world());
    runClouds();
    // The world is already shown, so the switch returns false and the command says so instead of
    // reporting success.
    EXPECT_EQ("world: not switched", IslandCommands::world());
}

} // namespace
} // namespace islandtest
