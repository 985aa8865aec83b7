/*
 * Tests a scroll bar on its own, with no container attached: its fraction, its length on the
 * track, dragging, arrow buttons, automatic hiding and the tweened variant. The fixture puts a
 * thumb in a scaled holder, records every move event and rendered length, and the tests feed
 * pointer events to the stage and let frames pass. The fraction runs from 0 to 1 over the content
 * less the view, here 600, while the thumb travels over the track less its own length, here 180. A
 * test that presses the pointer must also release it to end the drag or the scrolling.
 */
#include "vess/ui/base/scrolling/ScrollBar.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "r51core/device/StageReference.h"
#include "vess/ui/base/scrolling/ScrollBarTweened.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"
#include "vess/ui/layout/ScrollTestSupport.h"

namespace {

using platform::Point;
using vess::ui::ScrollBar;
using vess::ui::ScrollBarTweened;
using vess::ui::ScrollEvent;

// A vertical track 300 long from (20, 50) in a holder at stage (100, 100) scaled by 2, so stage
// distances are twice the track's. Content 1000 over a view of 400: the bar is 120 long.
class ScrollBarTest : public scrolltest::ScrollFixture {
protected:
    // Attaches the listener before the lengths are set, so events from the set-up may already be
    // in the list; tests that count moves clear it first. The bar length comes out as 300 * 400 /
    // 1000 = 120.
    template <class B = ScrollBar> std::shared_ptr<B> makeBar(bool withRenderer = true) {
        holder = std::make_shared<platform::Sprite>();
        holder->setX(100);
        holder->setY(100);
        holder->setScaleX(2);
        holder->setScaleY(2);
        stage->addChild(holder);
        thumb = box(10, 100);
        holder->addChild(thumb);
        auto bar = std::make_shared<B>(thumb, 100, Point(20, 50), Point(20, 350));
        handles.push_back(bar->addEventListener(ScrollEvent::MOVED, [this](platform::Event& e) {
            moves.push_back(static_cast<ScrollEvent&>(e).fraction);
        }));
        if (withRenderer) {
            bar->setBarRenderer(
                [this](platform::InteractiveObject&, double length) { rendered.push_back(length); });
        }
        bar->setContentLength(1000);
        bar->setViewLength(400);
        bar->update();
        return bar;
    }
    // The thumb's top on the stage, plus `along` track units down it.
    Point onThumb(double along = 0) const {
        // Converts a point just inside the thumb, so the press hits it wherever the bar has put
        // it; the factor 2 is the holder's scale.
        const auto p = thumb->localToGlobal({5, 5});
        return {p.x, p.y + along * 2};
    }
    // Returns the press point.
    Point dragThumb(double alongTrack) {
        const auto p = onThumb();
        stage->handlePointerDown(p.x, p.y);
        stage->handlePointerMove(p.x + 7, p.y + alongTrack * 2); // across the track counts nothing
        return p;
    }

