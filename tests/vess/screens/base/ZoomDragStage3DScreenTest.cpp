// The zoomable map screen on synthetic pointer, wheel and pinch input on the virtual clock.
#include "vess/screens/base/ZoomDragStage3DScreen.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/gpu/Quad.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/screens/MapScreenFixture.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"

namespace {

using vess::screens::ZoomDragStage3DScreen;

// A map screen that writes down its taps, hovers and pans, and can hold the container inside a
// box, as the map screens clamp it.
class ProbeScreen : public ZoomDragStage3DScreen {
public:
    // The scale limits passed here are 0.5 and 2, and the wheel, pinch and assignment cases below
    // expect exactly these two as their stops.
    ProbeScreen(std::vector<std::string>* log, vess::ui::ScreenData type = {"probe_screen", false, false})
        : ZoomDragStage3DScreen(std::move(type), 0.5, 2, 10, 100), log_(log) {}
    using ZoomDragStage3DScreen::activateDragging;
    using ZoomDragStage3DScreen::panBy;
    using ZoomDragStage3DScreen::panTo;
    std::optional<double> clampXBelow; // the container's x may not exceed this
    // Counts the calls of onPan. Animated zooms raise it as well as drags, so a test can tell from
    // it whether a tween is still running.
    int pans = 0;
    std::vector<std::string> hovers; // where the pointer hovered

protected:
    // Coordinates are cut to whole numbers, so the expected texts in the tests have to be built
    // with the same cast.
    void touched(const platform::gpu::Touch& t) override {
        log_->push_back("tap at " + std::to_string(int(t.globalX)) + "," + std::to_string(int(t.globalY)));
    }
    void rollOver(const platform::gpu::Touch& t) override {
        hovers.push_back(std::to_string(int(t.globalX)) + "," + std::to_string(int(t.globalY)));
    }
    void onPan() override { ++pans; }
    // Limits x only, and only while clampXBelow is set; otherwise the position passes through
    // unchanged and the map can be moved freely.
    platform::Point getCorrectedPosition(double x, double y) override {
        if (clampXBelow && x > *clampXBelow) {
            x = *clampXBelow;
        }
        return {x, y};
    }

private:
    // Not owned. The screen writes to it from its callbacks, so the log has to outlive the screen.
    std::vector<std::string>* log_;
};

// Gives each test a probe screen that is already on the GPU root with dragging active. The screen
// and the inherited helpers share one log, so its entries show the order of pan messages, taps and
// transition messages.
class ZoomDragScreenTest : public mapscreentest::MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        screen = std::make_shared<ProbeScreen>(&log);
        // The GPU root has to be set before the switch: without one, preSwitchTo just answers and
        // the screen never gets a stage.
        screen->setParentDOC(gpuRoot);
        screen->preSwitchTo([](r51core::ui::Screen&) {});
        screen->activateDragging();
        // Whatever the set-up wrote is dropped, so that tests can compare the whole log.
        log.clear();
    }
    void TearDown() override {
        screen.reset();
        MapScreenTest::TearDown();
    }
    // The container carries the map's position and the scale actually shown. This can differ from
    // screen->scale() during a tween or in the full-screen state.
    [[nodiscard]] platform::gpu::Sprite& box() const { return *screen->getContainer(); }
    std::shared_ptr<ProbeScreen> screen;
};

