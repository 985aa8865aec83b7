/*
 * Makes arrows with an invisible catcher and a handler, then checks what one click on the catcher
 * does to the handler count and to visibility. The rectangle given to updateRect decides whether
 * the handler runs, while the dismissal happens either way. The click helper dispatches straight
 * to the catcher, so the stage's pointer input plays no part. serveArrow comes before make, so the
 * art's address already has an answer when the arrow is built.
 */
#include "vess/tutorial/ui/DismissableArrow.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/ui/layering/Layer.h"
#include "vess/tutorial/ui/HighlightOverlayFixture.h"

namespace highlighttest {
namespace {

using vess::tutorial::ui::DismissableArrow;

class DismissableArrowTest : public HighlightOverlayFixture {
protected:
    // A click on the catcher where the player tapped, in its own (design) space.
    static void click(DismissableArrow& arrow, double x, double y) {
        platform::MouseEvent e(platform::MouseEvent::CLICK, true, false, x, y);
        e.stageX = x;
        e.stageY = y;
        arrow.catcher()->dispatchEvent(e);
    }
};

TEST_F(DismissableArrowTest, TheFirstTapDismissesItAndOnlyOneStrictlyInsideReachesTheHandler) {
    serveArrow();
    struct Case {
        const char* name;
        double x, y;
        bool handled;
    };
    // The rectangle set below covers x from 100 to 150 and y from 100 to 140. So (120, 120) is
    // inside, x = 100 and y = 100 + 40 = 140 lie exactly on a border and count as misses, and
    // (300, 300) is well outside.
    const Case cases[] = {{"inside", 120, 120, true},
                          {"on the left edge", 100, 120, false},
                          {"on the bottom edge", 120, 140, false},
                          {"outside", 300, 300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto arrow = DismissableArrow::make();
        int handled = 0;
        arrow->addInvisibleSprite([&](platform::MouseEvent&) { ++handled; });
        arrow->updateRect({100, 100, 50, 40});
        ASSERT_TRUE(arrow->catcherShown());
        EXPECT_FALSE(vess::ui::LayerEnum::popupTooltipLayer()->components().empty()) << "above the popups";
        EXPECT_TRUE(inputOn()) << "the arrow switches no input off";
        click(*arrow, c.x, c.y);
        EXPECT_EQ(handled, c.handled ? 1 : 0);
        EXPECT_FALSE(arrow->catcherShown());
        EXPECT_FALSE(arrow->visible());
        arrow->dispose();
    }
}

TEST_F(DismissableArrowTest, ATapBeforeAnyRectangleCountsAsOutsideAndDisposeTakesTheCatcherAlong) {
    serveArrow();
    auto early = DismissableArrow::make();
    int handled = 0;
    early->addInvisibleSprite([&](platform::MouseEvent&) { ++handled; });
    click(*early, 10, 10);
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(early->catcherShown());

    auto disposed = DismissableArrow::make();
    // Shares the counter with the first arrow but gets no tap, so dispose alone has to hide its
    // catcher.
    disposed->addInvisibleSprite([&](platform::MouseEvent&) { ++handled; });
    ASSERT_TRUE(disposed->catcherShown());
    disposed->dispose();
    EXPECT_FALSE(disposed->catcherShown());
    EXPECT_TRUE(vess::ui::LayerEnum::popupTooltipLayer()->components().empty());
}

TEST_F(DismissableArrowTest, TheCatchersTapIsScaledToStagePixels) {
    serveArrow();
    setScale(0.5);
    auto arrow = DismissableArrow::make();
    int handled = 0;
    arrow->addInvisibleSprite([&](platform::MouseEvent&) { ++handled; });
    arrow->updateRect({100, 100, 50, 40}); // stage pixels
    // The scale turns 240 * 0.5 into 120, which is inside the rectangle. Unscaled, 240 would fall
    // outside it and the count would stay 0.
    click(*arrow, 240, 240);               // design units: stage (120, 120)
    EXPECT_EQ(handled, 1);
}

} // namespace
} // namespace highlighttest
