// The hub's buildings: the special upgrade and its replies, the tap through the overlay with the
// helpers' faces, the info badge, the game-progress count, the theatre's states on virtual time
// and the controller each building type gets.
#include <gtest/gtest.h>

#include "backend/VO/DavaveBuildingVO.h"
#include "vess/fsm/structures/gameplaycontrollers/GameplayControllerFactory.h"
#include "vess/fsm/structures/gameplaycontrollers/HubFixture.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/AchievementGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/CharacterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NewspaperGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/NormalStructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TheaterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TradingPostGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/ZeppelinGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/NormalStructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/TradingPostGameplayController.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/ui/popups/PopupsUp.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"

namespace hubtest {
namespace {

namespace gc = vess::fsm::gameplaycontrollers;

// The class adds nothing to the fixture; it gives these tests their group name. GoogleTest makes a
// new object for each test, so fixture members start afresh, while a process-wide singleton such
// as T3SceneManager lives on past the object. A test that hands such a singleton something of its
// own has to end that tie itself.
class HubControllers : public HubFixture {};

// The table pairs a building type and an island side with the controller expected. A friend's
// island has variants of its own for the crafter, the trading post and the social building; the
// theatre, the character and the trophy share one plain controller there. A new building type
// needs a row for both sides, as the same type can give two unrelated classes.
TEST_F(HubControllers, EachBuildingTypeGetsItsControllerOnEitherIsland) {
    struct Case {
        const char* type;
        bool onFriendIsland;
        const char* qualifiedName; // what the framework knows the controller by
        bool (*is)(const BaseGameplayController&);
    } cases[] = {
        {"crafter", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::ResearchGameplayController",
         [](const BaseGameplayController& c) {
             // The cast gives null when the controller is of another class, and the double
             // negation turns the pointer into the bool that the function pointer returns. The
             // lambdas capture nothing, which is what lets them convert to a plain function
             // pointer in the table.
             return !!dynamic_cast<const gc::ResearchGameplayController*>(&c);
         }},
        {"trading_post", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::TradingPostGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::TradingPostGameplayController*>(&c);
         }},
        {"theatre", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::TheaterGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::TheaterGameplayController*>(&c);
         }},
        {"social", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::SocialMeterGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::SocialMeterGameplayController*>(&c);
         }},
        {"messages", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::NewspaperGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::NewspaperGameplayController*>(&c);
         }},
        {"zeppelin", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::ZeppelinGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::ZeppelinGameplayController*>(&c);
         }},
        {"trophy", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::AchievementGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::AchievementGameplayController*>(&c);
         }},
        {"character", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::CharacterGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::CharacterGameplayController*>(&c);
         }},
        {"normal", false,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::NormalStructureGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::NormalStructureGameplayController*>(&c);
         }},
        {"crafter", true,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::ResearchGameplayController",
         [](const BaseGameplayController& c) {
             // The friends namespace repeats class names from the outer one, so the qualifier
             // decides which class is tested. Dropping it would still compile and would check for
             // the player's own controller.
             return !!dynamic_cast<const gc::friends::ResearchGameplayController*>(&c);
         }},
        {"trading_post", true,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::TradingPostGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::friends::TradingPostGameplayController*>(&c);
         }},
        {"social", true,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::SocialMeterGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::friends::SocialMeterGameplayController*>(&c);
         }},
        {"theatre", true,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::"
         "NormalStructureGameplayController",
         [](const BaseGameplayController& c) {
             // This class is also expected for the character and trophy rows below, so a friend's
             // theatre has none of the player's theatre behaviour.
             return !!dynamic_cast<const gc::friends::NormalStructureGameplayController*>(&c);
         }},
        {"character", true,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::"
         "NormalStructureGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::friends::NormalStructureGameplayController*>(&c);
         }},
        {"trophy", true,
         "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls.friends::"
         "NormalStructureGameplayController",
         [](const BaseGameplayController& c) {
             return !!dynamic_cast<const gc::friends::NormalStructureGameplayController*>(&c);
         }},
    };
    for (const auto& c : cases) {
        // A type such as "crafter" stands in the table twice, so the type alone would not tell
        // which row failed.
        SCOPED_TRACE(std::string(c.type) + (c.onFriendIsland ? " on a friend's island" : ""));
        // The key is the same made-up one for all rows, so only the type and the island flag can
        // account for the controller that comes back.
        auto b = building("davave_x", c.type, 1, 5, c.onFriendIsland);
        EXPECT_TRUE(c.is(*b->controller));
        // The description is the dynamic type's own and carries what it inherits.
        const auto& described = b->controller->korvexDescription();
        // The cast above would also accept a subclass; comparing the name pins the exact class.
        EXPECT_EQ(described.qualifiedName, c.qualifiedName);
        EXPECT_NE(described.member("infiniteTime"), nullptr);
        EXPECT_NE(described.member("buildTime"), nullptr);
        // Both sides are bools, so the check works in two directions: a controller derived from
        // DavaveIslandGameplayController must list "workTime", and one that is not must lack it.
        EXPECT_EQ(described.member("workTime") != nullptr,
                  !!dynamic_cast<const gc::DavaveIslandGameplayController*>(b->controller.get()));
    }
}

