// The controller base: its overlay registry in single and multi mode, their placement, the state
// notifications, refused names and disposal; the controller choice by building type.
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/fsm/structures/gameplaycontrollers/ControllerFixture.h"
#include "vess/fsm/structures/gameplaycontrollers/GameplayControllerFactory.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/CharacterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"

namespace {

using controllertest::Log;
using controllertest::RecordingOverlay;
using vess::fsm::StructuresFSMDescription;
using vess::fsm::gameplaycontrollers::BaseGameplayController;

// The base on a description of the test's choice, on a content scale of the test's choice.
class ScaledController : public BaseGameplayController {
public:
    using BaseGameplayController::BaseGameplayController;
    using BaseGameplayController::guarded;
    // Tests that change this do so before registering overlays, because the places are computed
    // from it at registration.
    double scale = 1;

protected:
    [[nodiscard]] double contentScaleFactor() const override { return scale; }
};

// Puts a bare controller on a building, with overlays that write what they are told into the
// shared log. The entity is off screen until a test calls setScreen, so registration can be tested
// with and without a place to draw.
class BaseGameplayControllerTest : public controllertest::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        entity = building();
        // The controller gets a plain pointer to its owner, while the entity is handed the
        // controller itself; the fixture keeps both for the length of the test.
        controller = std::make_shared<ScaledController>(entity.get());
        // The description has to be in place before the first registration, since that
        // registration enters the default state.
        controller->description = StructuresFSMDescription::instance().normalFSMDescription();
        entity->setController(controller);
    }
    // Overlays have priority 0 unless told otherwise, so two plain ones tie and their registration
    // order decides.
    std::shared_ptr<RecordingOverlay> overlay(const std::string& name, int priority = 0) {
        return std::make_shared<RecordingOverlay>(&log, name, priority, true);
    }
    [[nodiscard]] std::vector<std::string> registry() const {
        std::vector<std::string> names;
        for (const auto& o : controller->overlayArray()) {
            // The cast result is used unchecked, so this works only while the registry holds
            // nothing but overlays made by overlay().
            names.push_back(std::dynamic_pointer_cast<RecordingOverlay>(o)->name());
        }
        return names;
    }
    std::shared_ptr<controllertest::TestStructureEntity> entity;
    std::shared_ptr<ScaledController> controller;
};

