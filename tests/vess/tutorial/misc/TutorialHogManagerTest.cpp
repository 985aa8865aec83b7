// The new player's first scene as "nuf_part_1" plays it, on the generated scene art: the tutorial's
// own scene manager while the scene phase lasts, no scene call, the preload window, one listed
// object until the first find, the banner, the exit after its wait and the hand-back to the normal
// manager; a reset in each wait; the dead ends; the scene chosen by the launch parameter or the rule.
#include "vess/tutorial/misc/TutorialHogManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/RuleVO.h"
#include "r51core/Game.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/HOG/managers/SceneFlowFixture.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/FakeWorldEngine.h"
#include "vess/tutorial/misc/TutorialHogGamePlayController.h"
#include "vess/tutorial/tutorialActions/sceneActions/SceneActionRows.h"

namespace {

using sceneflowtest::Value;
using vess::HOG::managers::HogManager;
using vess::tutorial::TutorialManager;
using vess::tutorial::misc::TutorialHogGamePlayController;
using vess::tutorial::misc::TutorialHogManager;

// The first part's scene steps, then a step that waits until the test ends.
const std::string SCENE_STEPS = "<s><type>play_scene</type></s>"
                                "<s><type>find_object</type></s>"
                                "<s><type>exit_tutorial_scene</type></s>"
                                "<s><type>post_scene_exit</type></s>"
                                "<s><type>nuf_test_wait</type></s>";

// Fixture for running the tutorial's scene steps through the real step runner. The tutorial
// manager, both scene managers, the rules and the launch values are shared by the whole process,
// so SetUp saves what tests overwrite and TearDown puts it back. Tests load static data with
// loadTutorialScenes, launch with launchFirstPart, then drive the loop with runUntil and judge by
// the event log, the step counter and the managers' own state.
class TutorialHogManagerTest : public sceneflowtest::SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        // The base set-up may skip or fail the test; nothing of the tutorial is touched then.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Kept because withLaunchParameter overwrites the launch values; TearDown and the launch
        // parameter test put them back.
        launchVars_ = r51core::Game::getFlashVars();
        auto& tutorial = TutorialManager::instance();
        vess::tutorial::tutorialActions::sceneActions::SceneActionRows::installStepRows(tutorial.stepTable());
        // The row does nothing and so never reports its step complete. The tutorial therefore
        // stays playing after the four scene steps, and stepsCompleted_ comes to rest at 4.
        tutorial.stepTable().add("nuf_test_wait",
                                 [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        // These events go into the shared log with the prefix "tutorial ", which keeps them apart
        // from lines such as "global exit_hog".
        for (const char* type : {"scene_ready", "object_found", TutorialHogManager::SCENE_FAILED}) {
            bus_.push_back(tutorial.addEventListener(type, [this](platform::Event& e) {
                log.push_back("tutorial " + e.type());
                if (e.type() == "scene_ready") {
                    // Read inside the listener, because the test wants the tile count at the
                    // moment of the event and not after later ticks.
                    tilesAtReady_ = tiles();
                }
            }));
        }
        bus_.push_back(
            tutorial.addEventListener("step_completed", [this](platform::Event&) { ++stepsCompleted_; }));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The listeners go first, since their callbacks write into this fixture and the resets
            // below should not be recorded.
            bus_.clear();
            TutorialManager::instance().reset();
            // Leaves the scene marked as played, the state a hand-back ends in, so that a later
            // test does not begin on the tutorial's scene manager.
            TutorialManager::instance().isTutorialScenePlayed(true);
            TutorialHogManager::instance().reset();
            vess::tutorial::tutorialActions::sceneActions::SceneActionRows::uninstallStepRows(
                TutorialManager::instance().stepTable());
            r51core::Game::setFlashVars(launchVars_);
        }
        SceneFlowFixture::TearDown();
    }

