/*
 * Checks where rows, columns and a container without an axis put their children, and what size
 * they then report. Each test builds a container, gives it children of known size and reads their
 * positions back. Layout runs through one shared manager: invalidate() asks for it and relayout()
 * makes the manager carry it out. Some child changes take effect before that call, so the tests
 * that care about the difference look at positions on both sides of it.
 */
#include "vess/ui/layout/LayoutContainer.h"

#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/layout/UIMeasureType.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using r51core::ui::Align;
using vess::ui::ColumnContainer;
using vess::ui::LayoutContainer;
using vess::ui::RowContainer;

// The filled rectangle is what gives the shape its size: the containers place children by their
// drawn bounds, and no test sets a width on a shape itself.
std::shared_ptr<platform::Shape> box(double w, double h = 20) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(0x336699);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

class LayoutContainerTest : public ::testing::Test {
protected:
    // The manager is a single instance shared by all tests, so it is reset first to keep one
    // test's pending containers out of the next.
    void SetUp() override { vess::ui::UILayoutManager::instance().reset(); }
    static void relayout() { vess::ui::UILayoutManager::instance().validateStack(); }

    // Reads every child in list order, including hidden and ignored ones, so an expected vector
    // needs an entry for each child added and not just for those laid out.
    template <class C> std::vector<double> xs(const C& c) {
        std::vector<double> out;
        for (int i = 0; i < c->numChildren(); ++i) {
            out.push_back(c->getChildAt(i)->x());
        }
        return out;
    }
};