TEST_F(BaseGameplayControllerTest, TheRegistrySortsByPriorityKeepsRegistrationOrderAndShowsTheFirst) {
    // Being on a screen first matters, because without one no overlay would enter the layer and
    // the layer checks below could not tell A from B.
    entity->setScreen(screen.get(), true);
    auto a = overlay("A"), b = overlay("B"), badge = overlay("badge", 1000);

    // The first registration enters the default state: A, registered by then, hears of the entry
    // and is then told the state as every registration tells it.
    controller->registerOverlay(a);
    EXPECT_EQ(log, (Log{"A state idle_forever", "A state idle_forever"}));
    controller->registerOverlay(b);
    // B has the same priority as A and came later, so it stands behind A in the registry and stays
    // out of the layer.
    EXPECT_EQ(controller->overlay(), a);
    EXPECT_TRUE(inOverlayLayer(a));
    EXPECT_FALSE(inOverlayLayer(b));

    // Again: one entry, told again, the first still shown.
    log.clear();
    controller->registerOverlay(a);
    EXPECT_EQ(registry(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(log, (Log{"A state idle_forever"}));
    EXPECT_EQ(controller->overlay(), a);

    // The badge goes in front; A leaves the layer.
    log.clear();
    controller->registerOverlay(badge);
    EXPECT_EQ(registry(), (std::vector<std::string>{"badge", "A", "B"}));
    EXPECT_EQ(controller->overlay(), badge);
    // The newcomer hears the state before the overlay it displaces is asked to leave.
    EXPECT_EQ(log, (Log{"badge state idle_forever", "A removeMe"}));
    EXPECT_FALSE(inOverlayLayer(a));
    EXPECT_TRUE(inOverlayLayer(badge));

    // Deregistering: an unknown one changes nothing; the shown one gives way to the next.
    log.clear();
    controller->deregisterOverlay(overlay("stranger"));
    EXPECT_TRUE(log.empty());
    controller->deregisterOverlay(badge);
    EXPECT_EQ(controller->overlay(), a);
    controller->deregisterOverlay(a);
    controller->deregisterOverlay(b);
    EXPECT_EQ(controller->overlay(), nullptr);
    EXPECT_TRUE(registry().empty());
    EXPECT_FALSE(inOverlayLayer(b));
    // A is asked to leave a second time because it came back into the layer when the badge was
    // deregistered; B likewise was shown for a moment once A had gone.
    EXPECT_EQ(log, (Log{"badge removeMe", "A removeMe", "B removeMe"}));
}

TEST_F(BaseGameplayControllerTest, TheShownOverlaySitsOnTheCentreOfTheOwnerOnceItIsOnAScreen) {
    auto a = overlay("A");
    controller->registerOverlay(a); // no screen: nothing placed, nothing asked to leave
    EXPECT_FALSE(inOverlayLayer(a));
    EXPECT_EQ(a->x(), 0);

    entity->setScreen(screen.get(), true); // the loaded art arrives: screenRefreshed places it
    EXPECT_TRUE(inOverlayLayer(a));
    // With the renderer at the origin, the owner's centre is 20, 10.
    EXPECT_DOUBLE_EQ(a->x(), 20);
    EXPECT_DOUBLE_EQ(a->y(), 10);

    entity->renderer()->setX(100);
    entity->renderer()->setY(50);
    // The move of the renderer is picked up by this refresh, which recomputes the place from the
    // centre: 100 + 20 = 120 and 50 + 10 = 60.
    controller->screenRefreshed();
    EXPECT_DOUBLE_EQ(a->x(), 120);
    EXPECT_DOUBLE_EQ(a->y(), 60);
}

TEST_F(BaseGameplayControllerTest, MultiModePlacesEveryOverlayByViewAndTheCutContentScale) {
    struct Row {
        double scale;
        std::string view;
        std::vector<std::pair<double, double>> places; // of overlays 0, 1, 2; the owner's centre is 20, 10
    };
    // The scale is cut to a whole number before use. In the world view overlay i sits 100 * i *
    // scale to the right of the centre and 50 * i * scale above it: at scale 2, overlay 1 is at 20
    // + 200 = 220 and 10 - 100 = -90. In the island view all three share one offset of 2200, 500,
    // whatever their index. A scale of 0.25 is cut to 0, so the offsets vanish and everything
    // lands on the centre.
    const std::vector<Row> rows = {
        {1, "world_view", {{20, 10}, {120, -40}, {220, -90}}},
        {1, "game_island_view", {{2220, 510}, {2220, 510}, {2220, 510}}},
        {2, "world_view", {{20, 10}, {220, -90}, {420, -190}}},
        {0.25, "world_view", {{20, 10}, {20, 10}, {20, 10}}},
        {0.25, "game_island_view", {{20, 10}, {20, 10}, {20, 10}}},
    };
    entity->setScreen(screen.get(), true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.view + " at " + std::to_string(row.scale));
        setViewType(row.view);
        // View and scale are both set ahead of the registrations below, which compute the places
        // from them.
        controller->scale = row.scale;
        std::vector<std::shared_ptr<RecordingOverlay>> shown = {overlay("0"), overlay("1"), overlay("2")};
        for (const auto& o : shown) {
            controller->registerOverlay(o, true);
        }
        ASSERT_EQ(controller->overlays().size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_DOUBLE_EQ(shown[i]->x(), row.places[i].first) << i;
            EXPECT_DOUBLE_EQ(shown[i]->y(), row.places[i].second) << i;
            EXPECT_TRUE(inOverlayLayer(shown[i]));
        }
        // Multi mode leaves the single active overlay alone.
        EXPECT_EQ(controller->overlay(), nullptr);
        // Emptying the list here lets the next row's overlays start again at index 0; leftovers
        // would shift their places.
        for (const auto& o : shown) {
            controller->deregisterOverlay(o, true);
            EXPECT_FALSE(inOverlayLayer(o));
        }
        EXPECT_TRUE(controller->overlays().empty());
    }
}

TEST_F(BaseGameplayControllerTest, MultiModeDeregisteringRefillsTheShownListInRegistryOrder) {
    setViewType("world_view");
    entity->setScreen(screen.get(), true);
    auto a = overlay("A"), b = overlay("B"), c = overlay("C");
    for (const auto& o : {a, b, c}) {
        controller->registerOverlay(o, true);
    }
    // Removing the first overlay moves the others up one index, and their places follow: B goes
    // from 120 to 20, C from 220 to 120.
    controller->deregisterOverlay(a, true);
    ASSERT_EQ(controller->overlays().size(), 2u);
    EXPECT_EQ(controller->overlays()[0], b);
    EXPECT_DOUBLE_EQ(b->x(), 20); // B is overlay 0 now
    EXPECT_DOUBLE_EQ(c->x(), 120);
}

TEST_F(BaseGameplayControllerTest, TheCurrentStateAgainNotifiesOwnerAndOverlaysWithoutANewTimer) {
    auto a = overlay("A");
    controller->registerOverlay(a);
    // These snapshots are taken after the registration, because it enters the default state and so
    // changes the owner's count and the queue itself.
    const int changes = entity->stateChanges;
    const auto pending = pm().thinkQueue().size();
    const auto entered = controller->enteredStateTime();
    // The clock moves so that a repeated entry would show as a later entry time.
    pm().testAdvance(1000);
    log.clear();

    // The plain machine does nothing at all for its current state. The controller still tells the
    // owner and the overlays, but keeps the running timer and the entry time.
    EXPECT_TRUE(controller->setCurrentState("idle_forever"));
    EXPECT_EQ(entity->stateChanges, changes + 1);
    EXPECT_EQ(log, (Log{"A state idle_forever"}));
    EXPECT_EQ(pm().thinkQueue().size(), pending);
    EXPECT_EQ(controller->enteredStateTime(), entered);
}

TEST_F(BaseGameplayControllerTest, ARefusedNameChangesNothingAndNotifiesNoOne) {
    // The crafter description has no "locked".
    controller->description = StructuresFSMDescription::instance().researchFSMDescription();
    auto a = overlay("A");
    // The registration enters the default state of the description assigned just above, which is
    // why that assignment has to come first.
    controller->registerOverlay(a);
    const int changes = entity->stateChanges;
    log.clear();
    EXPECT_FALSE(controller->setCurrentState("locked"));
    EXPECT_FALSE(controller->setCurrentState("no_such_state"));
    // Both refusals return before anyone is told, so the machine stays in the state the
    // registration entered.
    EXPECT_EQ(controller->currentStateName(), "idle_forever");
    EXPECT_EQ(entity->stateChanges, changes);
    EXPECT_TRUE(log.empty());
}

TEST_F(BaseGameplayControllerTest, DisposeTakesTheOverlayAwayLeavesTheQueueAndStopsEveryCallback) {
    entity->setScreen(screen.get(), true);
    auto a = overlay("A");
    controller->registerOverlay(a);
    ASSERT_EQ(pm().thinkQueue().size(), 1u); // idle_forever's expiry
    int calls = 0;
    // The wrapped callback runs while the controller is alive and turns into a no-op after
    // dispose(). The first call proves that the wrapper works at all, so the unchanged count later
    // means something.
    auto later = controller->guarded([&calls] { ++calls; });
    later();
    EXPECT_EQ(calls, 1);

    log.clear();
    controller->dispose();
    EXPECT_FALSE(inOverlayLayer(a));
    EXPECT_EQ(controller->overlay(), nullptr);
    // The single think counted above is gone: a disposed controller must not be woken by its old
    // expiry.
    EXPECT_EQ(pm().thinkQueue().size(), 0u);
    // Its overlays go with it: one still loading its symbol would otherwise reach the dead owner.
    EXPECT_NE(std::find(log.begin(), log.end(), "A dispose"), log.end());
    EXPECT_TRUE(controller->overlayArray().empty());
    later();
    EXPECT_EQ(calls, 1);
    // The count is taken after dispose(), so it covers just the late calls below: a state change,
    // a registration, a tap and a second dispose, none of which may reach the owner.
    const int changes = entity->stateChanges;
    EXPECT_FALSE(controller->setCurrentState("locked"));
    controller->registerOverlay(a);
    controller->performActionOnClick();
    controller->dispose(); // twice is harmless
    EXPECT_EQ(entity->stateChanges, changes);
    EXPECT_EQ(controller->overlay(), nullptr);
}

TEST_F(BaseGameplayControllerTest, ATapRemovesTheSelectionEffect) {
    entity->setScreen(screen.get(), true);
    entity->showSelectionEffectOnEntity();
    // Without this check the test would also pass if no effect had ever been put up.
    ASSERT_NE(entity->selectionEffect(), nullptr);
    controller->performActionOnClick();
    EXPECT_EQ(entity->selectionEffect(), nullptr);
}

TEST_F(BaseGameplayControllerTest, TheFactoryChoosesByTypeAndIsland) {
    using vess::fsm::gameplaycontrollers::CharacterGameplayController;
    using vess::fsm::gameplaycontrollers::GameplayControllerFactory;
    using vess::fsm::gameplaycontrollers::NormalStructureGameplayController;
    struct Row {
        std::string type;
        bool friendIsland;
        bool character;
    };
    // An empty type and an unknown one both fall back to the ordinary controller, so a building
    // always gets one.
    const std::vector<Row> rows = {
        // The hub's and the friend's-island rows are the hub controllers' tests'.
        {"character", false, true}, {"character_revisit", false, true}, {"normal", false, false},
        {"", false, false},         {"unheard_of", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type + (row.friendIsland ? " on a friend's island" : ""));
        auto made =
            GameplayControllerFactory::createStructureController(entity.get(), row.type, row.friendIsland);
        ASSERT_NE(made, nullptr);
        // The two casts are checked against opposite values, so a row fails if the controller is
        // of both kinds or of neither.
        EXPECT_EQ(dynamic_cast<CharacterGameplayController*>(made.get()) != nullptr, row.character);
        EXPECT_EQ(dynamic_cast<NormalStructureGameplayController*>(made.get()) != nullptr, !row.character);
        EXPECT_EQ(made->description, StructuresFSMDescription::instance().normalFSMDescription());
        EXPECT_EQ(made->ownerEntity(), entity.get());
        // All rows build on the same entity and none of these controllers is handed to it, so each
        // is disposed within its row.
        made->dispose();
    }
    auto island = GameplayControllerFactory::createIslandController(entity.get());
    EXPECT_EQ(island->description, StructuresFSMDescription::instance().islandFSMDescription());
    // Asking for the name enters the default state, which shows that the island description can
    // start.
    EXPECT_EQ(island->currentStateName(), "idle_forever");
    island->dispose();
}

} // namespace

