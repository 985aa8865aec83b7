// The scene flow from the entry to the return to the map, on the generated scene art.
#include "vess/HOG/managers/HogManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/RuleVO.h"
#include "backend/VO/SceneProgressVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/UserSceneVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Multitouch.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/helper/HogSceneCacher.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/ISceneScreen.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/managers/SceneFlowFixture.h"
#include "vess/HOG/ui/SceneCompleteAnimation.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogLootRewardController.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/messagecenter/MessageEvent.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/VessPopupTemplateSmall.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/hog/SceneObjectTile.h"

namespace {

using sceneflowtest::Log;
using sceneflowtest::SentCall;
using Value = platform::amf::Value;
using vess::HOG::managers::HogManager;

// One entry of a start reply's reward list. It is a typed object that carries its class name,
// while the other records built here are plain objects.
Value reward(const std::string& key, int amount) {
    Value r = Value::typedObject("com.tovrin.backend.VO.SceneRewardVO");
    r.set("rewardTypeKey", Value(key));
    r.set("amount", Value(amount));
    return r;
}

// The payload that answers a start call: the player's record of the scene and the list of rewards.
// The record always names "library", so a test that needs another one overwrites the key. Without
// the record its key is absent, not null, while the reward list is present even when empty.
Value startReply(std::vector<Value> rewards = {}, bool withUserScene = true) {
    Value payload = Value::object();
    if (withUserScene) {
        Value us = Value::object();
        us.set("sceneName", Value("library"));
        us.set("count", Value(1));
        payload.set("userSceneVO", us);
    }
    payload.set("sceneRewardVOList", Value::array(std::move(rewards)));
    return payload;
}

// One result for each score, all under "library". The scores of one run are added up: {120, 30}
// gives two results and a player's record of 150. An empty list of scores still sets the key.
Value finishReply(std::vector<int> scores) {
    Value list = Value::array();
    for (const int s : scores) {
        Value r = Value::object();
        r.set("sceneName", Value("library"));
        r.set("score", Value(s));
        list.push(r);
    }
    Value payload = Value::object();
    payload.set("sceneResultVOList", list);
    return payload;
}

// Adds the usual steps of a run to the flow fixture. A test starts a scene, answers the call that
// this sends, finds the objects, ends the module and answers the finish; between these steps it
// looks at the flow's state. The managers are singletons, so a test with several cases resets what
// each case changed.
class HogManagerTest : public sceneflowtest::SceneFlowFixture {
protected:
    // The manager outlives the fixture: it must not keep the fixture's world.
    ~HogManagerTest() override {
        vess::managers::structures::PlayerStructureManager::instance().setEntityFactory(nullptr);
    }
    // Starts "library" and answers its start; waits until play has begun.
    void startAndPlay(Value reply = startReply(), const std::string& kind = "regular") {
        // The start call must have been sent before it can be answered, and play begins after the
        // reply. A failed ASSERT returns from this helper only, so the calling test goes on with
        // its next line.
        startOne(kind);
        answer(waitFor("scene.start"), std::move(reply));
        ASSERT_TRUE(runUntil([&] { return flow.playStarted(); })) << "play did not start";
    }
    void startOne(const std::string& kind = "regular") {
        auto s = scene("library", kind);
        // Keeps the very record the flow plays, so a test can read what the flow wrote into it,
        // such as the default completion sound, or start the same scene again.
        module_ = s;
        loadScenes({s});
        // Calls made up to here are dropped, so a later count or list of calls begins with the
        // start.
        forgetCalls();
        flow.startScene({s});
    }
    // Finds every object of the module, one after the other, as a gameplay controller does.
    void findAll() {
        // One call per entry is what counts; neither the name nor the record is passed on. With
        // four objects in the module this gives the four found times of the finish record. The
        // tests end the module themselves with endModule().
        for (const auto& [name, vo] : flow.sceneObjectsArray()) {
            static_cast<void>(vo);
            flow.makeObjectInactive(nullptr);
        }
    }
    // The player owns a building of the fixture location's base, with that structure id.
    void ownLibraryBuilding(std::uint32_t id) {
        // The building's entity comes from where the game root's table hands the world engine in.
        vess::managers::structures::PlayerStructureManager::instance().setEntityFactory(world_.get());
        // The records are joined by keys: the owned structure names the type "library_building_1",
        // and that type names the base "library_building". Both tables are put in place before the
        // static data manager is initialised, and the structure is added last, since it refers to
        // them by key.
        auto base = std::make_shared<backend::VO::StructureBaseTypeVO>();
        base->key = "library_building";
        base->island_key = "qel";
        auto type = std::make_shared<backend::VO::StructureTypeVO>();
        type->key = "library_building_1";
        type->base_structure = "library_building";
        putTable("StructureBaseTypeVO", std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{base});
        putTable("StructureTypeVO", std::vector<std::shared_ptr<backend::VO::StructureTypeVO>>{type});
        vess::managers::structures::StructureStaticDataManager::instance().initialize();
        auto record = std::make_shared<backend::VO::StructureVO>();
        record->structure_id = id;
        record->structure_type_key = "library_building_1";
        vess::managers::structures::PlayerStructureManager::instance().addNewStructures({record});
        ASSERT_TRUE(vess::managers::structures::PlayerStructureManager::instance().getStructureByBaseId(
            "library_building"));
    }
    [[nodiscard]] long countOf(const std::string& command) const {
        const auto calls = sent();
        return std::count_if(calls.begin(), calls.end(),
                             [&](const SentCall& c) { return c.command == command; });
    }
    std::shared_ptr<backend::VO::SceneVO> module_;
    // Lent to the structure manager, a singleton, by ownLibraryBuilding(). The destructor's body
    // takes it back before this member is destroyed.
    std::shared_ptr<islandtest::FakeWorld> world_ = std::make_shared<islandtest::FakeWorld>();
};

} // namespace

