/*
 * Drives UIComponent through creation, constraints, layering and disposal, and checks the order of
 * its hooks as words in a log. The fixture owns that log; probes and recording constraints write
 * to it by reference, so their calls land in one sequence. Tests clear it after set-up, to compare
 * just what the next step adds. SetUp registers the probe class, since the factory throws for a
 * class it does not know.
 */
#include "r51core/ui/core/UIComponent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../UITestSupport.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "r51core/Game.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"

namespace {

using namespace r51core::ui;
using uitest::Probe;
using Log = std::vector<std::string>;

class UIComponentTest : public ::testing::Test {
protected:
    void SetUp() override { uitest::registerProbe(); }
    Log log;
};

// A constraint that writes down how it is bound.
class RecordingConstraint : public BaseConstraint {
public:
    RecordingConstraint(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
    void activate(UIComponent* comp) override {
        log_.push_back("activate " + name_);
        BaseConstraint::activate(comp);
    }
    void deactivate() override {
        log_.push_back("deactivate " + name_);
        BaseConstraint::deactivate();
    }
    // The entry is written before the base call. BaseConstraint::dispose ends up in the virtual
    // deactivate, so one disposal reads "dispose c", "deactivate c".
    void dispose() override {
        log_.push_back("dispose " + name_);
        BaseConstraint::dispose();
    }

private:
    Log& log_;
    std::string name_;
};

TEST_F(UIComponentTest, ASpriteWithNothingToLoadIsReadyWhenTheFactoryReturns) {
    auto sprite = std::make_shared<platform::Sprite>();
    int readyEvents = 0;
    // The listener goes on the sprite before the component exists, because the ready event is sent
    // while the factory is still running.
    auto keep =
        sprite->addEventListener(UIComponent::ALL_IS_READY_EVENT, [&](platform::Event&) { ++readyEvents; });
    auto comp = UIComponent::create<Probe>(log, sprite, 0);
    EXPECT_EQ(log, (Log{"addAssetsRequired", "render", "postRender"}));
    EXPECT_TRUE(comp->rendered());
    EXPECT_TRUE(comp->isAllReady());
    EXPECT_EQ(comp->display(), sprite);
    EXPECT_EQ(readyEvents, 1);

    // A second request loads and post-renders again, but renders only once in the component's life.
    comp->requestDownloadAndRender();
    EXPECT_EQ(log, (Log{"addAssetsRequired", "render", "postRender", "addAssetsRequired", "postRender"}));
    EXPECT_EQ(readyEvents, 2);
}

TEST_F(UIComponentTest, TheFactoryRefusesAnUnregisteredClass) {
    class Unlisted : public UIComponent {
    public:
        explicit Unlisted(ConstructionKey key) : UIComponent(key) {}
    };
    EXPECT_THROW((void)UIComponent::create<Unlisted>(), platform::ArgumentError);
    EXPECT_NO_THROW((void)UIComponent::create<UIComponent>());
}

// The type of the primary display decides: a Sprite becomes the display itself, a Bitmap is
// wrapped as child 0 of a new one, and a Shape gives none.
TEST_F(UIComponentTest, ThePrimaryDisplayDecidesTheDisplay) {
    auto bitmap = std::make_shared<platform::Bitmap>();
    auto fromBitmap = UIComponent::create<Probe>(log, bitmap, 0);
    ASSERT_NE(fromBitmap->display(), nullptr);
    EXPECT_EQ(fromBitmap->display()->getChildAt(0), bitmap);

    auto fromShape = UIComponent::create<Probe>(log, std::make_shared<platform::Shape>(), 0);
    EXPECT_EQ(fromShape->display(), nullptr);
    // Without a display, positions do nothing and the forwarded operations refuse to run.
    fromShape->setX(5);
    EXPECT_EQ(fromShape->x(), 0);
    EXPECT_THROW((void)fromShape->width(), platform::Error);
}

TEST_F(UIComponentTest, ConstraintsBindOnceThereIsADisplayLastFirst) {
    // Made without a display, so the constraints added below are listed but stay unbound until
    // display() is given a sprite.
    auto comp = UIComponent::create<Probe>(log, 0, false);
    log.clear();
    auto a = std::make_shared<RecordingConstraint>(log, "a");
    auto b = std::make_shared<RecordingConstraint>(log, "b");
    comp->addConstraint(a);
    comp->addConstraint(b);
    EXPECT_TRUE(log.empty());
    comp->display(std::make_shared<platform::Sprite>());
    EXPECT_EQ(log, (Log{"activate b", "activate a"}));
    EXPECT_EQ(a->targetComp(), comp.get());

    // Removal unbinds, also a constraint that was never listed; dispose ends the rest.
    log.clear();
    auto stranger = std::make_shared<RecordingConstraint>(log, "c");
    // Plain removal of a just deactivates it. Passing true also disposes, even for c, which the
    // component never held. That leaves b for the component's own dispose.
    comp->removeConstraint(a);
    comp->removeConstraint(stranger, true);
    comp->dispose();
    EXPECT_EQ(log, (Log{"deactivate a", "dispose c", "deactivate c", "dispose b", "deactivate b"}));
    EXPECT_EQ(comp->constraints(), nullptr);
}

TEST_F(UIComponentTest, DisposeLeavesTheLayerOnceAndDropsTheDisplay) {
    auto container = std::make_shared<platform::Sprite>();
    LayerManager manager(container);
    auto layer = std::make_shared<Layer>(0);
    manager.addLayer(layer);
    auto comp = UIComponent::create<Probe>(log);
    layer->addComponent(comp);
    log.clear();

    comp->dispose();
    // The second call must add no second onRemovedFromLayer to the log.
    comp->dispose();
    EXPECT_EQ(log, (Log{"onRemovedFromLayer"}));
    EXPECT_TRUE(comp->isDisposed());
    EXPECT_EQ(comp->display(), nullptr);
    EXPECT_EQ(comp->parent(), nullptr);
    EXPECT_TRUE(layer->components().empty());
    EXPECT_EQ(container->numChildren(), 0);
    // Without its waiter it loads nothing more.
    comp->requestDownloadAndRender();
    // The request still asks for assets, but neither render nor postRender follows.
    EXPECT_EQ(log, (Log{"onRemovedFromLayer", "addAssetsRequired"}));
}

TEST_F(UIComponentTest, ButtonizeSwitchesTheSpritesAndReportsTheRest) {
    auto a = std::make_shared<platform::Sprite>();
    auto b = std::make_shared<platform::Sprite>();
    // Switched off first, so that the check below proves buttonize turns it on. The shape stands
    // between the sprites to show that an unsuitable object makes the result false without
    // stopping the loop before b.
    a->setMouseEnabled(false);
    EXPECT_FALSE(UIComponent::buttonize({a, std::make_shared<platform::Shape>(), b}));
    for (const auto& s : {a, b}) {
        EXPECT_TRUE(s->buttonMode());
        EXPECT_TRUE(s->useHandCursor());
        EXPECT_TRUE(s->mouseEnabled());
    }
    EXPECT_TRUE(UIComponent::buttonize({a, b}));
}

TEST_F(UIComponentTest, CentringUsesTheApplicationSize) {
    r51core::Game::setAppWidth(800);
    r51core::Game::setAppHeight(600);
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->graphics()->beginFill(0xff0000);
    sprite->graphics()->drawRect(0, 0, 100, 50);
    auto comp = UIComponent::create<Probe>(log, sprite, 0);
    comp->setY(7);
    // Horizontal only: (800 - 100) / 2 = 350, while y keeps the 7 set above.
    comp->centerDisplayOnStage(true, false);
    EXPECT_DOUBLE_EQ(comp->x(), 350);
    EXPECT_DOUBLE_EQ(comp->y(), 7);
    // Both axes by default, so y becomes (600 - 50) / 2 = 275.
    comp->centerDisplayOnStage();
    EXPECT_DOUBLE_EQ(comp->y(), 275);
}

} // namespace