// The building stands at level 2 in every row, so a target of 3 is sent while 2 and 1 send
// nothing. The count in the table includes the two leading arguments, city and id: 3 means that
// one extra argument follows, 2 that none does.
TEST_F(HubControllers, TheSpecialUpgradeCarriesTheExtraArgumentOfItsBuilding) {
    putWorld();
    startWith({});
    holdFriends({11, 12});
    struct Case {
        const char* key;
        int target;
        std::size_t args; // 0: nothing sent
    } cases[] = {
        {"davave_house", 3, 3},                             // city, id, the whole mastery sum
        {"davave_social", 3, 3},                            // city, id, the friends' user ids
        {"davave_trophy", 3, 2},  {"davave_theater", 2, 0}, // at the level asked already
        {"davave_theater", 1, 0},                           // above it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " to " + std::to_string(c.target));
        // The type is "trophy" even for the house and the social building, so the extra argument
        // must be chosen by the key passed to upgradeStructure and not by the controller's class.
        auto b = building(c.key, "trophy", 2, 31);
        // Calls left from the previous row are dropped, so the count of one below belongs to this
        // row alone.
        forgetCalls();
        b->controller->upgradeStructure(c.target, c.key);
        // The flush comes before the calls are read; otherwise an empty list for a refused target
        // could just mean a call still waiting to go out.
        flush();
        const auto calls = sentOf("structure.upgradeSpecialStructure");
        // Zero is the table's mark for no call. The loop has to move on here, as reading the front
        // of an empty list is undefined.
        if (c.args == 0) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // A fatal check, because the next line takes the first call by reference and the indexed
        // reads after it rely on the argument count.
        ASSERT_EQ(1U, calls.size());
        const auto& args = calls.front().args;
        ASSERT_EQ(c.args, args.size());
        EXPECT_EQ(7, args.at(0).asNumber()) << "the player's city";
        EXPECT_EQ(31, args.at(1).asNumber());
        // The key is a C string; wrapping it makes this a comparison of text instead of pointers.
        if (std::string(c.key) == "davave_social") {
            ASSERT_EQ(3U, args.at(2).size()) << "the default friend first, then the friends data's";
            EXPECT_EQ("2", args.at(2).at(0).asString());
            EXPECT_EQ("12", args.at(2).at(2).asString());
        }
        if (std::string(c.key) == "davave_house") {
            // The expected value is computed anew from the manager and cut to a whole number,
            // since the total may carry a fraction and the argument must not.
            EXPECT_EQ(std::trunc(vess::managers::hog::HogMasteryManager::instance().calculateTotalMastery()),
                      args.at(2).asNumber());
        }
    }
    // Without friend data (before the social networks' first start) the social building sends an
    // empty list.
    vess::managers::UserSocialNetworksManager::instance().reset();
    forgetCalls();
    // Level 1 to 2 is a real raise, so the call goes out even with no friends to name. The third
    // argument must then be present as an empty list, not left out.
    building("davave_social", "social", 1, 32)->controller->upgradeStructure(2, "davave_social");
    flush();
    ASSERT_EQ(1U, sentOf("structure.upgradeSpecialStructure").size());
    EXPECT_EQ(0U, sentOf("structure.upgradeSpecialStructure").front().args.at(2).size());
}