// Both server calls are held unanswered for a while, so the states before and after each reply can
// be told apart: loader up until the start is answered and the art and HUD are ready, run active
// until the finish is answered, results only after the banner, and the scene tree kept until the
// exit has waited a frame.
TEST_F(HogManagerTest, ARunGoesFromTheLoaderThroughPlayToTheResultsAndBackToTheMap) {
    startOne();
    EXPECT_TRUE(logged("scene hog_started"));
    EXPECT_TRUE(loaderUp()) << "the entry loader";
    EXPECT_TRUE(flow.isSceneActive());
    const auto start = waitFor("scene.start");
    EXPECT_EQ(start.args.at(0).asString(), "library");
    EXPECT_TRUE(start.args.at(1).isNull()) << "no building of the location: null";
    EXPECT_EQ(r51core::ui::ViewManager::instance().currentViewType(), std::optional<std::string>("hog_view"));

    answer(start, startReply({reward("ink_red", 2)}));
    ASSERT_TRUE(runUntil([&] { return flow.playStarted(); }));
    EXPECT_FALSE(loaderUp()) << "killed once art and HUD are ready";
    ASSERT_TRUE(flow.currScene());
    EXPECT_TRUE(flow.screen()->isShowing(*flow.currScene()));
    EXPECT_EQ(flow.totalItemsInCurrScene(), 4);
    EXPECT_TRUE(handlersMade()) << "the flow's own scene play makes the module's handlers";
    EXPECT_TRUE(closeButtonShown());
    ASSERT_TRUE(play().hudParts().topHogHud);
    const std::int32_t combo = play().hudParts().topHogHud->maximumMultiplier();

    findAll();
    flow.endModule();
    EXPECT_TRUE(logged("global DISABLE_ALL_HINTS"));
    EXPECT_EQ(storiesOf("library"), 1) << "posted at every module end";
    EXPECT_FALSE(closeButtonShown());
    const auto finish = waitFor("scene.finish");
    const Value records = finish.args.at(0);
    ASSERT_EQ(records.size(), 1U);
    const auto record = backend::VO::SceneProgressVO::from(records.at(0));
    ASSERT_TRUE(record);
    EXPECT_EQ(backend::VO::textOf(record->sceneName), "library");
    EXPECT_EQ(record->foundTimestampList.size(), 4U);
    EXPECT_EQ(record->recordNumCombo, combo) << "the top HUD's best combo";
    EXPECT_TRUE(flow.isSceneActive()) << "still set until the finish reply";

    answer(finish, finishReply({120, 30}));
    EXPECT_FALSE(flow.isSceneActive());
    // The banner of the generated content plays; the results follow its end.
    ASSERT_TRUE(runUntil([&] { return flow.completeAnimation() && flow.completeAnimation()->animation(); }));
    EXPECT_TRUE(popups.results().empty()) << "not before the banner has ended";
    EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::NONE)
        << "no gestures under the banner";
    ASSERT_TRUE(waitForResults());
    EXPECT_FALSE(flow.completeAnimation()) << "the banner is disposed";
    EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::GESTURE) << "gestures back with it";
    const auto result = popups.results().back();
    ASSERT_EQ(result->resultVOList().size(), 2U);
    EXPECT_TRUE(result->showPlayAgainBtn());
    const auto userScene = vess::managers::hog::HogMasteryManager::instance().getUserSceneVOByName("library");
    ASSERT_TRUE(userScene);
    // The run's score is the sum of both results, 120 + 30 = 150. As this is the player's first
    // run, the highest and the total score are the same.
    EXPECT_EQ(userScene->highestScore, 150);
    EXPECT_EQ(userScene->totalScore, 150);
    EXPECT_TRUE(flow.playedNewScene());
    EXPECT_EQ(backend::VO::textOf(module_->on_complete_sfx), HogManager::ON_COMPLETE_DEFAULT_SOUND)
        << "the default sound, kept in the record";

    result->onContinueCB()();
    EXPECT_TRUE(loaderUp()) << "the exit loader";
    EXPECT_TRUE(flow.currScene()) << "the clean-up waits one frame at 30 frames a second";
    ASSERT_TRUE(runUntil([&] { return !flow.currScene(); }, 3000));
    EXPECT_FALSE(logged("global exit_hog")) << "the switch waits for the next tick";
    tick();
    EXPECT_TRUE(logged("global exit_hog"));
    EXPECT_FALSE(flow.sceneCacher()->isCached("library"));
}