namespace {

// An ordinary building's shown overlay is hidden on the world map and shown on every other screen.
TEST_F(BaseGameplayControllerTest, AnOrdinaryBuildingsOverlayIsHiddenOnTheWorldMapOnly) {
    using vess::fsm::gameplaycontrollers::NormalStructureGameplayController;
    // The rows keep plain pointers to the screens, so this one is held here until the loop is
    // done.
    auto worldMap = std::make_shared<vess::screens::WorldScreen>(
        vess::ui::ScreenData{"world_map_screen", false, false}, 0.5, 2);
    struct Row {
        vess::screens::WorldScreen* screen;
        bool visible;
    };
    for (const Row& row : {Row{worldMap.get(), false}, Row{screen.get(), true}}) {
        SCOPED_TRACE(row.screen->type().type);
        auto e = building();
        auto c = std::make_shared<NormalStructureGameplayController>(e.get());
        // The controller must be attached before the server data arrives, since the data change is
        // what makes it register the marker.
        e->setController(c);
        e->serverDataChanged(); // level 1: the marker
        e->setScreen(row.screen, true);
        // The lookup throws if no marker was made, which ends the test before the marker is used.
        auto marker = overlays->made.at("location");
        ASSERT_EQ(c->overlay(),
                  std::static_pointer_cast<vess::fsm::gameplaycontrollers::IWorldObjectOverlay>(marker));
        EXPECT_EQ(marker->visible, row.visible);
        e->destroy();
    }
}

} // namespace