    // The scene "tut_scene" (and "other_scene") on the generated art, every object easy but hat7,
    // which is "never"; the rule tutorial/"tutorial_scene" names `ruleScene`.
    void loadTutorialScenes(const std::string& ruleScene = "tut_scene",
                            const std::string& artFolder = sceneflowtest::ART,
                            const std::string& kind = "regular") {
        // Only "tut_scene" takes the requested kind; "other_scene" keeps the fixture's default and
        // is there for the launch parameter to name.
        std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes = {scene("tut_scene", kind),
                                                                     scene("other_scene")};
        for (auto& s : scenes) {
            s->asset_path = artFolder;
        }
        std::vector<std::shared_ptr<backend::VO::SceneObjectVO>> objects;
        for (const auto& s : scenes) {
            for (const auto& o : sceneflowtest::OBJECTS) {
                auto object = std::make_shared<backend::VO::SceneObjectVO>();
                object->scene = s->name;
                // The record's name joins symbol and scene, for example "apple0_tut_scene", while
                // the running scene lists the object by its symbol alone, "apple0".
                object->name = o + "_" + backend::VO::textOf(s->name);
                // One object is "never", so a complete scene takes seven finds; the loops that
                // count to 7 depend on this.
                object->difficulty = o == "hat7" ? "never" : "easy";
                objects.push_back(object);
            }
        }
        auto rule = std::make_shared<backend::VO::RuleVO>();
        rule->group = "tutorial";
        rule->key = "tutorial_scene";
        rule->value = ruleScene;
        // Order matters from here on: each table is in place before the manager that serves it is
        // initialised, and the scene flow comes last, on top of the static data.
        putTable("RuleVO", std::vector<std::shared_ptr<backend::VO::RuleVO>>{rule});
        vess::managers::RuleManager::instance().initialize();
        auto location = std::make_shared<backend::VO::LocationVO>();
        location->name = "qel_cottage";
        location->base_structure_key = "library_building";
        putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{location});
        putTable("SceneVO", scenes);
        putTable("SceneRewardVO", std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>{});
        putTable("SceneObjectVO", objects);
        vess::managers::hog::HogStaticDataManager::instance().initialize();
        flow.initialize();
    }
    // A new player's first part, its scene steps first.
    void launchFirstPart() {
        auto& tutorial = TutorialManager::instance();
        tutorial.setTutorialStatus("0", "1");
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(
            platform::Xml::parse("<tutorials><t key=\"nuf_part_1\">" + SCENE_STEPS + "</t></tutorials>"));
        tutorial.takeDefinitions(parser);
        // Forgets the calls made while loading, so that noSceneCall judges what is sent from the
        // launch on.
        forgetCalls();
        ASSERT_TRUE(tutorial.tryLaunchingTutorial("nuf_part_1"));
    }
    void withLaunchParameter(const std::string& scene) {
        // Starts from the saved launch values when they form an object, else from an empty one, so
        // the parameter can be set in both cases.
        Value vars = launchVars_.isObject() ? launchVars_ : Value::object();
        vars.set("tutorialScene", Value(scene));
        r51core::Game::setFlashVars(vars);
    }

    static TutorialHogManager& tutorialFlow() { return TutorialHogManager::instance(); }
    // HogManager::instance() yields whichever manager serves at the moment, so comparing addresses
    // tells whether it is the tutorial's.
    [[nodiscard]] static bool servesTutorial() { return &HogManager::instance() == &tutorialFlow(); }
    [[nodiscard]] static int tiles() {
        const auto& hud = tutorialFlow().scenePlay().hudParts().topHogHud;
        // Gives -1 while there is no HUD or no list layout, which differs from an empty list's 0.
        return hud && hud->objListLayOut() ? hud->objListLayOut()->numberOfVisibleTiles() : -1;
    }
    [[nodiscard]] static bool tutorialCloseButtonShown() {
        const auto& hud = tutorialFlow().scenePlay().hudParts().topHogHud;
        return hud && ((hud->closeBtn() && hud->closeBtn()->visible()) ||
                       (hud->sceneCloseBtn() && hud->sceneCloseBtn()->visible()));
    }
    [[nodiscard]] static TutorialHogGamePlayController* controller() {
        // Null when no controller exists and also when the one in play is of another kind, so a
        // non-null result proves both at once.
        return dynamic_cast<TutorialHogGamePlayController*>(tutorialFlow().scenePlay().gamePlayController());
    }
    // Selects the first listed object as a tap on it does.
    static bool findListed() {
        // An empty list gives false instead of reading its front. Between finds the list can be
        // empty for a while, which is why callers wait for an entry first.
        const auto& listed = tutorialFlow().currObjects();
        if (listed.empty()) {
            return false;
        }
        vess::events::hog::HogEvent select(vess::events::hog::HogEvent::OBJECT_SELECT_EVENT, listed.front());
        vess::managers::hog::HOGEventManager::instance().dispatchEvent(select);
        return true;
    }
    [[nodiscard]] long countLogged(const std::string& line) const {
        return std::count(log.begin(), log.end(), line);
    }
    [[nodiscard]] bool noSceneCall() const {
        for (const auto& c : sent()) {
            // Compares the start of the name only: "scene.x" counts as a scene call,
            // "user.scene.x" does not. The first match is reported by name.
            if (c.command.rfind("scene.", 0) == 0) {
                ADD_FAILURE() << "sent " << c.command;
                return false;
            }
        }
        return true;
    }
    // Waits until the preload window opens; the loop clock's time then.
    double untilPreloadWindow() {
        // A timeout is recorded as a failure but does not stop the test; the time is returned
        // either way.
        EXPECT_TRUE(runUntil([] { return tutorialFlow().preloadWindowOpen(); }, 15000))
            << "the HUD and the scene art got ready";
        return platform::MainLoop::instance().clock().nowMs();
    }
    [[nodiscard]] static double now() { return platform::MainLoop::instance().clock().nowMs(); }

    // Starts at -2, a value tiles() cannot give, so "scene_ready never came" stays distinct from
    // "ready without a HUD", which is -1.
    int tilesAtReady_ = -2;
    int stepsCompleted_ = 0;
    // Owns the listeners' registrations: they last as long as the entries in this vector.
    std::vector<platform::ScopedListener> bus_;
    Value launchVars_;
};