TEST_F(HogManagerTest, EntryChecksRefuseWithoutAnyChange) {
    struct Case {
        const char* name;
        const char* kind;
        const char* requirements;
        bool checkRequirements;
        const char* expected; // the origin of the one out-of-energy popup, or "" for none
    };
    // The first two rows ask for the same five energy and differ in the check alone, so the
    // refusal comes from the check and not from the cost itself. The third row has no requirement:
    // its kind is what stops it, and without a popup.
    const Case cases[] = {
        {"short of energy", "regular", "energy*5", true, "qel_cottage:library"},
        {"no check asked", "regular", "energy*5", false, ""},
        {"a kind no scene plays", "arcade", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto s = scene("library", c.kind);
        s->requirements = c.requirements;
        loadScenes({s});
        flow.startScene({s}, true, c.checkRequirements);
        // This case does start a run, so it must be reset before the next row: a run left active
        // would fail that row's check that there is none.
        if (std::string(c.name) == "no check asked") {
            EXPECT_TRUE(flow.isSceneActive());
            flow.reset();
            r51core::popups::PopupManager::instance().killAll();
            continue;
        }
        EXPECT_FALSE(flow.isSceneActive());
        EXPECT_FALSE(loaderUp());
        EXPECT_FALSE(logged("scene hog_started"));
        EXPECT_EQ(popups.outOfEnergyOrigins(),
                  *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
        r51core::popups::PopupManager::instance().killAll();
        flow.reset();
    }
}

TEST_F(HogManagerTest, ASecondStartWhileARunIsUnderWayDoesNothing) {
    startOne();
    // The run is known to be under way once its start call is out. The log is cleared after that,
    // so an empty log at the end means the second start caused nothing.
    waitFor("scene.start");
    log.clear();
    flow.startScene({scene("library")});
    // Gives work that was put off the chance to show itself before the absence of a second call is
    // checked.
    settle(20);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(countOf("scene.start"), 1);
}

TEST_F(HogManagerTest, TheCloseButtonIsHiddenOnlyForUnplayedKindTutorials) {
    struct Case {
        const char* kind;
        const char* tutorial;
        bool played;
        bool hidden;
    };
    // An unplayed tutorial is not enough to hide the button: the last row has the same tutorial as
    // the first, also unplayed, but another kind, and the button stays.
    const Case cases[] = {{"lsd_timed", "lsd_scene_tutorial", false, true},
                          {"lsd_timed", "lsd_scene_tutorial", true, false},
                          {"std", "std_scene_tutorial", false, true},
                          {"lsd_keyword", "lsd_scene_tutorial", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.played ? " played" : " unplayed"));
        log.clear();
        tutorials.set(c.played ? std::set<std::string>{} : std::set<std::string>{c.tutorial});
        startAndPlay(startReply(), c.kind);
        EXPECT_EQ(closeButtonShown(), !c.hidden);
        flow.reset();
        r51core::popups::PopupManager::instance().killAll();
        remote->clearScript();
    }
}

// The tile the special-object tutorial points at: the controller's answer while there is a
// controller, even over an announced tile; the last announced tile while there is none; nothing
// once the run is left.
TEST_F(HogManagerTest, TheSpecialTileIsTheControllersAnswerElseTheLastAnnouncedOne) {
    using vess::ui::hog::SceneObjectTile;
    // The event is given a bare pointer, so this variable is what keeps the tile alive through the
    // test.
    const auto announced = r51core::assets::WaitingForAssetsSprite::create<SceneObjectTile>(nullptr);
    startAndPlay(startReply(), "lsd_keyword");
    ASSERT_TRUE(handlersMade());
    const auto answer = play().findSpecialTile();
    ASSERT_TRUE(answer.has_value()) << "a special-object controller answers";
    // Sent while a controller exists: it must neither replace the controller's answer now nor turn
    // up after the controller is gone.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        SceneObjectTile::SpecialTileAppearedEvent(announced.get()));
    EXPECT_EQ(std::static_pointer_cast<platform::DisplayObject>(flow.findSpecialObjects()), *answer)
        << "the controller's answer over the announced tile";
    // Removes the controller but not the run, so the same question now falls to the announced
    // tile, of which there is none until the event is sent again.
    play().dropHandlers();
    EXPECT_FALSE(flow.findSpecialObjects()) << "an announcement a controller answered is not kept";
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        SceneObjectTile::SpecialTileAppearedEvent(announced.get()));
    EXPECT_EQ(flow.findSpecialObjects().get(), announced.get()) << "without a controller, the announced tile";
    flow.reset();
    EXPECT_FALSE(flow.findSpecialObjects()) << "forgotten with the run";
}

