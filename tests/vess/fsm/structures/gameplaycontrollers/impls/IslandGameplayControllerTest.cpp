// The kingdom islands' controller: the state from the unlocks with the lock's show, the tap by
// state and tier, the quest overlay in front of the others, the zeppelin of the last kingdom
// visited, and nothing after disposal.
#include "vess/fsm/structures/gameplaycontrollers/impls/IslandGameplayController.h"

#include <gtest/gtest.h>

#include "r51core/utils/SharedObjectUtils.h"
#include "vess/datatypes/VessSharedObjectEnum.h"
#include "vess/fsm/structures/gameplaycontrollers/HubFixture.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TheaterGameplayController.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/screens/WorldScreen.h"
#include "vess/screens/map/WorldEngineAdapter.h"

namespace hubtest {
namespace {

namespace gc = vess::fsm::gameplaycontrollers;
using gc::IslandGameplayController;

// Each test starts from the same six kingdoms, with davave and qel unlocked and the other four
// locked. The usual path is: put data in with progress() or unlock(), tell the controller through
// the event bus or applyServerState(), then look at its overlays, its state name and the active
// island.
class IslandController : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // No kingdom visited yet, whatever an earlier test of the process stored.
        r51core::utils::SharedObjectUtils::setSharedObject(
            std::string(vess::datatypes::VessSharedObjectEnum::LAST_VISITED_ISLAND), "kingdom", Value(""));
        // The first number is the tier: davave, qel and coldmere are tier 1, sunreach 2, mistral 3
        // and hollow 4. The tap and the lock's removal depend on it, so changing a tier here
        // changes what those tests expect.
        putWorld({islandtest::island("davave", 1, 0), islandtest::island("qel", 1, 2),
                  islandtest::island("coldmere", 1, 1, "amber*3"), islandtest::island("sunreach", 2, 3),
                  islandtest::island("mistral", 3, 4), islandtest::island("hollow", 4, 5)});
        // The qel island has two quests so that a test can have both active at once and see which
        // one is shown. The hollow_quest is of the kind "t4", which makes hollow the active tier-4
        // kingdom once its task is in progress.
        putQuests({islandtest::questTask("t1", "play_scene", "s1"),
                   islandtest::questTask("t2", "play_scene", "s2"),
                   islandtest::questTask("t3", "play_scene", "s3"),
                   islandtest::questTask("t4", "craft_item", "craft_cloth")},
                  {islandtest::macroQuest("first_quest", "qel", "t1", "", "normal", 1),
                   islandtest::macroQuest("second_quest", "qel", "t2", "first_quest", "normal", 2),
                   islandtest::macroQuest("cold_quest", "coldmere", "t3"),
                   islandtest::macroQuest("hollow_quest", "hollow", "t4", "", "t4", 3)});
        startWith({}, unlocked({"davave", "qel"}), Value::array(), false);
    }
    // The islands go before the fixture they were built on. Two tests dispose their islands
    // themselves, so dispose() is called a second time here and has to bear it.
    void TearDown() override {
        for (const auto& i : islandsMade) {
            i->controller->dispose();
        }
        HubFixture::TearDown();
    }
    // A progress record that leaves these tasks of these quests in these states.
    void progress(std::vector<Value> tasks) {
        // This brings in data only. The tests that follow a quest on qel dispatch QUESTS_REFRESHED
        // afterwards, and without that event they would still see the overlays of the last
        // refresh.
        Value record = Value::object();
        record.set("updatedUserQuestVOList", Value::array(std::move(tasks)));
        Value batch = Value::object();
        batch.set("userQuestProgressVO", record);
        pushBatchData(batch);
    }
    // The record is set before make(), after which the controller can be used. The island is also
    // kept in islandsMade, so a test may drop its own pointer and TearDown still disposes the
    // controller.
    std::shared_ptr<HubIsland> islandEntity(const std::string& key) {
        auto i = std::make_shared<HubIsland>();
        i->record = islands.getIslandInfo(key);
        i->make();
        islandsMade.push_back(i);
        return i;
    }
    // The cast is to a reference, so a controller of another class throws std::bad_cast here
    // instead of giving a null that fails later.
    static IslandGameplayController& of(const std::shared_ptr<HubIsland>& i) {
        return dynamic_cast<IslandGameplayController&>(*i->controller);
    }
    // Plays the newest clouds through, so that the next switch may start.
    void runClouds() {
        // The events come in the order of a real switch: the clouds close, they idle, the new map
        // reports ready, and they part. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_FALSE(world->clouds.empty());
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        if (!world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        }
        clouds->emit("outro_complete");
        time.advance(1500);
    }
    // The unlock goes to the manager alone. The tests then call applyServerState(), which works
    // the island's state out again from the unlocks.
    void unlock(const char* key) {
        vess::managers::UserUnlocksManager::instance().addUnlocks(unlocked({key}));
    }

