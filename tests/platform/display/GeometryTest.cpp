/*
 * Checks the geometry of display objects against values worked out by hand. Sprites and shapes are
 * placed in small parent and child trees, given positions, scales, rotations or a scroll
 * rectangle, and then asked for converted points and bounds. Other tests cover drawn outlines,
 * sizes set through width and height, and the matrix and rectangle types by themselves.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using displaytest::box;
using platform::Matrix;
using platform::Point;
using platform::Rectangle;
using platform::Sprite;

namespace {

// The tolerance absorbs the rounding of sines and cosines in rotated cases. The checks are
// non-fatal, so one wrong value still lets the other three be reported.
void expectRect(const Rectangle& r, double x, double y, double w, double h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-9) << what;
    EXPECT_NEAR(r.y, y, 1e-9) << what;
    EXPECT_NEAR(r.width, w, 1e-9) << what;
    EXPECT_NEAR(r.height, h, 1e-9) << what;
}

} // namespace

TEST(DisplayGeometry, LocalToGlobalThroughTransformedParents) {
    struct Case {
        const char* what;
        double px, py, sx, sy, rot; // parent transform
        double cx, cy, crot;        // child transform
        Point local;
        Point global;
    };
    // A point goes through the child's transform first, then the parent's, each in the order
    // scale, rotate, move. Both rotated 90: (1, 0) turns to (0, 1), moves to (10, 1), and the
    // parent turns that to (-1, 10).
    const std::vector<Case> cases = {
        {"translation only", 10, 20, 1, 1, 0, 5, 5, 0, {1, 1}, {16, 26}},
        {"parent scaled", 10, 0, 2, 3, 0, 5, 5, 0, {1, 1}, {10 + 2 * 6, 3 * 6}},
        {"parent rotated 90", 100, 100, 1, 1, 90, 10, 0, 0, {0, 0}, {100, 110}},
        {"both rotated 90", 0, 0, 1, 1, 90, 10, 0, 90, {1, 0}, {-1, 10}},
        {"rotated 180 and scaled", 50, 50, 2, 2, 180, 0, 0, 0, {5, 5}, {40, 40}},
        {"mirrored", 0, 0, -1, 1, 0, 3, 0, 0, {1, 0}, {-4, 0}},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sprite>();
        auto child = std::make_shared<Sprite>();
        parent->addChild(child);
        parent->setX(c.px);
        parent->setY(c.py);
        parent->setScaleX(c.sx);
        parent->setScaleY(c.sy);
        parent->setRotation(c.rot);
        child->setX(c.cx);
        child->setY(c.cy);
        child->setRotation(c.crot);
        Point g = child->localToGlobal(c.local);
        EXPECT_NEAR(g.x, c.global.x, 1e-9) << c.what;
        EXPECT_NEAR(g.y, c.global.y, 1e-9) << c.what;
        Point back = child->globalToLocal(g);
        EXPECT_NEAR(back.x, c.local.x, 1e-9) << c.what;
        EXPECT_NEAR(back.y, c.local.y, 1e-9) << c.what;
    }
}

TEST(DisplayGeometry, BoundsInOtherSpaces) {
    auto root = std::make_shared<Sprite>();
    auto parent = std::make_shared<Sprite>();
    auto shape = box("shape", 10, 0, 20, 10); // local content 0..20 x 0..10, at (10, 0)
    root->addChild(parent);
    parent->addChild(shape);
    parent->setX(100);
    parent->setScaleX(2);

    expectRect(shape->getBounds(shape.get()), 0, 0, 20, 10, "own space");
    expectRect(shape->getBounds(parent.get()), 10, 0, 20, 10, "parent space");
    // x is 100 + 2 * 10 = 120 and the width 2 * 20 = 40; the height keeps the parent's vertical
    // scale of 1.
    expectRect(shape->getBounds(root.get()), 120, 0, 40, 10, "root space");
    expectRect(shape->getBounds(nullptr), 120, 0, 40, 10, "global space");
    expectRect(parent->getBounds(root.get()), 120, 0, 40, 10, "container covers its child");
    // Undoes the parent and then the shape's offset: (120 - 100) / 2 - 10 = 0, and 40 / 2 = 20
    // wide.
    expectRect(root->getBounds(shape.get()), 0, 0, 20, 10, "back into the child");

    parent->setRotation(90); // x' = -y, y' = x (scaled 2 along its x axis)
    // In the parent the box covers x 10..30 and y 0..10. Scaled, x is 20..60, which becomes the
    // vertical span; y becomes x -10..0, and adding 100 gives 90..100.
    expectRect(shape->getBounds(root.get()), 90, 20, 10, 40, "rotated parent");
    // width and height are measured along the outer axes after rotation, so the long side is now
    // the height.
    EXPECT_NEAR(parent->width(), 10, 1e-9);
    EXPECT_NEAR(parent->height(), 40, 1e-9);
}

TEST(DisplayGeometry, StrokesCountInBoundsButNotInRect) {
    auto s = std::make_shared<platform::Shape>();
    // The line is centred on the outline, so half of its 4 units lies outside: -2 to 12 is 14
    // across.
    s->graphics()->lineStyle(4, 0);
    s->graphics()->beginFill(0xFFFFFF);
    s->graphics()->drawRect(0, 0, 10, 10);
    s->graphics()->endFill();
    expectRect(s->getBounds(s.get()), -2, -2, 14, 14, "bounds");
    expectRect(s->getRect(s.get()), 0, 0, 10, 10, "rect");
}

TEST(DisplayGeometry, DrawnShapesHaveExactBounds) {
    struct Case {
        const char* what;
        std::function<void(platform::Graphics&)> draw;
        Rectangle expected;
    };
    const std::vector<Case> cases = {
        {"circle", [](auto& g) { g.drawCircle(50, 40, 10); }, {40, 30, 20, 20}},
        {"ellipse", [](auto& g) { g.drawEllipse(0, 0, 30, 10); }, {0, 0, 30, 10}},
        {"round rect", [](auto& g) { g.drawRoundRect(5, 5, 20, 10, 6); }, {5, 5, 20, 10}},
        {"curve",
         [](auto& g) {
             g.moveTo(0, 0);
             // Halfway along, the control point weighs one half, so y is 20 / 2 = 10. Bounds taken
             // from the control point would be 20 high.
             g.curveTo(10, 20, 20, 0); // the apex lies at y = 10
         },
         {0, 0, 20, 10}},
        {"negative rect", [](auto& g) { g.drawRect(10, 10, -5, -5); }, {5, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        auto s = std::make_shared<platform::Shape>();
        s->graphics()->beginFill(0);
        c.draw(*s->graphics());
        s->graphics()->endFill();
        Rectangle r = s->getRect(s.get());
        EXPECT_NEAR(r.x, c.expected.x, 1e-6) << c.what;
        EXPECT_NEAR(r.y, c.expected.y, 1e-6) << c.what;
        EXPECT_NEAR(r.width, c.expected.width, 1e-6) << c.what;
        EXPECT_NEAR(r.height, c.expected.height, 1e-6) << c.what;
    }
}

TEST(DisplayGeometry, SettingWidthAndHeightScalesFromUnscaledBounds) {
    auto s = box("s", 0, 0, 40, 20);
    s->setScaleX(3);
    // 80 over the unscaled width of 40 gives 2, which replaces the earlier 3 rather than
    // multiplying it.
    s->setWidth(80);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->width(), 80);
    s->setHeight(10);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(100); // nothing to scale
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->width(), 0);
    expectRect(empty->getBounds(nullptr), 0, 0, 0, 0, "empty");
}

TEST(DisplayGeometry, ScrollRectShiftsContentAndLimitsBounds) {
    auto root = std::make_shared<Sprite>();
    auto view = std::make_shared<Sprite>();
    auto content = box("content", 0, 0, 500, 500);
    root->addChild(view);
    view->addChild(content);
    view->setX(10);
    view->setY(10);
    // The view shows the part of its content that starts at (100, 50), so content shifts by (-100,
    // -50) before the view's own (10, 10) is added.
    view->setScrollRect(Rectangle(100, 50, 200, 100));

    // Content point (100, 50) shows at the view's origin.
    Point g = content->localToGlobal(Point(100, 50));
    EXPECT_DOUBLE_EQ(g.x, 10);
    EXPECT_DOUBLE_EQ(g.y, 10);
    expectRect(view->getBounds(root.get()), 10, 10, 200, 100, "clipped bounds");
    EXPECT_DOUBLE_EQ(view->width(), 200);
    expectRect(root->getBounds(root.get()), 10, 10, 200, 100, "ancestor sees the clip");
    // The content itself still reports its full size.
    expectRect(content->getBounds(content.get()), 0, 0, 500, 500, "content");
}

TEST(DisplayGeometry, RotationIsNormalised) {
    struct Case {
        double in, out;
    };
    // The range is above -180 up to and including 180: 190 - 360 = -170, and -180 itself becomes
    // 180.
    for (const auto& c :
         std::vector<Case>{{0, 0}, {190, -170}, {-190, 170}, {360, 0}, {540, 180}, {-180, 180}}) {
        Sprite s;
        s.setRotation(c.in);
        EXPECT_DOUBLE_EQ(s.rotation(), c.out) << c.in;
    }
}

TEST(DisplayGeometry, MatrixRoundTrip) {
    auto s = std::make_shared<Sprite>();
    s->setX(5);
    s->setY(-3);
    s->setScaleX(2);
    s->setScaleY(0.5);
    s->setRotation(30);
    Matrix m = s->matrix();
    auto t = std::make_shared<Sprite>();
    // The scales and the rotation are worked out from the matrix. Both scales are positive here; a
    // matrix cannot tell two negative scales from a half turn.
    t->setMatrix(m);
    EXPECT_NEAR(t->x(), 5, 1e-9);
    EXPECT_NEAR(t->y(), -3, 1e-9);
    EXPECT_NEAR(t->scaleX(), 2, 1e-9);
    EXPECT_NEAR(t->scaleY(), 0.5, 1e-9);
    EXPECT_NEAR(t->rotation(), 30, 1e-9);

    Matrix inv = m.inverted();
    Point p = inv.transformPoint(m.transformPoint(Point(7, 11)));
    EXPECT_NEAR(p.x, 7, 1e-9);
    EXPECT_NEAR(p.y, 11, 1e-9);
    // All four factors are zero, so no inverse exists; invert keeps them at zero and negates the
    // offset.
    Matrix singular(0, 0, 0, 0, 3, 4);
    singular.invert();
    EXPECT_EQ(singular, Matrix(0, 0, 0, 0, -3, -4));

    Matrix concat; // concat applies the argument after the matrix
    concat.translate(10, 0);
    concat.concat(Matrix(2, 0, 0, 2, 0, 0));
    // (1, 1) moves to (11, 1) and is then doubled; the other order would give (12, 2).
    EXPECT_EQ(concat.transformPoint(Point(1, 1)), Point(22, 2));
}

TEST(DisplayGeometry, RectangleOperations) {
    Rectangle a(0, 0, 10, 10);
    Rectangle b(5, 5, 10, 10);
    EXPECT_EQ(a.intersection(b), Rectangle(5, 5, 5, 5));
    EXPECT_EQ(a.unionWith(b), Rectangle(0, 0, 15, 15));
    EXPECT_EQ(a.intersection(Rectangle(20, 20, 1, 1)), Rectangle());
    EXPECT_EQ(a.unionWith(Rectangle()), a);
    EXPECT_TRUE(a.contains(0, 0));
    EXPECT_FALSE(a.contains(10, 5)); // right edge is outside
    // The left edge counts and the right does not, so a rectangle without width holds not even its
    // own corner.
    EXPECT_FALSE(Rectangle(0, 0, 0, 5).contains(0, 0));
}