// The one start call of module 0, by the scene and the player's building of its location.
TEST_F(HogManagerTest, TheStartCallIsChosenByTheSceneAndThePlayersBuilding) {
    struct Case {
        const char* name;
        const char* location;
        int ink;
        bool building;
        const char* command;
    };
    // The scene needs five ink. With five held the social start goes out; with four, one ink is
    // missing and the call for real cash names a price of 1. The row with the building must stay
    // last: nothing in the loop takes the building away again, so a row after it would own it too.
    const Case cases[] = {
        {"no building of the location", "qel_cottage", 0, false, "scene.start"},
        {"social, with ink enough", "davave_social", 5, false, "scene.startSocial"},
        {"social, short of ink", "davave_social", 4, false, "scene.startSocialWithRealCash"},
        {"the player's building of the location", "qel_cottage", 0, true, "scene.start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = scene("library");
        s->location = c.location;
        holdSocialInk(c.ink, s, 5);
        loadScenes({s});
        if (c.building) {
            ownLibraryBuilding(77);
        }
        forgetCalls();
        // The last argument turns the requirement check off, so what the player holds decides
        // which call is sent and not whether the run may start.
        flow.startScene({s}, true, false);
        const auto call = waitFor(c.command);
        EXPECT_EQ(commands(), Log{c.command}) << "exactly one call, and no unlock for module 0";
        EXPECT_EQ(call.args.at(0).asString(), "library");
        const std::string command = c.command;
        if (command == "scene.startSocial") {
            ASSERT_EQ(call.args.at(1).size(), 2U) << "the friend on the network \"mock\" is left out";
            EXPECT_EQ(call.args.at(1).at(0).asNumber(), 11);
            EXPECT_EQ(call.args.at(1).at(1).asNumber(), 12);
        } else if (command == "scene.startSocialWithRealCash") {
            EXPECT_EQ(call.args.at(1).asNumber(), 1) << "the gold for the one ink missing, as an int";
        } else if (c.building) {
            // The plain start has two forms: name and null without a building, or name, structure
            // id and an object with the friends' ids. The number of arguments is checked first,
            // because at(2) exists in the longer form alone.
            ASSERT_EQ(call.args.size(), 3U);
            EXPECT_EQ(call.args.at(1).asNumber(), 77) << "the building's structure id";
            const Value ids = call.args.at(2).get("friendServerIds");
            ASSERT_EQ(ids.size(), 2U) << "the friends, \"mock\" left out";
            EXPECT_EQ(ids.at(0).asNumber(), 11);
            EXPECT_EQ(ids.at(1).asNumber(), 12);
        } else {
            ASSERT_EQ(call.args.size(), 2U);
            EXPECT_TRUE(call.args.at(1).isNull());
        }
        flow.reset();
        r51core::popups::PopupManager::instance().killAll();
    }
}

// A chain's later module is unlocked on the server first when the player has not unlocked it, and
// the unlock's success gives the player an empty record of that scene; module 0 never is.
TEST_F(HogManagerTest, OnlyALaterModuleNotYetUnlockedIsUnlockedFirstAndGetsAnEmptyRecord) {
    // The locked pass comes first, so the unlock added in the second pass cannot reach it; the
    // reset at the end of the pass clears that unlock for later tests.
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "module 1 unlocked" : "module 1 locked");
        auto first = scene("library", "lsd_keyword");
        auto second = scene("library2", "lsd_keyword");
        loadScenes({first, second});
        if (unlocked) {
            Value unlock = Value::object();
            unlock.set("item_type_enum_id", Value(2));
            unlock.set("item_type_key", Value("library2"));
            vess::managers::UserUnlocksManager::instance().addUnlocks(Value::array({unlock}));
        }
        forgetCalls();
        flow.startScene({first, second});
        answer(waitFor("scene.start"), startReply());
        EXPECT_EQ(commands(), Log{"scene.start"}) << "module 0 is never unlocked, though the player has not";
        ASSERT_TRUE(runUntil([&] { return flow.playStarted(); }));
        findAll();
        // Drops module 0's calls, so the lists below hold what module 1 alone causes. As they are
        // compared whole, they also show that no finish is sent between two modules of a chain.
        forgetCalls();
        flow.endModule();
        if (unlocked) {
            answer(waitFor("scene.start"), startReply());
            EXPECT_EQ(commands(), Log{"scene.start"});
        } else {
            const auto unlock = waitFor("scene.unlock");
            EXPECT_EQ(unlock.args.at(0).asString(), "library2");
            // The answer comes before the record is looked up, since the record is made by the
            // unlock's success. It starts with both scores at zero.
            answer(unlock, Value::object());
            const auto record =
                vess::managers::hog::HogMasteryManager::instance().getUserSceneVOByName("library2");
            ASSERT_TRUE(record) << "an empty record for the unlocked scene";
            EXPECT_EQ(record->totalScore, 0);
            EXPECT_EQ(record->highestScore, 0);
            answer(waitFor("scene.start"), startReply());
            EXPECT_EQ(commands(), (Log{"scene.unlock", "scene.start"}));
        }
        EXPECT_EQ(waitFor("scene.start").args.at(0).asString(), "library2");
        // The number of played scenes tells module 1's play from that of module 0, which had
        // started play too.
        ASSERT_TRUE(runUntil([&] { return flow.playedSceneVOList().size() == 2 && flow.playStarted(); }))
            << "module 1 plays";
        flow.reset();
        r51core::popups::PopupManager::instance().killAll();
        vess::managers::UserUnlocksManager::instance().reset();
    }
}

// Every module's end posts its own story, named by the chain's first module: a three-module run
// posts three times, and a later post never stands in for an earlier one.
TEST_F(HogManagerTest, EachOfThreeModulesPostsItsOwnStory) {
    auto first = scene("library", "lsd_keyword");
    auto second = scene("library2", "lsd_keyword");
    auto third = scene("library3", "lsd_keyword");
    loadScenes({first, second, third});
    Value unlocks = Value::array();
    // Both later modules are unlocked beforehand, so each module begins with its start call and no
    // unlock has to be answered in between.
    for (const char* key : {"library2", "library3"}) {
        Value unlock = Value::object();
        unlock.set("item_type_enum_id", Value(2));
        unlock.set("item_type_key", Value(key));
        unlocks.push(unlock);
    }
    vess::managers::UserUnlocksManager::instance().addUnlocks(unlocks);
    forgetCalls();
    flow.startScene({first, second, third});
    // played counts from 1, so it equals the length of the played list once that module is in
    // play, and also the number of stories after its end: 1, 2, then 3. The log is not cleared
    // between rounds.
    for (std::size_t played = 1; played <= 3; ++played) {
        SCOPED_TRACE("module " + std::to_string(played));
        answer(waitFor("scene.start"), startReply());
        ASSERT_TRUE(
            runUntil([&] { return flow.playedSceneVOList().size() == played && flow.playStarted(); }));
        findAll();
        // Without this, the next round's waitFor() could find the start that has been answered
        // already instead of the next module's.
        forgetCalls();
        flow.endModule();
        EXPECT_EQ(storiesOf("library"), static_cast<long>(played));
    }
    EXPECT_EQ(storiesOf("library2"), 0) << "named by the first module";
    flow.reset();
    r51core::popups::PopupManager::instance().killAll();
    vess::managers::UserUnlocksManager::instance().reset();
}