// Follows one complete play in order. The step counter marks the way: 1 at scene_ready, 2 at the
// first find, 3 at exit_hog and 4 after the wait that follows the exit.
TEST_F(TutorialHogManagerTest, TheScenePlaysOnTheDeviceFromItsStartToTheHandBack) {
    loadTutorialScenes();
    // Taken after loading, because loading initialises the flow itself. A further initialise makes
    // a new cacher, so a changed pointer at the end proves the hand-back initialised the normal
    // manager again.
    auto* cacherBefore = flow.sceneCacher();
    launchFirstPart();
    ASSERT_TRUE(servesTutorial()) << "while nuf_part_1 plays and its scene is not played";
    EXPECT_TRUE(loaderUp());
    // Every object but the "never" one is to be found; nothing is drawn.
    std::vector<std::string> toFind;
    // The objects are not there straight after the launch; the loop has to run before they can be
    // compared.
    ASSERT_TRUE(runUntil([] { return !tutorialFlow().sceneObjectsArray().empty(); }));
    for (const auto& [symbol, object] : tutorialFlow().sceneObjectsArray()) {
        toFind.push_back(symbol);
    }
    EXPECT_EQ(toFind,
              (std::vector<std::string>{"apple0", "bell1", "candle2", "dice3", "egg4", "fan5", "glove6"}));

    // The preload window: the loader stays up and play waits its 3000 ms.
    const double opened = untilPreloadWindow();
    EXPECT_TRUE(loaderUp());
    EXPECT_EQ(countLogged("tutorial scene_ready"), 0);
    EXPECT_EQ(r51core::ui::ViewManager::instance().currentViewType(),
              std::optional<std::string>(TutorialHogManager::TUTORIAL_HOG_VIEW));
    ASSERT_TRUE(runUntil([&] { return logged("tutorial scene_ready"); }, 8000));
    EXPECT_GE(now() - opened, TutorialHogManager::PRELOAD_WINDOW_MS);
    EXPECT_EQ(tilesAtReady_, 1) << "ready once the first object is listed";
    EXPECT_FALSE(loaderUp());
    EXPECT_FALSE(tutorialCloseButtonShown());
    ASSERT_TRUE(controller());
    EXPECT_EQ(stepsCompleted_, 1) << "play_scene ended on scene_ready";

    // One tile until the first find, then the list fills to four.
    settle();
    EXPECT_EQ(tiles(), 1);
    // No tick runs between this find and the checks below, so the event, the step's end and the
    // refilled list must all come within the dispatch itself.
    ASSERT_TRUE(findListed());
    EXPECT_EQ(countLogged("tutorial object_found"), 1);
    EXPECT_EQ(stepsCompleted_, 2) << "find_object ended at the first find";
    EXPECT_FALSE(controller()->oneObjectMode());
    EXPECT_EQ(controller()->findNumber(), 5);
    EXPECT_EQ(tiles(), 4);

    // Every find is reported, the last included.
    for (int found = 2; found <= 7; ++found) {
        // Starts at 2 because the first find is made above. Each round waits for an entry, as a
        // find may leave the list empty until it is filled again.
        ASSERT_TRUE(runUntil([] { return !tutorialFlow().currObjects().empty(); }, 5000)) << found;
        ASSERT_TRUE(findListed());
        EXPECT_EQ(countLogged("tutorial object_found"), found);
        EXPECT_FALSE(tutorialCloseButtonShown());
    }

    // The banner, then the exit 2500 ms after it has played.
    ASSERT_TRUE(runUntil(
        [&] {
            // The predicate also moves the stage on by 40 at each pass, since the banner plays on
            // the stage's time and would not finish through the loop alone.
            stage_->advanceTime(40);
            return tutorialFlow().exitPending();
        },
        15000))
        << "the banner played";
    // exitPending has just turned true, so the wait after the banner is measured from here on the
    // loop's clock.
    const double bannerEnded = now();
    const auto ended = tutorialFlow().playingScene();
    EXPECT_FALSE(ended) << "the scene played is cleared at its end";
    // Two values end at different times: playingScene is already empty when the wait begins, while
    // currScene stays until the exit after it.
    ASSERT_TRUE(runUntil([] { return !tutorialFlow().currScene(); }, 8000));
    EXPECT_GE(now() - bannerEnded, TutorialHogManager::EXIT_AFTER_BANNER_MS);
    tick();
    ASSERT_TRUE(logged("global exit_hog"));
    EXPECT_EQ(stepsCompleted_, 3) << "exit_tutorial_scene ended on exit_hog";

    // post_scene_exit: 3000 ms with input off and the tutorial's manager, then the normal one,
    // initialised once more.
    EXPECT_TRUE(servesTutorial());
    EXPECT_TRUE(r51core::utils::MiscUtils::isStageDisabled());
    // The limit of 6000 leaves room for the 3000 ms wait; the fourth step's end is the sign that
    // the hand-back has taken place.
    ASSERT_TRUE(runUntil([&] { return stepsCompleted_ == 4; }, 6000));
    EXPECT_FALSE(servesTutorial());
    EXPECT_FALSE(r51core::utils::MiscUtils::isStageDisabled());
    EXPECT_FALSE(loaderUp()) << "the exit's loader goes with the phase";
    EXPECT_NE(flow.sceneCacher(), cacherBefore) << "the normal manager's second initialise";
    // Still playing only because of the trailing wait step, which shows that the hand-back does
    // not end the tutorial.
    EXPECT_TRUE(TutorialManager::instance().isTutorialPlaying());
    EXPECT_TRUE(noSceneCall());
}