    std::vector<std::shared_ptr<HubIsland>> islandsMade;
};

// Opening has two steps. The state turns to idle_forever as soon as the unlock is applied, while
// the lock's removal and the flight to the kingdom wait until the lock's animation reports its
// end.
TEST_F(IslandController, ALockedKingdomShowsItsLockThatOpensIntoTheKingdomOnceUnlocked) {
    auto coldmere = islandEntity("coldmere");
    auto& controller = of(coldmere);
    EXPECT_EQ("locked", controller.currentStateName());
    EXPECT_EQ(controller.lockOverlay(), controller.overlay());
    EXPECT_EQ(controller.lockOverlay(), controller.overlay()) << "a repeated refresh registers it again";
    (void)controller.applyServerState();
    // Applying the same state again must not add the lock a second time: the array still holds one
    // entry.
    EXPECT_EQ(1U, controller.overlayArray().size());

    auto lock = overlays->last(IslandGameplayController::LOCK_OVERLAY);
    // The recording lock now keeps the end of its animation in pendingUnlock instead of running
    // it, which lets the test look at the moment in between.
    lock->holdUnlock = true;
    unlock("coldmere");
    (void)controller.applyServerState();
    EXPECT_EQ("idle_forever", controller.currentStateName());
    EXPECT_EQ(controller.lockOverlay(), controller.overlay()) << "the lock stays while it opens";
    EXPECT_FALSE(islands.getActiveIsland()) << "the flight waits for the lock";
    ASSERT_TRUE(lock->pendingUnlock);
    // Running the held callback stands for the end of the animation. It takes the lock away and
    // makes coldmere the active island, in one go.
    lock->pendingUnlock();
    EXPECT_EQ(nullptr, controller.overlay());
    ASSERT_TRUE(islands.getActiveIsland());
    EXPECT_EQ("coldmere", *islands.getActiveIsland());
}

// The counterpart of the coldmere test: for the active tier-4 kingdom the same unlock plays no
// animation and starts no flight.
TEST_F(IslandController, TheActiveTierFourIslandLosesItsLockAtOnceWithoutASwitch) {
    // The hidden kingdom's quest comes in: the tier-4 kingdom works it out as at the start.
    progress({islandtest::userQuest("t4", "hollow_quest")});
    auto& t4 = vess::managers::T4KingdomManager::instance();
    // The order matters: initialize() finds the key from the quests active at that time, so
    // hollow_quest has to be in progress first, and the key has to be known before the unlock is
    // applied.
    t4.initialize();
    ASSERT_EQ(t4.activeT4IslandKey(), "hollow");
    auto hollow = islandEntity("hollow");
    auto& controller = of(hollow);
    ASSERT_EQ("locked", controller.currentStateName());
    unlock("hollow");
    (void)controller.applyServerState();
    // The array is searched for the lock itself, since its size would not tell: the quest overlay
    // is registered there too.
    EXPECT_EQ(0, std::count(controller.overlayArray().begin(), controller.overlayArray().end(),
                            std::static_pointer_cast<gc::IWorldObjectOverlay>(controller.lockOverlay())));
    EXPECT_EQ(controller.questOverlay(), controller.overlay()) << "its tier-4 quest shows in front";
    EXPECT_EQ(0, std::count(overlays->log.begin(), overlays->log.end(),
                            std::string(IslandGameplayController::LOCK_OVERLAY) + " playUnlockAnimation"));
    EXPECT_FALSE(islands.getActiveIsland());
}

