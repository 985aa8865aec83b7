/*
 * Checks a device scroll bar against a scroll container on a simulated stage. A helper builds
 * container and bar together; the tests then drive the container, the pointer or the frame clock
 * and read the outcome from the bar's sprite, its inner scroll bar or the recorded drawing
 * commands. Lengths and positions flow from the container into the bar, so the expected numbers
 * follow from a view 400 high unless a test resizes it. Stage scale and UI scale factor are shared
 * state, set before the bar is built.
 */
#include "vess/ui/base/VessDeviceScrollBar.h"

#include <memory>
#include <variant>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/ui/base/scrolling/ScrollBarTweened.h"
#include "vess/ui/layout/ScrollTestSupport.h"

namespace {

using vess::ui::VessDeviceScrollBar;

class VessDeviceScrollBarTest : public scrolltest::ScrollFixture {
protected:
    // The vertical window of the fixture (200 x 400 at (100, 100)) with its device bar beside it.
    std::shared_ptr<VessDeviceScrollBar> barFor(double contentHeight, const std::string& orientation = "vert",
                                                double left = 0, double right = 0, double top = 0,
                                                double bottom = 0) {
        // Kept in the fixture because tests scroll, resize or dispose of the container as well as
        // the bar; a second call replaces it.
        container = verticalWindow(contentHeight, false);
        auto bar = VessDeviceScrollBar::create<VessDeviceScrollBar>(container, orientation, left, right, top,
                                                                    bottom);
        stage->addChild(bar);
        return bar;
    }
    // Gives the first rounded rectangle recorded, or null if there is none, so callers assert
    // before reading. The pointer leads into the command list and must not be kept past a redraw.
    static const platform::Graphics::DrawRoundRect* roundRect(const VessDeviceScrollBar& bar) {
        for (const auto& c : bar.barSprite()->graphics()->commands()) {
            if (const auto* r = std::get_if<platform::Graphics::DrawRoundRect>(&c)) {
                return r;
            }
        }
        return nullptr;
    }

    std::shared_ptr<vess::ui::ScrollContainer> container;
};

TEST_F(VessDeviceScrollBarTest, TheBarIsLeftOutUnlessTheContentExceedsTheViewByMoreThan20) {
    struct Case {
        double content;
        bool shown;
    };
    // With a view of 400, a content of 420 exceeds it by exactly 20 and is still left out; 421 is
    // the first whole length to show the bar.
    for (const auto& c : {Case{300, false}, Case{420, false}, Case{421, true}, Case{1000, true}}) {
        SCOPED_TRACE(c.content);
        auto bar = barFor(c.content);
        EXPECT_EQ(bar->barSprite()->parent() == bar.get(), c.shown);
        bar->dispose();
        container->dispose();
    }
}

TEST_F(VessDeviceScrollBarTest, AResizeOfTheContainerPutsTheBarBack) {
    auto bar = barFor(410);
    ASSERT_EQ(bar->barSprite()->parent(), nullptr);
    // The excess was 410 - 400 = 10, too little for a bar; now it is 410 - 300 = 110.
    container->setHeight(300); // dispatches "resize"
    EXPECT_EQ(bar->barSprite()->parent(), bar.get());
    EXPECT_EQ(bar->scrollBar()->viewLength(), 300);
}

TEST_F(VessDeviceScrollBarTest, HiddenAfterSetUpShownByAScrollHiddenAgainWhenIdle) {
    auto bar = barFor(1000);
    const auto& thumb = bar->barSprite();
    EXPECT_FALSE(thumb->visible());
    // Eleven moves of 10 make 110 px. The slop takes 10, leaving 100 of the 600 px that can be
    // scrolled.
    pressAndMove(200, 480, 0, -10, 11);
    EXPECT_TRUE(thumb->visible());
    release();
    EXPECT_NEAR(bar->scrollBar()->fraction(), 100.0 / 600, 1e-12);
    frames(32);
    EXPECT_TRUE(thumb->visible());
    frames(2);
    EXPECT_FALSE(thumb->visible());
}

TEST_F(VessDeviceScrollBarTest, SetUpReturnsTheContainerToTheStart) {
    container = verticalWindow(1000, false);
    // Scrolled before the bar exists, so the zero below can only come from the bar's set-up.
    container->setScrollPosOnAxis(250);
    auto bar = VessDeviceScrollBar::create<VessDeviceScrollBar>(container);
    EXPECT_EQ(container->scrollPosOnAxis(), 0);
    EXPECT_EQ(bar->scrollBar()->fraction(), 0);
}

TEST_F(VessDeviceScrollBarTest, TracksRunBesideTheContainerWithOffsetsOverTheStagesUIScale) {
    r51core::device::StageReference::setStageUIscaleX(2);
    r51core::device::StageReference::setStageUIscaleY(4);
    {
        auto bar = barFor(1000, "vert", 50, 10, 8, -8);
        // The container spans x 100 to 300 and y 100 to 500. Right: 300 + 10/2 = 305; top: 100 +
        // 8/4 = 102; bottom: 500 - 8/4 = 498. Unequal scales reveal a mix-up of the axes.
        EXPECT_EQ(bar->scrollBar()->barStartPoint(), platform::Point(305, 102));
        EXPECT_EQ(bar->scrollBar()->barEndPoint(), platform::Point(305, 498));
        bar->setOffsetRight(20);
        EXPECT_EQ(bar->scrollBar()->barStartPoint().x, 310);
        bar->dispose();
        container->dispose();
    }
    auto bar = barFor(1000, "horz", 50, 10, 8, -8);
    // A horizontal track runs from 100 + 50/2 = 125 to 300 + 10/2 = 305, at the bottom edge moved
    // by -8/4.
    EXPECT_EQ(bar->scrollBar()->barStartPoint(), platform::Point(125, 498));
    EXPECT_EQ(bar->scrollBar()->barEndPoint(), platform::Point(305, 498));
}

TEST_F(VessDeviceScrollBarTest, TheBarIsARoundEndedStripAsLongAsTheVisibleShare) {
    auto bar = barFor(1000);
    const auto* r = roundRect(*bar);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, -5);
    EXPECT_EQ(r->width, 10);
    // The track is 400 long and 400/1000 of the content is visible, which makes 160.
    EXPECT_DOUBLE_EQ(r->height, 400.0 * 400 / 1000);
    EXPECT_EQ(r->ellipseWidth, 10);
    EXPECT_EQ(r->ellipseHeight, 10);
}

