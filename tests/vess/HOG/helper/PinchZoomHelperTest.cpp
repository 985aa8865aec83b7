// The scene cameras on a 960 x 640 stage below a 100-point top HUD, on the virtual clock.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/Touch.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/HOG/SceneViewFixture.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/MobilePinchZoomHelper.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace {

using vess::HOG::helper::BasePinchZoomHelper;
using vess::HOG::helper::MobilePinchZoomHelper;

// The scales are factors on the present zoom, not target zooms. The default point is the middle of
// the free area: 960 / 2 = 480 and 100 + 540 / 2 = 370.
platform::TransformGestureEvent gesture(double scaleX, double scaleY, double x = 480, double y = 370) {
    platform::TransformGestureEvent e(platform::TransformGestureEvent::GESTURE_ZOOM);
    e.scaleX = scaleX;
    e.scaleY = scaleY;
    e.stageX = x;
    e.stageY = y;
    return e;
}

platform::gpu::Touch moveBy(double dx, double dy) {
    platform::gpu::Touch t;
    t.previousGlobalX = 300;
    t.previousGlobalY = 300;
    t.globalX = 300 + dx;
    t.globalY = 300 + dy;
    return t;
}

class CameraTest : public sceneviewtest::SceneViewTest {
protected:
    void TearDown() override {
        // The cameras hold a raw pointer to the scene of the base fixture, so they go before it is
        // torn down.
        camera.reset();
        phone.reset();
        SceneViewTest::TearDown();
    }
    // A 1200 x 800 scene: the area below the HUD is 960 x 540, so the fit scale is 540 / 800.
    BasePinchZoomHelper& tablet(double w = 1200, double h = 800) {
        sp = sceneOfSize(w, h);
        camera = std::make_unique<BasePinchZoomHelper>(sp, -1, -1, scene.get());
        camera->initScene();
        return *camera;
    }
    MobilePinchZoomHelper& mobile() {
        r51core::device::StageReference::setStageUIscaleX(1);
        sp = sceneOfSize(1200, 800);
        phone = std::make_unique<MobilePinchZoomHelper>(sp, -1, -1, scene.get());
        phone->initScene();
        // Drops whatever initScene() may have logged, so that a test reads just the entries of its
        // own steps.
        log.clear();
        return *phone;
    }
    // Longer than the camera's tweens; the one of toggleFullScene, for instance, ends between 390
    // and 420.
    void settle() { advance(500); }

    std::shared_ptr<platform::gpu::Sprite> sp;
    std::unique_ptr<BasePinchZoomHelper> camera;
    std::unique_ptr<MobilePinchZoomHelper> phone;
};

// The smaller of 540 / 800 = 0.675 and 960 / 1200 = 0.8, so that both sides fit; at this scale the
// scene is 810 x 540.
constexpr double FIT = 540.0 / 800.0;