TEST_F(IslandController, ATapOpensAnUnlockedKingdomOrTheUnlockPopupOfItsTier) {
    hubtest::PopupQueueOnLayer popupQueue;
    // The prefix in the popup's key names the kind of popup and is not simply the tier: sunreach
    // (tier 2) gives "t2", while coldmere (1), mistral (3) and hollow (4) give "t1".
    struct Case {
        const char* key;
        const char* popup; // "" when the kingdom opens
    } cases[] = {
        {"coldmere", "t1 coldmere"},
        {"sunreach", "t2 sunreach"},
        {"mistral", "t1 mistral"},
        {"hollow", "t1 hollow"},
        {"qel", ""},
    };
    // The qel row has to stay last. It makes qel the active island, and the locked rows before it
    // expect that there is none. Each pass also expects just its own popup, so takeUnlockPopups()
    // must empty what it returns.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto island = islandEntity(c.key);
        island->controller->performActionOnClick();
        if (*c.popup != '\0') {
            EXPECT_EQ((Keys{c.popup}), hubtest::takeUnlockPopups());
            EXPECT_FALSE(islands.getActiveIsland());
        } else {
            EXPECT_TRUE(hubtest::takeUnlockPopups().empty());
            ASSERT_TRUE(islands.getActiveIsland());
            EXPECT_EQ("qel", *islands.getActiveIsland());
        }
    }
}

// Follows one controller through the quest manager's life: not ready, two quests active, none
// active. The overlay in front changes only through the refresh event, with no new island made.
TEST_F(IslandController, TheFirstActiveMacroQuestStandsInFrontUntilNoneIsLeft) {
    auto qel = islandEntity("qel");
    auto& controller = of(qel);
    auto& bus = r51core::managers::GlobalEventManager::instance();
    auto& quests = vess::quests::managers::QuestManager::instance();

    // After reset() the event still reaches the controller, which has to cope with a manager that
    // has no data yet and show nothing.
    quests.reset();
    bus.dispatchEvent(platform::Event(IslandGameplayController::QUESTS_REFRESHED));
    EXPECT_EQ(nullptr, controller.overlay()) << "the quest manager is not ready";
    quests.initialize();
    progress({islandtest::userQuest("t1", "first_quest"), islandtest::userQuest("t2", "second_quest")});
    bus.dispatchEvent(platform::Event(IslandGameplayController::QUESTS_REFRESHED));
    EXPECT_EQ(controller.questOverlay(), controller.overlay());
    EXPECT_EQ(1, controller.questOverlay()->priority());
    // The log runs from the start of the test, so a count of one also shows that the refresh
    // before initialize() set no quest.
    EXPECT_EQ(1, std::count(overlays->log.begin(), overlays->log.end(),
                            std::string(IslandGameplayController::QUEST_OVERLAY) + " quest first_quest"));

    // In front of the zeppelin, registered with the same registry.
    controller.registerOverlay(controller.zeppelinOverlay());
    // The zeppelin was registered later and still stands behind, so the order of registration does
    // not decide which overlay is in front.
    EXPECT_EQ(controller.questOverlay(), controller.overlay());
    // The two extra numbers leave both tasks in a state in which their quests no longer count as
    // active. The quest overlay goes, and the zeppelin, registered all along, comes forward
    // without being added again.
    progress({islandtest::userQuest("t1", "first_quest", 1, 3),
              islandtest::userQuest("t2", "second_quest", 1, 3)});
    bus.dispatchEvent(platform::Event(IslandGameplayController::QUESTS_REFRESHED));
    EXPECT_EQ(controller.zeppelinOverlay(), controller.overlay()) << "the zeppelin is in front again";

    // A locked island shows no quest.
    auto coldmere = islandEntity("coldmere");
    // The quest is active and belongs to coldmere, so only the lock keeps it from being shown. One
    // entry in the array means it was not even registered behind the lock.
    progress({islandtest::userQuest("t3", "cold_quest")});
    bus.dispatchEvent(platform::Event(IslandGameplayController::QUESTS_REFRESHED));
    EXPECT_EQ(of(coldmere).lockOverlay(), of(coldmere).overlay());
    EXPECT_EQ(1U, of(coldmere).overlayArray().size());
}

