/*
 * Checks how a scroll container moves a clip window over its content, reports that movement, and
 * handles hit testing and input while scrolling. Most tests take a vertical window of 200 x 400
 * from the fixture, which also keeps the child as content, and change the position directly. The
 * last test drives a column container with pointer moves instead. Stage, layout manager and stage
 * scale are shared state, so the order of setup, layout and restoring matters.
 */
#include "vess/ui/layout/ScrollContainer.h"

#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/device/StageReference.h"
#include "r51core/ui/base/align/Padding.h"
#include "vess/ui/base/SwipeControl.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/layout/ScrollTestSupport.h"

namespace {

using vess::ui::ColumnScrollContainer;
using vess::ui::ScrollContainer;
using vess::ui::ScrollEvent;

class ScrollContainerTest : public scrolltest::ScrollFixture {
protected:
    // Call it after the container is laid out, so that only later moves are recorded. The callback
    // writes into the fixture, which therefore holds both the values and the listener handles;
    // tests read the member moves.
    std::vector<double> recordMoves(ScrollContainer& sc) {
        handles.push_back(sc.addEventListener(ScrollEvent::MOVED, [this](platform::Event& e) {
            moves.push_back(static_cast<ScrollEvent&>(e).fraction);
        }));
        return moves;
    }
    std::vector<double> moves;
    std::vector<platform::ListenerHandle> handles;
};

// The range is content minus window: 300 / (1000 - 400) = 0.5. When the content is no taller than
// the window there is no range to divide by, and the fraction is 0, though the change of position
// is still reported once.
TEST_F(ScrollContainerTest, MovedFractionIsThePositionOverTheScrollableRange) {
    struct Case {
        const char* name;
        double contentHeight;
        double position;
        double fraction;
    };
    const Case cases[] = {
        {"content 1000, window 400", 1000, 300, 0.5},
        {"at the end", 1000, 600, 1},
        {"content fits the window", 300, 50, 0},
        {"content as tall as the window", 400, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vector belongs to the fixture and would otherwise carry events over from the
        // previous case.
        moves.clear();
        auto sc = verticalWindow(c.contentHeight, false);
        recordMoves(*sc);
        sc->setScrollPosOnAxis(c.position);
        sc->setScrollPosOnAxis(c.position); // no change, no event
        ASSERT_EQ(moves.size(), 1U);
        EXPECT_DOUBLE_EQ(moves[0], c.fraction);
        sc->dispose();
    }
}

// No direction is set, so this also fixes the horizontal axis as the default. The fraction is 150
// / (1000 - 400) = 0.25.
TEST_F(ScrollContainerTest, TheHorizontalAxisUsesWidths) {
    auto sc = ScrollContainer::create<ScrollContainer>();
    sc->addChild(box(1000, 100));
    sc->setSize(400, 100);
    stage->addChild(sc);
    relayout();
    recordMoves(*sc);
    sc->setScrollPosOnAxis(150);
    EXPECT_EQ(sc->viewBounds().x, 150);
    EXPECT_EQ(sc->viewBounds().y, 0);
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_DOUBLE_EQ(moves[0], 0.25);
}

TEST_F(ScrollContainerTest, ScrollingMovesOnlyTheClipWindow) {
    auto sc = verticalWindow(1000, false);
    ASSERT_TRUE(sc->scrollRect().has_value());
    EXPECT_EQ(*sc->scrollRect(), platform::Rectangle(0, 0, 200, 400));
    sc->setScrollPosOnAxis(250);
    EXPECT_EQ(*sc->scrollRect(), platform::Rectangle(0, 250, 200, 400));
    EXPECT_EQ(content->y(), 0) << "no relayout of the children";
    EXPECT_FALSE(sc->invalidated()) << "no validation work for a move";
    // What shows at the window's top edge is content row 250.
    EXPECT_EQ(content->globalToLocal({150, 100}).y, 250);
    // Not clamped by the container: only the swipe control clamps.
    sc->setScrollPosOnAxis(-30);
    EXPECT_EQ(sc->viewBounds().y, -30);
}

// A width of 0 is enough to leave the container unclipped, whatever the height.
TEST_F(ScrollContainerTest, ViewBoundsWithoutAreaAreNoClipWindow) {
    auto sc = ScrollContainer::create<ScrollContainer>();
    sc->setViewBounds({0, 0, 0, 50});
    EXPECT_FALSE(sc->scrollRect().has_value());
    sc->setViewBounds({0, 10, 30, 50});
    EXPECT_EQ(*sc->scrollRect(), platform::Rectangle(0, 10, 30, 50));
}

// There is no relayout() after setHeight(), so both the bounds and the clip must follow within the
// call itself.
TEST_F(ScrollContainerTest, AnExplicitSizeChangeResizesTheWindowAtOnce) {
    auto sc = verticalWindow(1000, false);
    sc->setHeight(300);
    EXPECT_EQ(sc->viewBounds().height, 300);
    EXPECT_EQ(sc->scrollRect()->height, 300);
}

TEST_F(ScrollContainerTest, ContentSizeIsTheWholeContentsPixelBounds) {
    auto sc = verticalWindow(1000, false);
    // The content now spans 0.4 to 1000.4, which grows to whole pixels on both sides.
    content->setY(0.4); // rounded outward: 0 .. 1001
    EXPECT_EQ(sc->actualHeight(), 1001);
    EXPECT_EQ(sc->actualWidth(), 200);
    content->setY(0);

    // The stage's vertical UI scale divides the height only.
    r51core::device::StageReference::setStageUIscaleY(2);
    EXPECT_EQ(sc->actualHeight(), 500);
    EXPECT_EQ(sc->actualWidth(), 200);
    // The scale is static and outlives this test, so it has to go back to 1 before anything else
    // is measured.
    r51core::device::StageReference::setStageUIscaleY(1);

    // Off the stage a fifth of it counts.
    stage->removeChild(sc);
    EXPECT_DOUBLE_EQ(sc->actualHeight(), 200);
    EXPECT_DOUBLE_EQ(sc->actualWidth(), 40);
}

TEST_F(ScrollContainerTest, AHitAreaCoversTheWindowWhileNotScrolling) {
    // The window covers y 100 to 500 on the stage and the child only 100 to 200, so a press at y
    // 400 can reach the container through its hit area alone.
    auto sc = verticalWindow(100, false); // a short child leaves the window's lower part empty
    EXPECT_EQ(stage->hitTarget(150, 400).get(), sc.get()) << "a press between children";
    sc->beginScroll();
    EXPECT_EQ(stage->hitTarget(150, 400).get(), stage.get()) << "cleared while scrolling";
    sc->endScroll();
    // endScroll() is followed by an explicit layout because that is the step that brings the hit
    // area back.
    sc->invalidate();
    relayout();
    EXPECT_EQ(stage->hitTarget(150, 400).get(), sc.get()) << "drawn again at the next layout";

    // Without a swipe control nothing is drawn.
    auto bare = ScrollContainer::create<ScrollContainer>();
    bare->addChild(box(50, 50));
    bare->setSize(200, 400);
    bare->setX(500);
    stage->addChild(bare);
    relayout();
    // The point lies inside the 200 x 400 window at x 500 but outside its 50 x 50 child, so the
    // press falls through to the stage.
    EXPECT_EQ(stage->hitTarget(600, 300).get(), stage.get());
}

TEST_F(ScrollContainerTest, BeginScrollKeepsTheChildrensInputFlag) {
    auto sc = verticalWindow(1000, false);
    sc->setMouseChildren(false);
    sc->beginScroll();
    sc->endScroll();
    EXPECT_FALSE(sc->mouseChildren()) << "restored to what it was, not switched on";

    sc->setMouseChildren(true);
    // With scrolling disabled beginScroll() must change nothing: no scrolling state, and the
    // children keep their input. The swipe controller is disabled along with the container.
    sc->setScrollEnabled(false);
    sc->beginScroll();
    EXPECT_FALSE(sc->isScrolling());
    EXPECT_TRUE(sc->mouseChildren());
    EXPECT_FALSE(sc->scrollController()->enabled());
}

// Page 3 does not exist here, yet the callback must still run, and before gotoPage() returns, so a
// caller waiting for it is not left hanging.
TEST_F(ScrollContainerTest, APlainContainerHasOnePageAndCompletesGotoPageAtOnce) {
    auto sc = verticalWindow(1000, false);
    EXPECT_EQ(sc->numPages(), 1);
    int done = 0;
    sc->gotoPage(3, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sc->scrollPosOnAxis(), 0);
}

TEST_F(ScrollContainerTest, AColumnScrollContainerStacksAtTheLeftAndScrollsFreely) {
    r51core::ui::Padding padding;
    padding.left = 5;
    padding.top = 7;
    auto col = ColumnScrollContainer::create<ColumnScrollContainer>("y", stage.get(), 0, nullptr, &padding);
    auto a = box(100, 300);
    auto b = box(60, 300);
    col->addChild(a);
    col->addChild(b);
    col->setSize(200, 400);
    relayout();
    EXPECT_EQ(a->x(), 5);
    EXPECT_EQ(b->x(), 5);
    EXPECT_EQ(a->y(), 7);
    // The first child's top padding and height, 7 + 300, with no spacing between the two.
    EXPECT_EQ(b->y(), 307);
    ASSERT_NE(col->scrollController(), nullptr);
    EXPECT_FALSE(col->scrollController()->snapToPage());
    EXPECT_EQ(col->scrollController()->scrollDir(), "y");

    // Ten moves of 20 px make 200, but the position ends at 180, one step less. No frame runs
    // after the release, so the check sees the position as the drag left it.
    pressAndMove(100, 300, 0, -20, 10);
    release();
    EXPECT_EQ(col->scrollPosOnAxis(), 180);
    // Scrolling shifts the window and leaves the children's own coordinates alone.
    EXPECT_EQ(a->y(), 7);
}

} // namespace