TEST_F(ZoomDragScreenTest, AReleaseIsATapWhileTheContainerMovedLessThanTenMapUnits) {
    struct Case {
        double zoom;
        double dx, dy; // the finger's way, all of it applied to the container
        bool tap;
    };
    // The way is the sum of both axes divided by the zoom. At zoom 1, 5 and 4 give 9, a tap, while
    // 5 and 5 give 10, no tap, although the straight line is only about 7. At zoom 0.5, 4 pixels
    // are 8 units and 5 are 10; at zoom 2, 19 pixels are 9.5 and 20 are 10.
    const Case cases[] = {
        {1, 9, 0, true},    {1, 10, 0, false},  {1, 5, 4, true},  {1, 5, 5, false},  {0.5, 4, 0, true},
        {0.5, 5, 0, false}, {0.5, 0, -4, true}, {2, 19, 0, true}, {2, 20, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom) + " moved " + std::to_string(c.dx) + "," +
                     std::to_string(c.dy));
        screen->setScale(c.zoom);
        // Back to the origin after the scale is set, so that the container's position afterwards
        // equals the finger's way.
        screen->panTo(0, 0);
        log.clear();
        drag(400, 300, 400 + c.dx, 300 + c.dy, 1);
        EXPECT_DOUBLE_EQ(box().x(), c.dx);
        EXPECT_DOUBLE_EQ(box().y(), c.dy);
        const std::string tap =
            "tap at " + std::to_string(int(400 + c.dx)) + "," + std::to_string(int(300 + c.dy));
        // The pan messages come with every touch, tap or not; a tap is added after pan_ended and
        // carries the release point, not the press point.
        std::vector<std::string> expected = {"pan_started", "pan_ended"};
        if (c.tap) {
            expected.push_back(tap);
        }
        EXPECT_EQ(log, expected);
    }
}

TEST_F(ZoomDragScreenTest, ATouchWithoutMovesStartsAndEndsAPanThenTaps) {
    press(120, 80);
    release(120, 80);
    EXPECT_EQ(log, (std::vector<std::string>{"pan_started", "pan_ended", "tap at 120,80"}));
}

TEST_F(ZoomDragScreenTest, StepsOfTwoHundredPixelsOrMoreAlongEitherAxisAreDropped) {
    struct Case {
        double dx, dy;
        bool applied;
    };
    // One axis at the limit drops the whole step: with 150 and 250 the harmless 150 is not applied
    // either. The limit itself is already too far, as 199 passes and 200 does not.
    const Case cases[] = {{199, 0, true},   {200, 0, false},   {0, -199, true},
                          {0, -200, false}, {150, 250, false}, {-201, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        screen->panTo(0, 0);
        log.clear();
        press(480, 320);
        moveTo(480 + c.dx, 320 + c.dy);
        EXPECT_DOUBLE_EQ(box().x(), c.applied ? c.dx : 0);
        EXPECT_DOUBLE_EQ(box().y(), c.applied ? c.dy : 0);
        release(480 + c.dx, 320 + c.dy);
        // A drag made only of dropped steps never moved the map: its release is a tap.
        EXPECT_EQ(log.back().rfind("tap at", 0) == 0, !c.applied);
    }
}

TEST_F(ZoomDragScreenTest, ADragHeldAtALimitByTheCorrectionEndsInATap) {
    // The finger travels 200 pixels to the right but the container may not pass 0. The tap is
    // judged by what the container moved, here nothing, and not by the finger's way.
    screen->clampXBelow = 0;
    drag(300, 300, 500, 300);
    EXPECT_DOUBLE_EQ(box().x(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"pan_started", "pan_ended", "tap at 500,300"}));
}

TEST_F(ZoomDragScreenTest, ThePointerOverADisplayListPopupStopsTheDragButTheReleaseStillCounts) {
    auto popup = std::make_shared<platform::Sprite>();
    popup->graphics()->beginFill(0xFFFFFF, 1);
    // Covers x from 600 to 960 over the full height, so the press at 500 lands on the map and only
    // later moves reach the popup.
    popup->graphics()->drawRect(600, 0, 360, 640);
    popup->graphics()->endFill();
    display->addChild(popup);

    press(500, 300);
    moveTo(540, 300);
    EXPECT_DOUBLE_EQ(box().x(), 40);
    moveTo(580, 300);
    moveTo(620, 300); // onto the popup
    // Read after the move onto the popup and used as the reference, so the test does not depend on
    // whether that last step was still applied.
    const double stopped = box().x();
    EXPECT_FALSE(screen->isPanning());
    moveTo(660, 300);
    moveTo(700, 300);
    EXPECT_DOUBLE_EQ(box().x(), stopped) << "the map no longer follows";
    release(700, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"pan_started", "pan_ended"})) << "moved 80 or more: no tap";

    // Over the popup before any move: the map never moves, and the release is a tap.
    log.clear();
    press(500, 300);
    // The very first move already lies over the popup. Its 150 pixels are below the step limit, so
    // it is the popup and not the size of the step that keeps the map still.
    display->handlePointerMove(650, 300);
    display->handlePointerMove(640, 310);
    release(640, 310);
    EXPECT_EQ(log, (std::vector<std::string>{"pan_started", "pan_ended", "tap at 640,310"}));
}

