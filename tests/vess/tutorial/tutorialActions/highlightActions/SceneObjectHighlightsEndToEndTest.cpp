// The hidden-object highlights in a running scene of the whole game on the local game server: the
// circle over the first listed object (zoom-out first, the arrow on the side facing the scene's
// middle), a tap outside that does nothing, the tap inside that is the find; the quadrant circle
// after a pinch of factor 2 and its overlay taken down by a reset; the select-object steps' idle
// timer lock, their funnel line only in "std_scene_tutorial", and the special object of a keyword
// scene, the scene first put back where it started on a big screen.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "platform/codec/Xml.h"
#include "platform/core/Random.h"
#include "platform/display/Capabilities.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/DisplayObject.h"
#include "r51core/device/StageReference.h"
#include "r51core/utils/MiscUtils.h"
#include "tracker/LogManager.h"
#include "tracker/Tracker.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"
#include "vess/tutorial/ui/highlightUI/CircleCutHighlightUI.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"

namespace {

using vess::HOG::managers::HogManager;
using vess::tutorial::TutorialManager;
using vess::tutorial::datatypes::TutorialEnum;
using vess::tutorial::ui::highlightUI::CircleCutHighlightUI;
using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;
using vess::tutorial::utils::TutorialCommand;

class SceneObjectHighlightsEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    // The base's start with tracking served, so that the funnel's lines reach the server.
    void SetUp() override {
        desktopgametest::writeWorld(content, app);
        gameserver::ServerOptions options;
        options.tracking = true;
        startServerAndGame(options);
    }
    void TearDown() override {
        r51core::device::StageReference::setSceneUIscale(1);
        platform::Capabilities::setScreenResolution(screenW_, screenH_);
        platform::Capabilities::setScreenDPI(dpi_);
        GameOnLocalServer::TearDown();
    }
    static HogManager& flow() { return HogManager::instance(); }
    static vess::HOG::managers::HogScenePlay& play() { return flow().scenePlay(); }
    // Starts the scene and waits until its play has started under its ready HUD.
    bool sceneRuns(const std::string& name = "theater_scene1") {
        if (!runUntil([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60)) {
            return false;
        }
        (void)vess::HOG::managers::SceneCommands::scene({name});
        return runUntil([&] {
            const auto& hud = play().hudParts().topHogHud;
            return hud && hud->isAllReady() && play().inputHandler() != nullptr && flow().playStarted() &&
                   !flow().currObjects().empty() && viewIs(HogManager::HOG_VIEW);
        });
    }
    // Launches a tutorial of `steps` under `key`, a step that waits for ever after them.
    static void launch(const std::string& steps, const std::string& key = "scene_check") {
        auto& tutorial = TutorialManager::instance();
        tutorial.stepTable().add("scene_check_wait",
                                 [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse("<tutorials><t key=\"" + key + "\">" + steps +
                                           "<s><type>scene_check_wait</type></s></t></tutorials>"));
        tutorial.takeDefinitions(parser);
        ASSERT_TRUE(tutorial.tryLaunchingTutorial(key));
    }
    // The current circle once it is drawn; null before.
    static std::shared_ptr<CircleCutHighlightUI> circle() {
        auto overlay = std::dynamic_pointer_cast<CircleCutHighlightUI>(CutHighlightBaseUI::current());
        return overlay && overlay->uiInitialized() ? overlay : nullptr;
    }
    bool circleDrawn() {
        return runUntil([] { return circle() != nullptr; }, 5);
    }
    static bool listed(const std::shared_ptr<platform::gpu::DisplayObject>& object) {
        for (const auto& o : flow().currObjects()) {
            if (o == object) {
                return true;
            }
        }
        return false;
    }
    // The circle stands at `centre` with `radius`, both in stage pixels: a tap just inside its edge
    // counts, one just outside does not.
    static void expectCircle(const CircleCutHighlightUI& overlay, platform::Point centre, double radius) {
        const auto at = overlay.cutCentreOnStage();
        ASSERT_TRUE(at);
        EXPECT_NEAR(at->x, centre.x, 0.01);
        EXPECT_NEAR(at->y, centre.y, 0.01);
        EXPECT_TRUE(overlay.hits(centre.x + radius - 0.5, centre.y));
        EXPECT_FALSE(overlay.hits(centre.x + radius + 0.5, centre.y));
        EXPECT_TRUE(overlay.hits(centre.x, centre.y - radius + 0.5));
        EXPECT_FALSE(overlay.hits(centre.x, centre.y - radius - 0.5));
    }
    static int stepsDone() { return TutorialManager::instance().numberOfStepsCompleted(); }
    // The tracking lines the server has that carry `text`, once the queued ones are sent.
    int trackedWith(const std::string& text) {
        if (auto* log = tracker::Tracker::getInstance().logManager()) {
            log->flushQue();
        }
        runUntil([] { return false; }, 1);
        int lines = 0;
        for (const auto& r : server->records()) {
            lines += r.value("kind", "") == "track" && r.dump().find(text) != std::string::npos ? 1 : 0;
        }
        return lines;
    }

    const double screenW_ = platform::Capabilities::screenResolutionX();
    const double screenH_ = platform::Capabilities::screenResolutionY();
    const double dpi_ = platform::Capabilities::screenDPI();
};

TEST_F(SceneObjectHighlightsEndToEnd, TheFirstObjectIsCircledAfterTheZoomOutAndTheTapInsideIsItsFind) {
    ASSERT_TRUE(sceneRuns());
    auto& camera = play().inputHandler()->pinchZoomHelper();
    const auto scene = flow().currScene();
    scene->setScale(camera.fitScale() * 1.5);
    launch("<s><type>highlight_first_object</type><padding>0.25</padding></s>");
    EXPECT_TRUE(r51core::utils::MiscUtils::isStageDisabled()) << "no touch while the scene zooms out";
    EXPECT_FALSE(circle()) << "the circle waits for the whole view";
    ASSERT_TRUE(circleDrawn());
    EXPECT_FALSE(r51core::utils::MiscUtils::isStageDisabled());
    EXPECT_NEAR(scene->scaleX(), camera.fitScale(), 1e-6) << "the whole scene is in view";

    const auto object = flow().currObjects().front();
    const auto origin = object->localToGlobal(platform::Point(0, 0));
    const auto overlay = circle();
    expectCircle(*overlay, {origin.x + object->width() / 2, origin.y + object->height() / 2},
                 std::max(object->width(), object->height()) / 2);
    EXPECT_NEAR(overlay->alpha(), 0.001, 1e-9) << "the scene is not darkened";
    // The arrow faces the middle of the scene: below an object in the upper half, above one lower.
    const bool upper = object->y() + object->height() / 2 <= scene->height() / 2;
    ASSERT_TRUE(runUntil([&] { return overlay->arrowShown(); }, 5));
    EXPECT_DOUBLE_EQ(overlay->arrow()->rotation(), upper ? 90 : 270);
    auto tile = play().hudParts().topHogHud->findSlotWithItemName(object->name());
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->filters().size(), 1u) << "the object's tile glows";

    EXPECT_NE(TutorialCommand::run({"tap_outside"}).find("tapped"), std::string::npos);
    EXPECT_EQ(stepsDone(), 0) << "a tap outside the circle does nothing";
    EXPECT_TRUE(listed(object));
    EXPECT_EQ(circle(), overlay);

    EXPECT_NE(TutorialCommand::run({"tap_cut"}).find("tapped"), std::string::npos);
    EXPECT_EQ(stepsDone(), 1);
    EXPECT_FALSE(listed(object)) << "the tap inside the circle found the object";
    EXPECT_TRUE(tile->filters().empty());
    EXPECT_FALSE(circle());
    TutorialManager::instance().endTutorial();
}

TEST_F(SceneObjectHighlightsEndToEnd, AfterAPinchOfFactorTwoTheQuadrantCircleIsDoubledAndAResetTakesItDown) {
    ASSERT_TRUE(sceneRuns());
    r51core::device::StageReference::setSceneUIscale(2);
    launch("<s><type>highlight_object_in_quadrant</type></s>");
    ASSERT_TRUE(circleDrawn());
    const auto overlay = circle();
    const auto object = flow().currObjects().front();
    const auto origin = object->localToGlobal(platform::Point(0, 0));
    expectCircle(*overlay, {origin.x + object->width(), origin.y + object->height()},
                 std::max(object->width(), object->height()));
    EXPECT_FALSE(vess::tutorial::ui::TutorialInputSwitch::isOn(
        vess::tutorial::ui::TutorialInputSwitch::Kind::gpuTouch));

    // The tutorial ended under it: the overlay goes and the scene takes touches again.
    TutorialManager::instance().endTutorial();
    EXPECT_FALSE(circle());
    EXPECT_EQ(overlay->display()->parent(), nullptr);
    EXPECT_TRUE(vess::tutorial::ui::TutorialInputSwitch::isOn(
        vess::tutorial::ui::TutorialInputSwitch::Kind::gpuTouch));
    EXPECT_TRUE(listed(object)) << "nothing was found";
}

// Right after a find the list refills onto the tile still playing that find, which holds the new
// object back until it has vanished: a tap on that object finds nothing until then. A fast player
// met the circle over such an object, and the scene never ended. Each circle waits for the tile.
class HeldBackObjectHighlight : public SceneObjectHighlightsEndToEnd,
                                public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr std::uint64_t HELD_BACK_SEED = 78;
    void TearDown() override {
        platform::Random::instance().reset();
        SceneObjectHighlightsEndToEnd::TearDown();
    }
};

