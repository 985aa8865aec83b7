#include "vess/HOG/UIEventHandlers/STDHogUIEventHandler.h"

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "support/VirtualTime.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/VessSharedGame.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::testing {
namespace {

using HOG::UIEventHandlers::STDHogUIEventHandler;

std::shared_ptr<platform::gpu::DisplayObject> object(const std::string& name, double x, double y,
                                                     std::initializer_list<platform::Rectangle> parts) {
    auto s = std::make_shared<platform::gpu::Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    for (const auto& r : parts) {
        auto q = std::make_shared<platform::gpu::Quad>(r.width, r.height);
        q->setX(r.x);
        q->setY(r.y);
        s->addChild(q);
    }
    return s;
}

// A scene root: "ell" is an L of two bars (its box 40 x 40, its upper right quarter not drawn),
// "over" overlaps its lower right corner from above, "cover" lies over all of "ell" but is not on
// the list, and "scaled" is drawn at half size.
class STDHitTest : public ::testing::Test {
protected:
    std::shared_ptr<platform::gpu::Sprite> root = std::make_shared<platform::gpu::Sprite>();
    std::set<std::string> active = {"ell", "over", "scaled"};

    void SetUp() override {
        root->addChild(object("ell", 10, 10, {{0, 0, 10, 40}, {0, 30, 40, 10}}));
        root->addChild(object("over", 40, 40, {{0, 0, 20, 20}}));
        root->addChild(object("cover", 0, 0, {{0, 0, 30, 30}}));
        auto scaled = object("scaled", 100, 100, {{0, 0, 40, 40}});
        scaled->setScale(0.5);
        root->addChild(scaled);
    }
    std::string hit(double x, double y) {
        auto found = STDHogUIEventHandler::boundsHitTest(
            *root, platform::Point(x, y), [this](const std::shared_ptr<platform::gpu::DisplayObject>& o) {
                return active.count(o->name()) != 0;
            });
        return found ? found->name() : "none";
    }
};

TEST_F(STDHitTest, TheWholeBoxOfAnActiveObjectCounts) {
    struct Case {
        const char* what;
        double x, y;
        const char* found;
    } cases[] = {
        {"transparent corner of the box", 45, 12, "ell"},
        {"drawn part", 12, 48, "ell"},
        {"left and top edges are in", 10, 10, "ell"},
        {"right edge is out", 50, 20, "none"},
        {"bottom edge is out", 20, 50, "none"},
        {"overlap: the higher child wins", 45, 45, "over"},
        {"an inactive child above does not shield", 15, 15, "ell"},
        {"the box is taken in the child's own space", 119, 119, "scaled"},
        {"just past the scaled box", 120, 110, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.found, hit(c.x, c.y));
    }
    active.insert("cover");
    EXPECT_EQ("cover", hit(15, 15));
}

// The handler on a GPU stage, tapped: the box rule through the touch routing, and a hit that is a
// find even while the tutorial holds the scene's finds back and without an object list to ask.
class STDHandlerTaps : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::shared_ptr<platform::gpu::Stage> stage = std::make_shared<platform::gpu::Stage>(400, 300);
    std::shared_ptr<platform::gpu::Sprite> scene = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> root = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<HOG::controllers::HintController> hints =
        std::make_shared<HOG::controllers::HintController>();
    std::vector<std::string> found;
    platform::ScopedListener selected;