// Three bad replies go to one building, then a good one. Using the same building throughout also
// shows that a failed upgrade leaves the controller able to ask again, since each turn expects a
// new call.
TEST_F(HubControllers, AnUpgradeReplyWithoutItsRecordChangesNothing) {
    putWorld();
    startWith({});
    PopupQueueOnLayer queue;
    r51core::popups::PopupManager::instance().enable();
    // This popup is the witness for both outcomes: it must still be up after each bad reply and
    // gone after the good one.
    popuptest::putPlainPopupUp();
    auto b = building("davave_trophy", "trophy", 1, 9);
    // Listening starts before the first request, so an event sent wrongly during any bad reply is
    // caught.
    listen({gc::DavaveIslandGameplayController::UPGRADE_EVENT});
    struct Case {
        const char* what;
        bool fail;
        Value payload;
    } cases[] = {
        {"no record", false, Value::object()},
        {"not a record", false,
         [] {
             // The field is there but holds a string where a record is expected, so testing only
             // for its presence would not be enough to reject the reply.
             Value p = Value::object();
             p.set("upgradedStructureVO", Value("davave_trophy_2"));
             return p;
         }()},
        {"a failure", true, Value::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the traces and the calls are cleared per row. The building's log and the event list
        // run on, so they must stay empty across all three replies.
        traced.clear();
        forgetCalls();
        b->controller->upgradeStructure(2, "davave_trophy");
        flush();
        ASSERT_EQ(1U, sent().size());
        if (c.fail) {
            answerFailure(sent().front());
        } else {
            answer(sent().front(), c.payload);
        }
        // The trace names the building by its id, 9, and the text is the same for a missing
        // record, a wrong one and a failed call.
        EXPECT_TRUE(sawTrace("Structure upgrade failed for --> 9"));
        EXPECT_EQ("davave_trophy_1", backend::VO::textOf(b->record->structure_type_key));
        // The streamed front() is evaluated only when the check fails, which is when the log has
        // an entry to read.
        EXPECT_TRUE(b->log.empty()) << b->log.front();
        EXPECT_TRUE(events.empty());
        EXPECT_EQ((Keys{"plain"}), popuptest::popupsUp()) << "no popup closed";
    }

    // Success: popups closed, the camera on the building, its art after the effect, its record
    // raised and the event sent.
    forgetCalls();
    b->controller->upgradeStructure(2, "davave_trophy");
    flush();
    Value payload = Value::object();
    // The record carries the same id, 9, as the building that asked, with the key one level up.
    Value upgraded = islandtest::structure(9, "davave_trophy_2");
    // The status travels as a floating-point number and is read back below as the integer 2, which
    // shows that more than the key is taken from the reply.
    upgraded.set("status", Value(2.0));
    payload.set("upgradedStructureVO", upgraded);
    answer(sent().front(), payload);
    EXPECT_EQ(Keys{}, popuptest::popupsUp());
    // The order is part of the check: the effect is logged before the new art is put in.
    EXPECT_EQ((Keys{"showMe effect", "changeRenderVO"}), b->log);
    EXPECT_EQ("davave_trophy_2", backend::VO::textOf(b->record->structure_type_key));
    EXPECT_EQ(2, b->record->status);
    EXPECT_EQ((Keys{"upgrade_event"}), events);
}

// The request is already out when the controller is disposed. The reply is one that would succeed
// on a live controller, so an empty log and an unchanged record can only come from the disposal.
// The test keeps its handle on the building, so both can still be read afterwards.
TEST_F(HubControllers, AReplyAfterDisposalReachesNothing) {
    putWorld();
    startWith({});
    auto b = building("davave_trophy", "trophy", 1, 9);
    b->controller->upgradeStructure(2, "davave_trophy");
    flush();
    b->controller->dispose();
    Value payload = Value::object();
    payload.set("upgradedStructureVO", islandtest::structure(9, "davave_trophy_2"));
    answer(sent().front(), payload);
    EXPECT_TRUE(b->log.empty());
    EXPECT_EQ("davave_trophy_1", backend::VO::textOf(b->record->structure_type_key));
}

// Two things are set up, the helpers in the hub manager and the faces shown on the building. With
// faces up, the first tap is used for clearing them, so the page needs a second one.
TEST_F(HubControllers, TheFirstTapOnTheHelpersFacesResetsTheHelpersTheNextOpensThePage) {
    putWorld();
    startWith({});
    hub->manager.setSocialHelpers({"21", "22"});
    auto b = building("davave_social", "social", 1);
    auto& meter = as<gc::SocialMeterGameplayController>(b);
    meter.updateFacepile({"face21.png", "face22.png"});
    forgetCalls();
    b->controller->performActionOnClick();
    flush();
    EXPECT_EQ((Keys{"socialHelp.resetMeterHelpers"}), commands()) << "faces away, helpers reset";
    // The helpers are looked at only after the request has been answered with a true status.
    answer(sent().front(), [] {
        Value p = Value::object();
        p.set("status", Value(true));
        return p;
    }());
    EXPECT_TRUE(hub->manager.socialHelpers().empty());
    EXPECT_EQ(0, std::count(hub->log.begin(), hub->log.end(), "meter page"))
        << "the page waits for the next tap";

    // With the first tap's call forgotten, an empty command list proves that the second tap sends
    // nothing.
    forgetCalls();
    b->controller->performActionOnClick();
    flush();
    EXPECT_TRUE(commands().empty()) << "no helpers left to reset, no reward due";
    EXPECT_EQ(1, std::count(hub->log.begin(), hub->log.end(), "meter page"));
    // The list covers the whole test, so its single entry also shows that the first tap launched
    // no tutorial.
    EXPECT_EQ((Keys{"social_meter"}), tutorial->launched);
}

// The house and the zeppelin are different controller classes that lead to the same page, hence
// two openings. The trophy goes through the popup queue instead. The house tutorial is listed once
// although its page opened twice.
TEST_F(HubControllers, TheHouseAndTheZeppelinOpenTheHousePageAndTheTrophyItsComingSoonPage) {
    putWorld();
    startWith({});
    auto house = building("davave_house", "trading_post", 1, 1);
    auto zeppelin = building("davave_zeppelin", "zeppelin", 1, 2);
    auto trophy = building("davave_trophy", "trophy", 1, 3);
    house->controller->performActionOnClick();
    zeppelin->controller->performActionOnClick();
    trophy->controller->performActionOnClick();
    EXPECT_EQ(2, std::count(hub->log.begin(), hub->log.end(), "house page"));
    EXPECT_EQ((Keys{"coming soon achievements"}), queuedFeaturePopups());
    EXPECT_EQ((Keys{"davave_house", "davave_island_achievements"}), tutorial->launched);
}

// Overlays follow from which tutorials are unplayed when a building is made. That is why the test
// makes new buildings after changing the list instead of looking at the old ones again.
TEST_F(HubControllers, TheInfoBadgeStandsInFrontOfTheHouseUntilItsTutorialIsPlayed) {
    // This has to come before the first building is made, or the house would start without its
    // badge.
    tutorial->setUnplayed({"davave_house", "davave_island_newspaper"});
    auto house = building("davave_house", "trading_post", 1, 1);
    auto active = std::dynamic_pointer_cast<IDavaveBuildingOverlay>(house->controller->overlay());
    ASSERT_TRUE(active);
    EXPECT_EQ(gc::GameplayOverlays::BUILDING_INFO, active->kind());
    // The badge stands in front of the trading post overlay without replacing it: both are held,
    // and only the active one is the badge.
    EXPECT_EQ(2U, house->controller->overlayArray().size());
    EXPECT_EQ((std::map<std::string, std::size_t>{{"Stage3DBuildingInfoOverlay", 1},
                                                  {"Stage3DTradingPostOverlay", 1}}),
              hub->manager.registeredOverlayCounts())
        << "every overlay is filed with the hub";

    // The newspaper's badge is its only overlay, and only while its tutorial is owed.
    auto paper = building("davave_messages", "messages", 1, 2);
    EXPECT_EQ(1U, paper->controller->overlayArray().size());
    // From here no tutorial is owed, which holds for the three buildings made below.
    tutorial->setUnplayed({});
    auto later = building("davave_messages", "messages", 1, 3);
    EXPECT_TRUE(later->controller->overlayArray().empty());
    auto played = building("davave_house", "trading_post", 1, 4);
    active = std::dynamic_pointer_cast<IDavaveBuildingOverlay>(played->controller->overlay());
    ASSERT_TRUE(active);
    // With no badge in front, the house's own overlay is the active one from the start.
    EXPECT_EQ(std::string(gc::TradingPostGameplayController::OVERLAY), active->kind());
    // The trophy takes an overlay offered to it only while its tutorial is owed.
    auto trophy = building("davave_trophy", "trophy", 1, 5);
    // The trophy's tutorial is not on the emptied list, so the offered overlay is turned down and
    // the array stays empty.
    trophy->controller->registerOverlay(overlays->create("Stage3DSomeOverlay", nullptr));
    EXPECT_TRUE(trophy->controller->overlayArray().empty());
}

// The state flips at each "upgrade_event" as long as an upgrade is ready, and falls back to idle
// once none is. The test drives it through the global event manager, the way the rest of the game
// would reach the controller.
TEST_F(HubControllers, TheHouseAlternatesItsStateAtEveryRecountWhileBuildingsAreReady) {
    putWorld();
    startWith({islandtest::structure(1, "davave_house_1")});
    auto house = building("davave_house", "trading_post", 1, 1);
    auto& controller = as<gc::TradingPostGameplayController>(house);
    EXPECT_EQ("idle_forever", house->controller->currentStateName());
    EXPECT_EQ(0, controller.upradeLevel());
    // The test stops here if the hub has no list of structures, since the recount below depends on
    // the house being found there.
    ASSERT_TRUE(std::as_const(buildings).getStructureEntitiesOnIsland("davave"));
    // The house's score reaches level 2 of its ranges; its building stands at 1.
    hub->manager.upgradeDavaveIslandStructure("davave_house", 15);
    // The rows arrive after the score. A score of 15 lies in "10-20", the second range, so the
    // house has reached level 2 while its building is at 1, and one upgrade is ready.
    hub->manager.onBuildingRows({[] {
        auto row = std::make_shared<backend::VO::DavaveBuildingVO>();
        row->structure_base_key = "davave_house";
        row->threshold_range = "0-10,10-20,20-30";
        return row;
    }()});
    const auto overlay = overlays->last(gc::TradingPostGameplayController::OVERLAY);
    // Entries from building the house and from the score report are dropped, leaving just those of
    // the three events below.
    overlays->log.clear();
    Keys states;
    // Three rounds are the fewest that show the state both leaving "work_complete" and coming back
    // to it.
    for (int i = 0; i < 3; ++i) {
        r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event("upgrade_event"));
        states.push_back(house->controller->currentStateName());
    }
    EXPECT_EQ((Keys{"work_complete", "work", "work_complete"}), states);
    // The number stays at 1 after three recounts: it is worked out anew each time and does not add
    // up.
    EXPECT_EQ(1, controller.upradeLevel());
    EXPECT_EQ((Keys{"state work_complete", "state work", "state work_complete"}),
              overlays->of(gc::TradingPostGameplayController::OVERLAY))
        << "each recount redraws the number";
    // A score of 5 lies in "0-10", level 1, which is no higher than the building. No event is sent
    // by hand here; reporting the score is enough to bring the recount.
    hub->manager.upgradeDavaveIslandStructure("davave_house", 5);
    EXPECT_EQ("idle_forever", house->controller->currentStateName());
    // Hub buildings are never locked: the crafter description has no "locked".
    auto atZero = building("davave_house", "trading_post", 0, 2);
    EXPECT_NE("locked", atZero->controller->currentStateName());
}