TEST_F(TutorialHogManagerTest, AnEmptyCompletionSoundBecomesTheDefaultAndIsKept) {
    // Seven finds bring the scene to its end, where the sound is settled. The static record is
    // loaded first and altered before the launch, so that the scene runs with the altered value.
    loadTutorialScenes();
    auto record = vess::managers::hog::HogStaticDataManager::instance().getSceneVO("tut_scene");
    ASSERT_TRUE(record);
    // An empty string that is present, not a missing value: the field is optional, and this is the
    // case under test.
    record->on_complete_sfx = std::string();
    launchFirstPart();
    (void)untilPreloadWindow();
    ASSERT_TRUE(runUntil([&] { return logged("tutorial scene_ready"); }, 8000));
    for (int found = 1; found <= 7; ++found) {
        ASSERT_TRUE(runUntil([] { return !tutorialFlow().currObjects().empty(); }, 5000)) << found;
        ASSERT_TRUE(findListed());
    }
    ASSERT_TRUE(runUntil(
        [&] {
            stage_->advanceTime(40);
            return !tutorialFlow().isSceneActive();
        },
        8000));
    // Reads the same record again: the default was written into it, not merely used for the one
    // playback.
    EXPECT_EQ(record->on_complete_sfx, std::optional<std::string>(HogManager::ON_COMPLETE_DEFAULT_SOUND));
}