// What a module's rewards are made of, and whether its loot is set up on them.
TEST_F(HogManagerTest, TheModulesRewardsAreTheFixedDropsElseTheRepliesWithTheFirstQuestInk) {
    struct Case {
        const char* name;
        bool fixedDrops;          // the reply's record is the first play of a scene with fixed drops
        const char* questRewards; // "" for no active quest line
        const char* location;
        std::vector<std::string> rewards; // key*amount
        bool loot;
    };
    // In the quest row the reply's ink_red*2 stays in front and one ink_black*3 is added: silver
    // is no ink_black, and the second ink_black, with 7, is passed over. In the fixed row the
    // reply's ink_red*2 is gone and three drops of one each take its place. The last row keeps its
    // reward but gets no loot.
    const Case cases[] = {
        {"the reply's", false, "", "qel_cottage", {"ink_red*2"}, true},
        {"fixed drops over the reply's",
         true,
         "",
         "qel_cottage",
         {"qel_blue*1", "ink_yellow*1", "ink_red*1"},
         true},
        {"only the quest's first ink_black",
         false,
         "silver*5,ink_black*3,ink_black*7",
         "qel_cottage",
         {"ink_red*2", "ink_black*3"},
         true},
        {"a quest without ink_black", false, "silver*5", "qel_cottage", {"ink_red*2"}, true},
        {"no loot for a tier-3 scene", false, "", "davave_theater", {"ink_red*2"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's quest line: one active "play_scene" task for this scene, with these rewards.
        auto& questManager = vess::quests::managers::QuestManager::instance();
        // The quest manager is a singleton; without the reset and the empty seeding below, a quest
        // line of an earlier row could add its ink to this one.
        questManager.reset();
        if (*c.questRewards) {
            auto line = questtest::macro("q_library", "qel", "t_library");
            line->reward_key = c.questRewards;
            questtest::seedQuests({questtest::task("t_library", "play_scene", "library")}, {line},
                                  {questtest::userQuest("t_library", "q_library")});
        } else {
            questtest::seedQuests({}, {}, {});
        }
        auto s = scene("library");
        s->location = c.location;
        loadScenes({s});
        forgetCalls();
        flow.startScene({s});
        Value reply = startReply({reward("ink_red", 2)});
        if (c.fixedDrops) {
            // The table is read by the reply's record, whatever scene was started.
            Value record = Value::object();
            record.set("sceneName", Value("qel_cottage_entrance"));
            record.set("count", Value(0));
            reply.set("userSceneVO", record);
        }
        answer(waitFor("scene.start"), reply);
        ASSERT_TRUE(runUntil([&] { return flow.playStarted(); }));
        std::vector<std::string> rewards;
        // rewards is indexed by module, and 0 is the one module of this run. Each entry is written
        // as key*amount to be compared with the table.
        for (const auto& r : flow.run().rewards.at(0)) {
            rewards.push_back(backend::VO::textOf(r->rewardTypeKey) + "*" + std::to_string(r->amount));
        }
        EXPECT_EQ(rewards, c.rewards);
        // The controller is there in each row; whether loot was set up on it shows in its
        // dictionary, which is null if not.
        ASSERT_TRUE(flow.lootRewardController());
        EXPECT_EQ(flow.lootRewardController()->lootRewardDict() != nullptr, c.loot);
        flow.reset();
        r51core::popups::PopupManager::instance().killAll();
    }
}

// Each special tile announced in a special-object module: the first one of a player who is owed the
// special-object tutorial (the list's state "CAN_START") starts it; any other only marks the list.
TEST_F(HogManagerTest, AnAnnouncedSpecialTileStartsTheSpecialObjectTutorialOnlyFromCanStart) {
    using vess::ui::hog::BaseObjectListLayOut;
    using vess::ui::hog::SceneObjectTile;
    struct Case {
        const char* before;
        const char* after;
        bool launched;
    };
    // CAN_START is the one state here that leads to STARTED. The other three end in READY, and
    // this holds for STARTED too: a further special tile moves the list on instead of launching
    // the tutorial again.
    const Case cases[] = {{BaseObjectListLayOut::CAN_START, BaseObjectListLayOut::STARTED, true},
                          {BaseObjectListLayOut::NOT_STARTED, BaseObjectListLayOut::READY, false},
                          {BaseObjectListLayOut::STARTED, BaseObjectListLayOut::READY, false},
                          {BaseObjectListLayOut::READY, BaseObjectListLayOut::READY, false}};
    const auto tile = r51core::assets::WaitingForAssetsSprite::create<SceneObjectTile>(nullptr);
    startAndPlay(startReply(), "lsd_keyword");
    const auto& hud = play().hudParts().topHogHud;
    ASSERT_TRUE(hud && hud->objListLayOut());
    auto& list = *hud->objListLayOut();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        list.tutorialState = c.before;
        tutorials.set({"lsd_scene_tutorial"}, {"lsd_scene_tutorial"});
        auto& manager = vess::tutorial::TutorialManager::instance();
        // Cleared so that an empty state after the event means it was left alone. A launch sets it
        // to "NOT_TRIGGERED".
        manager.lsdTutorialState.clear();
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            SceneObjectTile::SpecialTileAppearedEvent(tile.get()));
        EXPECT_EQ(list.tutorialState, c.after);
        EXPECT_EQ(tutorials.launched, c.launched ? Log{"lsd_scene_tutorial"} : Log{});
        EXPECT_EQ(manager.lsdTutorialState, c.launched ? "NOT_TRIGGERED" : "");
    }
}

