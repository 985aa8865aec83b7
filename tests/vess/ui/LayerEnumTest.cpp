/*
 * Checks how LayerEnum builds and orders two stacks of layers, one on the display list and one on
 * the GPU stage. The fixture initializes both sets and stacks them on two fresh roots; the tests
 * then add components through the layer accessors and read the result from the roots' children.
 * LayerEnum's state is static and outlives a test, so the display-list layers are emptied after
 * each one. The last test repeats the GPU initialization and the stacking on new roots, as a soft
 * restart does.
 */
#include "vess/ui/LayerEnum.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../stage3DUI/Stage3DTestSupport.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Sprite.h"
#include "r51core/ui/UITestSupport.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"

namespace {

using vess::ui::LayerEnum;

// Gives each layer as "name:z", for instance "hud:0", in the manager's own order. The auto
// parameter lets one helper serve both managers, whose layer types differ.
std::vector<std::string> names(const auto& layers) {
    std::vector<std::string> out;
    for (const auto& l : layers) {
        out.push_back(l->name() + ":" + std::to_string(l->zindex()));
    }
    return out;
}

class LayerEnumTest : public ::testing::Test {
protected:
    // The layers of both kinds are created before stackLayers, which attaches them to the managers
    // and roots the tests look at.
    void SetUp() override {
        uitest::registerProbe();
        LayerEnum::initialize(nullptr);
        LayerEnum::initializeStage3D(gpuRoot);
        LayerEnum::stackLayers(displayRoot, gpuRoot);
    }
    // The probes write into `log`, which goes before the process reset empties the layers.
    void TearDown() override { LayerEnum::layerManager()->removeAllLayers(); }
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::vector<std::string> log;
};

TEST_F(LayerEnumTest, BothStacksFollowTheTablesNotTheCallOrder) {
    auto stack = names(LayerEnum::layerManager()->layers());
    // "hud" and "btnLayer" share z 0 and their order is not defined: compare without it.
    ASSERT_EQ(stack.size(), 14u);
    // Positions 3 and 4 follow the three layers with negative z. The size assertion above must
    // come first, or these reads could run past the end.
    const std::vector<std::string> zeroes{stack[3], stack[4]};
    EXPECT_TRUE((zeroes == std::vector<std::string>{"hud:0", "btnLayer:0"}) ||
                (zeroes == std::vector<std::string>{"btnLayer:0", "hud:0"}));
    // The end of the range is exclusive: this drops entries 3 and 4 and leaves 12 whose order is
    // fixed.
    stack.erase(stack.begin() + 3, stack.begin() + 5);
    EXPECT_EQ(stack, (std::vector<std::string>{"back:-100", "nativeScreen:-75", "isoUILayer:-50",
                                               "tooltips:100", "popups:150", "screenblock:200",
                                               "nativeconversation:250", "popupTooltips:300", "tutorial:400",
                                               "splash:500", "superPriorityElements:550", "console:600"}));
    // Two layers share the name uiLayerStage3D and differ by z alone, 425 and 450, so a name does
    // not identify a GPU layer.
    EXPECT_EQ(names(LayerEnum::stage3DLayerManager()->layers()),
              (std::vector<std::string>{"screenLayerStage3D:100", "isoUILayerStage3D:350",
                                        "dooberLayerStage3D:400", "uiLayerStage3D:425", "uiLayerStage3D:450",
                                        "transitionLayerStage3D:475", "stage3DConversationLayer:500",
                                        "screenBlockStager3DLayer:600", "stage3DPopupLayer:800"}));
    EXPECT_EQ(LayerEnum::stage3DScreenLayer()->ownerScreen(), gpuRoot.get());

    // The mask layer has no manager: what it records is never drawn.
    auto masked = r51core::ui::UIComponent::create<uitest::Probe>(log);
    // The layer keeps the component in its list, but with no manager there is no parent to show it
    // in, so the display root stays empty.
    LayerEnum::hogSceneMaskLayer()->addComponent(masked);
    EXPECT_EQ(LayerEnum::hogSceneMaskLayer()->layerManager(), nullptr);
    EXPECT_EQ(LayerEnum::hogSceneMaskLayer()->components().size(), 1u);
    EXPECT_EQ(displayRoot->numChildren(), 0);
}

TEST_F(LayerEnumTest, GpuAndDisplayListComponentsLandInTheirStacksByLayer) {
    auto effect = stage3dtest::make(), screen = stage3dtest::make(), popup = stage3dtest::make();
    // Added in the order z 475, 800, 100; the children must come out as 100, 475, 800, so the
    // layer decides the place and not the time of adding.
    LayerEnum::stage3DTransitionLayer()->addComponent(effect);
    LayerEnum::stage3DPopupLayer->addComponent(popup);
    LayerEnum::stage3DScreenLayer()->addComponent(screen);
    ASSERT_EQ(gpuRoot->numChildren(), 3);
    EXPECT_EQ(gpuRoot->getChildAt(0), screen->display());
    EXPECT_EQ(gpuRoot->getChildAt(1), effect->display());
    EXPECT_EQ(gpuRoot->getChildAt(2), popup->display());

    auto splash = r51core::ui::UIComponent::create<uitest::Probe>(log);
    auto hud = r51core::ui::UIComponent::create<uitest::Probe>(log);
    // Splash (z 500) goes in before hud (z 0), yet hud must be the first child and so be drawn
    // beneath it.
    LayerEnum::splashLayer()->addComponent(splash);
    LayerEnum::hudLayer()->addComponent(hud);
    ASSERT_EQ(displayRoot->numChildren(), 2);
    EXPECT_EQ(displayRoot->getChildAt(0), hud->display());
}

// The two stacks restart differently: GPU layers are replaced by new objects, while display-list
// layers stay the same objects and lose their components. Code that holds a GPU layer across a
// restart therefore holds one that is no longer in use.
TEST_F(LayerEnumTest, ASoftRestartGivesNewGpuLayersAndTheSameEmptiedDisplayListLayers) {
    auto hud = r51core::ui::UIComponent::create<uitest::Probe>(log);
    LayerEnum::hudLayer()->addComponent(hud);
    auto screen = stage3dtest::make();
    LayerEnum::stage3DScreenLayer()->addComponent(screen);
    // Still waiting for its display when the restart replaces the GPU layers.
    auto late = stage3dtest::make(0, false);
    LayerEnum::stage3DTransitionLayer()->addComponent(late);
    const auto hudLayer = LayerEnum::hudLayer();
    const auto oldScreenLayer = LayerEnum::stage3DScreenLayer();

    auto newDisplayRoot = std::make_shared<platform::Sprite>();
    auto newGpuRoot = std::make_shared<platform::gpu::Sprite>();
    // LayerEnum::initialize is not called again, which is why the hud layer compared below is
    // still the same object.
    LayerEnum::initializeStage3D(newGpuRoot);
    LayerEnum::stackLayers(newDisplayRoot, newGpuRoot);

    EXPECT_EQ(LayerEnum::hudLayer(), hudLayer);
    EXPECT_TRUE(hudLayer->components().empty());
    EXPECT_EQ(hud->parent(), nullptr);
    EXPECT_EQ(hudLayer->layerManager(), LayerEnum::layerManager());
    EXPECT_NE(LayerEnum::stage3DScreenLayer(), oldScreenLayer);
    EXPECT_EQ(LayerEnum::stage3DScreenLayer()->ownerScreen(), newGpuRoot.get());
    EXPECT_TRUE(LayerEnum::stage3DScreenLayer()->components().empty());
    EXPECT_EQ(screen->parent(), nullptr);
    // Both old roots must be empty, otherwise the previous session's components would remain
    // attached to them.
    EXPECT_EQ(displayRoot->numChildren(), 0);
    EXPECT_EQ(gpuRoot->numChildren(), 0);
    EXPECT_EQ(LayerEnum::stage3DLayerManager()->nativeParent(), newGpuRoot);

    // A component removed by the restart can be added again, and it appears under the new root.
    LayerEnum::hudLayer()->addComponent(hud);
    EXPECT_EQ(newDisplayRoot->numChildren(), 1);
    // The old layer is gone: the late display joins nothing.
    late->display(std::make_shared<platform::gpu::Sprite>());
    EXPECT_EQ(late->parent(), nullptr);
    EXPECT_EQ(newGpuRoot->numChildren(), 0);
}

} // namespace
