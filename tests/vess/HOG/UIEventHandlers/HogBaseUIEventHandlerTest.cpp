// The scene's input handler on synthetic touches of the GPU stage and the runtime stage's wheel and
// gestures, on the virtual clock: what a tap hits, which touches find, pan or zoom, and the wrong
// taps that block the scene.
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/core/UncaughtErrorEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/Touch.h"
#include "platform/gpu/TouchEvent.h"
#include "vess/HOG/ScenePlayFixture.h"
#include "vess/HOG/UIEventHandlers/NormalHogUIEventHandler.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/MobilePinchZoomHelper.h"
#include "vess/events/hog/HogEvent.h"

namespace {

using sceneplaytest::Rules;
using vess::HOG::UIEventHandlers::HogBaseUIEventHandler;
using vess::HOG::UIEventHandlers::NormalHogUIEventHandler;
using Names = std::vector<std::string>;

// The handler with every selection written down before the base announces it.
class Probe : public NormalHogUIEventHandler {
public:
    using NormalHogUIEventHandler::hogHitTest;
    using NormalHogUIEventHandler::NormalHogUIEventHandler;
    void selectHiddenObject(const std::shared_ptr<platform::gpu::DisplayObject>& object) override {
        // Noted before the base decides what to do with the hit, so the list also holds objects
        // whose selection is never announced, such as one without a tile.
        selected.push_back(object->name());
        NormalHogUIEventHandler::selectHiddenObject(object);
    }
    Names selected;
};

// Each test loads the rules before it builds the handler, and anything the handler should get
// through parts() is made before that too.
class InputTest : public sceneplaytest::ScenePlayTest {
protected:
    void SetUp() override {
        ScenePlayTest::SetUp();
        // A scene far larger than the stage, so that the camera fits it below 1.
        object("backdrop", 0, 0, 1920, 1280);
    }
    void TearDown() override {
        // Goes first because it holds raw pointers to the fixture's doubles and hears events from
        // stages and singletons that the base is about to reset.
        handler.reset();
        ScenePlayTest::TearDown();
    }
    void make(bool retina = false) {
        // When a handler already exists, the new one is built before the assignment destroys the
        // old one, so for a moment both are alive.
        handler = HogBaseUIEventHandler::make<Probe>(-1.0, -1.0, parts(retina));
    }
    // A touch's stage point from a point of the scene root.
    platform::Point global(double x, double y) { return root->localToGlobal(platform::Point(x, y)); }
    void tap(double x, double y) {
        // Converted at each tap because the camera may have moved or scaled the scene since the
        // last one. Start and end share one point and one instant, so no pan can come of it.
        const auto p = global(x, y);
        gpu->touchBegan(1, p.x, p.y);
        gpu->touchEnded(1, p.x, p.y);
    }
    void zoomIn() {
        // Enlarges fourfold about the middle of the stage and then ends the gesture. The end is
        // needed as well: panning is switched on by a pinch that ends zoomed in.
        display->handleZoomGesture(4, 4, 480, 320, platform::TransformGestureEvent::PHASE_UPDATE);
        display->handleZoomGesture(1, 1, 480, 320, platform::TransformGestureEvent::PHASE_END);
    }
    std::unique_ptr<Probe> handler;
};

// Which test applies depends on size and screen density: the 30 x 200 object is hit anywhere in
// its box, the 40 x 40 one only where it is drawn, unless the screen is a high-density one.
TEST_F(InputTest, ATapHitsTheTopmostFindableObjectByItsBoxWhenSmallElseByItsPixels) {
    struct Case {
        const char* what;
        bool retina;
        double x, y;
        const char* hit; // "" for none
    };
    // Points are in the scene root's coordinates. The tall object spans x 100 to 130 and y 100 to
    // 300, so (130, 300) still counts and (131, 300) does not. In the square, (305, 105) lies on
    // the 10 x 10 corner quad and (320, 120) in the empty part.
    const std::vector<Case> cases = {
        {"30 x 200: a transparent middle of its box", false, 115, 200, "tall"},
        {"30 x 200: its box's far corner, edges included", false, 130, 300, "tall"},
        {"30 x 200: just outside its box", false, 131, 300, ""},
        {"40 x 40: its drawn corner", false, 305, 105, "square"},
        {"40 x 40: transparent inside its box", false, 320, 120, ""},
        {"40 x 40 on a high-density screen: its box", true, 320, 120, "square"},
        {"an inactive object drawn above an active one", false, 550, 150, "under"},
        {"two active objects overlapping: the higher one", false, 775, 150, "upper"},
        {"the backdrop is never found", false, 1000, 1000, ""},
    };
    // The order matters: "cover" is added after "under" at the same place but is not activated
    // below, and "upper" overlaps "lower" from x 750 to 800, where the tap at 775 falls.
    object("tall", 100, 100, 30, 200, true);
    object("square", 300, 100, 40, 40, true);
    object("under", 500, 100, 100, 100);
    object("cover", 500, 100, 100, 100);
    object("lower", 700, 100, 100, 100);
    object("upper", 750, 100, 100, 100);
    activate({"tall", "square", "under", "lower", "upper"});
    loadRules();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        make(c.retina);
        // Called directly with a root point, not through a touch, so neither the camera nor the
        // stage's size plays a part; (1000, 1000) would be off the stage.
        const auto hit = handler->hogHitTest(platform::Point(c.x, c.y));
        EXPECT_EQ(hit ? hit->name() : "", c.hit);
    }
}