TEST_F(HogManagerTest, FindSoundsGoRoundTheListAndNoneBeforeTheFirstFind) {
    auto s = scene("library");
    s->object_sfx_list = "a,b,c";
    module_ = s;
    loadScenes({s});
    flow.startScene({s});
    answer(waitFor("scene.start"), startReply());
    ASSERT_TRUE(runUntil([&] { return flow.playStarted(); }));
    std::vector<std::string> heard;
    // Find 0 stands for no find yet. Find n takes entry (n - 1) modulo 3 of the list: 1 gives a, 3
    // gives c, 4 comes back to a, and 7 is a again.
    for (int find = 0; find <= 7; ++find) {
        const auto sfx = flow.getCurrentSceneItemSFX(find);
        // Keeps what follows the last slash. If there is none, rfind() gives npos, and npos + 1
        // wraps round to 0, so the whole text is kept.
        heard.push_back(sfx ? sfx->substr(sfx.value().rfind('/') + 1) : "none");
    }
    const std::vector<std::string> expected = {"none", "a", "b", "c", "a", "b", "c", "a"};
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(heard[i].find(expected[i]), std::string::npos) << i << ": " << heard[i];
    }
}

// The reply holds two rewards, one of them quest ink. That one is left out when the finish record
// is made, not taken out of the run: the run's own list has both entries afterwards.
TEST_F(HogManagerTest, QuestInkIsShownButNeverReported) {
    startAndPlay(startReply({reward("ink_red", 2), reward("ink_black", 1)}));
    findAll();
    flow.endModule();
    const auto finish = waitFor("scene.finish");
    const auto record = backend::VO::SceneProgressVO::from(finish.args.at(0).at(0));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->sceneRewardVOList.size(), 1U);
    EXPECT_EQ(backend::VO::textOf(record->sceneRewardVOList[0]->rewardTypeKey), "ink_red");
    EXPECT_EQ(flow.run().rewards.at(0).size(), 2U) << "the scene still shows both";
}

// A start the server refuses (too little energy) charged nothing and is not answered again: the
// loader goes, the player is back on the map and told so by the server-error popup, not by the
// connection alert, which would wait for a reply that has come and then ask for a refresh.
TEST_F(HogManagerTest, ARefusedStartLeavesTheSceneAndShowsTheServerError) {
    startOne();
    answerFailure(waitFor("scene.start"), 213);
    // Checked right after the answer, with no wait: this exit does not go through the frame and
    // the tick that the exit from the results takes.
    EXPECT_FALSE(flow.isSceneActive());
    EXPECT_FALSE(loaderUp());
    EXPECT_TRUE(logged("global exit_hog")) << "back to the map";
    EXPECT_TRUE(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<vess::ui::VessPopupTemplateSmall>())
        << "the server-error popup";
    EXPECT_EQ(front->slowShown, 0) << "no connection alert";
    // A later start is accepted again.
    log.clear();
    // The same record starts again, which shows that the refused run has left no active flag
    // behind to block it.
    flow.startScene({module_});
    EXPECT_TRUE(flow.isSceneActive());
}

TEST_F(HogManagerTest, ARefusedFinishLeavesAndShowsTheServerError) {
    startAndPlay();
    findAll();
    flow.endModule();
    answerFailure(waitFor("scene.finish"), 400);
    EXPECT_TRUE(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<vess::ui::VessPopupTemplateSmall>())
        << "the server-error popup";
    EXPECT_EQ(front->slowShown, 0) << "no connection alert";
    // After play the way out is waited for, where a refused start was out at once. No results are
    // shown, as the refusal brings none to show.
    ASSERT_TRUE(leave());
    EXPECT_FALSE(flow.isSceneActive());
    EXPECT_TRUE(popups.results().empty());
}

TEST_F(HogManagerTest, AFinishReplyWithoutResultsCountsZero) {
    startAndPlay();
    findAll();
    flow.endModule();
    // The reply is an object without the result list, not one with an empty list. The results
    // still appear, with no entries, and the player's record exists with a total of zero.
    answer(waitFor("scene.finish"), Value::object());
    ASSERT_TRUE(waitForResults());
    EXPECT_TRUE(popups.results().back()->resultVOList().empty());
    const auto userScene = vess::managers::hog::HogMasteryManager::instance().getUserSceneVOByName("library");
    ASSERT_TRUE(userScene);
    EXPECT_EQ(userScene->totalScore, 0);
}

