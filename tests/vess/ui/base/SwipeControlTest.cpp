/*
 * Drives a swipe control with simulated presses, moves and frames and checks how a drag starts,
 * scrolls, ends and picks a page. Most tests build a 400 px high window through the fixture, move
 * the pointer by a fixed step per frame, release, and read position and input state from the
 * container. Page tests use a container that records the requested page and keeps the completion
 * callback, so the moment between release and the animation's end can be examined. Windows built
 * inside a loop are disposed before the next case starts.
 */
#include "vess/ui/base/SwipeControl.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/MouseEvent.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"
#include "vess/ui/layout/ScrollContainer.h"
#include "vess/ui/layout/ScrollTestSupport.h"

namespace {

using vess::ui::ScrollContainer;
using vess::ui::SwipeControl;

// A container with pages of its height, whose page animation the test completes by hand.
class PagedContainer : public ScrollContainer {
public:
    PagedContainer(ConstructionKey key, int pages) : ScrollContainer(key), pages_(pages) {}
    [[nodiscard]] int numPages() const override { return pages_; }
    void gotoPage(unsigned pageNum, std::function<void()> onComplete, bool) override {
        requested.push_back(pageNum);
        pending = std::move(onComplete);
    }
    // Plays the end of the page animation: it jumps to the last requested page, for example page 1
    // times 400 px gives 400, and then runs the stored callback. At least one page must have been
    // requested, because back() on an empty vector is undefined.
    void finishPageAnimation() {
        setScrollPosOnAxis(requested.back() * height());
        // The exchange empties pending before the call, so a second finish cannot run the same
        // callback again.
        if (auto done = std::exchange(pending, nullptr)) {
            done();
        }
    }

    std::vector<unsigned> requested;
    std::function<void()> pending;

private:
    int pages_;
};

// Opens the release steps to the test.
class OpenSwipe : public SwipeControl {
public:
    using SwipeControl::getMax;
    using SwipeControl::SwipeControl;
    // NaN until a release reaches throwDir. A comparison with NaN is false, so a test that never
    // got a throw fails its EXPECT_NEAR.
    double releaseVelocity = std::nan("");

    // Takes down the velocity, in px per ms, and then lets the real page choice go ahead.
    void throwDir(double velocity) override {
        releaseVelocity = velocity;
        SwipeControl::throwDir(velocity);
    }
};

class SwipeControlTest : public scrolltest::ScrollFixture {};

TEST_F(SwipeControlTest, OnlyTravelAlongTheAxisBeyondTheSlopStartsADrag) {
    struct Case {
        const char* name;
        double dx, dy; // per frame, three frames
        bool drags;
    };
    // Three frames of -1.4 px make 4.2 px and stay a tap, while three of -1.5 make 4.5 px and
    // drag, so the threshold lies between 0.042 and 0.045 inch at 100 px per inch. The last case
    // moves 60 px in total across but only 3 px along, which shows that the two directions are not
    // added up.
    const Case cases[] = {
        {"4.2 px along the axis (0.042 in)", 0, -1.4, false},
        {"4.5 px along the axis (0.045 in)", 0, -1.5, true},
        {"60 px across the axis", -20, 0, false},
        {"60 px across, 3 px along", -20, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sc = verticalWindow(1000, false);
        pressAndMove(200, 300, c.dx, c.dy, 3);
        EXPECT_EQ(sc->isScrolling(), c.drags);
        EXPECT_EQ(sc->mouseChildren(), !c.drags);
        release();
        // Nothing jumps by the slop: the drag starts where the threshold was crossed.
        EXPECT_EQ(sc->scrollPosOnAxis(), 0);
        sc->dispose();
    }
}

TEST_F(SwipeControlTest, ATapWithASmallMoveReachesTheChild) {
    auto sc = verticalWindow(1000, false);
    int clicks = 0;
    auto tap = content->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++clicks; });
    // Three px along the axis in total, less than the 4.2 px that the threshold test shows to be
    // no drag.
    pressAndMove(200, 300, 1, -1, 3);
    release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(sc->isScrolling());
}

TEST_F(SwipeControlTest, ChildrenLoseInputDuringAFreeDragAndGetItBackAtTheRelease) {
    auto sc = verticalWindow(1000, false);
    int clicks = 0;
    auto tap = content->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++clicks; });
    pressAndMove(200, 300, 0, -10, 10);
    EXPECT_TRUE(sc->isScrolling());
    EXPECT_EQ(stage->hitTarget(200, 300).get(), sc.get()) << "the container takes hits on its children";
    // The finger moved 100 px up; the drag began 10 px in.
    EXPECT_EQ(sc->scrollPosOnAxis(), 90);
    EXPECT_FALSE(sc->invalidated()) << "drag frames do no validation work";
    release();
    EXPECT_FALSE(sc->isScrolling());
    EXPECT_TRUE(sc->mouseChildren());
    EXPECT_EQ(clicks, 0) << "a drag is no tap";
    // Free mode has no inertia.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_EQ(sc->scrollPosOnAxis(), 90);
    // The children are in the window's new place and take input again.
    EXPECT_EQ(stage->hitTarget(200, 300).get(), content.get());
}