TEST_P(HeldBackObjectHighlight, IsCircledOnlyOnceItsTileShowsAndTheTapInsideFindsIt) {
    ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60));
    // Every object of the art hidden, more than the list shows at once.
    auto& data = vess::managers::hog::HogStaticDataManager::instance();
    auto record = data.getSceneVO("theater_scene1");
    ASSERT_TRUE(record);
    const auto* objects = data.getSceneObjectsForScene("theater_scene1");
    ASSERT_TRUE(objects);
    for (const auto& object : *objects) {
        object->difficulty = std::string("easy");
    }
    record->hidden_items_amount = std::to_string(objects->size());
    // A draw whose first tiles leave objects to list (namesakes share a tile).
    platform::Random::instance().seed(HELD_BACK_SEED);
    ASSERT_TRUE(sceneRuns());
    const auto& hud = play().hudParts().topHogHud;
    const auto shown = [&hud](const std::shared_ptr<platform::gpu::DisplayObject>& object) {
        return hud->findSlotWithItemName(object->name()) != nullptr;
    };
    // Every object whose tile shows, found within one turn: the first listed one is then held back.
    while (!flow().currObjects().empty() && shown(flow().currObjects().front())) {
        play().inputHandler()->selectHiddenObject(flow().currObjects().front());
    }
    ASSERT_FALSE(flow().currObjects().empty()) << "the scene holds more objects than its list shows";
    const auto waiting = flow().currObjects().front();
    launch(std::string("<s>") + GetParam() + "</s>");
    EXPECT_FALSE(circle()) << "no circle over an object a tap cannot find yet";
    ASSERT_TRUE(circleDrawn());
    EXPECT_TRUE(shown(waiting)) << "its tile showed first";
    EXPECT_NE(TutorialCommand::run({"tap_cut"}).find("tapped"), std::string::npos);
    EXPECT_FALSE(listed(waiting)) << "the tap inside the circle found it";
    EXPECT_EQ(stepsDone(), 1);
    TutorialManager::instance().endTutorial();
}