// The tutorial scene starts from the first kingdom's island; at its end the island map in use is
// told to forget the zoom and place the island maps remember, so that the island comes back as it
// first shows. Nothing is forgotten while the scene plays.
TEST_F(TutorialHogManagerTest, TheScenesEndHasTheIslandMapForgetItsBookmarks) {
    loadTutorialScenes();
    islandtest::FakeWorld world;
    auto& islands = vess::managers::islands::UserIslandManager::instance();
    islands.setWorldMaps(&world);
    // Takes the local world out of the island manager however the test ends, a failed ASSERT
    // included, as that returns early. Declared after the world, it is destroyed before it, so the
    // manager never holds a pointer to a dead object.
    struct Unset {
        vess::managers::islands::UserIslandManager& islands;
        ~Unset() { islands.setWorldMaps(nullptr); }
    } unset{islands};
    ASSERT_TRUE(islands.switchToIslandView(std::string("qel")));
    ASSERT_EQ(world.islandMaps.size(), 1u);
    const auto island = world.islandMaps.front();
    // The map that counts the forgotten bookmarks must be the one in use, otherwise the counts
    // below would say nothing.
    ASSERT_EQ(islands.activeIslandMap(), island);

    launchFirstPart();
    (void)untilPreloadWindow();
    ASSERT_TRUE(runUntil([&] { return logged("tutorial scene_ready"); }, 8000));
    for (int found = 1; found <= 7; ++found) {
        ASSERT_TRUE(runUntil([] { return !tutorialFlow().currObjects().empty(); }, 5000)) << found;
        // Checked before every find, the last included, so that only what follows the seventh find
        // can raise the count.
        EXPECT_EQ(island->bookmarksForgotten, 0) << "while the scene plays, find " << found;
        ASSERT_TRUE(findListed());
    }
    ASSERT_TRUE(runUntil(
        [&] {
            stage_->advanceTime(40);
            return !tutorialFlow().isSceneActive();
        },
        8000));
    // Exactly one: neither missed nor repeated while the scene winds down.
    EXPECT_EQ(island->bookmarksForgotten, 1);
}

// The list holds one tile until the first find, then as many as the kind allows.
TEST_F(TutorialHogManagerTest, AfterTheFirstFindTheListFillsToFourOrToFiveInASilhouetteScene) {
    struct Case {
        const char* kind;
        int after;
    };
    for (const Case c : {Case{"regular", 4}, Case{"std", 5}}) {
        SCOPED_TRACE(c.kind);
        // Without this the second round would find the first round's "tutorial scene_ready" in the
        // log and not wait for its own.
        log.clear();
        loadTutorialScenes("tut_scene", sceneflowtest::ART, c.kind);
        launchFirstPart();
        (void)untilPreloadWindow();
        ASSERT_TRUE(runUntil([&] { return logged("tutorial scene_ready"); }, 8000));
        // Gives the list time to grow if it were going to; it must still hold one tile.
        settle();
        EXPECT_EQ(tiles(), 1);
        ASSERT_TRUE(findListed());
        EXPECT_EQ(tiles(), c.after);
        // The round stops in mid-scene after one find, so tutorial, scene and popups are all
        // cleared before the next kind is loaded.
        TutorialManager::instance().reset();
        tutorialFlow().reset();
        r51core::popups::PopupManager::instance().killAll();
        TutorialManager::instance().isTutorialScenePlayed(true);
    }
}

