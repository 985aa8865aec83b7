/*
 * Checks how a target is scaled into a box under each layout mode. The typed tests run the same
 * expectations on a shape, a GPU quad and a text field, each created by a small maker type, so the
 * three kinds have to give the same sizes and factors. The plain tests look at the null case and
 * at the calculation of the two factors on its own, where NaN stands for an axis the mode does not
 * set.
 */
#include "r51core/ui/utils/Layout.h"

#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/text/TextField.h"

namespace {

using r51core::ui::Layout;

// One maker per kind of target: a display-list shape, a GPU quad and a text field's box.
struct ShapeTarget {
    using Type = platform::Shape;
    std::shared_ptr<Type> make(double w, double h) {
        auto s = std::make_shared<Type>();
        s->graphics()->beginFill(0xFF0000);
        s->graphics()->drawRect(0, 0, w, h);
        return s;
    }
};
// A GPU object measures itself in its parent's space, so the quad gets one.
struct QuadTarget {
    using Type = platform::gpu::Quad;
    // Held as a member so that the parent outlives make() and is still there when the test
    // measures the quad.
    std::shared_ptr<platform::gpu::Sprite> parent = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<Type> make(double w, double h) {
        auto q = std::make_shared<Type>(w, h);
        parent->addChild(q);
        return q;
    }
};
// A text field gets its size by setting the box directly, with no drawing and no text involved.
struct TextFieldTarget {
    using Type = platform::TextField;
    std::shared_ptr<Type> make(double w, double h) {
        auto t = std::make_shared<Type>();
        t->setWidth(w);
        t->setHeight(h);
        return t;
    }
};

// The target type differs per maker, hence the deduced return type. Tests have to write
// this->make, because the base class depends on the template parameter and a bare name would not
// be looked up in it.
template <class Target> class LayoutScaleTest : public ::testing::Test {
protected:
    auto make(double w, double h) { return target_.make(w, h); }

private:
    Target target_;
};
using Targets = ::testing::Types<ShapeTarget, QuadTarget, TextFieldTarget>;
TYPED_TEST_SUITE(LayoutScaleTest, Targets);

TYPED_TEST(LayoutScaleTest, EachModeFitsA200By100ObjectIntoA100By100Box) {
    struct Case {
        std::uint32_t mode;
        double width, height;
    };
    // The ratios are 100 / 200 = 0.5 and 100 / 100 = 1. SHOW_ALL takes the smaller for both axes
    // and gives 100 by 50; NO_BORDER takes the larger and keeps 200 by 100. Modes outside the
    // known values leave the object at its own size.
    const Case cases[] = {
        {Layout::NO_BORDER, 200, 100},   {Layout::EXACT_FIT, 100, 100},     {Layout::NO_SCALE, 200, 100},
        {Layout::SHOW_ALL, 100, 50},     {Layout::WIDTH_ONLY, 100, 100},    {Layout::HEIGHT_ONLY, 200, 100},
        {Layout::WIDTH_ASPECT, 100, 50}, {Layout::HEIGHT_ASPECT, 200, 100}, {8, 200, 100},
        {0xFFFFFFFFu, 200, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto t = this->make(200, 100);
        Layout::scale(t.get(), 100, 100, c.mode);
        EXPECT_DOUBLE_EQ(t->width(), c.width);
        EXPECT_DOUBLE_EQ(t->height(), c.height);
    }
}

TYPED_TEST(LayoutScaleTest, AZeroBoxHeightConstrainsOnlyTheWidth) {
    struct Case {
        std::uint32_t mode;
        double boxWidth, factor;
    };
    // The results are those of a height ratio of 1. SHOW_ALL takes the smaller of it and the width
    // ratio, min(0.5, 1) and min(2, 1); NO_BORDER takes the larger, max(0.5, 1) and max(2, 1).
    // Using 0 / 100 as a ratio would shrink SHOW_ALL to nothing.
    const Case cases[] = {
        {Layout::SHOW_ALL, 100, 0.5}, // shrinks to fit
        {Layout::SHOW_ALL, 400, 1},   // never enlarges
        {Layout::NO_BORDER, 100, 1},  // never shrinks
        {Layout::NO_BORDER, 400, 2},  // enlarges to cover
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " into " << c.boxWidth);
        auto t = this->make(200, 100);
        Layout::scale(t.get(), c.boxWidth, 0, c.mode);
        EXPECT_DOUBLE_EQ(t->scaleX(), c.factor);
        EXPECT_DOUBLE_EQ(t->scaleY(), c.factor);
    }
}

TYPED_TEST(LayoutScaleTest, FactorsComeFromTheWholeSizeAtScaleOne) {
    // The earlier scales 3 and 0.25 must not enter the result. At scale one the width 99.6 counts
    // as 99, so the factor is 198 / 99 = 2, and the real width becomes 99.6 * 2 = 199.2, slightly
    // more than the box.
    auto t = this->make(99.6, 50);
    t->setScaleX(3);
    t->setScaleY(0.25);
    Layout::scale(t.get(), 198, 0, Layout::WIDTH_ASPECT);
    EXPECT_DOUBLE_EQ(t->scaleX(), 2);
    EXPECT_DOUBLE_EQ(t->scaleY(), 2);
    EXPECT_NEAR(t->width(), 199.2, 1e-9);

    // NO_SCALE undoes an earlier scale and goes no further.
    Layout::scale(t.get(), 10, 10, Layout::NO_SCALE);
    EXPECT_DOUBLE_EQ(t->scaleX(), 1);
    EXPECT_DOUBLE_EQ(t->scaleY(), 1);
}

TYPED_TEST(LayoutScaleTest, ASideUnderOneUnitIsSizedToTheBoxDirectly) {
    // Cut to a whole number, 0.5 is 0 and no factor can be derived from it, so the width is set to
    // 100 as a size. The height follows the usual way to 80.
    auto t = this->make(0.5, 40);
    Layout::scale(t.get(), 100, 80, Layout::EXACT_FIT);
    EXPECT_DOUBLE_EQ(t->width(), 100);
    EXPECT_DOUBLE_EQ(t->height(), 80);
}

TEST(LayoutTest, ANullTargetIsIgnored) {
    // The cast selects the overload or template argument, which a bare nullptr could not do.
    Layout::scale(static_cast<platform::Shape*>(nullptr), 100, 100, Layout::SHOW_ALL);
    Layout::scale(static_cast<platform::gpu::Quad*>(nullptr), 100, 100, Layout::SHOW_ALL);
}

TEST(LayoutTest, CalculateScaleLeavesUnsetFactorsAsNaN) {
    // A caller has to test each factor with isnan before applying it; NaN is the mark for an axis
    // to be left as it is.
    auto p = Layout::calculateScale(200, 100, 100, 50, Layout::WIDTH_ONLY);
    EXPECT_DOUBLE_EQ(p.x, 0.5);
    EXPECT_TRUE(std::isnan(p.y));
    p = Layout::calculateScale(200, 100, 100, 50, Layout::HEIGHT_ONLY);
    EXPECT_TRUE(std::isnan(p.x));
    EXPECT_DOUBLE_EQ(p.y, 0.5);
}

TEST(LayoutTest, CalculateScaleOfAZeroInputWidth) {
    // Floating-point division gives infinity for 50 / 0 and NaN for 0 / 0. The second result looks
    // the same as an unset factor, while the other axis is still worked out.
    auto p = Layout::calculateScale(0, 100, 50, 100, Layout::EXACT_FIT);
    EXPECT_EQ(p.x, std::numeric_limits<double>::infinity());
    p = Layout::calculateScale(0, 100, 0, 100, Layout::EXACT_FIT);
    EXPECT_TRUE(std::isnan(p.x));
    EXPECT_DOUBLE_EQ(p.y, 1);
}

TEST(LayoutTest, CalculateScaleWritesTheGivenDestination) {
    // The start value 7, 7 differs from both expected results, so a destination left untouched
    // would show. The ratios are 3 and 2, and NO_BORDER puts the larger on both axes; the unknown
    // mode 42 writes 1, 1.
    platform::Point dest{7, 7};
    auto p = Layout::calculateScale(100, 100, 300, 200, Layout::NO_BORDER, &dest);
    EXPECT_EQ(dest, (platform::Point{3, 3}));
    EXPECT_EQ(p, dest);
    Layout::calculateScale(100, 100, 300, 200, 42, &dest);
    EXPECT_EQ(dest, (platform::Point{1, 1}));
}

} // namespace
