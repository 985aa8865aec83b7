/*
 * Checks the title and the button of a game notice over real island, building and tutorial
 * managers, with recording doubles for the world engine. For the inkling_scene_ready kind a press
 * switches to the hub island, then either points out the social building or waits for the hub's
 * map and asks for the hub tutorial. The tests drive that switch by hand: cloud events first, then
 * the map's ready signal, and for a finished view the clouds' outro. The wait is static state, so
 * TearDown cancels it between tests.
 */
#include "vess/managers/notifications/GameNotificationTypeEnum.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/RequestVO.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace islandtest {
namespace {

using vess::managers::notifications::GameNotificationTypeEnum;

// The kind travels in request_key. Type and parameters are the same for each notice, so
// differences between results come from the kind alone.
backend::VO::RequestVO notice(const std::string& kind) {
    backend::VO::RequestVO request;
    request.request_type = 13;
    request.request_key = kind;
    request.request_params = "adjective_base";
    return request;
}

// The notices' button over the real islands, buildings and tutorial manager, with the world engine
// as recording doubles: the hub holds the social building "davave_social".
class GameNotices : public IslandFixture {
protected:
    // The tables have to be in place before the static data are initialized in the last step,
    // since the islands and buildings are looked up there.
    void SetUp() override {
        IslandFixture::SetUp();
        putWorld();
        putTable("StructureBaseTypeVO", std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
                                            base("mill", "qel"), base("davave_house", "davave"),
                                            base("davave_social", "davave", "normal", 2)});
        putTable("StructureTypeVO",
                 std::vector<std::shared_ptr<backend::VO::StructureTypeVO>>{
                     level("mill", 1), level("davave_house", 1), level("davave_social", 1)});
        staticData.initialize();
    }
    void TearDown() override {
        // A test may end before the hub's map is ready. The wait would then outlive it and could
        // fire on a map of the next test.
        GameNotificationTypeEnum::cancelPendingActions();
        IslandFixture::TearDown();
    }
    // On the world map, with the hub tutorial played or not.
    void startOnTheWorld(bool hubTutorialPlayed) {
        // The numbers are the structure ids that entityOf searches for, so 3 is the social
        // building and 2 an ordinary house on the same island.
        startWith({structure(1, "mill_1"), structure(2, "davave_house_1"), structure(3, "davave_social_1")},
                  unlocked({"davave", "qel"}), Value::array(), false);
        if (hubTutorialPlayed) {
            tutorialtest::setReturningPlayersTutorialProgress();
        } else {
            tutorialtest::setReturningPlayerWithout({GameNotificationTypeEnum::HUB_TUTORIAL});
        }
        // From no view the world comes at once.
        ASSERT_TRUE(islands.switchToWorldView());
        ASSERT_EQ(currentView(), "world_view");
    }
    // Plays the newest clouds through up to the destination's load; the map's "READY" is the test's.
    void cloudsToTheIsland() {
        // Works on the newest clouds, so a switch has to be under way. After the two events the
        // island's map exists but has not reported ready, which lets tests look at the state in
        // between.
        ASSERT_FALSE(world->clouds.empty());
        world->clouds.back()->emit("clouds_ready");
        world->clouds.back()->emit("idle_started");
    }
    [[nodiscard]] static std::string currentView() {
        return r51core::ui::ViewManager::instance().currentViewType().value_or("");
    }
    // Gives null when no entity has the id, so check the result first where the entity may be
    // missing.
    [[nodiscard]] std::shared_ptr<FakeEntity> entityOf(std::uint32_t id) const {
        for (const auto& e : world->entities) {
            if (e->structureId() == id) {
                return e;
            }
        }
        return nullptr;
    }
};

TEST_F(GameNotices, TitlesByKind) {
    r51core::managers::I18nManager::instance().parse(
        "<texts><social><social_ink_game_notification>Ink is ready</social_ink_game_notification>"
        "<achievement_ready>not a title</achievement_ready></social></texts>");
    struct Case {
        const char* kind;
        std::optional<std::string> title;
    };
    // Three outcomes: a text, an empty title for kinds that are known but have none, and no title
    // at all for unknown kinds or an empty key. The text stored under "achievement_ready" shows
    // that the kind itself is not used as the lookup key.
    for (const auto& c : std::vector<Case>{{"inkling_scene_ready", "Ink is ready"},
                                           {"achievement_ready", ""},
                                           {"davave_building_ready_for_upgrade", ""},
                                           {"user_inactive", ""},
                                           {"gift", std::nullopt},
                                           {"", std::nullopt}}) {
        EXPECT_EQ(GameNotificationTypeEnum::getTitleTextByNotificationType(notice(c.kind)), c.title)
            << c.kind;
    }
}