TEST_F(IslandController, TheZeppelinMarksTheLastKingdomVisitedOrTheHubButton) {
    auto qel = islandEntity("qel");
    auto davave = islandEntity("davave");
    // The flag is static, shared by the islands and by the tests of one process, so its value is
    // set here and not assumed.
    IslandGameplayController::setZeppelinOnDavaveAdded(false);

    // No kingdom visited yet: nothing.
    of(qel).addZeppelinToWorldView();
    EXPECT_TRUE(of(qel).overlays().empty());
    EXPECT_FALSE(IslandGameplayController::zeppelinOnDavaveAdded());

    ASSERT_TRUE(islands.switchToIslandView(std::string("qel")));
    runClouds();
    // A second child without the icon's name goes onto the button first. The rule must take off
    // only the named picture, so the button goes from two children to one.
    buttonHud->button->addChild(std::make_shared<platform::Sprite>());
    auto icon = std::make_shared<platform::Sprite>();
    icon->setName(IslandGameplayController::ZEPPELIN_ICON);
    buttonHud->button->addChild(icon);
    // Set by hand to match the icon just placed: together they pose as a marker left from an
    // earlier visit to the hub.
    IslandGameplayController::setZeppelinOnDavaveAdded(true);
    of(qel).addZeppelinToWorldView();
    of(davave).addZeppelinToWorldView();
    EXPECT_EQ(nullptr, buttonHud->button->getChildByName(IslandGameplayController::ZEPPELIN_ICON))
        << "the picture leaves the hub button";
    EXPECT_EQ(1, buttonHud->button->numChildren());
    EXPECT_FALSE(IslandGameplayController::zeppelinOnDavaveAdded());
    ASSERT_EQ(1U, of(qel).overlays().size()) << "multi mode";
    EXPECT_EQ(of(qel).zeppelinOverlay(), of(qel).overlays().front());
    EXPECT_TRUE(of(davave).overlays().empty());

    // The hub visited last: the picture is asked for once, however many islands run the rule.
    ASSERT_TRUE(islands.switchToIslandView(std::string("davave")));
    runClouds();
    // The rule runs on qel although the hub was visited last: any island may raise the flag for
    // the hub button, and once it is up the next island leaves it up.
    of(qel).addZeppelinToWorldView();
    EXPECT_TRUE(IslandGameplayController::zeppelinOnDavaveAdded());
    of(davave).addZeppelinToWorldView();
    EXPECT_TRUE(IslandGameplayController::zeppelinOnDavaveAdded());
}

// Here the entity comes from the source the world map uses, not from islandEntity(), so that the
// way from the map's entity to the controller's overlays is tested as well.
TEST_F(IslandController, TheWorldMapRunsTheZeppelinRuleOfTheIslandEntityAndItsResetAsksForThePictureAgain) {
    auto source = vess::screens::map::WorldEngineAdapter::gameEntitySource();
    auto qel = source->createIslandEntity(islands.getIslandInfo("qel"));
    ASSERT_TRUE(qel);
    auto& controller = dynamic_cast<IslandGameplayController&>(*qel->entity()->gameplayController());
    ASSERT_TRUE(islands.switchToIslandView(std::string("qel")));
    runClouds();
    qel->addZeppelinToWorldView();
    ASSERT_EQ(1U, controller.overlays().size()) << "the island's own controller took the marker";
    EXPECT_EQ(controller.zeppelinOverlay(), controller.overlays().front());

    IslandGameplayController::setZeppelinOnDavaveAdded(true);
    source->onWorldMapReset();
    EXPECT_FALSE(IslandGameplayController::zeppelinOnDavaveAdded());
    // This island is not in islandsMade, so TearDown does not know it and the test has to destroy
    // it itself.
    qel->destroy();
}

// Both ways in are tried after dispose(): new quest data and the refresh event. The quest would
// show on a live qel, as it is unlocked, so a null overlay means the controller no longer listens.
TEST_F(IslandController, NothingReachesADisposedIsland) {
    auto qel = islandEntity("qel");
    auto& controller = of(qel);
    controller.dispose();
    progress({islandtest::userQuest("t1", "first_quest")});
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(IslandGameplayController::QUESTS_REFRESHED));
    EXPECT_EQ(nullptr, controller.overlay());
    for (const char* kind : {IslandGameplayController::LOCK_OVERLAY, IslandGameplayController::QUEST_OVERLAY,
                             IslandGameplayController::ZEPPELIN_OVERLAY}) {
        // Exactly one each, also for the kinds this island had no cause to show. The count is
        // taken before TearDown calls dispose() again.
        EXPECT_EQ(1, std::count(overlays->log.begin(), overlays->log.end(), std::string(kind) + " dispose"))
            << kind;
    }
}

