/*
 * Probes single points on the stage and checks what they hit. Some tests ask a shape or bitmap
 * whether a point lies in its bounds or on what it really draws; others ask the stage which object
 * a pointer at that point would address. The pointer rules are driven by a table whose entries
 * build a scene, and the stage is emptied before each one, so the scenes do not affect each other.
 * Targets are told apart by name, which makes the names part of the expectations.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using displaytest::box;
using platform::Rectangle;
using platform::Shape;
using platform::Sprite;

namespace {

class HitTest : public displaytest::StageFixture {
protected:
    // The stage is compared by pointer and reported under a fixed label; other targets report
    // their own name. hitTarget must not return null here: a point that hits nothing is expected
    // to give the stage.
    std::string targetName(double x, double y) {
        auto t = stage->hitTarget(x, y);
        return t.get() == stage.get() ? "stage" : t->name();
    }
};

} // namespace

TEST_F(HitTest, ShapeFlagTestsTheDrawnGeometry) {
    // A ring: a 100 x 100 square with a 50 x 50 hole (even-odd), and a diagonal line.
    auto s = std::make_shared<Shape>();
    stage->addChild(s);
    s->setX(100);
    s->setY(100);
    s->graphics()->beginFill(0);
    s->graphics()->drawRect(0, 0, 100, 100);
    s->graphics()->drawRect(25, 25, 50, 50);
    s->graphics()->endFill();
    // Set after endFill, so the ring carries no stroke. On the stage the line runs from (300, 100)
    // to (400, 200).
    s->graphics()->lineStyle(10, 0);
    s->graphics()->moveTo(200, 0);
    s->graphics()->lineTo(300, 100);
    struct Case {
        double x, y;
        bool bounds, shape;
    };
    // Points are in stage coordinates, with the shape's origin at (100, 100). (353, 150) is 3
    // units beside the line, about 2.1 at right angles, inside the half thickness of 5; (360, 150)
    // is about 7.1 away.
    const std::vector<Case> cases = {
        {110, 110, true, true},   // in the ring
        {150, 150, true, false},  // in the hole
        {250, 150, true, false},  // inside the bounds, between ring and line
        {350, 150, true, true},   // on the line
        {353, 150, true, true},   // within half the thickness
        {360, 150, true, false},  // beyond it
        {50, 50, false, false},   // outside everything
        {150, 250, false, false}, // below
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s->hitTestPoint(c.x, c.y, false), c.bounds) << c.x << "," << c.y;
        EXPECT_EQ(s->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
    }
}

TEST_F(HitTest, ShapeFlagOnBitmapsUsesAlpha) {
    // The bitmap starts fully transparent and gets one opaque pixel at (1, 1). At scale 10 that
    // pixel covers 10..20 both ways, so (15, 15) hits it and (25, 15) falls on the clear pixel
    // beside it.
    auto data = std::make_shared<platform::BitmapData>(4, 4, true, 0x00000000);
    data->setPixel32(1, 1, 0xFF00FF00);
    auto bmp = std::make_shared<platform::Bitmap>(data);
    stage->addChild(bmp);
    bmp->setScaleX(10);
    bmp->setScaleY(10);
    EXPECT_TRUE(bmp->hitTestPoint(15, 15, true));
    EXPECT_FALSE(bmp->hitTestPoint(25, 15, true));
    EXPECT_TRUE(bmp->hitTestPoint(25, 15, false));
}

TEST_F(HitTest, TargetRulesForPointerInput) {
    // Each case builds its own scene and probes one point.
    struct Case {
        const char* what;
        // The sprites made in build stay alive after it returns because the scene tree holds them.
        std::function<void(platform::Stage&)> build;
        double x, y;
        std::string expected;
    };
    // Children added later lie above earlier ones, so the order of the addChild calls decides
    // which object is tried first.
    const std::vector<Case> cases = {
        {"topmost of overlapping siblings",
         [](auto& st) {
             st.addChild(box("below", 0, 0, 100, 100));
             st.addChild(box("above", 50, 50, 100, 100));
         },
         75, 75, "above"},
        {"nothing hit: stage", [](auto& st) { st.addChild(box("a", 0, 0, 10, 10)); }, 50, 50, "stage"},
        {"invisible object is skipped",
         [](auto& st) {
             st.addChild(box("below", 0, 0, 100, 100));
             st.addChild(box("hidden", 0, 0, 100, 100))->setVisible(false);
         },
         5, 5, "below"},
        {"mouseEnabled false lets its drawing through",
         [](auto& st) {
             st.addChild(box("below", 0, 0, 100, 100));
             // addChild hands back the child as a base type, so it is cast to Sprite to reach
             // setMouseEnabled.
             std::static_pointer_cast<Sprite>(st.addChild(box("glass", 0, 0, 100, 100)))
                 ->setMouseEnabled(false);
         },
         5, 5, "below"},
        {"mouseEnabled false keeps children targetable",
         [](auto& st) {
             auto panel = box("panel", 0, 0, 100, 100);
             panel->setMouseEnabled(false);
             panel->addChild(box("button", 10, 10, 20, 20));
             st.addChild(panel);
         },
         15, 15, "button"},
        {"deepest interactive child is the target",
         [](auto& st) {
             auto panel = box("panel", 0, 0, 100, 100);
             panel->addChild(box("button", 10, 10, 20, 20));
             st.addChild(panel);
         },
         15, 15, "button"},
        {"mouseChildren false: the container is the target",
         [](auto& st) {
             auto panel = box("panel", 0, 0, 100, 100);
             panel->setMouseChildren(false);
             panel->addChild(box("button", 10, 10, 20, 20));
             st.addChild(panel);
         },
         15, 15, "panel"},
        {"mouseChildren false on an empty container hit through a child outside its drawing",
         [](auto& st) {
             auto group = std::make_shared<Sprite>();
             group->setName("group");
             group->setMouseChildren(false);
             // The group draws nothing, so it can be hit only through this child, which may not be
             // the target itself.
             group->addChild(box("far", 200, 200, 20, 20));
             st.addChild(group);
         },
         205, 205, "group"},
        {"a plain shape targets its parent",
         [](auto& st) {
             auto holder = std::make_shared<Sprite>();
             holder->setName("holder");
             auto s = std::make_shared<Shape>();
             s->graphics()->beginFill(0);
             s->graphics()->drawRect(0, 0, 50, 50);
             holder->addChild(s);
             st.addChild(holder);
         },
         10, 10, "holder"},
        {"a plain shape under a disabled parent is not a target",
         [](auto& st) {
             st.addChild(box("below", 0, 0, 100, 100));
             auto holder = std::make_shared<Sprite>();
             holder->setName("holder");
             // A Shape is not a target itself and passes the hit to its parent. With the parent
             // disabled too, the search goes on to the sibling below.
             holder->setMouseEnabled(false);
             auto s = std::make_shared<Shape>();
             s->graphics()->beginFill(0);
             s->graphics()->drawRect(0, 0, 50, 50);
             holder->addChild(s);
             st.addChild(holder);
         },
         10, 10, "below"},
        {"scrollRect clips hits on its content",
         [](auto& st) {
             st.addChild(box("below", 0, 0, 300, 300));
             auto view = std::make_shared<Sprite>();
             view->setName("view");
             view->setScrollRect(Rectangle(0, 0, 50, 50));
             view->addChild(box("content", 0, 0, 200, 200));
             st.addChild(view);
         },
         100, 100, "below"},
        {"scrollRect lets hits inside through",
         [](auto& st) {
             auto view = std::make_shared<Sprite>();
             view->setScrollRect(Rectangle(0, 0, 50, 50));
             view->addChild(box("content", 0, 0, 200, 200));
             st.addChild(view);
         },
         40, 40, "content"},
        {"scrolled content is hit where it shows",
         [](auto& st) {
             auto view = std::make_shared<Sprite>();
             // The window starts at content x 100, so the stage point x 10 is content x 110,
             // inside the right box.
             view->setScrollRect(Rectangle(100, 0, 50, 50));
             view->addChild(box("left", 0, 0, 100, 50));
             view->addChild(box("right", 100, 0, 100, 50));
             st.addChild(view);
         },
         10, 10, "right"},
        {"mask limits hits; the mask itself takes none",
         [](auto& st) {
             st.addChild(box("below", 0, 0, 300, 300));
             auto masked = box("masked", 0, 0, 200, 200);
             auto m = box("mask", 0, 0, 50, 50);
             st.addChild(masked);
             st.addChild(m);
             // (100, 100) is inside the masked box but outside the 50 x 50 mask, so the hit falls
             // through.
             masked->setMask(m);
         },
         100, 100, "below"},
        {"inside the mask the masked object is hit",
         [](auto& st) {
             auto masked = box("masked", 0, 0, 200, 200);
             auto m = box("mask", 0, 0, 50, 50);
             st.addChild(masked);
             st.addChild(m);
             // (10, 10) lies in both boxes and the mask is on top, yet the masked box is the
             // target.
             masked->setMask(m);
         },
         10, 10, "masked"},
        {"hitArea decides for its sprite",
         [](auto& st) {
             auto button = box("button", 0, 0, 10, 10);
             auto area = box("area", 100, 100, 50, 50);
             // Neither switch stops the area from serving as the hit area; it is used for its
             // shape alone.
             area->setMouseEnabled(false);
             area->setVisible(false);
             button->addChild(box("child", 0, 0, 200, 200));
             st.addChild(button);
             button->addChild(area);
             // The child covers (120, 120) too, yet the target is the button: with a hit area in
             // place the hit belongs to its sprite.
             button->setHitArea(area);
         },
         120, 120, "button"},
        {"outside the hitArea the sprite and its children take nothing",
         [](auto& st) {
             auto button = box("button", 0, 0, 10, 10);
             auto area = box("area", 100, 100, 50, 50);
             area->setVisible(false);
             button->addChild(box("child", 0, 0, 200, 200));
             st.addChild(button);
             button->addChild(area);
             // (5, 5) lies on the button's own drawing and on the child, but the area begins at
             // 100.
             button->setHitArea(area);
         },
         5, 5, "stage"},
        {"rotated and scaled parent",
         [](auto& st) {
             auto p = std::make_shared<Sprite>();
             p->setX(200);
             p->setRotation(90);
             p->setScaleX(2);
             // The stage point (195, 90) is local y 200 - 195 = 5 and x 90 / 2 = 45, just inside
             // the 50 x 10 box.
             p->addChild(box("thin", 0, 0, 50, 10)); // shows at x 190..200, y 0..100
             st.addChild(p);
         },
         195, 90, "thin"},
    };
    for (const auto& c : cases) {
        stage->removeChildren();
        c.build(*stage);
        EXPECT_EQ(targetName(c.x, c.y), c.expected) << c.what;
    }
}

// A GPU layer in front of the display list shuts the stage's children off to take every tap: the
// stage itself is the target then, over a child as over bare stage, and the child again after.
TEST_F(HitTest, AStageWithItsChildrenShutOffIsTheTarget) {
    stage->addChild(box("cover", 0, 0, 100, 100));
    stage->setMouseChildren(false);
    EXPECT_EQ(targetName(15, 15), "stage");
    // (300, 300) is bare stage, outside the 100 x 100 cover.
    EXPECT_EQ(targetName(300, 300), "stage");
    stage->setMouseChildren(true);
    EXPECT_EQ(targetName(15, 15), "cover");
}
