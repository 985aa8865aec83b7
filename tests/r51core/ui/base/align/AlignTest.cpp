/*
 * Checks where Align and GpuAlign put an object inside a box, mostly through tables that pair
 * flags with expected coordinates. The flags are bits, each axis is decided separately, and an
 * axis without a matching rule keeps its position. Padding is given in pixels and margins as
 * fractions of the box. GpuAlign follows most of the same rules but then also subtracts the offset
 * of the object's own content, which makes some of its results depend on how often it is called.
 */
#include "r51core/ui/base/align/Align.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "r51core/ui/base/align/GpuAlign.h"

namespace {

using r51core::ui::Align;
using r51core::ui::GpuAlign;
using r51core::ui::Margins;
using r51core::ui::Padding;

// Drawn from the shape's own origin, so x and y are exactly its left and top edges.
std::shared_ptr<platform::Shape> box(double w, double h, double x = 0, double y = 0) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(0xFF0000);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// The centre flags are sums of edge flags: CENTER_X is LEFT + RIGHT, 2 + 4 = 6, and CENTER_Y is
// TOP + BOTTOM, 8 + 16 = 24. Asking for both edges is therefore the same as asking for the centre.
// CENTER_X2 and CENTER_X3 have bits of their own.
TEST(AlignTest, FlagValuesAreTheSystemsBits) {
    const struct {
        const char* name;
        std::uint32_t value;
        std::uint32_t expected;
    } flags[] = {
        {"NONE", Align::NONE, 0},
        {"AUTO", Align::AUTO, 1},
        {"LEFT", Align::LEFT, 2},
        {"RIGHT", Align::RIGHT, 4},
        {"TOP", Align::TOP, 8},
        {"BOTTOM", Align::BOTTOM, 16},
        {"TOP_LEFT", Align::TOP_LEFT, 10},
        {"TOP_RIGHT", Align::TOP_RIGHT, 12},
        {"BOTTOM_LEFT", Align::BOTTOM_LEFT, 18},
        {"BOTTOM_RIGHT", Align::BOTTOM_RIGHT, 20},
        {"CENTER_X", Align::CENTER_X, 6},
        {"CENTER_Y", Align::CENTER_Y, 24},
        {"CENTER_ALL", Align::CENTER_ALL, 30},
        {"CENTER_X2", Align::CENTER_X2, 32},
        {"CENTER_X3", Align::CENTER_X3, 64},
    };
    for (const auto& f : flags) {
        EXPECT_EQ(f.value, f.expected) << f.name;
    }
    EXPECT_EQ(Align::BOTTOM | Align::CENTER_X, 22u);
}

struct HorizontalCase {
    std::uint32_t align;
    double padLeft, padRight;
    double x; // expected
};

// Bounds at x 100, 200 wide, a 50-wide mover starting at x 7: the horizontal rules in order. CENTER_X
// is measured from 0 rather than from the inner left edge, so it is the only centre the left
// insets do not shift right.
TEST(AlignTest, HorizontalRulesWithAndWithoutPadding) {
    // Without padding the edges are 100 and 300, so CENTER_X gives (300 - 100) / 2 - 25 = 75.
    // Padding of 10 moves them to 110 and 290: CENTER_X gives 90 - 25 = 65, CENTER_X2 stays at the
    // middle, 200 - 25 = 175, and CENTER_X3 ends 10 further right at 185. RIGHT gives 290 - 50 =
    // 240.
    const HorizontalCase cases[] = {
        {Align::CENTER_X, 0, 0, 75},
        {Align::CENTER_X2, 0, 0, 175},
        {Align::CENTER_X3, 0, 0, 175},
        {Align::LEFT, 0, 0, 100},
        {Align::RIGHT, 0, 0, 250},
        {Align::CENTER_X, 10, 10, 65},
        {Align::CENTER_X2, 10, 10, 175},
        {Align::CENTER_X3, 10, 10, 185},
        {Align::LEFT, 10, 10, 110},
        {Align::RIGHT, 10, 10, 240},
        {Align::CENTER_X | Align::CENTER_X2, 0, 0, 75}, // the earlier rule wins
        {Align::CENTER_X2 | Align::CENTER_X3 | Align::LEFT, 0, 0, 175},
        {Align::NONE, 0, 0, 7},
        {Align::AUTO, 0, 0, 7},
        {Align::CENTER_Y, 0, 0, 7}, // no horizontal bit: x untouched
    };
    // The box starts away from 0 on purpose; at x 0 the rules that measure from 0 and those that
    // measure from the edge would agree.
    const platform::Rectangle bounds(100, 0, 200, 80);
    for (const auto& c : cases) {
        // A new mover for each case, because flags without a horizontal rule must leave the
        // starting 7 in place.
        auto mover = box(50, 20, 7, 3);
        const Padding pad(c.padLeft, c.padRight);
        Align::alignTo(mover.get(), bounds, c.align, nullptr, &pad);
        EXPECT_DOUBLE_EQ(mover->x(), c.x) << "flags " << c.align << " padding " << c.padLeft;
    }
}

struct VerticalCase {
    std::uint32_t align;
    double y;
};

// Bounds at y 40, 100 high, a 20-high mover at y 3, padding top 5 and bottom 15: unlike CENTER_X,
// CENTER_Y adds its inner top edge.
TEST(AlignTest, VerticalRules) {
    // The inner edges are 40 + 5 = 45 and 140 - 15 = 125. The middle is 85, less half the mover
    // gives 75; BOTTOM gives 125 - 20 = 105. TOP | BOTTOM has the same bits as CENTER_Y, hence the
    // same 75.
    const VerticalCase cases[] = {
        {Align::CENTER_Y, 45 + (125 - 45) / 2.0 - 10},
        {Align::TOP, 45},
        {Align::BOTTOM, 105},
        {Align::TOP | Align::BOTTOM, 75},
        {Align::CENTER_X, 3},
        {Align::NONE, 3},
        {Align::AUTO, 3},
    };
    const platform::Rectangle bounds(0, 40, 300, 100);
    const Padding pad(0, 0, 5, 15);
    for (const auto& c : cases) {
        auto mover = box(50, 20, 7, 3);
        Align::alignTo(mover.get(), bounds, c.align, nullptr, &pad);
        EXPECT_DOUBLE_EQ(mover->y(), c.y) << "flags " << c.align;
    }
}

TEST(AlignTest, MarginsAreFractionsOfTheBoundsAndPositionsStayFractional) {
    auto mover = box(50, 20);
    // The order is left, right, top, bottom: 0.1 of the width 300 is 30, and 0.25 of the height 10
    // is 2.5.
    const Margins margins(0.1, 0, 0.25, 0);
    Align::alignTo(mover.get(), platform::Rectangle(0, 0, 300, 10), Align::TOP_LEFT, &margins);
    EXPECT_DOUBLE_EQ(mover->x(), 30); // of the 300-wide box, not of the mover
    EXPECT_DOUBLE_EQ(mover->y(), 2.5);

    // An odd size in an even box gives halves, (100 - 51) / 2 = 24.5, and they are not rounded
    // here, unlike in the row and column boxes.
    auto odd = box(51, 21);
    Align::alignTo(odd.get(), platform::Rectangle(0, 0, 100, 100), Align::CENTER_ALL);
    EXPECT_DOUBLE_EQ(odd->x(), 24.5);
    EXPECT_DOUBLE_EQ(odd->y(), 39.5);

    // A negative fraction pushes the edge outside the box: -0.5 of 40 puts the left edge at -20.
    const Margins outward(-0.5);
    auto pushed = box(10, 10);
    Align::alignTo(pushed.get(), platform::Rectangle(0, 0, 40, 40), Align::LEFT, &outward);
    EXPECT_DOUBLE_EQ(pushed->x(), -20);
}

TEST(AlignTest, ParentAndClipBoxes) {
    auto parent = std::make_shared<platform::Sprite>();
    parent->addChild(box(300, 100, 0, 0)); // gives the parent its size
    // With a box that starts at 0 and no insets the three centre rules agree: 300 / 2 - 25 = 125.
    for (std::uint32_t flag : {Align::CENTER_X, Align::CENTER_X2, Align::CENTER_X3}) {
        auto mover = box(50, 20);
        parent->addChild(mover);
        Align::alignToParent(mover.get(), flag | Align::BOTTOM);
        EXPECT_DOUBLE_EQ(mover->x(), 125) << flag;
        EXPECT_DOUBLE_EQ(mover->y(), 80) << flag;
        parent->removeChild(mover);
    }

    // A sibling's box is in the shared parent's coordinates; the parent's own box starts at 0.
    parent->setX(1000);
    auto sibling = box(40, 40, 200, 30);
    auto mover = box(10, 10);
    parent->addChild(sibling);
    parent->addChild(mover);
    // CENTER_ALL already contains the CENTER_X bits, and that rule is tried before CENTER_X2, so
    // the added flag changes nothing. The result is x 15, well left of the sibling at 200, while y
    // is properly centred: 30 + 20 - 5 = 45.
    Align::alignToClip(mover.get(), sibling.get(), Align::CENTER_ALL | Align::CENTER_X2);
    EXPECT_DOUBLE_EQ(mover->x(), (240 - 200) / 2.0 - 5); // CENTER_X's rule, from 0
    EXPECT_DOUBLE_EQ(mover->y(), 45);
    // The sibling ends at 240 and 70, less the mover's 10 on each axis.
    Align::alignToClip(mover.get(), sibling.get(), Align::BOTTOM_RIGHT);
    EXPECT_DOUBLE_EQ(mover->x(), 230);
    EXPECT_DOUBLE_EQ(mover->y(), 60);
    // When the clip is the mover's own parent, its box counts as 0 to 300 and 0 to 100. The
    // parent's x of 1000 must not enter the result.
    Align::alignToClip(mover.get(), parent.get(), Align::BOTTOM_RIGHT);
    EXPECT_DOUBLE_EQ(mover->x(), 290);
    EXPECT_DOUBLE_EQ(mover->y(), 90);

    platform::Rectangle out(1, 2, 3, 4);
    // The bounds are both returned and written to out, replacing the 1, 2, 3, 4 put there to make
    // that visible.
    const platform::Rectangle& got = Align::getBoundsFrom(*sibling, &out);
    EXPECT_EQ(got, platform::Rectangle(200, 30, 40, 40));
    EXPECT_EQ(out, platform::Rectangle(200, 30, 40, 40));
}

// Covers a mover without a parent, a null clip and a null mover. Each call must return quietly and
// leave the orphan at its starting position.
TEST(AlignTest, NullsAndOrphansChangeNothing) {
    auto orphan = box(10, 10, 4, 5);
    Align::alignToParent(orphan.get(), Align::BOTTOM_RIGHT);
    Align::alignToClip(orphan.get(), nullptr, Align::BOTTOM_RIGHT);
    Align::alignTo(nullptr, platform::Rectangle(0, 0, 10, 10), Align::CENTER_ALL);
    Align::alignToParent(nullptr, Align::CENTER_ALL);
    Align::alignToClip(nullptr, orphan.get(), Align::CENTER_ALL);
    EXPECT_DOUBLE_EQ(orphan->x(), 4);
    EXPECT_DOUBLE_EQ(orphan->y(), 5);
    // The shared zero records were never written through.
    EXPECT_EQ(Align::DEFAULT_PADDING.left + Align::DEFAULT_PADDING.right + Align::DEFAULT_MARGINS.top, 0);
}

std::shared_ptr<platform::gpu::Sprite> gpuBox(double contentX, double contentY, double w, double h) {
    // Content that does not start at the object's origin: the case the GPU correction is for.
    auto s = std::make_shared<platform::gpu::Sprite>();
    // The child's offset moves the content, not the sprite: at sprite x 7 with content at 10, the
    // visible left edge is at 17.
    auto q = std::make_shared<platform::gpu::Quad>(w, h);
    q->setX(contentX);
    q->setY(contentY);
    s->addChild(q);
    return s;
}

// Holds the result of two calls because the correction repeats. An axis with a rule is set afresh
// each time and stays put; an axis without one drifts.
struct GpuCase {
    std::uint32_t align;
    double x, y; // after one call and after a second one
    double x2, y2;
};

// A 50 x 20 object whose content starts at (10, 4), starting at (7, 3), in bounds (100, 0, 200, 80).
TEST(GpuAlignTest, SameRulesPlusTheOwnBoundsCorrection) {
    // In the first row CENTER_X sets x to 75 and the correction takes 10 off, so both calls end at
    // 65. Nothing sets y, so 3 becomes -1 and then -5. In the fourth row TOP sets y to 0 each
    // time, which gives -4 after both calls.
    const GpuCase cases[] = {
        {Align::CENTER_X, 75 - 10, 3 - 4, 75 - 10, 3 - 8},
        {Align::CENTER_X2 | Align::BOTTOM, 175 - 10, 60 - 4, 175 - 10, 60 - 4},
        {Align::LEFT | Align::CENTER_Y, 100 - 10, 30 - 4, 100 - 10, 30 - 4},
        {Align::RIGHT | Align::TOP, 250 - 10, -4, 250 - 10, -4},
        // No rule of its own for CENTER_X3: only the correction moves it, again on every call.
        {Align::CENTER_X3, 7 - 10, 3 - 4, 7 - 20, 3 - 8},
        {Align::NONE, 7 - 10, 3 - 4, 7 - 20, 3 - 8},
    };
    const platform::Rectangle bounds(100, 0, 200, 80);
    for (const auto& c : cases) {
        auto mover = gpuBox(10, 4, 50, 20);
        mover->setX(7);
        mover->setY(3);
        GpuAlign::alignTo(mover.get(), bounds, c.align);
        EXPECT_DOUBLE_EQ(mover->x(), c.x) << "flags " << c.align;
        EXPECT_DOUBLE_EQ(mover->y(), c.y) << "flags " << c.align;
        // Same mover, not put back to its start, so any drift from the first call adds up here.
        GpuAlign::alignTo(mover.get(), bounds, c.align);
        EXPECT_DOUBLE_EQ(mover->x(), c.x2) << "again, flags " << c.align;
        EXPECT_DOUBLE_EQ(mover->y(), c.y2) << "again, flags " << c.align;
    }
}

TEST(GpuAlignTest, ParentBoxAndNulls) {
    auto parent = std::make_shared<platform::gpu::Sprite>();
    parent->addChild(std::make_shared<platform::gpu::Quad>(300, 100));
    // Content at the origin means no correction, which leaves the plain rule to be checked.
    auto mover = gpuBox(0, 0, 50, 20);
    parent->addChild(mover);
    // Insets on the right and bottom only: 300 - 10 - 50 = 240 and 100 - 10 - 20 = 70.
    const Padding pad(0, 10, 0, 10);
    GpuAlign::alignToParent(mover.get(), Align::BOTTOM_RIGHT, nullptr, &pad);
    EXPECT_DOUBLE_EQ(mover->x(), 240);
    EXPECT_DOUBLE_EQ(mover->y(), 70);

    // Its content is offset by 10, so a correction applied without a parent would show as -10;
    // both coordinates must stay 0.
    auto orphan = gpuBox(10, 10, 5, 5);
    GpuAlign::alignToParent(orphan.get(), Align::CENTER_ALL);
    GpuAlign::alignTo(nullptr, platform::Rectangle(0, 0, 1, 1), Align::CENTER_ALL);
    EXPECT_DOUBLE_EQ(orphan->x(), 0);
    EXPECT_DOUBLE_EQ(orphan->y(), 0);
}

} // namespace