// The third miss settles the run. From 0 to 2000 ms it blocks; over 2500 ms it doesn't, yet the
// count still goes back to 0. A hit clears the count too, so the miss after it leaves 1.
TEST_F(InputTest, WrongTapsInABurstBlockTheSceneAndTheRunStartsAgainEitherWay) {
    struct Case {
        const char* what;
        Rules rules;
        std::vector<double> missesAt; // ms from the first
        bool hitBeforeLast;
        bool blocked;
        int countAfter;
    };
    Rules tutorial;
    tutorial.tutorialScene = ""; // the name of the scene that runs now
    const std::vector<Case> cases = {
        {"three within 2000 ms, the bound included", {}, {0, 1000, 2000}, false, true, 0},
        {"three over 2500 ms", {}, {0, 1250, 2500}, false, false, 0},
        {"a hit between", {}, {0, 500, 1000}, true, false, 1},
        {"in the tutorial scene", tutorial, {0, 10, 20}, false, false, 0},
    };
    object("thing", 100, 100, 100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // loadRules() insists on a single ready signal, so the data and the counter both start
        // over for each case.
        resetAll();
        readyCount = 0;
        loadRules(c.rules);
        // The object itself stays in the tree between cases; only the active list is emptied, or
        // "thing" would be added to it once more each time round.
        vess::HOG::managers::HogManager::instance().clearObjects();
        activate({"thing"});
        make();
        double at = 0;
        for (std::size_t i = 0; i < c.missesAt.size(); ++i) {
            // The table gives times from the first miss, the clock takes steps: 0, 1250, 2500
            // becomes steps of 0, 1250 and 1250.
            time.advance(c.missesAt[i] - at);
            at = c.missesAt[i];
            if (c.hitBeforeLast && i + 1 == c.missesAt.size()) {
                // Lands inside "thing", which spans 100 to 200 both ways, at the same instant as
                // the last miss and just before it.
                tap(150, 150);
            }
            tap(1000, 1000);
        }
        EXPECT_EQ(handler->blockOverlay() != nullptr, c.blocked);
        EXPECT_EQ(handler->wrongClicks(), c.countAfter);
        if (c.blocked) {
            // The last child is drawn on top, so the overlay covers everything else on the
            // display.
            EXPECT_EQ(display->getChildIndex(handler->blockOverlay().get()), display->numChildren() - 1)
                << "above the whole display list";
        }
    }
}