TEST_F(VessDeviceScrollBarTest, OnRetinaScreensTheBarIs20Wide) {
    r51core::managers::DeviceConfigManager::instance().setUIScaleFactor(2);
    auto bar = barFor(1000, "horz");
    EXPECT_EQ(bar->barWidth(), 20);
    const auto* r = roundRect(*bar);
    ASSERT_NE(r, nullptr);
    // A horizontal strip has its thickness along y, so half of the 20 lies on each side of the
    // origin.
    EXPECT_EQ(r->y, -10);
    EXPECT_EQ(r->height, 20);
    EXPECT_EQ(r->ellipseWidth, 20);
    EXPECT_EQ(r->ellipseHeight, 20);
}

TEST_F(VessDeviceScrollBarTest, AnUnknownOrientationFails) {
    container = verticalWindow(1000, false);
    try {
        auto bar = VessDeviceScrollBar::create<VessDeviceScrollBar>(container, "left");
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "[VessDeviceScrollBar] Invalid orientation: left");
    }
}

TEST_F(VessDeviceScrollBarTest, ANewContainerIsCoupledInPlaceOfTheOld) {
    auto bar = barFor(1000);
    auto first = container;
    auto second = verticalWindow(2000, false);
    second->setScrollPosOnAxis(100);
    bar->setScrollContainer(second);
    EXPECT_EQ(second->scrollPosOnAxis(), 0);
    EXPECT_EQ(bar->scrollBar()->contentLength(), 2000);
    // Would give 300/600 = 0.5 if the first container still drove the bar.
    first->setScrollPosOnAxis(300);
    EXPECT_EQ(bar->scrollBar()->fraction(), 0) << "the old container is no longer coupled";
    // The new range is 2000 - 400 = 1600, so 400 is a quarter of it.
    second->setScrollPosOnAxis(400);
    EXPECT_NEAR(bar->scrollBar()->fraction(), 0.25, 1e-12);

    bar->dispose();
    EXPECT_EQ(bar->barSprite()->parent(), nullptr);
    // Half of the range, yet the bar keeps its last fraction because dispose has cut the coupling.
    second->setScrollPosOnAxis(800);
    EXPECT_NEAR(bar->scrollBar()->fraction(), 0.25, 1e-12);
}

} // namespace