// A soft restart in a wait: what the wait would start never comes into the next run.
TEST_F(TutorialHogManagerTest, AResetInThePreloadWindowOrTheWaitAfterTheBannerCancelsWhatWasPending) {
    struct Case {
        const char* window;
        bool afterBanner;
    };
    for (const Case c : {Case{"preload window", false}, Case{"after the banner", true}}) {
        SCOPED_TRACE(c.window);
        log.clear();
        loadTutorialScenes();
        launchFirstPart();
        (void)untilPreloadWindow();
        // The first case resets while the preload window is open, before scene_ready; the second
        // plays all seven finds and resets while the exit is pending.
        if (c.afterBanner) {
            ASSERT_TRUE(runUntil([&] { return logged("tutorial scene_ready"); }, 8000));
            for (int found = 1; found <= 7; ++found) {
                ASSERT_TRUE(runUntil([] { return !tutorialFlow().currObjects().empty(); }, 5000));
                ASSERT_TRUE(findListed());
            }
            ASSERT_TRUE(runUntil(
                [&] {
                    stage_->advanceTime(40);
                    return tutorialFlow().exitPending();
                },
                15000));
        }
        // The soft restart's order: the tutorials, then the scene manager that serves.
        TutorialManager::instance().reset();
        tutorialFlow().reset();
        r51core::popups::PopupManager::instance().killAll();
        EXPECT_FALSE(tutorialFlow().preloadWindowOpen());
        EXPECT_FALSE(tutorialFlow().exitPending());
        // Compared as a count and not as absence, since the second case has already logged one
        // scene_ready before its reset, and the first none.
        const auto readies = countLogged("tutorial scene_ready");
        // Runs 3500 ms past the reset, longer than the 3000 ms preload window and the 2500 ms exit
        // wait, so a timer left alive in either case would have fired.
        const double from = now();
        (void)runUntil([&] { return now() - from > 3500; }, 5000);
        tick();
        EXPECT_EQ(countLogged("tutorial scene_ready"), readies);
        EXPECT_FALSE(logged("global exit_hog"));
        EXPECT_FALSE(loaderUp()) << "no exit loader";
        EXPECT_FALSE(tutorialFlow().scenePlay().gamePlayController());
        TutorialManager::instance().isTutorialScenePlayed(true);
    }
}

// The tutorial here holds only post_scene_exit and the waiting step, so its wait begins at the
// launch itself, with no scene to play first.
TEST_F(TutorialHogManagerTest, AResetDuringPostSceneExitTurnsInputBackOnAndHandsNothingBack) {
    loadTutorialScenes();
    auto& tutorial = TutorialManager::instance();
    tutorial.setTutorialStatus("0", "1");
    auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
    parser->parse(platform::Xml::parse("<tutorials><t key=\"nuf_part_1\"><s><type>post_scene_exit</type></s>"
                                       "<s><type>nuf_test_wait</type></s></t></tutorials>"));
    tutorial.takeDefinitions(parser);
    ASSERT_TRUE(tutorial.tryLaunchingTutorial("nuf_part_1"));
    EXPECT_TRUE(r51core::utils::MiscUtils::isStageDisabled());
    // Read while the wait runs; the same pointer 3500 ms later shows that no second initialise
    // took place.
    auto* cacher = flow.sceneCacher();
    tutorial.reset();
    EXPECT_FALSE(r51core::utils::MiscUtils::isStageDisabled());
    const double from = now();
    (void)runUntil([&] { return now() - from > 3500; }, 5000);
    // A completed hand-back marks the scene as played, so false here means the cancelled step did
    // not carry on.
    EXPECT_FALSE(tutorial.isTutorialScenePlayed()) << "the reset handed nothing back";
    EXPECT_EQ(flow.sceneCacher(), cacher);
    EXPECT_EQ(stepsCompleted_, 0);
}