TEST_F(CameraTest, TheFitCentresTheSceneBelowTheHudOnTheAxisWhereItIsSmaller) {
    struct Case {
        double w, h;
        double fit, x, y;
        bool moveX, moveY;
    };
    // 1920 x 600 fits by width, 960 / 1920 = 0.5, and its 300 points of height are centred from
    // 100 + (540 - 300) / 2 = 220. 400 x 300 fits by height, 540 / 300 = 1.8, and its 720 points
    // of width start at (960 - 720) / 2 = 120.
    const Case cases[] = {
        // Exactly as tall as the free area: centred in it, fixed on both axes.
        {1200, 800, FIT, 75, 100, false, false},
        // Exactly as wide as the stage: keeps horizontal movement, between equal bounds.
        {1920, 600, 0.5, 0, 220, true, false},
        // Smaller than the area: enlarged past 1, so already "zoomed".
        {400, 300, 1.8, 120, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        auto& cam = tablet(c.w, c.h);
        EXPECT_DOUBLE_EQ(cam.fitScale(), c.fit);
        EXPECT_DOUBLE_EQ(sp->scaleY(), c.fit);
        EXPECT_NEAR(sp->x(), c.x, 1e-9);
        EXPECT_NEAR(sp->y(), c.y, 1e-9);
        EXPECT_EQ(cam.moveXEnabled(), c.moveX);
        EXPECT_EQ(cam.moveYEnabled(), c.moveY);
        EXPECT_EQ(cam.origX, sp->x());
        // isZoomed() compares the scale with 1, not with the fit scale: the third scene counts as
        // zoomed while it just fits.
        EXPECT_EQ(cam.isZoomed(), c.fit > 1);
        // A drag cannot move it on a fixed axis.
        cam.onTouchPhaseMoved(moveBy(-40, -40));
        EXPECT_NEAR(sp->x(), c.x, 1e-9);
        EXPECT_NEAR(sp->y(), c.y, 1e-9);
        sp->removeFromParent();
    }
}

TEST_F(CameraTest, TheSceneRecordsSizeFramesTheSceneWithAClip) {
    sp = sceneOfSize(3000, 3000);
    camera = std::make_unique<BasePinchZoomHelper>(sp, 1200, 800, scene.get());
    camera->initScene();
    const double c = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
    ASSERT_TRUE(sp->clipRect().has_value());
    EXPECT_EQ(*sp->clipRect(), platform::Rectangle(0, 2, 1200 * c / 2, 800 * c / 2 + 2));
    EXPECT_EQ(camera->origBounds(), *sp->clipRect());
    // a and b are the clip's height and width as multiples of the free area's; the larger one sets
    // the scale. With c = 2 the clip is 1200 x 802, a is about 1.485 and b is 1.25, so the fit is
    // 540 / 802, about 0.673. The extra 2 points of height count.
    const double a = (800 * c / 2 + 2) / 540, b = (1200 * c / 2) / 960;
    EXPECT_DOUBLE_EQ(camera->fitScale(), a > b ? 1 / a : 1 / b);
}

TEST_F(CameraTest, AZoomStepIsClampedToItsLimitsOnlyWhenItLeavesThemByMoreThanTheTolerance) {
    struct Case {
        const char* what;
        double from;   // the zoom before the step
        double target; // the zoom the step asks for
        double result;
    };
    // Just outside a limit the step is dropped and the zoom stays at 1.5; it is neither applied
    // nor moved to the limit. Further outside, the zoom is set to the limit.
    const Case cases[] = {
        {"0.0005 below the fit scale: not applied", 1.5, FIT - 0.0005, 1.5},
        {"0.01 below the fit scale: the fit scale", 1.5, FIT - 0.01, FIT},
        {"0.0005 above 2: not applied", 1.5, 2.0005, 1.5},
        {"0.01 above 2: 2", 1.5, 2.01, 2},
        {"inside: applied", 1.0, 1.25, 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& cam = tablet();
        sp->setScale(c.from);
        // A gesture carries a factor, so the target is divided by the present zoom: from 1.5 to
        // 2.01 takes 1.34.
        const double f = c.target / c.from;
        auto g = gesture(f, f);
        cam.tryZoom(&g);
        EXPECT_NEAR(cam.zoom(), c.result, 1e-12);
        EXPECT_DOUBLE_EQ(sp->scaleY(), sp->scaleX());
        sp->removeFromParent();
    }
    // A mean change of exactly 1 does nothing, even when the axes disagree.
    auto& cam = tablet();
    sp->setScale(1.5);
    // (1.25 + 0.75) / 2 is exactly 1 in binary as well, so no rounding blurs the case.
    auto g = gesture(1.25, 0.75);
    cam.tryZoom(&g);
    EXPECT_EQ(cam.zoom(), 1.5);
}

TEST_F(CameraTest, AZoomKeepsThePointUnderTheFingersUntilABoundStopsIt) {
    auto& cam = tablet();
    auto g = gesture(2, 2, 400, 300);
    const platform::Point before = sp->globalToLocal(platform::Point(400, 300));
    cam.tryZoom(&g);
    // 2 * FIT = 1.35 makes the scene 1620 x 1080. Keeping (400, 300) in place moves it from (75,
    // 100) to (400 - 2 * 325, 300 - 2 * 200) = (-250, -100). That is within the bounds, -660 to 0
    // across and -440 to 100 down, so neither shifts the point.
    EXPECT_DOUBLE_EQ(cam.zoom(), 2 * FIT);
    const platform::Point after = sp->globalToLocal(platform::Point(400, 300));
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    // Now wider and taller than the free area: a drag pans, held inside the scene's edges.
    EXPECT_TRUE(cam.moveXEnabled());
    EXPECT_TRUE(cam.moveYEnabled());
    cam.onTouchPhaseMoved(moveBy(5000, 5000));
    EXPECT_EQ(sp->x(), 0);
    EXPECT_EQ(sp->y(), 100);
    cam.onTouchPhaseMoved(moveBy(-5000, -5000));
    EXPECT_DOUBLE_EQ(sp->x(), 960 - 1200 * 2 * FIT);
    EXPECT_DOUBLE_EQ(sp->y(), 640 - 800 * 2 * FIT);
    // Without a gesture the wheel's notch zooms by 1.2 about the centre of the GPU area.
    cam.tryZoom();
    EXPECT_DOUBLE_EQ(cam.zoom(), 2 * FIT * 1.2);
    // The hints hold the camera still.
    cam.setHintMode(true);
    const double x = sp->x();
    cam.onTouchPhaseMoved(moveBy(30, 0));
    cam.tryZoom();
    EXPECT_EQ(sp->x(), x);
    EXPECT_DOUBLE_EQ(cam.zoom(), 2 * FIT * 1.2);
}

TEST_F(CameraTest, AResizeFitsAgainWithMovementOnSoTheLowestBoundWinsWhereTheBoundsCross) {
    auto& cam = tablet();
    auto g = gesture(2, 2);
    cam.tryZoom(&g);
    cam.resizeScene();
    EXPECT_DOUBLE_EQ(cam.zoom(), FIT);
    // Narrower than the stage: lowest x (150) above highest x (0), and the lowest wins.
    EXPECT_DOUBLE_EQ(sp->x(), 960 - 1200 * FIT);
    EXPECT_DOUBLE_EQ(sp->y(), 100);
    // initScene() puts a scene of this size at x = 75; the resize leaves it at 150, and sceneInitX
    // takes over that place.
    EXPECT_EQ(cam.sceneInitX, sp->x());
    EXPECT_EQ(log.back(), "hud resize");
}

TEST_F(CameraTest, ToggleFullSceneCallsBackOnceAfterItsTweenOnBothCameras) {
    for (bool onPhone : {false, true}) {
        SCOPED_TRACE(onPhone ? "phone" : "tablet");
        BasePinchZoomHelper* cam = nullptr;
        if (onPhone) {
            cam = &mobile();
            cam->switchRegionTo(2);
            settle();
        } else {
            cam = &tablet();
            auto g = gesture(2, 2);
            cam->tryZoom(&g);
        }
        ASSERT_TRUE(cam->isZoomed());
        int calls = 0;
        cam->toggleFullScene([&calls] { ++calls; });
        // Brackets the end of the tween: nothing at 390, one call by 420, no second one in the
        // 1000 after.
        advance(390);
        EXPECT_EQ(calls, 0);
        advance(30);
        EXPECT_EQ(calls, 1);
        advance(1000);
        EXPECT_EQ(calls, 1);
        EXPECT_DOUBLE_EQ(cam->zoom(), FIT);
        EXPECT_FALSE(cam->zoomedIn);
        sp->removeFromParent();
    }
}

TEST_F(CameraTest, DisposingACameraStopsItsTweenAndDropsTheCallback) {
    auto& cam = tablet();
    auto g = gesture(2, 2);
    cam.tryZoom(&g);
    int calls = 0;
    cam.toggleFullScene([&calls] { ++calls; });
    advance(100);
    // Read with the tween under way; had the tween outlived the camera, the scale would go on
    // towards FIT and the exact comparison below would fail.
    const double midway = cam.zoom();
    camera.reset();
    advance(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sp->scaleX(), midway);
}

TEST_F(CameraTest, EveryRowOfTheSwipeTableInItsOrder) {
    struct Case {
        double dx, dy;
        int q;
        const char* direction;
    };
    // A direction names where the view goes, against the finger: dragging right and down in
    // quadrant 2, the lower right one, gives north_west. 0 is the upper left quadrant, 1 the upper
    // right, 3 the lower left and 4 the whole scene.
    const Case cases[] = {
        {200, 200, 2, "north_west"},
        {200, -200, 1, "south_west"},
        {-200, 200, 3, "north_east"},
        {-200, -200, 0, "south_east"},
        // A diagonal outside its quadrant falls to its dominant axis.
        {300, 200, 1, "west"},
        {300, -200, 2, "west"},
        {200, 300, 3, "north"},
        {-200, 300, 2, "north"},
        {-300, -200, 3, "east"},
        {-300, 200, 0, "east"},
        {-200, -300, 1, "south"},
        {200, -300, 0, "south"},
        // A row whose further condition fails gives nothing; so do ties and zero components.
        {160, 10, 0, ""},
        {300, 200, 0, ""},
        {200, 200, 1, ""},
        {200, 0, 1, ""},
        {200, 0, 2, ""},
        {0, -200, 3, ""},
        {-200, -200, 2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MobilePinchZoomHelper::swipeDirection(c.dx, c.dy, c.q), c.direction)
            << c.dx << ", " << c.dy << " in " << c.q;
    }
}

TEST_F(CameraTest, EachDirectionLeadsToItsQuadrant) {
    struct Case {
        const char* direction;
        int from[5]; // where each quadrant 0 ... 4 leads
    };
    // A straight direction changes one side and leaves a quadrant already at that edge, or the
    // whole scene, as it is: west leads from 1 to 0 and from 2 to 3. A diagonal one leads to its
    // corner from everywhere, 4 included.
    const Case cases[] = {
        {"west", {0, 0, 3, 3, 4}},       {"east", {1, 1, 2, 2, 4}},       {"south", {3, 2, 2, 3, 4}},
        {"north", {0, 1, 1, 0, 4}},      {"north_west", {0, 0, 0, 0, 0}}, {"north_east", {1, 1, 1, 1, 1}},
        {"south_west", {3, 3, 3, 3, 3}}, {"south_east", {2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        for (int q = 0; q < 5; ++q) {
            EXPECT_EQ(MobilePinchZoomHelper::changeRegion(c.direction, q), c.from[q])
                << c.direction << " " << q;
        }
    }
}

TEST_F(CameraTest, SwipesMoveBetweenQuadrantsOrTweenBackAndClearTheGatheredMovement) {
    struct Case {
        int start;
        double dx, dy;
        int end;
    };
    // (200, 200) in quadrant 2 gives north_west and so leads to 0; in quadrant 1 it is a tie
    // without a direction and tweens back. Halves of up to 150 are only gathered, while a sum of
    // 160 already brings a decision.
    const Case cases[] = {{0, 160, 10, 0},  {0, 200, 0, 0},  {2, 200, 200, 0},
                          {1, 200, 200, 1}, {1, -200, 0, 1}, {1, 300, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy) + " in " + std::to_string(c.start));
        auto& cam = mobile();
        cam.switchRegionTo(c.start);
        settle();
        log.clear();
        // Pushed off its place, so that the tween back shows.
        sp->setX(sp->x() + 7);
        // The scene does not follow the finger: only the sum counts, in steps below the threshold.
        cam.onTouchPhaseMoved(moveBy(c.dx / 2, c.dy / 2));
        EXPECT_EQ(cam.gatheredX(), c.dx / 2);
        cam.onTouchPhaseMoved(moveBy(c.dx / 2, c.dy / 2));
        // The sum is cleared as soon as the decision falls, before the tween ends, so that the
        // next swipe starts from zero.
        EXPECT_EQ(cam.gatheredX(), 0);
        EXPECT_EQ(cam.gatheredY(), 0);
        settle();
        EXPECT_EQ(cam.region, c.end);
        EXPECT_FALSE(cam.swiping);
        EXPECT_DOUBLE_EQ(sp->x(), cam.quadrantPoint(c.end).x);
        EXPECT_DOUBLE_EQ(sp->y(), cam.quadrantPoint(c.end).y);
        const std::vector<std::string> changed = {"minimap " + std::to_string(c.end),
                                                  "cull " + std::to_string(c.end)};
        // A tween back to the same quadrant marks no minimap and culls nothing; a change does
        // both, in this order.
        EXPECT_EQ(log, c.end != c.start ? changed : std::vector<std::string>{});
        sp->removeFromParent();
    }
}

TEST_F(CameraTest, ASpreadZoomsIntoTheQuadrantUnderTheFingersAndAPinchReturns) {
    struct Case {
        double x, y;
        int q;
    };
    // The scene shows 810 x 540 at the fit scale: its halves are 405 and 270.
    const Case cases[] = {{100, 100, 0}, {500, 100, 1}, {500, 300, 2},
                          {100, 300, 3}, {405, 100, 2}, {100, 270, 2}};
    // A point exactly on either halving line goes to quadrant 2, as in the last two rows. The
    // coordinates are compared from the stage's corner: 405 and 270 are the halves themselves,
    // without the scene's own offset of (75, 100).
    for (const Case& c : cases) {
        auto& cam = mobile();
        // 1.1 and 0.9 average 1, a change the tablet camera ignores; the phone camera takes it for
        // a spread.
        auto spread = gesture(1.1, 0.9, c.x, c.y);
        cam.tryZoom(&spread);
        EXPECT_TRUE(cam.zoomedIn);
        EXPECT_TRUE(cam.swiping);
        EXPECT_EQ(cam.region, c.q) << c.x << ", " << c.y;
        settle();
        EXPECT_DOUBLE_EQ(cam.zoom(), 1.6);
        EXPECT_DOUBLE_EQ(sp->x(), cam.quadrantPoint(c.q).x);
        auto pinch = gesture(0.9, 0.9);
        cam.tryZoom(&pinch);
        EXPECT_EQ(cam.region, 4);
        settle();
        EXPECT_DOUBLE_EQ(cam.zoom(), FIT);
        EXPECT_EQ(log.back(), "cull 4");
        sp->removeFromParent();
    }
    // The quadrant places for the zoom-in scale 1.6 below the 100-point HUD.
    EXPECT_EQ(phone->quadrantPoint(0), platform::Point(0, 100));
    // At 1.6 the scene is 1920 x 1280, so the right-hand quadrants stand at x = -960 and the lower
    // ones at y = -640.
    EXPECT_EQ(phone->quadrantPoint(1), platform::Point(960 - 1920, 100));
    EXPECT_EQ(phone->quadrantPoint(2), platform::Point(960 - 1920, 640 - 1280));
    EXPECT_EQ(phone->quadrantPoint(3), platform::Point(0, 640 - 1280));
}

TEST_F(CameraTest, SwipingIsTheOnlyGuardAndOnlyToggleFullSceneCutsThroughIt) {
    auto& cam = mobile();
    cam.switchRegionTo(1);
    // Stops inside the tween to quadrant 1, where the pinch, the switch and the shift that follow
    // are all dropped, not queued.
    advance(100);
    auto pinch = gesture(0.8, 0.8);
    cam.tryZoom(&pinch);
    cam.switchRegionTo(3);
    cam.shiftQuad(200, 0);
    settle();
    EXPECT_EQ(cam.region, 1);
    EXPECT_TRUE(cam.zoomedIn);
    EXPECT_DOUBLE_EQ(sp->x(), cam.quadrantPoint(1).x);

    cam.switchRegionTo(2);
    advance(100);
    cam.toggleFullScene();
    EXPECT_EQ(cam.region, 4);
    EXPECT_TRUE(cam.swiping); // now the zoom-out's tween
    settle();
    EXPECT_EQ(cam.region, 4);
    EXPECT_FALSE(cam.zoomedIn);
    EXPECT_DOUBLE_EQ(cam.zoom(), FIT);
    EXPECT_DOUBLE_EQ(sp->x(), cam.sceneInitX);
    // With zoom-out disabled a pinch is ignored.
    cam.switchRegionTo(0);
    settle();
    cam.disableZoomOutMode = true;
    cam.tryZoom(&pinch);
    settle();
    EXPECT_EQ(cam.region, 0);
}

TEST_F(CameraTest, AfterTheLastFindQuadrantChangesStillMarkTheMiniMapButRebuildNothing) {
    auto& cam = mobile();
    cam.switchRegionTo(3);
    settle();
    cam.disableObjectCulling();
    // shiftQuad takes a movement directly, without gathering: (10, 200) in quadrant 3 is north and
    // leads to 0, which the log shows as minimap 0 with no cull 0 after it.
    cam.shiftQuad(10, 200);
    settle();
    cam.toggleFullScene();
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"minimap 3", "cull 3", "minimap 0", "minimap 4"}));
}