// The scene covers 24 hours and the clock starts one hour in. The test moves this clock by whole
// days to step out of the scene and back, while the state timers run on the fixture's virtual
// time; the two are independent.
TEST_F(HubControllers, TheTheatreFollowsTheTierThreeScenesOnVirtualTime) {
    // One row running at the server time of 2021-01-01 and ending a day later.
    auto& t3 = vess::managers::T3SceneManager::instance();
    double serverMs = 1609459200000.0 + 3600000.0;
    // The clock captures a local by reference, as the page opener does with its counter. The
    // manager is a singleton, so neither may be called after this test returns.
    t3.setServerClock([&serverMs] { return serverMs; });
    int t3Pages = 0;
    t3.setPageOpener([&t3Pages](const vess::managers::T3SceneManager::Row&) { ++t3Pages; });
    auto row = std::make_shared<backend::VO::T3SceneVO>();
    row->key = "theater_scene1";
    row->start_date = "1/1/2021";
    row->scene_duration = 1;
    auto theatre = building("davave_theater", "theatre", 1, 1);
    EXPECT_NE("work", theatre->controller->currentStateName()) << "waits for the manager";
    t3.onRows({row});
    // Receiving the rows is enough to start the work state; the INIT_DONE sent next must not upset
    // it.
    EXPECT_EQ("work", theatre->controller->currentStateName());
    t3.dispatchEvent(platform::Event(vess::managers::T3SceneManager::INIT_DONE));
    // The log is cleared so that the single "state work" below is the re-entry after 10 s and not
    // the first entry.
    overlays->log.clear();
    runVirtual(10000);
    EXPECT_EQ((Keys{"state work"}), overlays->of(gc::TheaterGameplayController::OVERLAY))
        << "\"work\" runs out after 10 s and is entered again";

    theatre->controller->performActionOnClick();
    EXPECT_EQ(1, t3Pages);
    tutorial->play(true);
    theatre->controller->performActionOnClick();
    EXPECT_EQ(1, t3Pages) << "no tap during a tutorial";
    tutorial->play(false);

    // The clock moves first, to hour 25 and past the scene's end, so a handler that asks for the
    // current scene on the event finds none.
    serverMs += vess::managers::T3SceneManager::DAY_MS;
    t3.dispatchEvent(platform::Event(vess::managers::T3SceneManager::SCENE_EXPIRED));
    EXPECT_EQ("idle_forever", theatre->controller->currentStateName());
    theatre->controller->performActionOnClick();
    EXPECT_EQ((Keys{"coming soon t3_theater"}), queuedFeaturePopups());
    theatre->controller->dispose();
    // Back at hour 1 the scene would be running again, so a theatre still listening would go to
    // "work". Staying idle therefore shows that the disposal cut it off.
    serverMs -= vess::managers::T3SceneManager::DAY_MS;
    t3.dispatchEvent(platform::Event(vess::managers::T3SceneManager::NEW_SCENE_RELEASED));
    EXPECT_EQ("idle_forever", theatre->controller->currentStateName())
        << "nothing reaches a disposed theatre";
    // The manager outlives the test, so its rows must not reach the next one.
    t3.reset();
}