// A scene that cannot be played would leave the loader up and "play_scene" waiting for good.
TEST_F(TutorialHogManagerTest, ASceneNoneNamesOrWhoseArtFailsIsGivenUpAndTheTutorialGoesOn) {
    struct Case {
        const char* what;
        const char* ruleScene;
        const char* art;
    };
    for (const Case c : {Case{"no scene named", "no_such_scene", sceneflowtest::ART.c_str()},
                         Case{"art that fails", "tut_scene", "no_such_art_folder"}}) {
        SCOPED_TRACE(c.what);
        // The count would otherwise carry over, and the wait for one completed step would be met
        // before the second case had begun.
        stepsCompleted_ = 0;
        loadTutorialScenes(c.ruleScene, c.art);
        // Taken after loadTutorialScenes, whose own initialise replaces the cacher; read earlier,
        // it would differ even without a hand-back.
        auto* cacher = flow.sceneCacher();
        launchFirstPart();
        // The limit has to cover the failure of the art, which shows only after loading was tried.
        // Later steps may end as well, so the test asks for at least one.
        ASSERT_TRUE(runUntil([&] { return stepsCompleted_ >= 1; }, 15000)) << "play_scene ended";
        EXPECT_FALSE(servesTutorial());
        EXPECT_TRUE(TutorialManager::instance().isTutorialScenePlayed());
        EXPECT_NE(flow.sceneCacher(), cacher) << "handed back to the normal manager";
        settle();
        EXPECT_FALSE(loaderUp());
        EXPECT_TRUE(noSceneCall());
        TutorialManager::instance().reset();
        tutorialFlow().reset();
        r51core::popups::PopupManager::instance().killAll();
    }
}

TEST_F(TutorialHogManagerTest, TheLaunchParameterNamesTheSceneOverTheRuleAndAnUnknownOneFallsBackToIt) {
    struct Case {
        const char* parameter; // "" for none
        const char* played;
    };
    for (const Case c :
         {Case{"", "tut_scene"}, Case{"other_scene", "other_scene"}, Case{"no_such_scene", "tut_scene"}}) {
        SCOPED_TRACE(c.parameter);
        loadTutorialScenes("tut_scene");
        // Each round starts from the saved launch values, so a parameter from the round before
        // cannot decide this one.
        r51core::Game::setFlashVars(launchVars_);
        // An empty parameter begins with the terminating zero, so the first case launches without
        // the value and the rule alone decides.
        if (*c.parameter) {
            withLaunchParameter(c.parameter);
        }
        launchFirstPart();
        // Checked with no loop turn after the launch: the scene is chosen while the launch runs,
        // before any art is loaded.
        ASSERT_TRUE(tutorialFlow().getCurrSceneVO());
        EXPECT_EQ(tutorialFlow().getCurrentSceneName(), c.played);
        TutorialManager::instance().reset();
        tutorialFlow().reset();
        r51core::popups::PopupManager::instance().killAll();
        TutorialManager::instance().isTutorialScenePlayed(true);
    }
}

// Needs no fixture, as both functions are static and work on their arguments alone. In the table
// the glow mark appears at find number 4 and is gone at 5 and 6.
TEST(TutorialHogGamePlayControllerLines, EachFindsFunnelLineNamesTheDeviceAndTheFindNumber) {
    struct Case {
        const char* deviceType;
        std::int32_t findNumber;
        const char* message;
        const char* context;
    };
    const Case cases[] = {
        {"phone", 4, "hog_glow_apple0", "phone-4"},   {"phone", 5, "hog_apple0", "phone-5"},
        {"tablet", 4, "hog_glow_apple0", "tablet-4"}, {"web", 4, "hog_glow_apple0", "fb-4"},
        {"tv", 6, "hog_apple0", "tablet-6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.deviceType) + " " + std::to_string(c.findNumber));
        // The device type is first turned into its word, then joined to the number: "web" with 4
        // gives "fb-4", and "tv" with 6 gives "tablet-6", the same word a tablet has.
        const auto [message, context] = TutorialHogGamePlayController::findLine(
            TutorialHogGamePlayController::deviceWordOf(c.deviceType), c.findNumber, "apple0");
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(context, c.context);
    }
}

} // namespace