TEST_F(ZoomDragScreenTest, TouchesOnGpuObjectsOutsideTheScreenDoNotReachTheMap) {
    // A GPU widget of a layer above the screens (the HUD), at the top left.
    auto hudButton = std::make_shared<platform::gpu::Quad>(100, 100);
    gpuRoot->addChild(hudButton);
    // Press and release both lie on the 100 by 100 quad. Not even pan_started may appear, so the
    // touch must not begin a pan at all.
    drag(50, 50, 90, 90);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(box().x(), 0);

    // Hovering over the map is reported; moves of a pressed button are not hovers.
    screen->hovers.clear();
    moveTo(300, 300);
    // The pointer reaches 310,300 before it is pressed, which gives the second hover; the way on
    // to 330 is made with the button down and gives none.
    drag(310, 300, 330, 300);
    EXPECT_EQ(screen->hovers, (std::vector<std::string>{"300,300", "310,300"}));
}

TEST_F(ZoomDragScreenTest, AFocusZoomKeepsTheMapPointUnderTheFocusAndAnAnimatedOneCentresIt) {
    screen->panTo(-10, -20);
    const platform::Point focus{300, 200};
    const platform::Point under = box().globalToLocal(focus);
    // The first argument is a factor on the current scale. The focus lies over map point 310,220,
    // so at 1.5 the container has to go to 300 - 465 = -165 and 200 - 330 = -130.
    screen->setZoomScale(1.5, focus.x, focus.y);
    EXPECT_DOUBLE_EQ(screen->scale(), 1.5);
    const platform::Point after = box().localToGlobal(under);
    EXPECT_NEAR(after.x, focus.x, 1) << "whole-pixel positions, rounded up";
    EXPECT_NEAR(after.y, focus.y, 1);

    // The map point has to be taken before the zoom starts, since the container's position and
    // scale change with it. The expected scale is 1.5 * 1.2 = 1.8.
    const platform::Point target = box().globalToLocal({700, 500});
    screen->setZoomScale(1.2, 700, 500, true);
    EXPECT_DOUBLE_EQ(screen->scale(), 1.8) << "the zoom is set at once, the container follows";
    advance(600);
    const platform::Point centre = box().localToGlobal(target);
    EXPECT_NEAR(centre.x, mapscreentest::W / 2.0, 1);
    EXPECT_NEAR(centre.y, mapscreentest::H / 2.0, 1);
    EXPECT_DOUBLE_EQ(box().scaleX(), 1.8);
    EXPECT_GT(screen->pans, 2) << "every tween update is a pan";

    // Without a focus point, the centre of the GPU area is the focus.
    screen->setScale(1);
    screen->panTo(0, 0);
    // The centre is 480,320. Doubling the scale around it from the origin moves the container to
    // 480 - 960 = -480 and 320 - 640 = -320.
    screen->setZoomScale(2);
    EXPECT_DOUBLE_EQ(box().x(), -480);
    EXPECT_DOUBLE_EQ(box().y(), -320);
}