TEST_F(SwipeControlTest, AFreeDragStaysInsideTheContent) {
    auto sc = verticalWindow(1000, false);
    std::vector<double> fractions;
    auto moved = sc->addEventListener(vess::ui::ScrollEvent::MOVED, [&](platform::Event& e) {
        fractions.push_back(static_cast<vess::ui::ScrollEvent&>(e).fraction);
    });
    // The range is 1000 px of content less the 400 px window, so the 1000 px pull stops at 600 and
    // the reported fraction at 1.
    pressAndMove(200, 490, 0, -50, 20); // 1000 px up
    EXPECT_EQ(sc->scrollPosOnAxis(), 600);
    ASSERT_FALSE(fractions.empty());
    EXPECT_EQ(fractions.back(), 1);
    release();
    pressAndMove(200, 110, 0, 50, 20); // and back down, past the start
    EXPECT_EQ(sc->scrollPosOnAxis(), 0);
    EXPECT_EQ(fractions.back(), 0);
    release();
}

TEST_F(SwipeControlTest, ContentThatFitsTheWindowNeverDrags) {
    // 400 is the edge case: content exactly as high as the window leaves a range of 0, and that is
    // no reason to drag either.
    for (double contentHeight : {300.0, 400.0}) {
        SCOPED_TRACE(contentHeight);
        auto sc = verticalWindow(contentHeight, false);
        pressAndMove(200, 300, 0, -10, 10);
        EXPECT_FALSE(sc->isScrolling());
        EXPECT_EQ(sc->scrollPosOnAxis(), 0);
        release();
        sc->dispose();
    }
}

TEST_F(SwipeControlTest, DisablingDuringADragEndsItAndRestoresTheChildrensInput) {
    auto sc = verticalWindow(1000, false);
    pressAndMove(200, 300, 0, -10, 5);
    ASSERT_TRUE(sc->isScrolling());
    sc->setScrollEnabled(false);
    EXPECT_FALSE(sc->isScrolling());
    EXPECT_TRUE(sc->mouseChildren());
    // The press's listeners go at the next frame: further moves scroll nothing.
    const double at = sc->scrollPosOnAxis();
    stage->handlePointerMove(200, 100);
    frame();
    frame();
    EXPECT_EQ(sc->scrollPosOnAxis(), at);
    release();
}