    void SetUp() override {
        managers::hog::HOGEventManager::instance().reset();
        stage->setTouchEnabled(true);
        // The camera fits the scene into the GPU area.
        VessSharedGame::setGpuAppSize(400, 300);
        // The backdrop lies under everything, as in the scene art; it is never on the list.
        root->addChild(object("backdrop", 0, 0, {{0, 0, 200, 200}}));
        root->addChild(object("ell", 10, 10, {{0, 0, 10, 40}, {0, 30, 40, 10}}));
        root->addChild(object("over", 40, 40, {{0, 0, 20, 20}}));
        scene->addChild(root);
        stage->addChild(scene);
        for (int i = 1; i < 3; ++i) {
            HOG::managers::HogManager::instance().addToActiveObject(root->getChildAt(i));
        }
        selected = managers::hog::HOGEventManager::instance().addEventListener(
            events::hog::HogEvent::OBJECT_SELECT_EVENT, [this](platform::Event& e) {
                const auto* o = std::any_cast<std::shared_ptr<platform::gpu::DisplayObject>>(
                    &static_cast<events::hog::HogEvent&>(e).params());
                found.push_back(o && *o ? (*o)->name() : "?");
            });
    }
    void TearDown() override {
        selected.reset();
        HOG::managers::HogManager::instance().clearObjects();
        managers::hog::HOGEventManager::instance().reset();
    }
    HOG::managers::HogModuleParts parts() {
        HOG::managers::HogModuleParts p;
        p.scene = scene;
        p.root = root;
        p.hintController = hints.get();
        return p;
    }
    // A tap at a point of the scene root, wherever the camera put it.
    void tap(double x, double y) {
        const auto at = root->localToGlobal(platform::Point(x, y));
        stage->touchBegan(1, at.x, at.y);
        stage->touchEnded(1, at.x, at.y);
    }
};

TEST_F(STDHandlerTaps, FindsByTheBoxAlsoInTutorialMode) {
    struct Case {
        const char* what;
        double x, y;
        bool tutorialMode;
        const char* found; // "" for no find
    } cases[] = {
        // The exact edges are the hit test's table above: a tap through the camera's scale lands a
        // rounding error away from them.
        {"transparent corner of the box", 45, 12, false, "ell"},
        {"outside every box", 55, 20, false, ""},
        {"overlap: the higher child", 45, 45, false, "over"},
        {"tutorial mode", 12, 48, true, "ell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        found.clear();
        auto handler =
            HOG::UIEventHandlers::HogBaseUIEventHandler::make<HOG::UIEventHandlers::STDHogUIEventHandler>(
                200.0, 200.0, parts());
        handler->tutorialMode(c.tutorialMode);
        tap(c.x, c.y);
        EXPECT_EQ(*c.found ? std::vector<std::string>{c.found} : std::vector<std::string>{}, found);
    }
}

class STDPopOut : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(200, 200);
    std::shared_ptr<platform::gpu::Sprite> camera = std::make_shared<platform::gpu::Sprite>();

    void SetUp() override { ui::ToolkitJuggler::reset(); }
    void TearDown() override { ui::ToolkitJuggler::reset(); }
    void advance(double ms) {
        for (double t = 0; t < ms; t += 10) {
            time.advance(10);
        }
    }
};

TEST_F(STDPopOut, GrowsAndFadesAtTheObjectsOriginTakesNoTapAndIsGoneAfterASecond) {
    camera->setX(30);
    camera->setY(20);
    camera->setScale(2);
    auto found = object("cup", 10, 5, {{0, 0, 8, 8}});
    camera->addChild(found);
    auto picture = std::make_shared<platform::BitmapData>(16, 16, true, 0xFFFF0000);
    auto holder = STDHogUIEventHandler::popOut(picture, *found, *stage);
    ASSERT_TRUE(holder);
    EXPECT_EQ(stage.get(), holder->parent());
    EXPECT_DOUBLE_EQ(50, holder->x());
    EXPECT_DOUBLE_EQ(30, holder->y());
    // Taps over the picture reach what lies below it.
    EXPECT_EQ(stage.get(), stage->hitTarget(55, 35).get());
    advance(500);
    EXPECT_GT(holder->scaleX(), 1);
    EXPECT_LT(holder->scaleX(), 2);
    EXPECT_EQ(holder->scaleX(), holder->scaleY());
    EXPECT_GT(holder->alpha(), 0);
    EXPECT_LT(holder->alpha(), 1);
    EXPECT_EQ(stage.get(), stage->hitTarget(55, 35).get());
    advance(520);
    EXPECT_EQ(nullptr, holder->parent());
    EXPECT_EQ(0, stage->numChildren());
}

TEST_F(STDPopOut, WithoutAPictureThereIsNothingToShow) {
    auto found = object("cup", 10, 5, {{0, 0, 8, 8}});
    EXPECT_FALSE(STDHogUIEventHandler::popOut(nullptr, *found, *stage));
    EXPECT_EQ(0, stage->numChildren());
}

} // namespace
} // namespace vess::testing
