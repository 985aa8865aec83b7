/*
 * Checks the text dump of a display object for both the display list and the GPU tree. A dump
 * joins the lines of the ancestors, the object itself and, on request, its children, one line per
 * object with the class name first and then the name and chosen properties. The stage gets no line
 * of its own in these dumps.
 */
#include "r51core/ui/utils/logHierarchy.h"

#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"

namespace {

using r51core::ui::logHierarchy;
using r51core::ui::logHierarchyGpu;

// A type of its own is needed so that the registry can give it a name different from its base
// class.
class Panel : public platform::Sprite {};

class LogHierarchyTest : public ::testing::Test {
protected:
    // stage > a (Sprite) > b (Panel, registered in a package) > obj (Shape)
    void SetUp() override {
        // The dumps print only Panel, without the package in front of it.
        platform::ClassRegistry::instance().registerClass<Panel>("uitest.dumps::Panel", {});
        stage->addChild(a);
        a->addChild(b);
        b->addChild(obj);
    }
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Sprite> a = std::make_shared<platform::Sprite>();
    std::shared_ptr<Panel> b = std::make_shared<Panel>();
    std::shared_ptr<platform::Shape> obj = std::make_shared<platform::Shape>();
};

TEST_F(LogHierarchyTest, AnObjectThreeLevelsDownShowsItsAncestorsFirst) {
    // The object asked for is indented with two dashes per level, its ancestors with a dash and a
    // space per level. Leaving the ancestors out with the last argument does not change the
    // object's own indent.
    EXPECT_EQ(logHierarchy(*obj), "Sprite\n- Panel\n----Shape");
    EXPECT_EQ(logHierarchy(*obj, {}, 0, false), "----Shape");
}

TEST_F(LogHierarchyTest, PropertiesInOrderUnknownOnesSkipped) {
    a->setX(10);
    b->setY(4);
    obj->setX(5);
    obj->setY(2.5);
    obj->setAlpha(0.5);
    obj->setName("icon");
    // The name is printed before the properties without being asked for, and only where one is
    // set.
    EXPECT_EQ(logHierarchy(*obj, {"nope", "alpha"}, 0, false), "----Shape | icon | alpha:0.5");
    // The absolute values add up the parents' positions: x is 10 + 0 + 5 and y is 0 + 4 + 2.5. An
    // empty property name is skipped like an unknown one.
    EXPECT_EQ(logHierarchy(*obj, {"absX", "absY", "", "visible"}, 0, false),
              "----Shape | icon | absX:15 | absY:6.5 | visible:true");
    // The ancestors are dumped with the same properties.
    EXPECT_EQ(logHierarchy(*b, {"x", "y"}), "Sprite | x:10 | y:0\n--Panel | x:0 | y:4");
}

TEST_F(LogHierarchyTest, ChildrenDirectOrRecursiveAndInvisibleOnesLeftOut) {
    auto hidden = std::make_shared<platform::Sprite>();
    hidden->setVisible(false);
    a->addChild(hidden);
    auto sibling = std::make_shared<platform::Shape>();
    a->addChild(sibling);
    EXPECT_EQ(logHierarchy(*a, {}, 0, true, true), "Sprite\n- Panel\n- Shape");
    // The walk goes depth first, so the shape inside the panel comes before the panel's own
    // sibling.
    EXPECT_EQ(logHierarchy(*a, {}, 0, true, true, true), "Sprite\n- Panel\n- - Shape\n- Shape");
    a->setVisible(false);
    // An invisible object gives no text at all, and its visible children are not reached either.
    EXPECT_EQ(logHierarchy(*a, {}, 0, true, true, true), "");
    // An invisible ancestor contributes an empty line.
    EXPECT_EQ(logHierarchy(*b), "\n--Panel");
}

TEST(LogHierarchyGpuTest, TheGpuTreeIndentsItsRootCallWithArrows) {
    auto stage = std::make_shared<platform::gpu::Stage>(100, 100);
    auto a = std::make_shared<platform::gpu::Sprite>();
    auto b = std::make_shared<platform::gpu::Sprite>();
    auto quad = std::make_shared<platform::gpu::Quad>(10, 10);
    stage->addChild(a);
    a->addChild(b);
    b->addChild(quad);
    a->setX(3);
    quad->setX(4);
    quad->setName("q");
    // Ancestors keep the dashes here and only the object asked for gets arrows. Its absX is 3 + 0
    // + 4 = 7.
    EXPECT_EQ(logHierarchyGpu(*quad, {"absX"}), "Sprite | absX:3\n- Sprite | absX:3\n> > Quad | q | absX:7");
    // Without a parent the local position stands.
    auto loose = std::make_shared<platform::gpu::Quad>(1, 1);
    loose->setX(9);
    EXPECT_EQ(logHierarchyGpu(*loose, {"absX", "touchable"}), "Quad | absX:9 | touchable:true");
}

} // namespace