// The trophy starts at level 0 with a build time of 30 s. Raising the level does not open it by
// itself; the build time has to run out first, and the same tap then gives a different popup.
TEST_F(HubControllers, ALockedTrophyAnswersWithTheUnlockPopupUntilItsBuildTimeHasRun) {
    auto trophy = building("davave_trophy", "trophy", 0, 8, false, 30);
    ASSERT_TRUE(trophy->controller->applyServerState());
    EXPECT_EQ("locked", trophy->controller->currentStateName());
    // This replaces the whole type, so the build time given at creation is gone and has to be set
    // again before the server state is applied.
    trophy->type = islandtest::level("davave_trophy", 1);
    trophy->type->build_duration_secs = 30;
    (void)trophy->controller->applyServerState();
    trophy->controller->performActionOnClick();
    EXPECT_EQ((Keys{"building unlock 8"}), queuedUnlocks()) << "still locked after the level rose";
    // 30 s of build time is 30000 ms of virtual time, so the wait ends exactly at the limit.
    runVirtual(30000);
    EXPECT_EQ("idle_forever", trophy->controller->currentStateName());
    trophy->controller->performActionOnClick();
    EXPECT_EQ((Keys{"coming soon achievements"}), queuedFeaturePopups());
    // The list still holds the one popup from the first tap, so the second tap did not ask for the
    // unlock again.
    EXPECT_EQ((Keys{"building unlock 8"}), queuedUnlocks());
}

} // namespace
} // namespace hubtest