    std::shared_ptr<platform::Sprite> holder;
    std::shared_ptr<platform::Sprite> thumb;
    std::vector<double> moves;
    std::vector<double> rendered;
    std::vector<platform::ListenerHandle> handles;
};

TEST_F(ScrollBarTest, ConstructionWithoutAStageFails) {
    r51core::device::StageReference::setStage(nullptr);
    try {
        ScrollBar bar(box(10, 10), 10, Point(0, 0), Point(0, 100));
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Creating new ScrollBar and stage does not exist yet.");
    }
}

TEST_F(ScrollBarTest, FractionSetterClampsAndIgnoresTinyChangesAndNaN) {
    auto bar = makeBar();
    struct Case {
        double value;
        double fraction;
        bool event;
    };
    // Each case starts from the fraction the last one left. 0.9995 lies within range but only
    // 0.0005 from the 1 before it, so it is dropped, and NaN must not get through the clamping.
    const Case cases[] = {
        {0.0005, 0, false}, {std::numeric_limits<double>::quiet_NaN(), 0, false},
        {1.7, 1, true},     {0.9995, 1, false},
        {-3, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        moves.clear();
        bar->setFraction(c.value);
        EXPECT_EQ(bar->fraction(), c.fraction);
        EXPECT_EQ(moves.size(), c.event ? 1U : 0U);
    }
}

TEST_F(ScrollBarTest, DragFollowsThePointerAlongTheTrack) {
    auto bar = makeBar();
    ASSERT_FALSE(rendered.empty());
    EXPECT_DOUBLE_EQ(rendered.back(), 120);
    EXPECT_DOUBLE_EQ(bar->barLength(), 120);
    bar->setFraction(0.5);
    // The free travel is 300 - 120 = 180, and half of that is 90.
    EXPECT_EQ(thumb->y(), 50 + 90) << "the bar's start is 90 along the track";
    EXPECT_EQ(thumb->x(), 20);

    const Point pressed = dragThumb(18);
    EXPECT_TRUE(bar->isDragging());
    // 18 of 180 adds 0.1 to the 0.5 at the press.
    EXPECT_NEAR(bar->fraction(), 0.6, 1e-12);
    EXPECT_EQ(thumb->y(), 50 + 108);
    // Back past the press point goes below the press fraction.
    stage->handlePointerMove(pressed.x, pressed.y - 18 * 2);
    EXPECT_NEAR(bar->fraction(), 0.4, 1e-12);
    release();
    EXPECT_FALSE(bar->isDragging());
    stage->handlePointerMove(300, 600);
    EXPECT_NEAR(bar->fraction(), 0.4, 1e-12) << "moves after the release do nothing";
}

TEST_F(ScrollBarTest, ADragCoverKeepsThePointerOffWhatLiesBeneath) {
    auto bar = makeBar();
    auto beneath = box(960, 640);
    // At the bottom of the stage, so anything placed above it takes the pointer first.
    stage->addChildAt(beneath, 0);
    dragThumb(5);
    EXPECT_NE(stage->hitTarget(900, 600).get(), beneath.get());
    release();
    EXPECT_EQ(stage->hitTarget(900, 600).get(), beneath.get());
    bar->dispose();
    // The two left are the large box and the holder.
    EXPECT_EQ(stage->numChildren(), 2) << "the cover leaves the stage at dispose";
}

TEST_F(ScrollBarTest, ABarFillingTheTrackStaysAndDragsToAnEnd) {
    auto bar = makeBar();
    // The visible share is capped at the whole, so the bar takes all 300 of the track and has no
    // travel left.
    bar->setContentLength(300); // shorter than the view
    EXPECT_DOUBLE_EQ(bar->barLength(), 300);
    bar->setFraction(0.7);
    EXPECT_EQ(thumb->y(), 50);
    // Without travel there is no distance to divide by; the side of the press point the pointer is
    // on picks the end: below gives 1, above gives 0.
    const Point pressed = dragThumb(2);
    EXPECT_EQ(bar->fraction(), 1);
    stage->handlePointerMove(pressed.x, pressed.y - 20);
    EXPECT_EQ(bar->fraction(), 0);
    release();
}

TEST_F(ScrollBarTest, AZeroLengthTrackLeavesTheBarAndIgnoresDrags) {
    auto bar = makeBar();
    // An arbitrary place off the start of the track, which shows that the bar is not put back when
    // the track has no length.
    thumb->setY(77);
    bar->setBarEndPoint({20, 50});
    EXPECT_EQ(thumb->y(), 77);
    dragThumb(30);
    EXPECT_EQ(bar->fraction(), 0);
    release();
}

TEST_F(ScrollBarTest, BarLengthIsKeptWithinTheTrack) {
    auto bar = makeBar(false);
    bar->setBarLength(500);
    EXPECT_EQ(bar->barLength(), 300);
    bar->setBarLength(-5);
    EXPECT_EQ(bar->barLength(), 0);
    // The start stays and the end moves: 50 + 150 = 200.
    bar->setBarTrackLength(150);
    EXPECT_EQ(bar->barEndPoint().y, 200);
}

TEST_F(ScrollBarTest, NaNLengthsCountAsZero) {
    auto bar = makeBar();
    bar->setViewLength(std::numeric_limits<double>::quiet_NaN());
    bar->setContentLength(-20);
    EXPECT_EQ(bar->viewLength(), 0);
    EXPECT_EQ(bar->contentLength(), 0);
    // Lengths are cut to whole numbers and not rounded, or this would be 1000.
    bar->setContentLength(999.9);
    EXPECT_EQ(bar->contentLength(), 999);
}

TEST_F(ScrollBarTest, ArrowsStepAtOnceThenScrollContinuouslyAfterTheDelay) {
    auto bar = makeBar();
    auto prev = box(20, 20);
    auto next = box(20, 20);
    prev->setY(400);
    next->setX(600);
    next->setY(400);
    stage->addChild(prev);
    stage->addChild(next);
    bar->setButtonPrev(prev);
    bar->setButtonNext(next);
    const double pixel = 1.0 / 600; // content less view

    stage->handlePointerDown(610, 410);
    EXPECT_NEAR(bar->fraction(), 25 * pixel, 1e-12) << "0.25 in at 100 dpi";
    // Still within the delay, so nothing is added to the first step.
    frames(17); // 0.34 s held
    EXPECT_NEAR(bar->fraction(), 25 * pixel, 1e-12);
    // 3 in/s at 100 dpi is 300 px/s, or 6 px in a frame of 0.02 s; 50 frames add 300 to the first
    // 25. The exact sum means that scrolling sets in with the 18th frame.
    frames(50); // 1 s more at 3 in/s, 6 px per frame
    EXPECT_NEAR(bar->fraction(), 325 * pixel, 1e-9);
    // Released away from the arrow, it stops as well.
    stage->handlePointerMove(300, 300);
    stage->handlePointerUp(300, 300);
    frames(10);
    EXPECT_NEAR(bar->fraction(), 325 * pixel, 1e-9);

    stage->handlePointerDown(10, 410);
    stage->handlePointerUp(10, 410);
    // A short press steps back by the same 25: 325 - 25 = 300.
    EXPECT_NEAR(bar->fraction(), 300 * pixel, 1e-9);
}

TEST_F(ScrollBarTest, AutoHideShowsOnMovesAndHidesAfterTheDelayButNotDuringADrag) {
    auto bar = makeBar();
    bar->setAutoHideEnabled(true);
    EXPECT_FALSE(thumb->visible());
    // Setting the fraction it already has is no move and does not show the bar.
    bar->setFraction(0);
    EXPECT_FALSE(thumb->visible());
    bar->setFraction(0.0004);
    EXPECT_FALSE(thumb->visible()) << "too small a change";
    bar->setFraction(0.3);
    EXPECT_TRUE(thumb->visible());
    frames(32); // 0.64 s
    EXPECT_TRUE(thumb->visible());
    // The 33rd frame, at 0.66 s, is the first past the delay.
    frames(1);
    EXPECT_FALSE(thumb->visible());

    bar->setFraction(0.5);
    dragThumb(0);
    // Two seconds, about three times the delay, with the thumb held still.
    frames(100);
    EXPECT_TRUE(thumb->visible()) << "never hidden while dragging";
    release();
    // The delay starts afresh at the release; had it run on during the drag, the bar would be gone
    // by now.
    frames(32);
    EXPECT_TRUE(thumb->visible());
    frames(1);
    EXPECT_FALSE(thumb->visible());
}

TEST_F(ScrollBarTest, TweenedArrowMovesEaseOutAndChainFromWhereTheyAre) {
    auto bar = makeBar<ScrollBarTweened>();
    auto next = box(20, 20);
    next->setX(600);
    stage->addChild(next);
    bar->setButtonNext(next);
    const double step = 25.0 / 600;

    moves.clear();
    stage->handlePointerDown(610, 10);
    stage->handlePointerUp(610, 10);
    EXPECT_EQ(bar->fraction(), 0) << "nothing moves before the first frame";
    frames(5); // 0.1 of 0.2 s: quadratic ease-out is at 3/4
    // Half way in time the ease-out gives 1 - 0.5 * 0.5 = 0.75 of the step.
    EXPECT_NEAR(bar->fraction(), 0.75 * step, 1e-9);
    EXPECT_GE(moves.size(), 4U) << "every step sends the move event";
    // A second press starts its tween from the fraction reached so far.
    stage->handlePointerDown(610, 10);
    stage->handlePointerUp(610, 10);
    frames(20);
    // The second step adds to the 0.75 reached and not to the first target, so the end is 1.75 and
    // not 2 steps. The tolerance is the smallest change the setter accepts, as the last bit of an
    // ease-out can fall below it.
    EXPECT_NEAR(bar->fraction(), 1.75 * step, ScrollBar::MIN_FRACTION_CHANGE);

    // Drags are not tweened.
    dragThumb(18);
    // The drag adds 18/180 = 0.1 at once, with no frame in between.
    EXPECT_GT(bar->fraction(), 1.75 * step + 0.05);
    release();

    bar->tweeningEnabled = false;
    const double at = bar->fraction();
    bar->scrollContent(-1, 60);
    // 60 px of the 600 is 0.1, applied immediately when tweening is off.
    EXPECT_NEAR(bar->fraction(), at - 0.1, 1e-12);
}

} // namespace