TEST_F(HogManagerTest, AReplayRestoresTheCachedTreeAndStartsWithoutASecondLoad) {
    startAndPlay();
    // Holding the tree keeps it alive, so a new tree cannot come to have the same address, and the
    // comparison at the end proves it is the same object.
    const auto tree = flow.currScene();
    findAll();
    flow.endModule();
    answer(waitFor("scene.finish"), finishReply({10}));
    ASSERT_TRUE(waitForResults());
    ASSERT_TRUE(popups.results().back()->playAgainCB());
    log.clear();
    forgetCalls();
    popups.results().back()->playAgainCB()();
    EXPECT_TRUE(flow.isSceneActive());
    const auto restart = waitFor("scene.start");
    EXPECT_EQ(countOf("scene.start"), 1);
    answer(restart, startReply());
    ASSERT_TRUE(runUntil([&] { return flow.playStarted(); }));
    EXPECT_EQ(flow.currScene(), tree) << "the cached tree";
    EXPECT_FALSE(flow.playedNewScene()) << "a replay is no first play";
}

TEST_F(HogManagerTest, AbortReportsTheModuleThenLeavesAndIsIgnoredAfterTheLastModule) {
    startAndPlay();
    flow.abortScene();
    const auto abort = waitFor("scene.abort");
    EXPECT_EQ(abort.args.at(0).asString(), "library");
    EXPECT_TRUE(loaderUp());
    ASSERT_TRUE(leave());

    // In this second half the last module has ended and its finish is out but unanswered. The
    // finish is waited for before the calls are counted; otherwise it could arrive later and
    // change the number.
    log.clear();
    startAndPlay();
    findAll();
    flow.endModule();
    waitFor("scene.finish");
    const auto before = sent().size();
    flow.abortScene();
    settle(20);
    EXPECT_EQ(sent().size(), before) << "no abort once every module has ended";
}

TEST_F(HogManagerTest, TheConsolesSceneRunFindsEveryObjectOneASecondAndReportsTheFinish) {
    using vess::HOG::managers::SceneCommands;
    // Both commands answer with a text when there is nothing to act on: an unknown scene name, or
    // no run to end.
    EXPECT_EQ(SceneCommands::scene({"nowhere"}), "scene: no scene 'nowhere'");
    EXPECT_EQ(SceneCommands::sceneEnd(), "scene_end: no scene is being played");
    auto s = scene("library");
    loadScenes({s});
    forgetCalls();
    ASSERT_TRUE(vess::managers::hog::HogStaticDataManager::instance().initDone());
    ASSERT_TRUE(vess::managers::hog::HogStaticDataManager::instance().getSceneVO("library"));
    EXPECT_EQ(SceneCommands::scene({"library"}), "scene: starting library");
    answer(waitFor("scene.start"), startReply());
    ASSERT_TRUE(runUntil([&] { return flow.currScene() && !loaderUp(); }));
    EXPECT_EQ(SceneCommands::sceneEnd(), "scene_end: selecting every listed object, one a second");
    const auto finish = waitFor("scene.finish");
    const auto record = backend::VO::SceneProgressVO::from(finish.args.at(0).at(0));
    ASSERT_TRUE(record);
    const auto& times = record->foundTimestampList;
    ASSERT_EQ(times.size(), 4U) << "every chosen object";
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    // Four finds have three gaps of a second, which is a span of about 3. A span of 2 is accepted,
    // which leaves room for the rounding of the times.
    EXPECT_GE(times.back() - times.front(), 2) << "one a second";
}

TEST_F(HogManagerTest, TheConsolesSceneRunPlaysUnderABareTopHudWhenTheHudArtIsMissing) {
    // Every copy of the HUD library off the CDN: its request fails.
    std::vector<std::filesystem::path> gone;
    // The paths are collected first and removed afterwards, because whether a directory iterator
    // still sees entries removed during the walk is unspecified.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cdn_->content())) {
        if (entry.path().filename().string().rfind("HOGHUD_Device", 0) == 0) {
            gone.push_back(entry.path());
        }
    }
    ASSERT_FALSE(gone.empty()) << "the generator writes the HUD library";
    for (const auto& path : gone) {
        std::filesystem::remove(path);
    }
    loadScenes({scene("library")});
    EXPECT_EQ(vess::HOG::managers::SceneCommands::scene({"library"}), "scene: starting library");
    answer(waitFor("scene.start"), startReply());
    ASSERT_TRUE(runUntil([&] { return flow.currScene() && !loaderUp(); })) << "the module plays";
    ASSERT_TRUE(play().hudParts().topHogHud);
    // The HUD object exists though its art does not; the missing header background is what marks
    // it as bare. The handlers are made all the same, so the module can be played to its end.
    EXPECT_FALSE(play().hudParts().topHogHud->headerBG());
    EXPECT_TRUE(handlersMade());
    EXPECT_EQ(vess::HOG::managers::SceneCommands::sceneEnd(),
              "scene_end: selecting every listed object, one a second");
    answer(waitFor("scene.finish"), finishReply({40}));
    ASSERT_TRUE(runUntil([&] { return !flow.isSceneActive(); }));
}