TEST_F(LayoutContainerTest, RowPositionsFollowAlignmentPaddingMarginsAndAutoSpace) {
    // Used as minAuto it removes the lower limit, so an automatic gap may become as negative as
    // the overflow demands.
    constexpr double kLowest = -std::numeric_limits<double>::max();
    struct Case {
        const char* name;
        std::uint32_t hAlign;
        double width; // NaN: no explicit width
        double spacing;
        // Padding is in pixels, but a margin is a fraction of the width: 0.1 of 300 puts the first
        // child at 30.
        double padLeft, marginLeft;
        bool autoSpace, autoMargin;
        std::vector<double> widths;
        std::vector<double> x;
        // The children plus the gaps between them, and the automatic margins if used. Explicit
        // width, padding and fixed margins do not count: 40 + 60 + 50 + 2 * 10 is 170 even in a
        // row 300 wide.
        double measured;
        // Limits for the automatic gap. With the default minimum of 0 children never overlap.
        double minAuto = 0, maxAuto = std::numeric_limits<double>::max();
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> three = {40, 60, 50};
    // With 170 measured in 300, right alignment starts at 130 and centring at 65. Automatic gaps
    // share out what the children leave: 300 - 150 over two gaps and two margins is 37.5 each.
    // Without margins only the two gaps share it, so at width 100 each is (100 - 150) / 2 = -25,
    // giving 0, 15, 50. At width 50 each would be -50, but the minimum of -30 holds it, and the
    // row measures 90, wider than asked. A single child has no gap to divide by, and an empty row
    // ignores its spacing of 10.
    const Case cases[] = {
        {"left", 0, nan, 10, 0, 0, false, false, three, {0, 50, 120}, 170},
        {"right in 300", Align::RIGHT, 300, 10, 0, 0, false, false, three, {130, 180, 250}, 170},
        {"centre in 300", Align::CENTER_X, 300, 10, 0, 0, false, false, three, {65, 115, 185}, 170},
        {"centre, padding left 20",
         Align::CENTER_X,
         300,
         10,
         20,
         0,
         false,
         false,
         three,
         {85, 135, 205},
         170},
        {"auto space and margin", Align::CENTER_X, 300, 0, 0, 0, true, true, three, {37.5, 115, 212.5}, 225},
        {"margins scale with the width", 0, 300, 10, 0, 0.1, false, false, three, {30, 80, 150}, 170},
        {"fit: no overlap needed", 0, 300, 0, 0, 0, true, false, three, {0, 40, 100}, 150, kLowest, 0},
        {"overflow overlaps evenly", 0, 100, 0, 0, 0, true, false, three, {0, 15, 50}, 100, kLowest, 0},
        {"overlap capped at 30", 0, 50, 0, 0, 0, true, false, three, {0, 10, 40}, 90, -30, 0},
        {"one child: auto spacing 0", 0, 300, 0, 0, 0, true, false, {40}, {0}, 40},
        {"no child measures 0", 0, 300, 10, 0, 0, true, false, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = WaitingForAssetsSprite::create<RowContainer>(nullptr, c.hAlign);
        if (!std::isnan(c.width)) {
            row->setWidth(c.width);
        }
        row->setSpacing(c.spacing);
        row->padding().left = c.padLeft;
        row->margins().left = c.marginLeft;
        row->autoSpace = c.autoSpace;
        row->autoMargin = c.autoMargin;
        row->minAutoSpace = c.minAuto;
        row->maxAutoSpace = c.maxAuto;
        for (double w : c.widths) {
            row->addChild(box(w));
        }
        // Several settings above are written straight into members, so the layout is requested
        // explicitly before the manager runs.
        row->invalidate();
        relayout();
        // Compared exactly, without tolerance, so new cases should use positions that a double
        // holds exactly, such as 37.5.
        EXPECT_EQ(xs(row), c.x);
        EXPECT_DOUBLE_EQ(row->measuredWidth(), c.measured);
    }
}

TEST_F(LayoutContainerTest, CrossAlignmentOfRowsAndColumns) {
    struct Case {
        const char* name;
        bool column;
        std::uint32_t cross;
        double size; // the cross size: a row's height, a column's width
        double padBefore, padAfter;
        double childCross;
        double expected; // the child's y in a row, x in a column
    };
    // At the far edge the padding there is taken off: 100 - 40 - 5 = 55 for BOTTOM and 200 - 50 -
    // 10 = 140 for RIGHT. Padding of 10 on both sides moves the centred child from 30 to 20.
    const Case cases[] = {
        {"row default TOP", false, Align::TOP, 100, 0, 0, 40, 0},
        {"row CENTER_Y", false, Align::CENTER_Y, 100, 0, 0, 40, 30},
        {"row CENTER_Y with padding 10/10", false, Align::CENTER_Y, 100, 10, 10, 40, 20},
        {"row BOTTOM", false, Align::BOTTOM, 100, 0, 5, 40, 55},
        {"column default LEFT", true, Align::LEFT, 200, 0, 0, 50, 0},
        {"column RIGHT, padding right 10", true, Align::RIGHT, 200, 0, 10, 50, 140},
        {"column CENTER_X", true, Align::CENTER_X, 200, 0, 0, 50, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<LayoutContainer> container;
        if (c.column) {
            container = WaitingForAssetsSprite::create<ColumnContainer>();
            container->setWidth(c.size);
            container->setHAlign(c.cross);
            container->padding().left = c.padBefore;
            container->padding().right = c.padAfter;
        } else {
            container = WaitingForAssetsSprite::create<RowContainer>();
            container->setHeight(c.size);
            container->setVAlign(c.cross);
            container->padding().top = c.padBefore;
            container->padding().bottom = c.padAfter;
        }
        // The size along the main axis is fixed at 10, since only the cross size affects the
        // result.
        auto child = c.column ? box(c.childCross, 10) : box(10, c.childCross);
        container->addChild(child);
        container->invalidate();
        relayout();
        EXPECT_DOUBLE_EQ(c.column ? child->x() : child->y(), c.expected);
    }
}

// The stack is 30 + 5 + 20 = 55 high, so in a height of 200 it starts at 145, and the second child
// follows at 145 + 30 + 5 = 180.
TEST_F(LayoutContainerTest, ColumnsStackWithSpacingAndBottomAlignment) {
    auto column = WaitingForAssetsSprite::create<ColumnContainer>(nullptr, Align::BOTTOM);
    column->setHeight(200);
    column->setSpacing(5);
    auto a = box(10, 30), b = box(10, 20);
    column->addChild(a);
    column->addChild(b);
    relayout();
    EXPECT_DOUBLE_EQ(column->measuredHeight(), 55);
    EXPECT_DOUBLE_EQ(a->y(), 145);
    EXPECT_DOUBLE_EQ(b->y(), 180);
}

TEST_F(LayoutContainerTest, InactiveChildrenKeepTheirPlaceAndLeaveNoGap) {
    auto row = WaitingForAssetsSprite::create<RowContainer>();
    row->setSpacing(10);
    auto a = box(40), hidden = box(60), c = box(50), ignored = box(5);
    // The odd negative positions are markers: a child that still has its own was not touched by
    // the layout.
    hidden->setVisible(false);
    hidden->setX(-7);
    ignored->setX(-9);
    row->ignoreChild(ignored);
    for (auto& child : {a, hidden, c, ignored}) {
        row->addChild(child);
    }
    relayout();
    // The hidden child takes neither width nor spacing, so c follows a directly at 40 + 10 = 50.
    EXPECT_EQ(xs(row), (std::vector<double>{0, -7, 50, -9}));

    // Now the hidden child is laid out at 50 and pushes c to 50 + 60 + 10 = 120. The ignored child
    // stays out either way.
    row->setOnlyVisibleChildren(false);
    relayout();
    EXPECT_EQ(xs(row), (std::vector<double>{0, 50, 120, -9}));
}

TEST_F(LayoutContainerTest, RemovalByIndexClosesTheGapAtOnceAndByReferenceOnTheNextLayout) {
    auto row = WaitingForAssetsSprite::create<RowContainer>();
    row->setSpacing(10);
    auto a = box(40), b = box(60), c = box(50);
    row->addChildren(a, b, c);
    row->removeChildAt(0);
    // Read without relayout(): b has already moved to 0 and c to 60 + 10 = 70.
    EXPECT_EQ(xs(row), (std::vector<double>{0, 70}));

    row->removeChild(b);
    EXPECT_EQ(c->x(), 70) << "laid out while the child was still listed";
    row->invalidate();
    relayout();
    EXPECT_EQ(c->x(), 0);
}

// Alignment and spacing are both set here to show that neither has an effect without an axis.
TEST_F(LayoutContainerTest, AContainerWithoutAxisMovesNothingAndAParentReceivesIt) {
    auto parent = std::make_shared<platform::Sprite>();
    auto plain = WaitingForAssetsSprite::create<LayoutContainer>(parent.get(), Align::RIGHT);
    EXPECT_EQ(plain->parent(), parent.get());
    plain->setSpacing(10);
    auto a = box(40), b = box(60);
    a->setX(3);
    b->setX(4);
    plain->addChildren(a, b);
    relayout();
    EXPECT_EQ(xs(plain), (std::vector<double>{3, 4}));
}

TEST_F(LayoutContainerTest, ATextFieldChildTakesItsPlaceOnlyAtTheNextLayout) {
    auto row = WaitingForAssetsSprite::create<RowContainer>();
    row->setSpacing(10);
    auto a = box(40);
    row->addChild(a);
    auto tf = std::make_shared<r51core::ui::CustomTextField>();
    tf->setX(99);
    row->addChild(tf);
    EXPECT_EQ(tf->x(), 99);
    row->invalidate();
    relayout();
    // The field's own 99 gives way to 40 + 10 = 50 only after the explicit layout.
    EXPECT_EQ(tf->x(), 50);
}

TEST_F(LayoutContainerTest, TheProcessedMeasureReportsTheLastLayout) {
    auto row = WaitingForAssetsSprite::create<RowContainer>();
    row->setSpacing(10);
    row->addChildren(box(40), box(60));
    row->setWidth(500);
    relayout();
    // Switches width() from the explicit 500 to the laid out extent, 40 + 10 + 60 = 110.
    row->widthAlgorithm = vess::ui::UIMeasureType::PROCESSED;
    EXPECT_EQ(row->width(), 110);
}

} // namespace