TEST_F(CameraTest, ProgrammingErrorsAndHintMode) {
    auto& cam = mobile();
    try {
        cam.switchRegionTo(4);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "this function doesnot support switch to full... use toggleFullScene()");
    }
    scene->hudStands = false;
    try {
        cam.switchRegionTo(1);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "_hogUI or topHogHud is coming null");
    }
    scene->hudStands = true;
    settle();
    // In hint mode the player's gestures, swipes and requests do nothing; the zoom-out still works.
    cam.switchRegionTo(1);
    settle();
    cam.setHintMode(true);
    log.clear();
    auto spread = gesture(1.5, 1.5);
    cam.tryZoom(&spread);
    cam.switchRegionTo(2);
    cam.onTouchPhaseMoved(moveBy(400, 0));
    settle();
    EXPECT_EQ(cam.region, 1);
    EXPECT_TRUE(log.empty());
    int calls = 0;
    cam.toggleFullScene([&calls] { ++calls; });
    settle();
    EXPECT_EQ(cam.region, 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(CameraTest, ASwipeAnnouncesItsEndOnTheSceneBusOnlyBeforeTheFirstTutorial) {

    // A new player's first tutorial, then a returning player.
    vess::tutorial::TutorialManager::instance().setTutorialStatus("", "1");
    int heard = 0;
    auto listener = vess::managers::hog::HOGEventManager::instance().addEventListener(
        vess::events::hog::HogEvent::SWIPE_ACTION_END_EVENT, [&heard](platform::Event&) { ++heard; });
    auto& cam = mobile();
    cam.switchRegionTo(0);
    settle();
    // 100 is only gathered; the second move brings the sum to (200, 0) and with it a decision.
    cam.onTouchPhaseMoved(moveBy(100, 0));
    EXPECT_EQ(heard, 0);
    cam.onTouchPhaseMoved(moveBy(100, 0)); // a decision, even one without a direction
    EXPECT_EQ(heard, 1);
    tutorialtest::setReturningPlayersTutorialProgress();
    cam.onTouchPhaseMoved(moveBy(-200, 0));
    EXPECT_EQ(heard, 1);
    // The event manager is a singleton and the listener refers to the local heard, so it must go
    // before the test returns.
    listener.remove();
}

} // namespace