TEST_F(ZoomDragScreenTest, WheelPinchAndAssignmentsStopAtTheLimits) {
    struct Case {
        const char* what;
        double start;
        std::function<void()> act;
        double expected;
    };
    // The wheel adds to the scale: 3 units at 0.01 turn 1 into 1.03, and 1.99 + 0.05 is cut to 2.
    // A pinch uses the mean of its two factors, (1.2 + 1.4) / 2 = 1.3. Animated zooms are held to
    // the same limits.
    const Case cases[] = {
        {"the stage's wheel, 0.01 a unit", 1, [&] { display->handleWheel(10, 10, 3); }, 1.03},
        {"the view manager's wheel, 0.001 a unit", 1, [&] { screen->handleMouseWheel(3); }, 1.003},
        {"the stage's wheel past the top", 1.99, [&] { display->handleWheel(10, 10, 5); }, 2},
        {"the wheel past the bottom", 0.52, [&] { display->handleWheel(10, 10, -3); }, 0.5},
        {"a pinch", 1, [&] { display->handleZoomGesture(1.2, 1.4, 480, 320, "update"); }, 1.3},
        {"a pinch past the top", 1.5, [&] { display->handleZoomGesture(2, 2, 480, 320, "update"); }, 2},
        {"a pinch past the bottom", 0.6, [&] { display->handleZoomGesture(0.5, 0.5, 480, 320, "update"); },
         0.5},
        {"an assignment", 1, [&] { screen->setScale(7); }, 2},
        {"an animated zoom", 1, [&] { screen->animateZoomAndPosition(0.1, 0, 0); }, 0.5},
        {"a zoom to the bottom", 1.7, [&] { screen->zoomOutToMinScale(); }, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen->setScale(c.start);
        c.act();
        // Checked before any time passes: the scale has its final, limited value at once, even
        // when the container still has to be animated.
        EXPECT_NEAR(screen->scale(), c.expected, 1e-9);
        // Lets a running tween finish, so that the container can be compared and nothing carries
        // over into the next case.
        advance(2500);
        EXPECT_NEAR(box().scaleX(), c.expected, 1e-9) << "not in the full-screen state: no multiplier";
    }
}

TEST_F(ZoomDragScreenTest, EveryAnimatedZoomAnnouncesItsEndEvenWhenCutShort) {
    // The times in the log count from this mark, so it has to be taken right before the zoom.
    start = time->clock().nowMs();
    screen->animateZoomAndPosition(1.5, 100, 100);
    advance(100);
    screen->setZoomScale(1.2, 300, 300, true); // cuts the first tween short
    advance(3000);
    EXPECT_EQ(log, (std::vector<std::string>{"STRUCTURE_TRANSITION_COMPLETED at 800",
                                             "STRUCTURE_TRANSITION_COMPLETED at 2000"}));

    // While a tutorial plays, the tutorial's bus hears it too; the screen may be gone by then.
    playing = std::make_unique<tutorialtest::TutorialTestRun>("map_test_tutorial");
    log.clear();
    start = time->clock().nowMs();
    screen->animateZoomAndPosition(1, 0, 0, 0.3);
    // Drops the screen while its zoom is still running. The announcement must therefore not need
    // the screen to be alive.
    screen.reset();
    advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"STRUCTURE_TRANSITION_COMPLETED at 500",
                                             "tutorial strucuture_transition_complete"}));
}

TEST_F(ZoomDragScreenTest, InTheFullScreenStateAssignmentsCarryTheUiScaleButAnimatedZoomsDoNot) {
    // This value is static and outlives the test, which is why it is put back to 1 at the end.
    r51core::device::StageReference::setStageUIscaleX(1.5);
    display->setDisplayState("fullScreen");
    EXPECT_DOUBLE_EQ(screen->currentMultiplier(), 1.5);
    screen->setScale(1.2);
    // The container shows 1.2 * 1.5 = 1.8, while the animated zoom below ends at its plain target
    // of 1.
    EXPECT_DOUBLE_EQ(box().scaleX(), 1.8);
    screen->animateZoomAndPosition(1, 0, 0);
    advance(2000);
    EXPECT_DOUBLE_EQ(box().scaleX(), 1);
    // A wheel step of 0 leaves the scale at 1 but assigns it again, and that brings the container
    // to 1 * 1.5.
    display->handleWheel(0, 0, 0); // any assignment puts the multiplier back
    EXPECT_DOUBLE_EQ(box().scaleX(), 1.5);

    display->setDisplayState("fullScreenInteractive");
    EXPECT_DOUBLE_EQ(screen->currentMultiplier(), 1) << "the interactive state does not count";
    r51core::device::StageReference::setStageUIscaleX(1);
}

