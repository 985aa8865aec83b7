/*
 * Checks the layout helpers that position, insert, remove, scale and look up display objects. The
 * positioning tests build filled shapes of known size, call one helper and read the coordinates
 * back, so the expected numbers spell out the rounding: a size difference is cut to a whole number
 * and halved by a shift, while the fractional origin it is added to survives unless a flag asks
 * for whole positions. Later steps within a test reuse objects moved by earlier ones, so their
 * order matters.
 */
#include "r51core/ui/utils/ClipUtils.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace {

using r51core::ui::ClipUtils;

// The rectangle is drawn from the shape's own origin, so x() and y() are its left and top edges
// and the size equals w by h while the scale is 1. The shape has no parent until a test adds it to
// one.
std::shared_ptr<platform::Shape> box(double w, double h, double x = 0, double y = 0) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(0xFF0000);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// The difference is cut toward zero first and then halved downward, so negative differences land
// one pixel further left than a plain division would put them.
TEST(ClipUtilsTest, CentredCutsThenShifts) {
    // Worked rows: for 7.6 in 0 the difference -7.6 is cut to -7, and -7 >> 1 is -4; for 9 in 0,
    // -9 >> 1 is -5; for 1 in 0, -1 >> 1 is -1. A NaN size ends up as 0 rather than as an
    // arbitrary integer.
    const struct {
        double inner, outer;
        std::int32_t expected;
    } cases[] = {
        {0, 7.6, 3}, {7.6, 0, -4}, {0, 8, 4},
        {0, 9, 4},   {9, 0, -5},   {0, 1, 0},
        {1, 0, -1},  {50, 50, 0},  {std::numeric_limits<double>::quiet_NaN(), 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClipUtils::centred(c.inner, c.outer), c.expected) << c.inner << " in " << c.outer;
    }
}

TEST(ClipUtilsTest, CentringOnSiblingsValuesAndParents) {
    // The widths 101 and 50 leave an odd difference of 51, and the origin 10.5 has a fraction, so
    // this pair shows both the downward halving and what happens to the fraction.
    auto stationary = box(101, 40, 10.5, 20);
    auto mover = box(50, 11);
    ClipUtils::centerXToSibling(*stationary, *mover);
    EXPECT_DOUBLE_EQ(mover->x(), 35.5); // 10.5 + (51 >> 1)
    // The flag drops the fraction of the final position: 35.5 becomes 35, where rounding to
    // nearest would give 36.
    ClipUtils::centerXToSibling(*stationary, *mover, true);
    EXPECT_DOUBLE_EQ(mover->x(), 35);
    ClipUtils::centerYToSibling(*stationary, *mover);
    EXPECT_DOUBLE_EQ(mover->y(), 34); // 20 + (29 >> 1)

    // The narrower one moves; on a tie the first one does.
    auto wide = box(100, 10, 0, 0);
    // The start at 500 is overwritten, not offset: 0 + ((100 - 20) >> 1) gives 40 wherever the
    // narrow box stood before.
    auto narrow = box(20, 10, 500, 0);
    ClipUtils::centerXOfSmallerSibling(*narrow, *wide);
    EXPECT_DOUBLE_EQ(narrow->x(), 40);
    EXPECT_DOUBLE_EQ(wide->x(), 0);
    // Equal widths leave a difference of 0, so the box that moves lands exactly on the other one's
    // x, 300.
    auto a = box(20, 10, 0, 0);
    auto b = box(20, 10, 300, 0);
    ClipUtils::centerXOfSmallerSibling(*a, *b);
    EXPECT_DOUBLE_EQ(a->x(), 300);
    EXPECT_DOUBLE_EQ(b->x(), 300);

    // The whole width halved downward: 51.9 counts as 51, half of it 25.
    auto m = box(51.9, 10);
    ClipUtils::centerXToValue(*m, 100.5);
    EXPECT_DOUBLE_EQ(m->x(), 75.5);
    ClipUtils::centerXToValue(*m, 100.5, true);
    EXPECT_DOUBLE_EQ(m->x(), 75);

    // The 300 by 100 box gives the parent its size. The child starts inside it and so doesn't
    // widen it, which leaves (300 - 50) / 2 = 125 and (100 - 20) / 2 = 40.
    auto parent = std::make_shared<platform::Sprite>();
    parent->addChild(box(300, 100));
    auto child = box(50, 20);
    parent->addChild(child);
    ClipUtils::centerXandYToParent(*child);
    EXPECT_DOUBLE_EQ(child->x(), 125);
    EXPECT_DOUBLE_EQ(child->y(), 40);
    parent->setScaleX(2); // the scaled variant takes the parent's size back to unscaled
    ClipUtils::centerXToScaledParent(*child);
    EXPECT_DOUBLE_EQ(child->x(), 125);
    // With nullptr for the container the child's own parent is used. The child still lies inside
    // the 300 wide box when the width is read, so that width is 600; at x 545 the child then
    // sticks out of the box and any later reading of the parent's width would be larger.
    ClipUtils::alignRightToParent(*child, nullptr, 5);
    EXPECT_DOUBLE_EQ(child->x(), 300 * 2 - 50 - 5); // the parent's width as its own parent sees it

    // With no parent there is nothing to centre in, and the call leaves the position alone instead
    // of failing.
    auto orphan = box(10, 10, 3, 3);
    ClipUtils::centerXToParent(*orphan);
    EXPECT_DOUBLE_EQ(orphan->x(), 3);
}