// The label counts from 5 to 0 in one-second steps whatever the rule says, while the overlay
// leaves after block_duration. With 2500 ms it is there at 2000, gone at 3000, and the label still
// runs on to 0.
TEST_F(InputTest, TheBlocksCountdownAndItsRemovalRunOnTheirOwnClocks) {
    struct Case {
        const char* blockMs;
        std::vector<std::string> countdown; // at 0, 1000, ... ms
        double goneAt;
    };
    const std::vector<Case> cases = {
        {"5000", {"5", "4", "3", "2", "1", "0"}, 5000},
        {"2500", {"5", "4", "3", "2", "1", "0"}, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blockMs);
        resetAll();
        readyCount = 0;
        Rules rules;
        rules.blockDuration = c.blockMs;
        loadRules(rules);
        // Must exist before make(), because parts() copies the pointer as it is at that time.
        tooManyClicks = sceneplaytest::WaitingForAssetsSprite::create<sceneplaytest::DrawnTooManyClicks>();
        make();
        // Three taps with no time between them meet the default tap_count of 3.
        for (int i = 0; i < 3; ++i) {
            tap(1000, 1000);
        }
        ASSERT_TRUE(handler->blockOverlay());
        EXPECT_TRUE(tooManyClicks->panel()->visible());
        EXPECT_EQ(tooManyClicks->parent(), handler->blockOverlay().get());
        double at = 0;
        for (const auto& shown : c.countdown) {
            EXPECT_EQ(tooManyClicks->getTimerTxt()->text(), shown) << "at " << at;
            // The bound is exclusive: with 5000 ms the overlay is already gone at the check made
            // at 5000.
            EXPECT_EQ(handler->blockOverlay() != nullptr, at < c.goneAt) << "at " << at;
            time.advance(1000);
            at += 1000;
        }
        // The loop has advanced to 6000 ms by now, one step past the last label, so a countdown
        // still running would show here.
        EXPECT_EQ(tooManyClicks->getTimerTxt()->text(), "0") << "the countdown has stopped";
        EXPECT_FALSE(handler->blockOverlay());
        // The handler goes before the panel it was given is disposed of; the next case makes a new
        // pair.
        handler.reset();
        tooManyClicks->dispose();
        tooManyClicks.reset();
    }
}

TEST_F(InputTest, OneMovingTouchPansOnlyOnceZoomedAndAMissTurnedPanIsTakenBack) {
    loadRules();
    make();
    auto& camera = handler->pinchZoomHelper();
    ASSERT_FALSE(camera.isZoomed());
    const double x0 = scene->x();
    // Dragged 100 to the left while the whole scene is in view: nothing moves, and the press
    // remains a miss.
    gpu->touchBegan(1, 400, 300);
    gpu->touchMoved(1, 300, 300);
    gpu->touchEnded(1, 300, 300);
    EXPECT_EQ(scene->x(), x0) << "no pan before a zoom";
    EXPECT_EQ(handler->wrongClicks(), 1);

    zoomIn();
    ASSERT_TRUE(camera.isZoomed());
    EXPECT_TRUE(handler->canPan()) << "a pinch ending zoomed in";
    const double x1 = scene->x();
    gpu->touchBegan(1, 400, 300);
    // Counted as soon as the finger goes down, on top of the earlier miss, since the clock has not
    // moved. A third would reach tap_count and block the scene.
    EXPECT_EQ(handler->wrongClicks(), 2);
    gpu->touchMoved(1, 360, 300);
    // The scene follows the finger in stage pixels: 400 to 360 moves it by 40, whatever the zoom.
    EXPECT_EQ(scene->x(), x1 - 40);
    gpu->touchEnded(1, 360, 300);
    EXPECT_EQ(handler->wrongClicks(), 1) << "the miss that became a pan";

    // Two fingers moving in one event are a pinch: panning goes off until the gesture ends.
    const auto backdrop = root->getChildByName("backdrop");
    // Built by hand so that both fingers arrive in one event. They go from 410 to 400 and from 490
    // to 500, so their distance grows from 80 to 100.
    std::vector<platform::gpu::Touch> two(2);
    for (int i = 0; i < 2; ++i) {
        two[i].id = i + 1;
        two[i].phase = platform::gpu::TouchPhase::Moved;
        two[i].globalX = 400 + 100 * i;
        two[i].previousGlobalX = two[i].globalX + (i == 0 ? 10 : -10);
        two[i].globalY = two[i].previousGlobalY = 300;
        two[i].target = backdrop;
    }
    const double x2 = scene->x();
    platform::gpu::TouchEvent pinch(two);
    backdrop->dispatchEvent(pinch);
    EXPECT_FALSE(handler->canPan());
    EXPECT_EQ(scene->x(), x2) << "the fingers themselves move nothing";
}

