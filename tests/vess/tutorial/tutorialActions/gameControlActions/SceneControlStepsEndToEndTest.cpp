// The game-control steps that switch a running hidden-object scene, in the whole game on the local
// game server: the scene's taps paused for the step's time, its top HUD's taps, the zoom-out mode,
// the object row hidden, and the camera put back as at the start on a big screen.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"
#include "platform/display/Capabilities.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/VessSharedGame.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"

namespace {

using vess::HOG::managers::HogManager;
using vess::tutorial::TutorialManager;

// Runs game-control steps on a real hidden-object scene and reads their effect from the scene's
// input handler, HUD and position. A test may first set a screen size, then starts the scene,
// launches its steps as one tutorial and checks the state. The launch does not end a tutorial that
// is still playing, so each test ends its own before launching another. The screen settings are
// global to the platform, so the fixture remembers them when it is built and puts them back on
// teardown.
class SceneControlStepsEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    // Runs even when an assertion has stopped the test body, so a test's 800 by 490 screen at 100
    // DPI does not stay on for the next test.
    void TearDown() override {
        platform::Capabilities::setScreenResolution(screenW_, screenH_);
        platform::Capabilities::setScreenDPI(dpi_);
        GameOnLocalServer::TearDown();
    }
    static vess::HOG::managers::HogScenePlay& play() { return HogManager::instance().scenePlay(); }
    // Starts the scene and waits until it plays under its ready HUD.
    bool sceneRuns() {
        // The scene command needs a started game with the splash gone, so the scene is asked for
        // only after this first wait.
        if (!runUntil([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60)) {
            return false;
        }
        (void)vess::HOG::managers::SceneCommands::scene({"theater_scene1"});
        // The tests dereference the top HUD and the input handler without further checks, so both
        // have to exist, and the view has to have switched to the scene, before this returns true.
        return runUntil([&] {
            const auto& hud = play().hudParts().topHogHud;
            return hud && hud->isAllReady() && play().inputHandler() != nullptr &&
                   viewIs(HogManager::HOG_VIEW);
        });
    }
    // Read while the fixture is constructed, which is before the test body can set its own screen.
    const double screenW_ = platform::Capabilities::screenResolutionX();
    const double screenH_ = platform::Capabilities::screenResolutionY();
    const double dpi_ = platform::Capabilities::screenDPI();

    static void launch(const std::string& steps) {
        auto& tutorial = TutorialManager::instance();
        // An empty handler never completes its step, so the tutorial stays open after the real
        // steps and this one is not in the completed count.
        tutorial.stepTable().add("scene_check_wait",
                                 [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse("<tutorials><t key=\"scene_check\">" + steps +
                                           "<s><type>scene_check_wait</type></s></t></tutorials>"));
        tutorial.takeDefinitions(parser);
        ASSERT_TRUE(tutorial.tryLaunchingTutorial("scene_check"));
    }
};

TEST_F(SceneControlStepsEndToEnd, TheSceneStepsSwitchTheRunningSceneAndThePauseEndsAfterItsTime) {
    ASSERT_TRUE(sceneRuns());
    auto* input = play().inputHandler();
    auto hud = play().hudParts().topHogHud;
    ASSERT_TRUE(hud->objListLayOut());
    ASSERT_FALSE(input->tutorialMode());

    // The pause comes first and ends only after its time, so the other four steps wait behind it.
    // That lets the test see the paused state with 0 steps completed.
    launch("<s><type>pause_hog_play</type><time>300</time></s>"
           "<s><type>hog_hud_click</type><enable>0</enable></s>"
           "<s><type>zoom_out</type><toggle>1</toggle></s>"
           "<s><type>toggle_ui_visibility</type><name>scene_tile</name><visible>0</visible></s>"
           "<s><type>reset_scene_to_original</type></s>");
    auto& tutorial = TutorialManager::instance();
    EXPECT_TRUE(input->tutorialMode()) << "taps on objects find nothing during the pause";
    EXPECT_EQ(tutorial.numberOfStepsCompleted(), 0);
    // Five is the pause plus the four steps after it; the sixth, waiting step never counts.
    ASSERT_TRUE(runUntil([&] { return tutorial.numberOfStepsCompleted() == 5; }, 10));
    EXPECT_FALSE(input->tutorialMode()) << "the pause's end gave the taps back";
    EXPECT_FALSE(hud->mouseEnabled());
    EXPECT_FALSE(hud->mouseChildren());
    EXPECT_TRUE(input->pinchZoomHelper().disableZoomOutMode);
    EXPECT_FALSE(hud->objListLayOut()->visible());
    // This test leaves the screen as it was, and the last of the five steps takes the big-screen
    // way here.
    EXPECT_FALSE(play().isZoomed()) << "a big screen's camera is placed as at the start";
    tutorial.endTutorial();

    // Undoes the first launch with other flag texts: "abc" gives no number, so the zoom-out block
    // is lifted, and a step with no "visible" tag at all shows the object row.
    launch("<s><type>hog_hud_click</type><enable>1</enable></s>"
           "<s><type>zoom_out</type><toggle>abc</toggle></s>"
           "<s><type>toggle_ui_visibility</type><name>scene_tile</name></s>");
    EXPECT_TRUE(hud->mouseEnabled());
    EXPECT_FALSE(input->pinchZoomHelper().disableZoomOutMode) << "a toggle without digits is not 1";
    EXPECT_TRUE(hud->objListLayOut()->visible());
    tutorial.endTutorial();
}

// The camera reset by the screen's height: under 5 inches the phone camera zooms out to the whole
// scene, from 5 inches on the scene is placed as at its start.
TEST_F(SceneControlStepsEndToEnd, OnA49InchScreenTheResetZoomsThePhoneCameraOut) {
    // 490 pixels at 100 DPI are 4.9 inches, just under the limit of 5. The screen is set before
    // the scene starts, so that the scene comes up with the phone camera.
    platform::Capabilities::setScreenResolution(800, 490);
    platform::Capabilities::setScreenDPI(100);
    ASSERT_TRUE(sceneRuns());
    auto* input = play().inputHandler();
    ASSERT_TRUE(input->isPhoneCamera());
    // Set by hand so that there is a zoom to undo, and the false read after the launch comes from
    // the step.
    input->pinchZoomHelper().zoomedIn = true;
    launch("<s><type>reset_scene_to_original</type></s>");
    EXPECT_EQ(TutorialManager::instance().numberOfStepsCompleted(), 1)
        << "the zoom animates on after the step";
    EXPECT_FALSE(input->pinchZoomHelper().zoomedIn);
    TutorialManager::instance().endTutorial();
}

// 500 pixels at 100 DPI are exactly 5 inches, which already counts as a big screen, so this test
// and the 4.9-inch one hold the limit from both sides.
TEST_F(SceneControlStepsEndToEnd, OnA5InchScreenTheResetPlacesTheSceneAsAtItsStart) {
    platform::Capabilities::setScreenResolution(800, 500);
    platform::Capabilities::setScreenDPI(100);
    ASSERT_TRUE(sceneRuns());
    auto* input = play().inputHandler();
    ASSERT_FALSE(input->isPhoneCamera());
    const auto scene = HogManager::instance().currScene();
    ASSERT_TRUE(scene);
    const double x = scene->x();
    const double y = scene->y();
    // The scene is moved off its noted start by 40 and 30, otherwise a step that did nothing would
    // pass too. The position is compared without a wait, as the placing is done within the launch.
    scene->setX(x + 40);
    scene->setY(y + 30);
    launch("<s><type>reset_scene_to_original</type></s>");
    EXPECT_EQ(TutorialManager::instance().numberOfStepsCompleted(), 1);
    EXPECT_DOUBLE_EQ(scene->x(), x);
    EXPECT_DOUBLE_EQ(scene->y(), y);
    TutorialManager::instance().endTutorial();
}

} // namespace
