// The building controller: its context tiles and their readiness, the locked state and level-ups
// from the player's record, and the build time on virtual time.
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/SceneVO.h"
#include "backend/VessDataManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/StructureEntityEvent.h"
#include "vess/fsm/structures/gameplaycontrollers/ContextOptionsHelper.h"
#include "vess/fsm/structures/gameplaycontrollers/ControllerFixture.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"

namespace {

using controllertest::Log;
using controllertest::TestStructureEntity;
using platform::amf::Value;
using vess::fsm::gameplaycontrollers::NormalStructureGameplayController;
using vess::fsm::gameplaycontrollers::StructureGameplayController;
using vess::testing::level;
using vess::testing::location;
using vess::testing::scene;

// The building controller alone, on the building description.
class PlainStructureController : public StructureGameplayController {
public:
    // The base class is built first and the description is assigned in the constructor body, so it
    // is in place before a test can ask the controller for a state.
    explicit PlainStructureController(vess::entities::WorldObjectEntity* owner)
        : StructureGameplayController(owner) {
        description = vess::fsm::StructuresFSMDescription::instance().normalFSMDescription();
    }
};

// Tests that need scenes and levels call loadBuildings first; the others run on the record and
// type that controllerFor sets up.
class StructureGameplayControllerTest : public controllertest::DataControllerTest {
protected:
    // Building "b" with two locations: A plays; B has A as its root; C is a tier-4 scene nobody
    // plays; D a revisit scene the revisits show; E a tier-4 scene that plays; F in the second
    // location. Building "lonely" has no location. Both have levels 0 to 4.
    void loadBuildings() {
        // C is a tier-4 scene too but gets no entry here, which is what keeps it out of the
        // expected tiles.
        islands->playableT4["E"] = true;
        islands->visibleRevisits["D"] = true;
        // The data sets location order against scene order: F has global_order 1 and A has 5, yet
        // the tests expect A first and F last. Scenes are therefore ordered inside their location,
        // and the hall's scenes come before the cellar's.
        loadWorld({{"LocationVO", {location("hall", "b"), location("cellar", "b")}},
                   {"SceneVO",
                    {scene("A", {{"location", Value("hall")}, {"global_order", Value(5.0)}}),
                     scene("B", {{"location", Value("hall")}, {"root_scene", Value("A")}}),
                     scene("C", {{"location", Value("hall")}, {"theme", Value("winter")}}),
                     scene("D", {{"location", Value("hall")}, {"theme", Value("revisit")}}),
                     scene("E", {{"location", Value("hall")}, {"theme", Value("summer")}}),
                     scene("F", {{"location", Value("cellar")}, {"global_order", Value(1.0)}})}},
                   {"StructureBaseTypeVO",
                    {vess::testing::baseType("b", "isle"), vess::testing::baseType("lonely", "isle")}},
                   {"StructureTypeVO",
                    vess::testing::concat({vess::testing::levels("b"), vess::testing::levels("lonely")})}});
    }
    // A tile with a scene is named by that scene, and one without by its tile class, so scene
    // tiles and the upgrade tile can be compared in one list of strings.
    static std::vector<std::string> namesOf(const StructureGameplayController::TileList& tiles) {
        std::vector<std::string> out;
        for (const auto& t : tiles) {
            out.push_back(t.sceneVO ? backend::VO::textOf(t.sceneVO->name) : t.tileClass);
        }
        return out;
    }
    // Declared before the listener that increments it, so it is destroyed after that listener's
    // handle.
    int contextMenusReady = 0;
    platform::ScopedListener readyHandle = r51core::managers::GlobalEventManager::instance().addEventListener(
        StructureGameplayController::CONTEXT_MENU_READY, [this](platform::Event&) { ++contextMenusReady; });
    // The event carries neither a tile nor a building, so a listening controller cannot tell whose
    // tile became ready.
    static void tileReady() {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            platform::Event(StructureGameplayController::PLAY_SCENE_TILE_READY));
    }
};