TEST(ClipUtilsTest, SafeInsertionAndRemoval) {
    auto parent = std::make_shared<platform::Sprite>();
    auto other = std::make_shared<platform::Sprite>();
    auto child = box(1, 1);
    // The return value tells whether the child was inserted. A child that already has a parent
    // stays where it is, even when a different container is asked for.
    EXPECT_TRUE(ClipUtils::addIfParentless(child, parent.get()));
    EXPECT_FALSE(ClipUtils::addIfParentless(child, other.get())); // already has a parent
    EXPECT_EQ(child->parent(), parent.get());
    // The index 0 puts this box in front of the existing child in the list; without an index the
    // position is not chosen by the caller.
    auto first = box(1, 1);
    EXPECT_TRUE(ClipUtils::addIfParentless(first, parent.get(), 0));
    EXPECT_EQ(parent->getChildAt(0), first);

    // Naming a parent makes the removal conditional on it. With no parent named, the child leaves
    // whichever parent it has, and a child without one, or a null child, just gives false.
    EXPECT_FALSE(ClipUtils::removeIfHasParent(child.get(), other.get())); // not its parent
    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_TRUE(ClipUtils::removeIfHasParent(child.get(), parent.get()));
    EXPECT_FALSE(ClipUtils::removeIfHasParent(child.get()));
    EXPECT_FALSE(ClipUtils::removeIfHasParent(nullptr));

    // The parent still holds the box inserted at index 0, so this second one makes the clearing
    // handle more than one child.
    parent->addChild(box(1, 1));
    ClipUtils::removeAllChildren(parent.get());
    EXPECT_EQ(parent->numChildren(), 0);
    ClipUtils::removeAllChildren(nullptr);
}

