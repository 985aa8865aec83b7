// The scene screen as the scene flow drives it through its adapter: the factory the game installs,
// and the flow's show / take-off / show-again sequence of one run and of a replay.
#include "vess/screens/HogSceneScreenAdapter.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/gpu/Quad.h"
#include "vess/HOG/SceneViewFixture.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/screens/HogScreen.h"

namespace {

using vess::HOG::helper::HogScene;
using vess::HOG::managers::HogManager;
using vess::screens::HogSceneScreenAdapter;
using vess::screens::HogScreen;

class HogSceneScreenAdapterTest : public sceneviewtest::SceneViewTest {
protected:
    void SetUp() override {
        SceneViewTest::SetUp();
        HogSceneScreenAdapter::install();
        HogManager::instance().initialize();
        adapter = std::dynamic_pointer_cast<HogSceneScreenAdapter>(HogManager::instance().screen());
        ASSERT_TRUE(adapter) << "the installed factory makes the adapter";
        adapter->hogScreen()->setParentDOC(gpuRoot);
    }
    void TearDown() override {
        HogManager::instance().reset();
        HogManager::setSceneScreenFactory(nullptr);
        if (adapter) {
            adapter->hogScreen()->dispose();
        }
        adapter.reset();
        SceneViewTest::TearDown();
    }
    static std::shared_ptr<HogScene> scene() {
        auto s = HogScene::create("nowhere/", nullptr, nullptr);
        s->addChild(std::make_shared<platform::gpu::Quad>(600, 300));
        return s;
    }

    std::shared_ptr<HogSceneScreenAdapter> adapter;
};

TEST_F(HogSceneScreenAdapterTest, TheGamesScreenIsTheSceneScreenKeptAcrossTransitions) {
    auto screen = std::dynamic_pointer_cast<HogScreen>(adapter->screen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen, adapter->hogScreen());
    EXPECT_EQ(screen->type().type, "hog_screen");
    EXPECT_FALSE(screen->type().isScreenNative);
    // The flow registers its view once and comes back to it for every scene.
    EXPECT_FALSE(screen->type().disposeScreenOnTransition);
}

TEST_F(HogSceneScreenAdapterTest, AShownSceneIsTakenOffAndCanBeShownAgainOnAReplay) {
    auto a = scene();
    auto b = scene();
    adapter->changeSceneSprite(nullptr, false); // nothing to show: nothing changes
    EXPECT_FALSE(adapter->isShowing(*a));

    adapter->changeSceneSprite(a, false);
    EXPECT_TRUE(adapter->isShowing(*a));
    EXPECT_EQ(a->parent(), gpuRoot.get());

    adapter->removeSceneSprite();
    EXPECT_FALSE(adapter->isShowing(*a)) << "the screen still names it, but it is off the display";
    EXPECT_EQ(a->parent(), nullptr);
    adapter->removeSceneSprite(); // a second removal has nothing to take off
    EXPECT_EQ(a->parent(), nullptr);

    // The replay of the same tree.
    a->setAlpha(0.25);
    adapter->changeSceneSprite(a, false);
    EXPECT_TRUE(adapter->isShowing(*a));
    EXPECT_EQ(a->alpha(), 1);

    // The next module without the animation: the shown one goes at once.
    adapter->changeSceneSprite(b, false);
    EXPECT_TRUE(adapter->isShowing(*b));
    EXPECT_FALSE(adapter->isShowing(*a));
    EXPECT_EQ(a->parent(), nullptr);
}

} // namespace