std::string heldBackCaseName(const ::testing::TestParamInfo<const char*>& info) {
    static const char* const names[] = {"SelectTileAndObject", "ObjectInQuadrant"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(
    EachSceneObjectStep, HeldBackObjectHighlight,
    ::testing::Values("<type>highlight_action</type><action_type>select_tile_and_object</action_type>",
                      "<type>highlight_object_in_quadrant</type>"),
    heldBackCaseName);

// The select-object steps lock the idle hint timer while they wait; the tap releases it, and only in
// the first "std" scene's tutorial is the tap a funnel line. A reset releases the lock as well.
TEST_F(SceneObjectHighlightsEndToEnd, SelectTileAndObjectLocksTheIdleTimerUntilItsTapOrAReset) {
    ASSERT_TRUE(sceneRuns());
    auto* hints = play().hints().get();
    ASSERT_TRUE(hints);
    // The server's returning player has played every tutorial: these two are made unplayed.
    auto& tutorial = TutorialManager::instance();
    const auto unplayed = static_cast<std::uint32_t>(tutorial.interactiveField()) &
                          ~static_cast<std::uint32_t>(TutorialEnum::getTutorialMask("std_scene_tutorial")) &
                          ~static_cast<std::uint32_t>(TutorialEnum::getTutorialMask("lsd_scene_tutorial"));
    tutorial.setTutorialStatus(std::to_string(unplayed), std::to_string(tutorial.newUserField()));
    ASSERT_EQ(trackedWith("click_std-tile"), 0);
    struct Case {
        const char* key;
        int linesAfter;
    };
    for (const auto& [key, linesAfter] : {Case{"lsd_scene_tutorial", 0}, Case{"std_scene_tutorial", 1}}) {
        SCOPED_TRACE(key);
        const auto object = flow().currObjects().front();
        launch("<s><type>highlight_action</type><action_type>select_tile_and_object</action_type>"
               "<highlight_alpha>0.5</highlight_alpha><arrow>left</arrow></s>",
               key);
        ASSERT_TRUE(circleDrawn());
        const auto overlay = circle();
        EXPECT_TRUE(hints->idleTimerLocked());
        EXPECT_DOUBLE_EQ(overlay->alpha(), 0.5);
        const auto origin = object->localToGlobal(platform::Point(0, 0));
        expectCircle(*overlay, {origin.x + object->width() / 2, origin.y + object->height() / 2},
                     std::max(object->width(), object->height()) / 2);
        EXPECT_NE(TutorialCommand::run({"tap_cut"}).find("tapped"), std::string::npos);
        EXPECT_EQ(stepsDone(), 1);
        EXPECT_FALSE(hints->idleTimerLocked());
        EXPECT_FALSE(listed(object));
        TutorialManager::instance().endTutorial();
        EXPECT_EQ(trackedWith("click_std-tile"), linesAfter)
            << "only the std scene's tutorial tracks its tap";
    }

    launch("<s><type>highlight_action</type><action_type>select_tile_and_object</action_type></s>");
    ASSERT_TRUE(circleDrawn());
    ASSERT_TRUE(hints->idleTimerLocked());
    TutorialManager::instance().endTutorial();
    EXPECT_FALSE(hints->idleTimerLocked()) << "a reset does not leave the hint timer locked";
    EXPECT_FALSE(circle());
}

// A keyword scene's special object, named first by its tile, which does not glow; on a big screen
// the scene is first put back where it started. Its find ends the tutorial, as the scene's challenge
// ends every tutorial at the find of that object.
TEST_F(SceneObjectHighlightsEndToEnd, TheSpecialObjectIsCircledAfterTheSceneIsPutBackOnABigScreen) {
    platform::Capabilities::setScreenResolution(800, 500);
    platform::Capabilities::setScreenDPI(100);
    contentgen::ContentGenerator world(7);
    ASSERT_TRUE(sceneRuns(world.buildings().at(world.kingdoms()[1])[0] + "_location_keyword1"));
    const auto tile = flow().findSpecialObjects();
    ASSERT_TRUE(tile);
    const auto object = flow().findSpecialObjectInScene(tile->sceneObjItemNames().front());
    ASSERT_TRUE(object);
    const auto scene = flow().currScene();
    const double x = scene->x();
    const double y = scene->y();
    scene->setX(x + 40);
    scene->setY(y + 30);
    launch("<s><type>highlight_action</type><action_type>special_object_select</action_type></s>");
    EXPECT_DOUBLE_EQ(scene->x(), x);
    EXPECT_DOUBLE_EQ(scene->y(), y);
    ASSERT_TRUE(circleDrawn());
    const auto overlay = circle();
    const auto origin = object->localToGlobal(platform::Point(0, 0));
    expectCircle(*overlay, {origin.x + object->width() / 2, origin.y + object->height() / 2},
                 std::max(object->width(), object->height()) / 2);
    EXPECT_TRUE(tile->filters().empty()) << "the special tile does not glow";
    EXPECT_NE(TutorialCommand::run({"tap_cut"}).find("tapped"), std::string::npos);
    EXPECT_FALSE(listed(object)) << "the tap found the special object";
    EXPECT_FALSE(TutorialManager::instance().isTutorialPlaying())
        << "the special object's find ends the tutorial that pointed at it";
    EXPECT_FALSE(circle());
    TutorialManager::instance().endTutorial();
}

} // namespace