TEST_F(GameNotices, WithTheHubTutorialPlayedTheButtonGoesToTheSocialBuilding) {
    startOnTheWorld(true);
    tutorialtest::LaunchAsks asks;
    // Reaching the world view may already have made clouds, so the press is measured as a
    // difference.
    const auto cloudsBefore = world->clouds.size();
    GameNotificationTypeEnum::onGameNotificationClicked(notice("inkling_scene_ready"));
    ASSERT_EQ(world->clouds.size(), cloudsBefore + 1) << "the switch to the hub started";
    // The hub is active and its building pointed out right after the press, before the clouds have
    // played.
    EXPECT_EQ(islands.getActiveIsland(), std::optional<std::string>("davave"));
    ASSERT_NE(entityOf(3), nullptr);
    EXPECT_EQ(entityOf(3)->shown, (Keys{"no click,no effect"}));
    EXPECT_TRUE(entityOf(2)->shown.empty()) << "only the social building";
    // The load is played to its end because a wrongly armed wait would show itself at the map's
    // ready signal and not before.
    cloudsToTheIsland();
    world->islandMaps.back()->ready();
    EXPECT_TRUE(asks.keys.empty()) << "a played tutorial is not tried";
}

TEST_F(GameNotices, WithTheHubTutorialUnplayedItStartsOnceTheHubsMapIsReady) {
    startOnTheWorld(false);
    // Records the tutorial keys asked for from here on, so it has to exist before the press.
    tutorialtest::LaunchAsks asks;
    GameNotificationTypeEnum::onGameNotificationClicked(notice("inkling_scene_ready"));
    EXPECT_TRUE(entityOf(3)->shown.empty()) << "no show-me while the tutorial is due";
    EXPECT_TRUE(asks.keys.empty()) << "nothing before the hub's map";
    cloudsToTheIsland();
    ASSERT_FALSE(world->islandMaps.empty());
    ASSERT_EQ(world->islandMaps.back()->island, "davave");
    EXPECT_TRUE(asks.keys.empty()) << "the load has started, the map is not ready";
    world->islandMaps.back()->ready();
    EXPECT_EQ(asks.keys, (Keys{"davave_island_tutorial"}));
    // A repeated signal from the same map must not start the tutorial twice.
    world->islandMaps.back()->ready();
    EXPECT_EQ(asks.keys.size(), 1U) << "the wait stopped at the first READY";
}

TEST_F(GameNotices, OnTheHubAlreadyOrAfterAnotherIslandsLoadTheTutorialIsNotTried) {
    startOnTheWorld(false);
    ASSERT_TRUE(islands.switchToIslandView(std::string("davave")));
    cloudsToTheIsland();
    world->islandMaps.back()->ready();
    // The view counts as changed once the outro is over; the map's ready signal alone does not
    // finish the switch.
    world->clouds.back()->emit("outro_complete");
    ASSERT_EQ(currentView(), "game_island_view");
    time.advance(2000);

    tutorialtest::LaunchAsks asks;
    GameNotificationTypeEnum::onGameNotificationClicked(notice("inkling_scene_ready"));
    // The hub is already showing, so the press has no load to wait for, and a further ready signal
    // from the current map must find no listener.
    world->islandMaps.back()->ready();
    // The next load of any island, the hub's too, is not this press's.
    ASSERT_TRUE(islands.switchToWorldView());
    // The clouds to the world are played step by step, because here it is the world map that
    // reports ready, between the idle and the outro events.
    world->clouds.back()->emit("clouds_ready");
    world->clouds.back()->emit("idle_started");
    world->worldMaps.back()->ready();
    world->clouds.back()->emit("outro_complete");
    ASSERT_TRUE(islands.switchToIslandView(std::string("davave")));
    cloudsToTheIsland();
    world->islandMaps.back()->ready();
    // One check at the end covers both the press on the hub and the later return to it.
    EXPECT_TRUE(asks.keys.empty());
}

TEST_F(GameNotices, TheOtherKindsDoNothing) {
    startOnTheWorld(false);
    tutorialtest::LaunchAsks asks;
    const auto cloudsBefore = world->clouds.size();
    // Three kinds that have an empty title and one unknown kind. Clouds, view, building and
    // tutorial are checked after all four presses, so an effect of any one would show.
    for (const char* kind :
         {"achievement_ready", "davave_building_ready_for_upgrade", "user_inactive", "gift"}) {
        GameNotificationTypeEnum::onGameNotificationClicked(notice(kind));
    }
    EXPECT_EQ(world->clouds.size(), cloudsBefore);
    EXPECT_EQ(currentView(), "world_view");
    EXPECT_TRUE(entityOf(3)->shown.empty());
    EXPECT_TRUE(asks.keys.empty());
}

} // namespace
} // namespace islandtest