TEST_F(ZoomDragScreenTest, DeactivatedDraggingHearsNoTouchesAndDisposeStopsTheTweens) {
    screen->deactivateDragging();
    drag(100, 100, 140, 140);
    EXPECT_TRUE(log.empty());

    screen->animateZoomAndPosition(2, 0, 0);
    advance(300);
    // Taken while the zoom is under way, so a tween that survived dispose would raise the count in
    // the following two seconds.
    const int pans = screen->pans;
    screen->dispose();
    advance(2000);
    EXPECT_EQ(screen->pans, pans) << "no tween update after dispose";
}

// The view switch: in through the GPU screen layer, out of it, each reported once on or off the
// stage, with the per-view UI around it.
TEST_F(ZoomDragScreenTest, AViewSwitchPutsTheScreenIntoTheScreenLayerAndTakesItOut) {
    auto& views = r51core::ui::ViewManager::instance();
    // The view manager is a singleton, so views registered earlier must go before this test adds
    // its own.
    views.reset();
    watchTheWorldHud();
    auto map = std::make_shared<ProbeScreen>(&log, vess::ui::ScreenData{"map", false, true});
    map->setParentDOC(gpuRoot);
    auto other = std::make_shared<ProbeScreen>(&log, vess::ui::ScreenData{"other", false, false});
    other->setParentDOC(gpuRoot);
    views.registerView("map_view", std::make_shared<r51core::ui::View>(
                                       std::vector<std::shared_ptr<r51core::ui::Screen>>{map}));
    views.registerView("other_view", std::make_shared<r51core::ui::View>(
                                         std::vector<std::shared_ptr<r51core::ui::Screen>>{other}));
    log.clear();
    ASSERT_TRUE(views.switchToView("map_view"));
    EXPECT_NE(map->stage(), nullptr);
    EXPECT_EQ(map->uiComponent()->parent(), vess::ui::LayerEnum::stage3DScreenLayer().get());
    EXPECT_EQ(log, (std::vector<std::string>{"world HUD added"}));
    EXPECT_EQ(vess::ui::huds::WorldHUD::instance()->parent(), vess::ui::LayerEnum::hudLayer().get());

    log.clear();
    std::weak_ptr<ProbeScreen> gone = map;
    // Leaves the registered view as the owner; the weak pointer lets the test follow the screen
    // without keeping it alive.
    map.reset();
    ASSERT_TRUE(views.switchToView("other_view"));
    EXPECT_EQ(log, (std::vector<std::string>{"world HUD removed", "world HUD added"}));
    ASSERT_FALSE(gone.expired()) << "its view still holds it";
    EXPECT_EQ(gone.lock()->stage(), nullptr);
    EXPECT_FALSE(gpuRoot->contains(gone.lock().get()));
    // Ten units at 0.01 add 0.1, so the screen now on stage goes to 1.1 while the one switched out
    // stays at 1.
    display->handleWheel(0, 0, 10);
    EXPECT_DOUBLE_EQ(gone.lock()->scale(), 1) << "disposed on transition: it hears the wheel no more";
    EXPECT_DOUBLE_EQ(other->scale(), 1.1);
    views.reset();
    EXPECT_TRUE(gone.expired()) << "the GPU layer never owned it";

    // Without a GPU root both switch calls answer at once.
    auto bare = std::make_shared<ProbeScreen>(&log);
    int answers = 0;
    // A call with the right screen adds 1 and one with any other adds 100, so a wrong screen
    // cannot pass as 2. No time is advanced before the check, so the answers have to come within
    // the calls themselves.
    bare->preSwitchTo([&](r51core::ui::Screen& s) { answers += &s == bare.get() ? 1 : 100; });
    bare->preSwitchFrom([&](r51core::ui::Screen& s) { answers += &s == bare.get() ? 1 : 100; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(bare->stage(), nullptr);
}

} // namespace