// A pinch by itself does not allow panning; what counts is whether the camera is zoomed when it
// ends.
TEST_F(InputTest, APinchEndingAtTheFitScaleLeavesPanningOff) {
    loadRules();
    make();
    display->handleZoomGesture(1.05, 1.05, 480, 320, platform::TransformGestureEvent::PHASE_UPDATE);
    display->handleZoomGesture(1, 1, 480, 320, platform::TransformGestureEvent::PHASE_END);
    ASSERT_FALSE(handler->pinchZoomHelper().isZoomed());
    EXPECT_FALSE(handler->canPan());
}

TEST_F(InputTest, ThePlainWheelZoomsByOneStepAboutThePointerAndNotOverAWidget) {
    loadRules();
    make();
    auto& camera = handler->pinchZoomHelper();
    const double fit = camera.zoom();
    // The scene point under the pointer is taken before the zoom and compared after it; equal
    // values mean the zoom was centred on the pointer.
    const platform::Point under = scene->globalToLocal(platform::Point(480, 320));
    display->handleWheel(480, 320, 3);
    EXPECT_NEAR(camera.zoom(), fit * 1.2, 1e-12);
    const platform::Point after = scene->globalToLocal(platform::Point(480, 320));
    EXPECT_NEAR(after.x, under.x, 1e-9);
    EXPECT_NEAR(after.y, under.y, 1e-9);
    // The opposite turn divides by the same 1.2, so one step in and one step out lead back to the
    // fit scale.
    display->handleWheel(480, 320, -3);
    EXPECT_NEAR(camera.zoom(), fit, 1e-12);

    auto widget = std::make_shared<platform::Sprite>();
    widget->graphics()->beginFill(0xFFFFFF);
    widget->graphics()->drawRect(0, 0, 200, 200);
    widget->graphics()->endFill();
    display->addChild(widget);
    // The pointer is inside the 200 x 200 widget, so the scene below must not react.
    display->handleWheel(100, 100, 3);
    EXPECT_NEAR(camera.zoom(), fit, 1e-12) << "the widget's wheel";
}

TEST_F(InputTest, DuringAConversationTouchesDoNothingAndOtherwiseRestartTheIdleHint) {
    object("thing", 100, 100, 100, 100);
    activate({"thing"});
    loadRules();
    make();
    // Set after the handler was built, which shows that the mode is read at each touch and not
    // just once.
    worldHud->mode = HogBaseUIEventHandler::CONVERSATION_POPUP_VIEW;
    // One hit and one miss, so both ways a tap can end are shown to be ignored.
    tap(150, 150);
    tap(1000, 1000);
    EXPECT_TRUE(handler->selected.empty());
    EXPECT_EQ(handler->wrongClicks(), 0);
    EXPECT_TRUE(hints->log.empty()) << "the idle timer runs on";

    worldHud->mode = "hog_view";
    tap(1000, 1000);
    EXPECT_EQ(handler->wrongClicks(), 1);
    EXPECT_EQ(hints->log, (Names{"reset", "restart", "reset", "restart"})) << "on the touch's start and end";
}

TEST_F(InputTest, WithoutAHintControllerATouchIsAProgrammingError) {
    loadRules();
    auto p = parts();
    // Building a handler without it succeeds; the error comes only with the first touch.
    p.hintController = nullptr;
    auto h = HogBaseUIEventHandler::make<Probe>(-1.0, -1.0, p);
    const auto at = global(1000, 1000);
    // Thrown in the touch listener, so it reaches the uncaught-error report.
    std::vector<std::string> uncaught;
    // The guard removes the listener when the test ends. The list it writes to is declared before
    // it and therefore outlives it.
    platform::ScopedListener guard = platform::MainLoop::instance().uncaughtErrorEvents().addEventListener(
        platform::UncaughtErrorEvent::UNCAUGHT_ERROR, [&](platform::Event& e) {
            uncaught.push_back(static_cast<platform::UncaughtErrorEvent&>(e).message);
            e.preventDefault();
        });
    gpu->touchBegan(1, at.x, at.y);
    EXPECT_EQ(uncaught, (std::vector<std::string>{"hint controller is coming as null"}));
}