TEST_F(HogManagerTest, ASocialRunFinishesSociallyAndOnlyATimedNextSceneIsKept) {
    struct Case {
        double timeLeft;
        const char* expected; // the next social scene after the run
        std::uint32_t expectedTimeLeft;
    };
    auto& hub = vess::managers::DavaveIslandManager::instance();
    // Both replies name "davave_next". With no time left it is ignored and the hub keeps "library"
    // and the 100 it had; with 30 left the hub takes the new name and the 30.
    for (const Case c : {Case{0, "library", 100}, Case{30, "davave_next", 30}}) {
        SCOPED_TRACE(c.timeLeft);
        log.clear();
        auto s = scene("library");
        s->location = "davave_social";
        holdSocialInk(5, s, 5);
        loadScenes({s});
        forgetCalls();
        flow.startScene({s}, true, false);
        answer(waitFor("scene.startSocial"), startReply());
        ASSERT_TRUE(runUntil([&] { return flow.playStarted(); }));
        findAll();
        flow.endModule();
        Value reply = finishReply({40});
        reply.set("socialSceneName", Value("davave_next"));
        reply.set("socialSceneTimeLeft", Value(c.timeLeft));
        answer(waitFor("scene.finishSocial"), reply);
        EXPECT_EQ(countOf("scene.finish"), 0);
        // Only a reply with a time left replaces the next social scene.
        EXPECT_EQ(hub.getNextSocialScene(), c.expected);
        // Counted down by the device clock from the moment it was set.
        EXPECT_LE(hub.getSocialSceneTimeLeft(), c.expectedTimeLeft);
        // The time may have run down a little since it was set, so a window is checked: for 30,
        // more than 25 and at most 30. The values are unsigned, and the smallest, 30, is large
        // enough to take 5 from.
        EXPECT_GT(hub.getSocialSceneTimeLeft(), c.expectedTimeLeft - 5);
        flow.reset();
        r51core::popups::PopupManager::instance().killAll();
    }
}

// The start reply's inventory names the ink left: short of a social play, the hub's "scene ready"
// notice goes from the message centre, which tells its badge; with enough left nothing changes.
TEST_F(HogManagerTest, ASocialStartLeavingTooLittleInkTakesTheSceneReadyNoticeOffTheMessageCentre) {
    listen({vess::messagecenter::MessageEvent::MESSAGES_CHANGED});
    // The rule asks for five ink: four left is one short and takes the notice away, five left is
    // just enough and leaves it.
    for (const auto& [left, removed] : {std::pair{4, true}, std::pair{5, false}}) {
        SCOPED_TRACE(left);
        auto s = scene("library");
        s->location = "davave_social";
        holdSocialInk(5, s, 5);
        loadScenes({s});
        auto rule = std::make_shared<backend::VO::RuleVO>();
        rule->group = "social";
        rule->key = "meter_play_requirement";
        rule->value = "5";
        vess::managers::RuleManager::instance().initialize();
        putTable("RuleVO", std::vector<std::shared_ptr<backend::VO::RuleVO>>{rule});
        ASSERT_EQ(vess::managers::RuleManager::instance().socialMeterPlayRequirement(), 5);
        forgetCalls();
        // Cleared after the setup, which may send messages of its own, so the count below covers
        // the run alone.
        log.clear();
        flow.startScene({s}, true, false);
        Value reply = startReply();
        Value ink = Value::object();
        ink.set("item_type_key", Value("ink_social"));
        ink.set("amount", Value(left));
        reply.set("modifiedInventoryVOList", Value::array({ink}));
        answer(waitFor("scene.startSocial"), reply);
        ASSERT_TRUE(runUntil([&] { return flow.playStarted(); }));
        EXPECT_EQ(std::count(log.begin(), log.end(), "global MessagesChanged"), removed ? 1 : 0)
            << ::testing::PrintToString(log);
        flow.reset();
        r51core::popups::PopupManager::instance().killAll();
    }
}

TEST_F(HogManagerTest, TheReadyPopupHoldsPlayOnlyForModuleZeroWithoutATutorial) {
    struct Case {
        const char* name;
        const char* fullScreen;
        bool tutorialPlaying;
        bool popup;
    };
    const Case cases[] = {{"A/B 1", "1", false, true},
                          {"A/B 0", "0", false, false},
                          {"A/B 1 while a tutorial plays", "1", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Value shards = Value::object();
        shards.set("full_screen", Value(c.fullScreen));
        r51core::managers::ABTestManager::instance().setAbTestShardList(shards);
        // Optional, so that a tutorial plays in the third row alone. It is destroyed at the end of
        // each pass, which keeps it up through the checks and ends it before the next row or test.
        std::optional<tutorialtest::TutorialTestRun> playing;
        if (c.tutorialPlaying) {
            playing.emplace("scene_test_tutorial");
        }
        startOne();
        answer(waitFor("scene.start"), startReply());
        // Waits for the handlers and not for play, because with the popup up play does not begin
        // until a popup is removed.
        ASSERT_TRUE(runUntil([&] { return handlersMade(); }));
        settle(5);
        EXPECT_EQ(popups.readyPopup(), c.popup);
        EXPECT_EQ(flow.playStarted(), !c.popup) << "play starts at once without the popup";
        if (c.popup) {
            EXPECT_FALSE(listShown()) << "the tiles wait for the player";
            // Any popup that starts to close starts play; normally the ready popup's own.
            platform::Event removed(r51core::popups::PopupEvent::POPUP_REMOVED);
            r51core::managers::GlobalEventManager::instance().dispatchEvent(removed);
            EXPECT_TRUE(flow.playStarted());
            EXPECT_TRUE(listShown());
        }
        flow.reset();
        r51core::popups::PopupManager::instance().killAll();
    }
    // The shards live in a singleton and would otherwise still choose the popup in a later test.
    r51core::managers::ABTestManager::instance().reset();
}