TEST_F(SwipeControlTest, ReleaseVelocityWeighsTheCurrentSpeedOverTheStoredSamplesOnly) {
    struct Case {
        const char* name;
        int frames;
        double expected; // px/ms
    };
    // 10 px up per 20 ms frame: -0.5 px/ms. The first frame stores the press's zero speed and
    // begins the drag; each later frame stores one more sample of -0.5.
    const Case cases[] = {
        {"two samples", 2, (-0.5 * 2.33 + -0.5 * 2 + 0 * 1.66) / (2 + 1.66)},
        {"four samples, divisor 5.99", 6, -0.5 * (2.33 + 5.99) / 5.99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sc = verticalWindow<PagedContainer>(1200, true, 3);
        sc->scrollController()->dispose(); // only the test's control listens
        OpenSwipe swipe(sc.get(), "y", true);
        pressAndMove(200, 480, 0, -10, c.frames);
        release();
        EXPECT_NEAR(swipe.releaseVelocity, c.expected, 1e-12);
        sc->dispose();
    }
}

TEST_F(SwipeControlTest, APageThrowPicksThePageByTheReleaseSpeed) {
    struct Case {
        const char* name;
        double position;
        double inchesPerSecond; // positive: finger moving down
        unsigned page;
    };
    // Pages start at 0, 400 and 800. At 150 the nearest start is 0, and 200 is a tie that goes up
    // to page 1. Beyond 5 in/s direction decides instead of distance: 390 moving down gives page 0
    // although page 1 is 10 px away, and 10 moving up gives page 1. A position already on a page
    // start stays on it.
    const Case cases[] = {
        {"slow: nearest", 250, 0, 1},
        {"slow: nearest, back", 150, 0, 0},
        {"halfway goes to the later page", 200, 0, 1},
        {"exactly 5 in/s rounds to nearest", 150, 5, 0},
        {"exactly -5 in/s rounds to nearest", 150, -5, 0},
        {"down faster than 5: the page at or before", 390, 5.01, 0},
        {"up faster than 5: the page at or after", 10, -5.01, 1},
        {"up fast at the last page stays there", 800, -9, 2},
        {"down fast at a page stays there", 400, 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sc = verticalWindow<PagedContainer>(1200, true, 3);
        OpenSwipe swipe(sc.get(), "y", true);
        sc->scrollController()->dispose();
        // No press comes before this throw, so the test sets the range itself.
        swipe.setMaxScrollMag(swipe.getMax());
        ASSERT_EQ(swipe.maxScrollMag(), 800) << "two pages past the first";
        swipe.setScrollPosOnAxis(c.position);
        // Turns inches per second into px per ms: at 100 px per inch, 5 in/s is 0.5.
        swipe.throwDir(c.inchesPerSecond * DPI / 1000);
        ASSERT_EQ(sc->requested.size(), 1U);
        EXPECT_EQ(sc->requested[0], c.page);
        sc->dispose();
    }
}

TEST_F(SwipeControlTest, AFlungPageEndsTheDragOnlyWhenThePageAnimationCompletes) {
    auto sc = verticalWindow<PagedContainer>(1200, true, 3);
    // 10 px per 20 ms up: about 6.9 in/s at the release, past the page rule's 5.
    pressAndMove(200, 480, 0, -10, 6);
    const double dragged = sc->scrollPosOnAxis();
    ASSERT_GT(dragged, 0);
    // Below half a page, distance alone would choose page 0, so a request for page 1 can only come
    // from the speed.
    ASSERT_LT(dragged, 200) << "nearest would go back to page 0";
    release();
    ASSERT_EQ(sc->requested, std::vector<unsigned>{1});
    EXPECT_TRUE(sc->isScrolling()) << "the children wait for the page animation";
    EXPECT_FALSE(sc->mouseChildren());
    sc->finishPageAnimation();
    EXPECT_FALSE(sc->isScrolling());
    EXPECT_TRUE(sc->mouseChildren());
    EXPECT_EQ(sc->scrollPosOnAxis(), 400);

    // A slow drag from there goes back to the nearest page.
    pressAndMove(200, 300, 0, 2, 30); // 60 px down, about 1.4 in/s
    release();
    EXPECT_EQ(sc->requested.back(), 1U);
    sc->finishPageAnimation();
    EXPECT_EQ(sc->scrollPosOnAxis(), 400);
}

TEST_F(SwipeControlTest, PageModeRangeEndsAtTheLastPagesStart) {
    struct Case {
        int pages;
        double max;
    };
    // The range is (pages - 1) * 400 and does not depend on the 1200 px of content. No pages at
    // all give -400, which is not raised to 0.
    for (const auto& c : {Case{0, -400}, Case{1, 0}, Case{3, 800}}) {
        SCOPED_TRACE(c.pages);
        auto sc = verticalWindow<PagedContainer>(1200, true, c.pages);
        OpenSwipe swipe(sc.get(), "y", true);
        EXPECT_EQ(swipe.getMax(), c.max);
        sc->dispose();
    }
    // A one-page target never drags in page mode, so it never waits for a page animation.
    auto one = verticalWindow<PagedContainer>(1200, true, 1);
    pressAndMove(200, 480, 0, -10, 6);
    EXPECT_FALSE(one->isScrolling());
    release();
    EXPECT_TRUE(one->requested.empty());
}

TEST_F(SwipeControlTest, APlainContainerInPageModeEndsTheDragAtOnce) {
    auto sc = verticalWindow(1000, true);
    // A forced range: with its one page the plain container would never drag.
    stage->handlePointerDown(200, 480);
    // The press and the moves are written out because pressAndMove would leave no gap between them
    // for setting the range.
    sc->scrollController()->setMaxScrollMag(600);
    for (int i = 1; i <= 5; ++i) {
        stage->handlePointerMove(200, 480 - 10 * i);
        frame();
    }
    ASSERT_TRUE(sc->isScrolling());
    release();
    // Nothing is completed by hand here, unlike with PagedContainer, which holds the callback
    // back.
    EXPECT_FALSE(sc->isScrolling());
    EXPECT_TRUE(sc->mouseChildren());
}

TEST_F(SwipeControlTest, RoundingHelpers) {
    EXPECT_EQ(SwipeControl::roundToPrecision(2.5), 3);
    EXPECT_EQ(SwipeControl::roundToPrecision(-2.5), -2) << "halves towards positive infinity";
    EXPECT_EQ(SwipeControl::roundToPrecision(1.23456, 2), 1.23);
    // A bare floor of 799.99999999999 / 400 would give 1 and so 400. Cut to 10 places first, the
    // value counts as 800, which keeps tiny floating point errors from costing a whole page.
    EXPECT_EQ(SwipeControl::roundDownToNearest(799.99999999999, 400), 800) << "cut at 10 places first";
    EXPECT_EQ(SwipeControl::roundDownToNearest(799, 400), 400);
    EXPECT_EQ(SwipeControl::roundUpToNearest(401, 400), 800);
    EXPECT_EQ(SwipeControl::roundToNearest(600, 400), 800);
    // A step of 0 hands the number back unchanged, for a fraction and a negative number alike,
    // instead of dividing by zero.
    for (double n : {7.3, -2.0}) {
        EXPECT_EQ(SwipeControl::roundDownToNearest(n, 0), n);
        EXPECT_EQ(SwipeControl::roundUpToNearest(n, 0), n);
        EXPECT_EQ(SwipeControl::roundToNearest(n, 0), n);
    }
}

TEST_F(SwipeControlTest, AControlWithoutAnAxisIsRefused) {
    auto sc = verticalWindow(1000, false);
    try {
        SwipeControl swipe(sc.get(), "");
        // Reached only if the constructor returned normally.
        FAIL() << "no error";
    } catch (const platform::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid scrollDir");
    }
}

} // namespace