TEST(ClipUtilsTest, ScaleToBoundsOnlyShrinks) {
    // The ratios are 100 / 200 = 0.5 and 100 / 50 = 2. The smaller one goes to both axes, which
    // keeps the proportions and fits both sides.
    auto big = box(200, 50);
    ClipUtils::scaleToBounds(*big, 100, 100);
    EXPECT_DOUBLE_EQ(big->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(big->scaleY(), 0.5);
    // Here the ratios are 5 and 10, yet the scale stays at 1 because an object that already fits
    // is not enlarged.
    auto small = box(20, 10);
    ClipUtils::scaleToBounds(*small, 100, 100);
    EXPECT_DOUBLE_EQ(small->scaleX(), 1);
}

TEST(ClipUtilsTest, ChainsPointsAndLabels) {
    auto root = std::make_shared<platform::Sprite>();
    auto mid = std::make_shared<platform::Sprite>();
    auto leaf = box(1, 1, 1, 2);
    // Only positions are added up along the parents: x is 100 + 0 + 1 and y is 0 + 10 + 2. Had the
    // root's scale counted, x would be 100 + 3 * 1 = 103.
    root->setX(100);
    root->setScaleX(3); // ignored by the sum
    mid->setY(10);
    root->addChild(mid);
    mid->addChild(leaf);
    EXPECT_TRUE(ClipUtils::hasInDisplayChain(leaf.get(), root.get()));
    // An object does not count as part of its own chain, and the search runs upward only, so a
    // root is not found under its leaf.
    EXPECT_FALSE(ClipUtils::hasInDisplayChain(leaf.get(), leaf.get()));
    EXPECT_FALSE(ClipUtils::hasInDisplayChain(root.get(), leaf.get()));
    EXPECT_EQ(ClipUtils::getAbsolutePoint(leaf.get()), platform::Point(101, 12));
    EXPECT_EQ(ClipUtils::getAbsolutePoint(nullptr), platform::Point(0, 0));

    // Three frames, of which the second has no label and the third has two. Frame numbers start at
    // 1, so either label of the last frame stands for 3, and -1 cannot be mistaken for a frame.
    platform::MovieClip clip({{{"start"}, {}}, {{}, {}}, {{"_disabled", "end"}, {}}});
    EXPECT_EQ(ClipUtils::getFrameFromLabel(clip, "_disabled"), 3);
    EXPECT_EQ(ClipUtils::getFrameFromLabel(clip, "start"), 1);
    EXPECT_EQ(ClipUtils::getFrameFromLabel(clip, "missing"), -1);
}

struct BelowCase {
    std::string policy;
    double moverX, siblingX, otherX; // expected
};

// A 100-wide mover under a 40-wide sibling at x 20 would start at -40.
TEST(ClipUtilsTest, AlignRightBelowSiblingPolicies) {
    // The sibling's right edge is at 60, so the mover wants x = 60 - 100 = -40. The first policy
    // shifts the mover and its siblings by 40 (20 to 60, 5 to 45), the second leaves the third box
    // at 5, and the third only stops the mover at 0, giving up the right alignment. An unknown
    // policy acts like the one that allows negative positions.
    const BelowCase cases[] = {
        {ClipUtils::DISALLOW_BELOW_ZERO_ADJUST_ALL_SIBLINGS, 0, 60, 45},
        {ClipUtils::DISALLOW_BELOW_ZERO_ADJUST_ONE_SIBLING, 0, 60, 5},
        {ClipUtils::DISALLOW_BELOW_ZERO_CEIL, 0, 20, 5},
        {ClipUtils::ALLOW_BELOW_ZERO, -40, 20, 5},
        {"anything else", -40, 20, 5},
    };
    for (const auto& c : cases) {
        // Each policy may move the siblings too, so each case starts from a new tree.
        auto parent = std::make_shared<platform::Sprite>();
        auto sibling = box(40, 30, 20, 10);
        auto mover = box(100, 5);
        auto other = box(5, 5, 5, 0);
        parent->addChild(sibling);
        parent->addChild(mover);
        parent->addChild(other);
        ClipUtils::alignRightBelowSibling(*mover, *sibling, 2, c.policy);
        EXPECT_DOUBLE_EQ(mover->x(), c.moverX) << c.policy;
        // The y is the same under each policy: the sibling's top 10, its height 30 and the gap 2.
        EXPECT_DOUBLE_EQ(mover->y(), 42) << c.policy;
        EXPECT_DOUBLE_EQ(sibling->x(), c.siblingX) << c.policy;
        EXPECT_DOUBLE_EQ(other->x(), c.otherX) << c.policy;
    }

    auto sibling = box(40, 30, 20, 10);
    // The default policy needs a parent once the mover would start below zero, as this one would
    // at -40.
    auto orphan = box(100, 5);
    try {
        ClipUtils::alignRightBelowSibling(*orphan, *sibling);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(),
                     "don't use this setting when the mover has no parent! - alignRightBelowSibling");
    }
    // At 30 wide the mover starts at 60 - 30 = 30, so no sibling has to shift and the parent is
    // not asked for.
    auto fits = box(30, 5);
    ClipUtils::alignRightBelowSibling(*fits, *sibling); // no parent needed when nothing overshoots
    EXPECT_DOUBLE_EQ(fits->x(), 30);
}

TEST(ClipUtilsTest, PlaceholdersHaveTheirSize) {
    auto holder = ClipUtils::makeSpaceHolder(30, 12);
    EXPECT_DOUBLE_EQ(holder->width(), 30);
    EXPECT_DOUBLE_EQ(holder->height(), 12);
    EXPECT_DOUBLE_EQ(ClipUtils::hline(40)->width(), 40);
    EXPECT_DOUBLE_EQ(ClipUtils::vline(25)->getRect(nullptr).height, 25);
}

} // namespace
