/*
 * Drives the tutorial's cut overlays, which dim the screen around a circle or a rectangle and wait
 * for a tap inside it, on a fixture with simulated time and taps. A test first serves the arrow
 * art, then makes an overlay, pumps time until the arrow is there, and taps in stage pixels. The
 * checks follow the overlay from the hold it takes on input, through drawing and hit testing, to
 * the tap that calls back, takes it off the layer and releases the hold. Layer, stage and input
 * switches are shared between overlays, so several tests look at what one overlay leaves for the
 * next.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/MovieClip.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/tutorial/ui/HighlightOverlayFixture.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/tutorial/ui/highlightUI/CircleCutHighlightUI.h"
#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"

namespace highlighttest {
namespace {

using vess::tutorial::ui::highlightUI::CircleCutHighlightUI;
using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;
using vess::tutorial::ui::highlightUI::RectangleCutHighlightUI;

// Adds a click counter and short makers to the shared fixture. The makers expect serveArrow to
// have been called, and they pump, so tests about the time before the arrow is there call make
// directly.
class CutHighlightOverlayTest : public HighlightOverlayFixture {
protected:
    // Brings an angle into [0, 360) for comparison: -90 becomes 270, and 180 stays 180.
    static double normal(double degrees) { return std::fmod(degrees + 360, 360); }
    int clicks = 0;
    // The callback captures the fixture, so an overlay made with it must not be tapped after the
    // test has ended.
    CutHighlightBaseUI::ClickFunction counter() {
        return [this] { ++clicks; };
    }
    [[nodiscard]] static bool onTutorialLayer(const CutHighlightBaseUI& overlay) {
        return overlay.parent() == vess::ui::LayerEnum::tutorialLayer().get();
    }
    // An overlay whose arrow has arrived: the library is loaded once, so later arrows are ready.
    std::shared_ptr<CircleCutHighlightUI> circle(platform::Point centre, double r,
                                                 const std::string& side = {}, double padding = 0) {
        auto overlay = CircleCutHighlightUI::make(centre, r, counter(), 0.8, side, padding);
        pump(200);
        return overlay;
    }
    std::shared_ptr<RectangleCutHighlightUI> rectangle(const platform::Rectangle& rect,
                                                       const std::string& side = {}) {
        auto overlay = RectangleCutHighlightUI::make(rect, counter(), 0.8, side);
        pump(200);
        return overlay;
    }
};

TEST_F(CutHighlightOverlayTest, TheCircleIsGivenInStagePixelsAndDrawnInDesignUnitsWithTheEdgeOutside) {
    serveArrow();
    setScale(0.5);
    auto overlay = circle({400, 300}, 50);
    ASSERT_TRUE(overlay->uiInitialized());
    // Stage pixels divided by the scale: 400 / 0.5 = 800, 300 / 0.5 = 600, and the radius 50 / 0.5
    // = 100. Hit testing below still takes stage pixels.
    EXPECT_DOUBLE_EQ(overlay->circleX(), 800);
    EXPECT_DOUBLE_EQ(overlay->circleY(), 600);
    EXPECT_DOUBLE_EQ(overlay->circleRadius(), 100);
    EXPECT_DOUBLE_EQ(overlay->scaleFactor(), 0.5);
    struct Case {
        double x, y;
        bool inside;
    };
    // The test is strict: a distance of exactly 50 is outside, 49.9 inside. The point (435, 335)
    // lies 35 off on both axes, and 35² + 35² = 2450 is under 50² = 2500, so it is inside the
    // circle and not merely inside its bounding box.
    for (const auto& c :
         {Case{420, 300, true}, Case{400, 300, true}, Case{450, 300, false}, Case{400, 250, false},
          Case{450.1, 300, false}, Case{449.9, 300, true}, Case{435, 335, true}}) {
        EXPECT_EQ(overlay->hits(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
    // The catcher covers the game area in design units; the dim is one blurred fill.
    const auto bounds = overlay->bottomLayer()->getBounds(overlay->display().get());
    // 960 / 0.5 and 640 / 0.5: at half scale the catcher must be twice as large to cover the
    // stage.
    EXPECT_DOUBLE_EQ(bounds.width, 1920);
    EXPECT_DOUBLE_EQ(bounds.height, 1280);
    EXPECT_DOUBLE_EQ(overlay->topLayer()->alpha(), 0.8);
    EXPECT_EQ(overlay->topLayer()->filters().size(), 1u);
}

TEST_F(CutHighlightOverlayTest, TheRectangleTakesTapsOnItsEdgesAndNoneWithANegativeSize) {
    serveArrow();
    auto overlay = rectangle({100, 100, 50, 40});
    struct Case {
        double x, y;
        bool inside;
    };
    // The cut spans 100 to 150 across and 100 to 140 down, with both ends included, unlike the
    // circle's edge.
    for (const auto& c : {Case{100, 100, true}, Case{150, 140, true}, Case{151, 120, false},
                          Case{99, 120, false}, Case{125, 141, false}}) {
        EXPECT_EQ(overlay->hits(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
    EXPECT_TRUE(overlay->topLayer()->filters().empty()) << "hard edges";
    // The rectangle is not turned round: with a width of -50 no x can be at least 100 and at most
    // 50, so not even the origin is a hit.
    auto negative = rectangle({100, 100, -50, 40});
    EXPECT_FALSE(negative->hits(90, 120));
    EXPECT_FALSE(negative->hits(100, 100));
}

TEST_F(CutHighlightOverlayTest, TheArrowStandsAtTheSideTheStepNames) {
    serveArrow();
    struct Case {
        const char* side;
        double padding;
        double cx, cy, rot; // the circle (200, 200) r 40
        double rx, ry;      // the rectangle (100, 100, 50, 40)
    };
    const double nan = std::nan("");
    // The circle's arrow stands at the radius less padding times the radius: 40 - 0.25 * 40 = 30,
    // so "right" gives x = 230. A NaN padding counts as 0 and gives 240. The rectangle's arrow
    // stands 10 beyond the middle of the named edge, 100 + 50 + 10 = 160 for "right", whatever the
    // padding. A side that is not known still shows an arrow, left at 0, 0 and not rotated.
    const Case cases[] = {
        {"right", 0.25, 230, 200, 0, 160, 120}, {"right", 0, 240, 200, 0, 160, 120},
        {"right", nan, 240, 200, 0, 160, 120},  {"bottom", 0.25, 200, 230, 90, 125, 150},
        {"left", 0.25, 170, 200, 180, 90, 120}, {"top", 0.25, 200, 170, 270, 125, 90},
        {"diagonal", 0.25, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " padding " + std::to_string(c.padding));
        auto round = circle({200, 200}, 40, c.side, c.padding);
        ASSERT_TRUE(round->arrowShown());
        EXPECT_DOUBLE_EQ(round->arrow()->x(), c.cx);
        EXPECT_DOUBLE_EQ(round->arrow()->y(), c.cy);
        // The display reads rotations back within (-180, 180].
        EXPECT_DOUBLE_EQ(normal(round->arrow()->rotation()), c.rot);
        auto rect = rectangle({100, 100, 50, 40}, c.side);
        ASSERT_TRUE(rect->arrowShown());
        EXPECT_DOUBLE_EQ(rect->arrow()->x(), c.rx);
        EXPECT_DOUBLE_EQ(rect->arrow()->y(), c.ry);
        EXPECT_DOUBLE_EQ(normal(rect->arrow()->rotation()), c.rot);
        // Taken off in every round, so that overlays do not pile up on the layer with their holds
        // on input.
        round->removeFromLayer();
        rect->removeFromLayer();
    }
    // With no side named no arrow is shown, unlike the unknown side in the table.
    auto none = circle({200, 200}, 40);
    EXPECT_FALSE(none->arrowShown());
    // The arrow lies above the dim, and plays while on the stage.
    auto shown = circle({200, 200}, 40, "left");
    const auto& d = *shown->display();
    // This order holds after the first drawing; updateUI turns it round by drawing a new dim on
    // top.
    EXPECT_GT(d.getChildIndex(shown->arrow().get()), d.getChildIndex(shown->topLayer().get()));
    EXPECT_TRUE(shown->arrow()->playing());
    ASSERT_TRUE(shown->arrow()->clip());
}

TEST_F(CutHighlightOverlayTest, UpdateUIMovesTheRectangleAndItsArrowAndPutsTheDimOnTop) {
    serveArrow();
    auto overlay = rectangle({100, 100, 50, 40}, "right");
    overlay->updateUI({120, 100, 50, 40});
    // 120 + 50 + 10 = 180, and the middle of the height is 100 + 40 / 2 = 120.
    EXPECT_DOUBLE_EQ(overlay->arrow()->x(), 180);
    EXPECT_DOUBLE_EQ(overlay->arrow()->y(), 120);
    const auto& d = *overlay->display();
    EXPECT_GT(d.getChildIndex(overlay->topLayer().get()), d.getChildIndex(overlay->arrow().get()));
    EXPECT_EQ(d.numChildren(), 3) << "the old dim went";
    // The two taps tell the old cut from the new one: x = 110 was inside 100 to 150 but is left of
    // 120, and x = 165 was outside but lies within 120 to 170.
    tap(110, 120);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(onTutorialLayer(*overlay));
    tap(165, 120);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CutHighlightOverlayTest, ATapInsideCallsBackOnceStopsTheClickAndLeavesTheLayerUndisposed) {
    serveArrow();
    // Something under the overlay that a tap would reach if the catcher let it through.
    auto below = std::make_shared<platform::Sprite>();
    // Filled over the whole stage, so that it can be hit wherever the test taps.
    below->graphics()->beginFill(0xFF0000);
    below->graphics()->drawRect(0, 0, 960, 640);
    below->graphics()->endFill();
    // Index 0 puts it beneath everything else in the root, the overlay's layer included.
    root->addChildAt(below, 0);
    int belowClicks = 0;
    auto belowTap =
        below->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++belowClicks; });
    auto overlay = rectangle({100, 100, 50, 40});
    // Registered after the overlay's own listener and so called after it. It shows whether the
    // overlay stopped the event: the tap outside reaches it, the tap inside does not.
    int laterStageListener = 0;
    auto later =
        stage->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++laterStageListener; });
    tap(500, 500);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(belowClicks, 0) << "the catcher takes every tap";
    EXPECT_TRUE(inputOff());
    tap(120, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(laterStageListener, 1) << "only the tap outside went on to later stage listeners";
    EXPECT_FALSE(onTutorialLayer(*overlay));
    // Leaving the layer is not disposal: whoever still holds the pointer can go on asking the
    // overlay, as the next checks do.
    EXPECT_FALSE(overlay->isDisposed());
    EXPECT_FALSE(overlay->listening());
    EXPECT_TRUE(inputOn());
    // The same point as before, but with the overlay off the layer nothing catches the tap and the
    // sprite below gets it.
    tap(120, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 1) << "the overlay is gone";
}

TEST_F(CutHighlightOverlayTest, AnOverlayWaitsForALateArrowAndIsBuiltAtOnceWhenTheArrowIsThere) {
    // The art takes 500 ms, which opens a gap between joining the layer and being drawn.
    serveArrow(500);
    int readies = 0;
    auto late = CircleCutHighlightUI::make({200, 200}, 40, counter(), 0.8, "right");
    // Adding the listener after make is early enough only because the arrow is late; with the clip
    // already loaded, the overlay is built before make returns.
    auto ready =
        late->display()->addEventListener(CutHighlightBaseUI::UI_READY, [&](platform::Event&) { ++readies; });
    EXPECT_TRUE(onTutorialLayer(*late));
    EXPECT_FALSE(late->uiInitialized());
    EXPECT_TRUE(inputOff()) << "input goes off at once";
    tap(200, 200);
    EXPECT_EQ(clicks, 0) << "nothing listens before the cut is drawn";
    // Well past the 500 ms of the art. The ready event must have come exactly once, and only now
    // does a tap in the cut count.
    pump(1000);
    EXPECT_TRUE(late->uiInitialized());
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(late->arrowShown());
    tap(200, 200);
    EXPECT_EQ(clicks, 1);

    // The clip is loaded now: the next overlay is drawn and listening before it joins the layer.
    bool initializedWhenAdded = false;
    auto watch = vess::ui::LayerEnum::tutorialLayer();
    auto next = CircleCutHighlightUI::make({300, 300}, 40, counter(), 0.8, "left");
    // No time is pumped after make, so the overlay must have been built within the call.
    initializedWhenAdded = next->uiInitialized() && next->listening();
    EXPECT_TRUE(initializedWhenAdded);
    EXPECT_TRUE(onTutorialLayer(*next));
}

TEST_F(CutHighlightOverlayTest, ArrowArtThatFailsLeavesACutWithoutArrowThatStillTakesItsTap) {
    // The second argument makes the art's load fail. The overlay must still finish, since it
    // already holds input off and the tutorial could not go on without its tap.
    serveArrow(20, true);
    auto overlay = CircleCutHighlightUI::make({200, 200}, 40, counter(), 0.8, "right");
    pump(2000);
    ASSERT_TRUE(overlay->uiInitialized());
    EXPECT_FALSE(overlay->arrowShown());
    // The arrow object exists even when its art failed; arrowShown tells whether it can be seen.
    EXPECT_TRUE(overlay->arrow()->failed());
    EXPECT_TRUE(traced("drawn without its arrow"));
    tap(200, 200);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(inputOn());
}

TEST_F(CutHighlightOverlayTest, ACircleThatIsNotANumberThrowsBeforeTouchingAnything) {
    serveArrow();
    const double nan = std::nan("");
    for (const auto& c : {platform::Point{nan, 10}, platform::Point{10, nan}}) {
        // Caught by hand rather than with EXPECT_THROW, because the message matters: the text
        // given by the caller is put after the fixed sentence to say where the bad numbers came
        // from.
        try {
            (void)CircleCutHighlightUI::make(c, 40, counter(), 0.8, "", 0, "world bounds: x");
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(),
                      "Expecting valid data for circle cut. Origin coord or radius is NaN. world bounds: x");
        }
    }
    // The radius is checked like the centre, and the text for the message may be left out.
    EXPECT_THROW((void)CircleCutHighlightUI::make({1, 1}, nan, counter()), platform::Error);
    // Had the overlay taken its hold or joined the layer before the check, the exception would
    // leave input off with nothing on screen to release it.
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(vess::ui::LayerEnum::tutorialLayer()->components().empty());
}

TEST_F(CutHighlightOverlayTest, AnOverlayWithoutAnOpacityDimsAtTheDefault) {
    serveArrow();
    // Calls make directly because the fixture's maker passes 0.8 itself. NaN stands for "no
    // opacity given".
    auto overlay = CircleCutHighlightUI::make({200, 200}, 40, counter(), std::nan(""));
    pump(200);
    EXPECT_DOUBLE_EQ(overlay->topLayer()->alpha(), 0.8);
}

// Every holder of the counted switches: overlays (tapped, taken away, chained) and a view move's
// own hold; input is on only while no one holds it.
TEST_F(CutHighlightOverlayTest, InputStaysOffWhileAnyHolderRemainsAndComesBackWithTheLast) {
    serveArrow();
    EXPECT_TRUE(inputOn());
    {
        SCOPED_TRACE("taken away without a tap");
        auto overlay = rectangle({100, 100, 50, 40});
        EXPECT_TRUE(inputOff());
        // Dropping the listener does not give input back; that comes with leaving the layer. A
        // second removal must not release again, or it would use up another holder's count.
        overlay->removeClickListener();
        overlay->removeFromLayer();
        EXPECT_TRUE(inputOn());
        overlay->removeFromLayer();
        EXPECT_TRUE(inputOn()) << "released once";
    }
    {
        SCOPED_TRACE("chained: the callback builds the next overlay");
        std::shared_ptr<RectangleCutHighlightUI> second;
        // The new overlay takes its hold inside the first one's callback. Input is still off
        // afterwards, and comes back only with the tap at (320, 320). That tap is also the only
        // one counted, since the first callback does not touch clicks.
        auto first = RectangleCutHighlightUI::make({100, 100, 50, 40}, [&] {
            second = RectangleCutHighlightUI::make({300, 300, 50, 40}, counter());
        });
        tap(120, 120);
        ASSERT_TRUE(second);
        EXPECT_TRUE(inputOff()) << "the old overlay's release leaves the new one's hold";
        tap(320, 320);
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(inputOn());
    }
    {
        SCOPED_TRACE("a view move's gesture hold under an overlay");
        // Making a Hold takes nothing yet; hold() does. This one covers gestures only, while an
        // overlay also switches off GPU touch, so after the overlay's tap touch is back on and
        // gestures are not.
        TutorialInputSwitch::Hold move(TutorialInputSwitch::Kind::gestures);
        move.hold();
        auto overlay = rectangle({100, 100, 50, 40});
        tap(120, 120);
        EXPECT_TRUE(gpuStage->touchEnabled());
        EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::NONE) << "the move still holds it";
        move.release();
        EXPECT_TRUE(inputOn());
    }
    {
        SCOPED_TRACE("an overlay released while a move holds on");
        // The other order: the overlay holds first and lets go first, and the move's later hold
        // must survive that.
        auto overlay = rectangle({100, 100, 50, 40});
        TutorialInputSwitch::Hold move(TutorialInputSwitch::Kind::gestures);
        move.hold();
        overlay->removeFromLayer();
        EXPECT_EQ(platform::Multitouch::inputMode(), platform::Multitouch::NONE);
        move.release();
        EXPECT_TRUE(inputOn());
    }
    {
        SCOPED_TRACE("a soft restart leaves no holder");
        auto overlay = rectangle({100, 100, 50, 40});
        // The overlay still believes it holds input after the reset. Its removal must not take the
        // count below zero, which would upset the next holder, so the count is checked to be
        // exactly 0.
        TutorialInputSwitch::reset();
        EXPECT_TRUE(inputOn());
        overlay->removeFromLayer();
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(TutorialInputSwitch::holders(TutorialInputSwitch::Kind::gpuTouch), 0);
    }
}

TEST_F(CutHighlightOverlayTest, TheConsoleTapsTheCurrentOverlayInsideAndOutsideItsCut) {
    serveArrow();
    setScale(0.5);
    auto overlay = circle({400, 300}, 50);
    ASSERT_EQ(CutHighlightBaseUI::current(), overlay);
    // Given back in stage pixels, 800 * 0.5 = 400 and 600 * 0.5 = 300, so that it can be passed to
    // a tap as it is.
    const auto inside = overlay->cutCentreOnStage();
    ASSERT_TRUE(inside);
    EXPECT_DOUBLE_EQ(inside->x, 400);
    EXPECT_DOUBLE_EQ(inside->y, 300);
    // The point may be absent, so it is asserted before use and then checked against hits() as
    // well.
    const auto outside = overlay->outsidePointOnStage();
    ASSERT_TRUE(outside);
    EXPECT_FALSE(overlay->hits(outside->x, outside->y));
    tap(outside->x, outside->y);
    EXPECT_EQ(clicks, 0);
    tap(inside->x, inside->y);
    EXPECT_EQ(clicks, 1);
    // The test still holds the overlay, so current() follows whether it is up and not whether the
    // object is alive.
    EXPECT_EQ(CutHighlightBaseUI::current(), nullptr);
}

} // namespace
} // namespace highlighttest