// With no overlay made (no maker, or one that does not make the island's kinds) an island draws
// nothing, yet opens on its unlock, follows its quests and takes the zeppelin's rule.
TEST_F(IslandController, WithoutOverlaysAnIslandDrawsNothingAndStillOpensOnItsUnlock) {
    // The maker is removed before the islands are built, so they have no overlays from the start.
    gc::GameplayOverlays::set(nullptr);
    auto coldmere = islandEntity("coldmere");
    auto qel = islandEntity("qel");
    auto& locked = of(coldmere);
    EXPECT_EQ("locked", locked.currentStateName());
    EXPECT_FALSE(locked.lockOverlay());
    EXPECT_EQ(nullptr, locked.overlay());
    EXPECT_TRUE(locked.overlayArray().empty());

    progress({islandtest::userQuest("t1", "first_quest")});
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(IslandGameplayController::QUESTS_REFRESHED));
    EXPECT_TRUE(of(qel).overlayArray().empty()) << "an active quest, and no picture of it";

    // The visit gives the zeppelin's rule something to mark. With no kingdom visited the list
    // would be empty anyway and the check below would prove nothing. Playing the clouds through
    // also leaves the way free for the flight to coldmere.
    ASSERT_TRUE(islands.switchToIslandView(std::string("qel")));
    runClouds();
    of(qel).addZeppelinToWorldView();
    of(qel).addZeppelinToKingdomView();
    EXPECT_TRUE(of(qel).overlays().empty());

    unlock("coldmere");
    (void)locked.applyServerState();
    EXPECT_EQ("idle_forever", locked.currentStateName());
    ASSERT_TRUE(islands.getActiveIsland()) << "no lock to open: the flight starts at once";
    // An active island alone proves little here, since qel was active already. Only the change to
    // coldmere shows that the flight began.
    EXPECT_EQ("coldmere", *islands.getActiveIsland());
    EXPECT_TRUE(overlays->made.empty()) << "the recording maker was never asked";
    locked.dispose();
    of(qel).dispose();
}

} // namespace
} // namespace hubtest

namespace hubtest {
namespace {

// A hub building's overlay is hidden on the world map, an island's shown there only.
TEST_F(IslandController, HubOverlaysHideOnTheWorldMapWhereIslandOverlaysShow) {
    auto worldMap = std::make_shared<vess::screens::WorldScreen>(
        vess::ui::ScreenData{"world_map_screen", false, false}, 0.5, 2);
    auto kingdom = std::make_shared<vess::screens::WorldScreen>(
        vess::ui::ScreenData{"game_island_screen_davave", false, false}, 0.5, 2);
    // The screen pointer does not own: the shared pointers above keep both screens alive through
    // the loop.
    struct Row {
        vess::screens::WorldScreen* screen;
        bool onWorldMap;
    };
    for (const Row& row : {Row{worldMap.get(), true}, Row{kingdom.get(), false}}) {
        SCOPED_TRACE(row.screen->type().type);
        auto theatre = building("davave_theater", "theatre", 1);
        theatre->setScreen(row.screen, true);
        theatre->controller->screenRefreshed();
        auto hubOverlay = overlays->last(gc::TheaterGameplayController::OVERLAY);
        // The value is empty until someone sets it, so this first makes sure that
        // screenRefreshed() passed a visibility on, and only then is it read.
        ASSERT_TRUE(hubOverlay->visible);
        EXPECT_EQ(!row.onWorldMap, *hubOverlay->visible);

        auto coldmere = islandEntity("coldmere");
        coldmere->setScreen(row.screen, !row.onWorldMap);
        coldmere->controller->screenRefreshed();
        auto lock = overlays->last(IslandGameplayController::LOCK_OVERLAY);
        ASSERT_TRUE(lock->visible);
        // The opposite of the theatre's rule. On the world map the lock is visible and the
        // theatre's overlay is not; on the kingdom's screen it is the other way round.
        EXPECT_EQ(row.onWorldMap, *lock->visible);
        // The screens end with this test's body, but coldmere stays in islandsMade until TearDown.
        // Taking the screens off here keeps the entities from holding pointers to screens that are
        // gone.
        theatre->setScreen(nullptr, true);
        coldmere->setScreen(nullptr, !row.onWorldMap);
    }
}

} // namespace
} // namespace hubtest
