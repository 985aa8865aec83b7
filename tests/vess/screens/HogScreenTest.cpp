// The scene screen's swap of module scenes and its transition, on the virtual clock.
#include "vess/screens/HogScreen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/gpu/Quad.h"
#include "vess/HOG/SceneViewFixture.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"

namespace {

using vess::HOG::helper::HogScene;
using vess::screens::HogScreen;

class HogScreenTest : public sceneviewtest::SceneViewTest {
protected:
    void SetUp() override {
        SceneViewTest::SetUp();
        screen = std::make_shared<HogScreen>();
        screen->setParentDOC(gpuRoot);
        resize = display->addEventListener(platform::Event::RESIZE, [this](platform::Event&) {
            log.push_back("resize at " + std::to_string(now()));
        });
        start = time->clock().nowMs();
    }
    void TearDown() override {
        resize.remove();
        screen->dispose();
        screen.reset();
        SceneViewTest::TearDown();
    }
    // A scene tree that never loads (its folder is nowhere), holding one 600 x 300 picture.
    static std::shared_ptr<HogScene> scene() {
        auto s = HogScene::create("nowhere/", nullptr, nullptr);
        s->addChild(std::make_shared<platform::gpu::Quad>(600, 300));
        return s;
    }

    std::shared_ptr<HogScreen> screen;
    platform::ListenerHandle resize;
};

TEST_F(HogScreenTest, WithoutAnimationTheShownSceneIsTakenOffAtOnce) {
    auto a = scene();
    auto b = scene();
    screen->changeSceneSprite(a);
    EXPECT_EQ(a->parent(), gpuRoot.get());
    EXPECT_EQ(screen->currSceneSP(), a);
    a->setAlpha(0.5);
    screen->changeSceneSprite(a, true); // the scene already shown: only its alpha
    EXPECT_EQ(a->alpha(), 1);
    EXPECT_EQ(gpuRoot->getChildIndex(a.get()), gpuRoot->numChildren() - 1);
    screen->changeSceneSprite(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), gpuRoot.get());
    // An outgoing scene already off the display is not animated.
    auto c = scene();
    b->removeFromParent();
    screen->changeSceneSprite(c, true);
    EXPECT_EQ(c->alpha(), 1);
    advance(5000);
    EXPECT_TRUE(log.empty());
}

TEST_F(HogScreenTest, TheModuleTransitionZoomsFadesAndTurnsGesturesOnASecondAfterTheLastZoomStarts) {
    auto& flow = vess::HOG::managers::HogManager::instance();
    // The flow turns gestures off at the start of every chained module.
    flow.disableFullScreenButton();
    auto a = scene();
    auto b = scene();
    screen->changeSceneSprite(a);
    a->setScale(0.5);
    a->setX(10);
    a->setY(20);
    screen->changeSceneSprite(b, true);
    // The new module's camera fits its scene right after the swap.
    b->setScale(0.8);
    b->setX(40);
    b->setY(60);
    advance(990);
    EXPECT_EQ(b->alpha(), 0);
    advance(60); // frames land a little after each whole second
    // A at 1.3 times its scale, moved by 0.3 x scale x its shown size / 3.
    EXPECT_DOUBLE_EQ(a->scaleX(), 0.65);
    EXPECT_NEAR(a->x(), 10 - 0.3 * 0.5 * 300 / 3, 1e-9);
    EXPECT_NEAR(a->y(), 20 - 0.3 * 0.5 * 150 / 3, 1e-9);
    // B now stands where A stands, 1.3 times its own scale, and fades in while A fades out.
    EXPECT_DOUBLE_EQ(b->x(), a->x());
    EXPECT_NEAR(b->scaleX(), 0.8 * 1.3, 1e-12);
    advance(1000);
    EXPECT_GT(b->alpha(), 0.4);
    EXPECT_LT(a->alpha(), 0.6);
    EXPECT_EQ(a->parent(), gpuRoot.get());
    advance(1050); // past 3 s: A is gone, B zooms back
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->alpha(), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(flow.gesturesOn());
    advance(1000);
    EXPECT_DOUBLE_EQ(b->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(b->x(), 40);
    EXPECT_DOUBLE_EQ(b->y(), 60);
    ASSERT_EQ(log.size(), 1U);
    EXPECT_TRUE(flow.gesturesOn());
    const long at = std::stol(log[0].substr(std::string("resize at ").size()));
    EXPECT_NEAR(at, 4000, 50);
}

TEST_F(HogScreenTest, DisposingTheScreenMidTransitionStopsItsTweensAndTimers) {
    for (int stopAt : {500, 3500}) {
        auto a = scene();
        auto b = scene();
        screen->changeSceneSprite(a);
        screen->changeSceneSprite(b, true);
        advance(stopAt);
        const double alpha = b->alpha();
        screen->dispose();
        advance(6000);
        EXPECT_EQ(b->alpha(), alpha) << stopAt;
        EXPECT_TRUE(log.empty()) << stopAt;
        screen = std::make_shared<HogScreen>();
        screen->setParentDOC(gpuRoot);
    }
}

TEST_F(HogScreenTest, LeavingTheViewTakesTheSceneOffAndForgetsIt) {
    auto a = scene();
    screen->changeSceneSprite(a);
    int calls = 0;
    screen->preSwitchFrom([&calls](r51core::ui::Screen&) { ++calls; });
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(screen->currSceneSP(), nullptr);
    EXPECT_EQ(screen->type().type, "hog_screen");
    EXPECT_TRUE(screen->type().disposeScreenOnTransition);
}

} // namespace