TEST_F(InputTest, ASelectionNeedsTheObjectsTileAndNoTutorialMode) {
    object("listed", 100, 100, 100, 100);
    object("unlisted", 300, 100, 100, 100);
    activate({"listed", "unlisted"});
    loadRules();
    makeHud();
    // Only this object gets a tile, though both are active and can be hit.
    list->addItem({"listed"});
    make();
    Names announced;
    auto listener = vess::managers::hog::HOGEventManager::instance().addEventListener(
        vess::events::hog::HogEvent::OBJECT_SELECT_EVENT, [&](platform::Event& e) {
            // The cast must name exactly the type stored in the event, a shared pointer to the GPU
            // display object; any other type throws.
            const auto& o = std::any_cast<const std::shared_ptr<platform::gpu::DisplayObject>&>(
                static_cast<vess::events::hog::HogEvent&>(e).params());
            announced.push_back(o->name());
        });
    tap(150, 150);
    tap(350, 150);
    EXPECT_EQ(announced, Names{"listed"});
    EXPECT_EQ(handler->wrongClicks(), 0) << "a hit without a tile still ends the run";
    // The same object was announced a moment ago, so the unchanged list shows that the mode alone
    // holds the event back.
    handler->tutorialMode(true);
    tap(150, 150);
    EXPECT_EQ(announced, Names{"listed"});
    // The event bus is a singleton and the listener writes to a local, so it must not stay
    // registered past this test.
    listener.remove();
}

TEST_F(InputTest, TheModulesEndStopsTheTouchesAndTheWheel) {
    object("thing", 100, 100, 100, 100);
    activate({"thing"});
    loadRules();
    make();
    vess::events::hog::HogEvent ended(vess::events::hog::HogEvent::MODULE_ENDED);
    // The handler object lives on after this, but a tap on an active object and a wheel turn no
    // longer reach the selection, the zoom or the idle timer.
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(ended);
    tap(150, 150);
    display->handleWheel(480, 320, 3);
    EXPECT_TRUE(handler->selected.empty());
    EXPECT_FALSE(handler->pinchZoomHelper().isZoomed());
    EXPECT_TRUE(hints->log.empty());
}

TEST_F(InputTest, UnderFiveInchesThePhoneCameraShowsTheMiniMapAndTakesRegionSwitchesFromTheBus) {
    struct Case {
        double dpi;
        bool phone;
    };
    loadRules();
    makeHud();
    for (const Case c : {Case{100, false}, Case{160, true}}) {
        SCOPED_TRACE(c.dpi);
        // Set before the handler is built, which picks its camera for the screen it finds;
        // TearDown restores the old density.
        platform::Capabilities::setScreenDPI(c.dpi); // 640 pixels high: 6.4 and 4 inches
        auto map = sceneplaytest::WaitingForAssetsSprite::create<sceneplaytest::DrawnMiniMap>();
        // Hidden beforehand, so that a visible map can only be the handler's doing.
        map->hide();
        auto p = parts();
        p.zoomMiniMap = map;
        handler = HogBaseUIEventHandler::make<Probe>(-1.0, -1.0, p);
        EXPECT_EQ(handler->isPhoneCamera(), c.phone);
        EXPECT_EQ(map->visible(), c.phone);
        vess::events::hog::HogEvent request(vess::events::hog::HogEvent::SWITCH_REGION, 2);
        vess::managers::hog::HOGEventManager::instance().dispatchEvent(request);
        // Gives the camera time to travel to the region before its state is checked.
        time.advance(500);
        if (c.phone) {
            // This cast is valid only in the phone case, where the helper is the mobile one.
            EXPECT_EQ(
                static_cast<vess::HOG::helper::MobilePinchZoomHelper&>(handler->pinchZoomHelper()).region, 2);
        }
        // Either sign is enough: the zoomed flag, or a scale above the fit. For the large screen
        // both must be absent.
        EXPECT_EQ(handler->pinchZoomHelper().isZoomed() ||
                      handler->pinchZoomHelper().zoom() > handler->pinchZoomHelper().fitScale(),
                  c.phone)
            << "only the phone camera moves into a quadrant";
        // Destroyed before its map, and before the next handler is built, so only one at a time
        // answers the region request on the bus.
        handler.reset();
        map->dispose();
    }
}

} // namespace
