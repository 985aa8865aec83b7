/*
 * Checks scaling about a fixed point and flipping by the resulting position and matrix. Scaling
 * moves the origin so that the chosen point stays put; flipping sets one axis to -1 and shifts the
 * object by its size so that it stays on the same side of its origin.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "r51core/utils/GTUtil.h"
#include "r51core/utils/MiscUtils.h"

using r51core::utils::GTUtil;
using r51core::utils::MiscUtils;

namespace {
// A 40 x 20 box drawn at its origin.
std::shared_ptr<platform::Shape> box(double x, double y) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(0xFF0000);
    s->graphics()->drawRect(0, 0, 40, 20);
    s->setX(x);
    s->setY(y);
    return s;
}
} // namespace

TEST(DisplayHelpers, ScaleAroundAPointKeepsThatPointInPlace) {
    auto s = box(10, 20);
    // The distance from the point to the origin is multiplied by the factor: x = 30 - 20 * 2 = -10
    // and y = 30 - 10 * 0.5 = 25.
    MiscUtils::scaleAroundPoint(*s, 30, 30, 2, 0.5);
    EXPECT_DOUBLE_EQ(s->x(), -10);
    EXPECT_DOUBLE_EQ(s->y(), 25);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
}

TEST(DisplayHelpers, ScaleAroundTheCentreWithAndWithoutParent) {
    auto alone = box(10, 20); // centre (30, 30)
    MiscUtils::scaleAroundCenter(*alone, 1.5, 1.5);
    EXPECT_DOUBLE_EQ(alone->x(), 0);
    EXPECT_DOUBLE_EQ(alone->y(), 15);
    EXPECT_DOUBLE_EQ(alone->width(), 60);

    auto parent = std::make_shared<platform::Sprite>();
    auto child = box(5, 5); // bounds in the parent: 5..45 x 5..25, centre (25, 15)
    parent->addChild(child);
    // Half the size times the factor is taken off the centre: 25 - 20 * 2 = -15 and 15 - 10 * 2 =
    // -5.
    MiscUtils::scaleAroundCenter(*child, 2, 2);
    EXPECT_DOUBLE_EQ(child->x(), -15);
    EXPECT_DOUBLE_EQ(child->y(), -5);
    auto r = child->getBounds(parent.get());
    EXPECT_DOUBLE_EQ(r.x + r.width / 2, 25);
    EXPECT_DOUBLE_EQ(r.y + r.height / 2, 15);
}

TEST(DisplayHelpers, FlipSetsTheAxisToMinusOne) {
    auto s = box(10, 20);
    s->setScaleX(2); // replaced, not negated
    // The width has to be read before the scale is replaced; read afterwards it would be 40 and
    // the shift would end at 50.
    GTUtil::flipDisplayObject(*s, GTUtil::FLIP_HORIZONTAL);
    platform::Matrix m = s->matrix();
    EXPECT_DOUBLE_EQ(m.a, -1);
    EXPECT_DOUBLE_EQ(m.tx, 90); // the width (80 before the flip) + x
    auto v = box(0, 7);
    GTUtil::flipDisplayObject(*v, GTUtil::FLIP_VERTICAL);
    EXPECT_DOUBLE_EQ(v->matrix().d, -1);
    EXPECT_DOUBLE_EQ(v->matrix().ty, 27);
    auto same = box(3, 4);
    // An unknown direction leaves both matrix and position alone.
    GTUtil::flipDisplayObject(*same, "sideways");
    EXPECT_DOUBLE_EQ(same->matrix().a, 1);
    EXPECT_DOUBLE_EQ(same->x(), 3);
}