// Each row makes a new building and checks the tile list twice: directly, and through the helper
// that shows it.
TEST_F(StructureGameplayControllerTest, TheTilesArePlayableScenesInOrderThenTheUpgradeTile) {
    loadBuildings();
    struct Row {
        std::string name;
        std::string base;
        std::uint32_t level;
        bool tutorialPlayed;
        std::vector<std::string> tiles;
    };
    // The upgrade tile needs both a level below the top, 4, and the tutorial status of a played
    // first tutorial. It does not depend on scenes: "lonely" at level 2 still gets it, while at
    // level 4 its list is empty.
    const std::vector<Row> rows = {
        {"upgradable", "b", 1, true, {"A", "D", "E", "F", "ShowUpgradeTile"}},
        {"first tutorial not played", "b", 1, false, {"A", "D", "E", "F"}},
        {"top level", "b", 4, true, {"A", "D", "E", "F"}},
        {"no locations", "lonely", 2, true, {"ShowUpgradeTile"}},
        {"no locations, top level", "lonely", 4, true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The status is written on every row because the manager is a shared instance: a value
        // left by the row before would decide whether the upgrade tile appears.
        vess::tutorial::TutorialManager::instance().setTutorialStatus(
            tutorialtest::RETURNING_PLAYER_INTERACTIVE,
            row.tutorialPlayed ? tutorialtest::RETURNING_PLAYER_NEW_USER : "1");
        std::shared_ptr<TestStructureEntity> e;
        auto c = controllerFor<PlainStructureController>(e, row.level);
        // The key changes after the controller exists, so the "lonely" rows pass only if the tile
        // list looks the building up when it is asked for, not when the controller is made.
        e->baseTypeVO->key = row.base;
        e->setLevel(row.level);
        const auto tiles = c->getContextMenuTileData();
        EXPECT_EQ(namesOf(tiles), row.tiles);
        // The empty check must come first, since back() on an empty list is undefined. The tile's
        // structure is reached through lock(), so the tile does not keep the building alive.
        if (!tiles.empty() && tiles.back().tileClass == backend::seams::ContextMenuTile::SHOW_UPGRADE_TILE) {
            EXPECT_EQ(tiles.back().structure.lock().get(),
                      static_cast<backend::seams::IStructureEntity*>(e.get()));
        }
        // The log is emptied so that it holds the helper's call alone. With no tiles the helper
        // must show nothing at all, not an empty menu.
        log.clear();
        vess::fsm::gameplaycontrollers::ContextOptionsHelper::setBuildingContextUITiles(*e);
        EXPECT_EQ(log,
                  row.tiles.empty() ? Log{} : Log{"showContextOptions " + std::to_string(row.tiles.size())});
    }
}

TEST_F(StructureGameplayControllerTest, TheReadyCountRestartsWithEachBuildAndCountsEveryTileList) {
    loadBuildings();
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<PlainStructureController>(e, 1);
    // The five tiles are A, D, E, F and the upgrade tile, so five ready events are needed.
    ASSERT_EQ(c->getContextMenuTileData().size(), 5u);
    tileReady();
    tileReady();
    EXPECT_FALSE(c->checkIfReady());

    // A second build: the two earlier events no longer count.
    ASSERT_EQ(c->getContextMenuTileData().size(), 5u);
    // Four events after the rebuild leave the count one short of five. Had the two earlier ones
    // been kept, the total would be six and the menu would already have been announced.
    for (int i = 0; i < 4; ++i) {
        tileReady();
    }
    EXPECT_EQ(contextMenusReady, 0);
    // A tile of another building's list counts as well.
    std::shared_ptr<TestStructureEntity> other;
    // The second controller never builds a tile list here; the next event merely stands for one of
    // its tiles, and it supplies the fifth count that completes the first controller's menu.
    auto o = controllerFor<PlainStructureController>(other, 1);
    tileReady();
    EXPECT_TRUE(c->checkIfReady());
    EXPECT_EQ(contextMenusReady, 1);
    // This is the sixth event since the rebuild. The announcement is made once per build, and
    // checkIfReady goes on answering true.
    tileReady(); // the handler is gone: the count stays
    EXPECT_EQ(contextMenusReady, 1);
    EXPECT_TRUE(c->checkIfReady());
    static_cast<void>(o);
}

// The first level of a row goes to controllerFor and counts as the first refresh; each later level
// is applied by an explicit call.
TEST_F(StructureGameplayControllerTest, RefreshesLockAtLevelZeroAndRaiseTheLevelOnlyUpwards) {
    loadBuildings();
    struct Row {
        std::string name;
        std::vector<std::uint32_t> levels;
        int upgrades;
        std::string state;
    };
    // An upgrade is reported only when a known level rises. With {3, 4} that is one event; with
    // {2} there is no earlier level to compare, so none. {0, 1} reports the upgrade but stays
    // locked.
    const std::vector<Row> rows = {
        {"3 then 4", {3, 4}, 1, "idle_forever"},
        {"0 then 1", {0, 1}, 1, "locked"},
        {"first refresh", {2}, 0, "idle_forever"},
        {"the same level", {2, 2}, 0, "idle_forever"},
        // The building rule picks no state for an unlocked level: its subclasses do.
        {"downwards", {3, 2}, 0, "idle_forever"},
        {"0", {0}, 0, "locked"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<TestStructureEntity> e;
        int upgrades = 0;
        // Registered before the controller is made, so an upgrade wrongly reported by the first
        // refresh would be counted too. The handler captures e by reference, because e is filled
        // only later by controllerFor.
        platform::ScopedListener upgraded =
            r51core::managers::GlobalEventManager::instance().addEventListener(
                StructureGameplayController::STRUCTURE_UPGRADE_COMPLETE, [&](platform::Event& ev) {
                    auto* event = dynamic_cast<vess::events::StructureEntityEvent*>(&ev);
                    // A failed ASSERT inside the lambda leaves only the lambda, not the test, but
                    // it does prevent the null dereference on the next line.
                    ASSERT_NE(event, nullptr);
                    EXPECT_EQ(event->structureEntity,
                              static_cast<backend::seams::IStructureEntity*>(e.get()));
                    ++upgrades;
                });
        auto c = controllerFor<PlainStructureController>(e, row.levels.front());
        for (std::size_t i = 1; i < row.levels.size(); ++i) {
            e->setLevel(row.levels[i]);
            const bool answer = c->applyServerState();
            // The answer says whether the refresh settled the state: true at level 0, where it
            // locks, and false for other levels, where a subclass may still choose.
            EXPECT_EQ(answer, row.levels[i] == 0);
        }
        EXPECT_EQ(upgrades, row.upgrades);
        EXPECT_EQ(c->currentStateName(), row.state);
        EXPECT_EQ(c->isLocked(), row.state == "locked");
    }
}

TEST_F(StructureGameplayControllerTest, WithoutARecordTheStateStays) {
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<PlainStructureController>(e, 0);
    ASSERT_TRUE(c->isLocked());
    e->setLevel(2);
    e->vo = nullptr;
    // False sets a missing record apart from level 0, which would answer true. The building keeps
    // the state it had.
    EXPECT_FALSE(c->applyServerState());
    EXPECT_TRUE(c->isLocked());
}

TEST_F(StructureGameplayControllerTest, ALockedBuildingLeavesLockedWhenItsBuildTimeRunsOut) {
    struct Row {
        std::string name;
        std::int32_t secs;
        bool typeRecord;
        double expiry; // ms after entering; 0 for none
    };
    // The expiry column follows the type's build time in seconds, times 1000. Without a type
    // record the 30 s are not available and the lock ends after 10 s instead.
    const std::vector<Row> rows = {
        {"30 s", 30, true, 30000},
        // Past 2^31 ms: the duration goes to the framework in 64 bits.
        {"3000000 s", 3000000, true, 3000000000.0},
        {"no build time", 0, true, 0},
        {"no type record", 30, false, 10000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<TestStructureEntity> e;
        auto c = controllerFor<NormalStructureGameplayController>(e, 0, "normal", row.secs);
        // The controller entered "locked" while the type record was still there. Leaving and
        // entering the state again makes it work out its duration without the record.
        if (!row.typeRecord) {
            e->typeVO = nullptr;
            c->setCurrentState("idle_forever");
            c->setCurrentState("locked");
        }
        ASSERT_TRUE(c->isLocked());
        const double entered = c->enteredStateTime();
        log.clear();
        // A build time of 0 means no expiry, not an immediate one: the building is still locked
        // after almost 2,000,000,000 ms.
        if (row.expiry == 0) {
            pm().seek(999999999.0 * 2);
            pm().testAdvance(100);
            EXPECT_TRUE(c->isLocked());
            continue;
        }
        // The seek is relative, so time already spent in the state is subtracted. For 30 s with
        // nothing elapsed it moves 29800 ms; the next step reaches 29900, still locked, and the
        // one after reaches 30100, past the expiry.
        pm().seek(row.expiry - 200 - (static_cast<double>(pm().virtualTime()) - entered));
        pm().testAdvance(100);
        EXPECT_TRUE(c->isLocked());
        pm().testAdvance(200);
        EXPECT_EQ(c->currentStateName(), "idle_forever");
        EXPECT_NE(std::find(log.begin(), log.end(), "entity showInkDisperseAnimation"), log.end());
        // Its record still says level 0: the next refresh locks it again.
        if (row.typeRecord) {
            e->serverDataChanged();
            EXPECT_TRUE(c->isLocked());
        }
    }
}

// The sound is checked as absent after the unlocked tap, so its presence at the end can only come
// from what follows the change to level 0.
TEST_F(StructureGameplayControllerTest, ATapOnALockedBuildingPlaysTheLockClickAfterTheSelectionGoes) {
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<PlainStructureController>(e, 2);
    auto& audio = vess::audio::AudioManager::instance();
    c->performActionOnClick();
    EXPECT_FALSE(audio.IsAudioCreated(StructureGameplayController::LOCK_CLICK_SOUND));
    e->setLevel(0);
    e->serverDataChanged();
    c->performActionOnClick();
    EXPECT_TRUE(audio.IsAudioCreated(StructureGameplayController::LOCK_CLICK_SOUND));
}

// The log line shows what is handed over: the view to open, the building's base key "b" and the
// kind of item.
TEST_F(StructureGameplayControllerTest, TheUpgradePageIsTheWorkshopsUpgradeViewOfTheBuilding) {
    std::shared_ptr<TestStructureEntity> e;
    auto c = controllerFor<PlainStructureController>(e, 2);
    log.clear();
    c->openUpgradeStructurePopup();
    EXPECT_EQ(log, (Log{"showCraftingPopup upgrade_details_view b building"}));
}

TEST_F(StructureGameplayControllerTest, BuildStampsReadTheRecordAgainstTheServerClock) {
    backend::VessDataManager::instance().setServerTime(1000);
    struct Row {
        std::string name;
        bool record;
        std::uint32_t stamp;
        bool crafterAtWork;
        double remaining, toBuild, completion;
    };
    // With the clock at 1000, a stamp of 1030 leaves 30 and a stamp of 900 leaves 0, not -100.
    // timeToBuild returns the stamp itself, even when it has passed.
    const std::vector<Row> rows = {
        {"ahead", true, 1030, false, 30, 1030, 1030},
        {"behind", true, 900, false, 0, 900, 900},
        {"no stamp", true, 0, false, 0, 0, 0},
        {"no record", false, 1030, false, 0, 0, 0},
        // A crafter at work answers its own completion time, 0 in the building controller.
        {"crafter at work", true, 1030, true, 30, 1030, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<TestStructureEntity> e;
        auto c = controllerFor<PlainStructureController>(e, 1, row.crafterAtWork ? "crafter" : "normal");
        e->vo->build_completion_timestamp = row.stamp;
        // The plain description is swapped for the research one before "work" is requested, and
        // the ASSERT ensures the state was really entered; otherwise the row would repeat the
        // "ahead" case.
        if (row.crafterAtWork) {
            c->description = vess::fsm::StructuresFSMDescription::instance().researchFSMDescription();
            c->setCurrentState("idle_forever");
            ASSERT_TRUE(c->setCurrentState("work"));
        }
        // The record is removed last because the stamp is written through it above.
        if (!row.record) {
            e->vo = nullptr;
        }
        EXPECT_DOUBLE_EQ(c->timeRemainingToBuild(), row.remaining);
        EXPECT_DOUBLE_EQ(c->timeToBuild(), row.toBuild);
        EXPECT_DOUBLE_EQ(c->structureCompletionTimeStamp(), row.completion);
    }
}

} // namespace
