/*
 * Tests the link that keeps a scroll container and a scroll bar in step. A move of either side is
 * passed to the other as a matching position, and the counters on both sides show that the
 * receiver's own move event is not sent back. The lengths go one way, from container to bar. With
 * content 1000 in a view of 400, a fraction stands for that share of 600 px.
 */
#include "vess/ui/base/scrolling/ScrollContainerScrollBarMediator.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "vess/ui/base/scrolling/ScrollBar.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"
#include "vess/ui/layout/ScrollTestSupport.h"

namespace {

using vess::ui::ScrollBar;
using vess::ui::ScrollContainer;
using vess::ui::ScrollContainerScrollBarMediator;
using vess::ui::ScrollEvent;

// A container of content 1000 in a window of 400, coupled with a bar on a 300-long track.
class MediatorTest : public scrolltest::ScrollFixture {
protected:
    void couple(double contentHeight) {
        container = verticalWindow(contentHeight, false);
        auto thumb = box(10, 50);
        stage->addChild(thumb);
        bar = std::make_shared<ScrollBar>(thumb, 50, platform::Point(400, 0), platform::Point(400, 300));
        mediator = std::make_unique<ScrollContainerScrollBarMediator>(container, bar);
        // The counters are attached after the coupling, so they see only moves made by the test
        // itself.
        handles.push_back(
            container->addEventListener(ScrollEvent::MOVED, [this](platform::Event&) { ++containerMoves; }));
        handles.push_back(
            bar->addEventListener(ScrollEvent::MOVED, [this](platform::Event&) { ++barMoves; }));
    }

    std::shared_ptr<ScrollContainer> container;
    std::shared_ptr<ScrollBar> bar;
    // Declared after the container and the bar, so it is destroyed before the fixture lets go of
    // them.
    std::unique_ptr<ScrollContainerScrollBarMediator> mediator;
    int containerMoves = 0;
    int barMoves = 0;
    std::vector<platform::ListenerHandle> handles;
};

TEST_F(MediatorTest, TakesTheLengthsFromTheContainersAxis) {
    couple(1000);
    EXPECT_EQ(bar->contentLength(), 1000);
    EXPECT_EQ(bar->viewLength(), 400);
}

TEST_F(MediatorTest, MovingTheBarScrollsTheContainerWithoutAnEcho) {
    couple(1000);
    bar->setFraction(0.25);
    // 0.25 of the 600 px range is 150.
    EXPECT_EQ(container->scrollPosOnAxis(), 150);
    // One event on each side: the container follows once, and its own event must not set the bar,
    // or the two would keep answering each other.
    EXPECT_EQ(containerMoves, 1);
    EXPECT_EQ(barMoves, 1) << "the container's move did not set the bar again";
    EXPECT_EQ(bar->fraction(), 0.25);
}

TEST_F(MediatorTest, ScrollingTheContainerMovesTheBarWithoutAnEcho) {
    couple(1000);
    container->setScrollPosOnAxis(300);
    EXPECT_EQ(bar->fraction(), 0.5);
    EXPECT_EQ(barMoves, 1);
    EXPECT_EQ(containerMoves, 1) << "the bar's move did not scroll the container again";
    EXPECT_EQ(container->scrollPosOnAxis(), 300);

    // A swipe moves the bar along.
    pressAndMove(200, 480, 0, -10, 11); // 100 px after the slop
    release();
    // The swipe adds its 100 px to the 300 already scrolled.
    EXPECT_EQ(container->scrollPosOnAxis(), 400);
    EXPECT_NEAR(bar->fraction(), 400.0 / 600, 1e-12);
}

TEST_F(MediatorTest, ABarMoveOverContentThatFitsLeavesTheContainer) {
    couple(300);
    bar->setFraction(0.8);
    // Content of 300 in a view of 400 leaves no range, so any fraction maps to the start and no
    // move is sent.
    EXPECT_EQ(container->scrollPosOnAxis(), 0);
    EXPECT_EQ(containerMoves, 0);
}

TEST_F(MediatorTest, DisposeUncouples) {
    couple(1000);
    mediator->dispose();
    bar->setFraction(0.5);
    EXPECT_EQ(container->scrollPosOnAxis(), 0);
    // The mediator lets go of its bar, while the bar itself stays usable through the fixture's own
    // pointer.
    EXPECT_EQ(mediator->scrollBar(), nullptr);
}

TEST_F(MediatorTest, BothPartsAreRequired) {
    auto sc = verticalWindow(1000, false);
    // First a container without a bar, then neither; a valid container alone is not enough, and
    // both cases give the same message.
    for (bool withContainer : {true, false}) {
        try {
            ScrollContainerScrollBarMediator m(withContainer ? sc : nullptr, nullptr);
            FAIL() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), "Expecting valid ScrollContainer and ScrollBar.");
        }
    }
}

} // namespace