namespace hubtest {
namespace {

// With no overlay made the hub's buildings draw nothing, file nothing with the hub, and a tap does
// at once what a tap through an overlay ready for it does: the page opens (the social building's
// with its helpers reset, there being no faces to clear first), a friend's building is helped.
TEST_F(HubControllers, WithoutOverlaysATapOnAHubBuildingOpensItsPageOrGivesTheHelpAtOnce) {
    putWorld();
    startWith({});
    // The maker is removed before any building exists, as overlays are asked for while a building
    // is being made.
    vess::fsm::gameplaycontrollers::GameplayOverlays::set(nullptr);
    tutorial->setUnplayed({"davave_house"}); // the house would wear its info badge
    hub->manager.setSocialHelpers({"21"});
    // These flags and the crafting slot put the visited friend in a state where both kinds of help
    // can be given; the two friend rows rely on them.
    visit->assistMeter = true;
    visit->assistCraft = true;
    visit->longest = std::make_shared<backend::VO::CraftingSlotVO>();
    struct Case {
        const char* base;
        const char* type;
        bool onFriendIsland;
        const char* page;    // what the hub's log gains, "" for none
        const char* command; // the one call sent, "" for none
    } cases[] = {
        {"davave_house", "trading_post", false, "house page", ""},
        {"davave_social", "social", false, "meter page", "socialHelp.resetMeterHelpers"},
        {"davave_social", "social", true, "", "socialHelp.helpMeter"},
        {"davave_village", "crafter", true, "", "socialHelp.helpCraft"},
    };
    // Each building gets an id of its own, from 70 up, so the rows do not share a record.
    std::uint32_t id = 70;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + (c.onFriendIsland ? " of a friend" : ""));
        auto b = building(c.base, c.type, 1, id++, c.onFriendIsland);
        EXPECT_EQ(nullptr, b->controller->overlay());
        EXPECT_TRUE(b->controller->overlayArray().empty());
        // Faces are handed over even though there is no overlay to show them. They must not count
        // as faces to clear, or the social building's tap would stop at the reset and leave its
        // page closed.
        as<gc::DavaveIslandGameplayController>(b).updateFacepile({"face21.png"});
        hub->log.clear();
        forgetCalls();
        b->controller->performActionOnClick();
        flush();
        // Testing the first character tells an empty string from a real one. Without it an empty
        // entry would become a list holding one empty string, which does not equal an empty log.
        EXPECT_EQ(*c.page ? Keys{c.page} : Keys{}, hub->log);
        // No reply is given in this test, so the social building's page opens without waiting for
        // the reset to be answered.
        EXPECT_EQ(*c.command ? Keys{c.command} : Keys{}, commands());
    }
    EXPECT_TRUE(hub->manager.registeredOverlayCounts().empty());
    // The recording maker still exists in the fixture; its empty list shows that no building
    // reached it by another way.
    EXPECT_TRUE(overlays->made.empty()) << "the recording maker was never asked";
}

} // namespace
} // namespace hubtest
