/*
 * Checks how a cached GPU picture stands in for a display-list object: the source is drawn into a
 * texture, a component showing it joins a GPU layer, and the source or a given hide list turns
 * invisible. The fixture builds both stages, a red panel to snapshot and a layer for the pictures,
 * and the tests drive the cache singleton by source object. Uncaching has two phases, sources back
 * at once and picture gone on the next frame, so the tests step the clock between them. Live
 * texture counts are compared with a baseline taken at set-up.
 */
#include "vess/ui/managers/Stage3DCacheManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../stage3DUI/Stage3DTestSupport.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/Texture.h"
#include "platform/render/DisplayRenderer.h"
#include "r51core/ui/UITestSupport.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"

namespace {

using platform::gpu::Texture;
using vess::stage3DUI::layering::Stage3DLayer;
using vess::stage3DUI::layering::Stage3DLayerManager;
using vess::ui::managers::Stage3DCacheManager;

// Powers of two map to themselves and other values to the next one up: 300 lies between 256 and
// 512 and gives 512. Above 0x80000000 the next power would be 2^32, which needs a 33rd bit, so 0
// comes out.
TEST(Stage3DCacheManagerMath, NextPowerOfTwoInUnsigned32Bits) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0, 0},           {1, 1},       {2, 2},       {3, 4},
        {300, 512},       {1024, 1024}, {1025, 2048}, {0x80000000u, 0x80000000u},
        {0x80000001u, 0}, // wraps as the 32-bit arithmetic does
    };
    for (const auto& [v, expected] : cases) {
        EXPECT_EQ(Stage3DCacheManager::nextPowerOfTwo(v), expected) << v;
    }
}

// A 300 x 200 red panel on the display-list stage and a GPU layer on the GPU stage's root.
class Stage3DCacheTest : public gputest::GpuGl {
protected:
    void SetUp() override {
        GpuGl::SetUp();
        uitest::registerProbe();
        displayRenderer = std::make_unique<platform::render::DisplayRenderer>(*renderer);
        displayStage = std::make_shared<platform::Stage>(960, 640);
        panel = std::make_shared<platform::Sprite>();
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics()->beginFill(0xFF0000, 1);
        shape->graphics()->drawRect(0, 0, 300, 200);
        shape->graphics()->endFill();
        panel->addChild(shape);
        displayStage->addChild(panel);
        gpuRoot = std::make_shared<platform::gpu::Sprite>();
        stage->addChild(gpuRoot);
        manager = std::make_unique<Stage3DLayerManager>(gpuRoot);
        // The layer gets a plain pointer to the root, so the gpuRoot member has to keep the root
        // alive as long as the layer is in use.
        layer = std::make_shared<Stage3DLayer>(450, gpuRoot.get(), "uiLayerStage3D");
        manager->addLayer(layer);
        // Taken last, so that textures made during set-up are not charged to the cache. One
        // picture up then means baseline + 1, and a full release means baseline again.
        baseline = Texture::liveCount();
    }
    void releaseGl() override {
        // The cache is a singleton that outlives the fixture, so it is emptied first, while the
        // layer and root its pictures hang on still exist. The root goes after the layer, which
        // was built on a plain pointer to it.
        Stage3DCacheManager::instance().reset();
        manager.reset();
        layer.reset();
        gpuRoot.reset();
        displayRenderer.reset();
    }
    // One 17 ms step of the clock is enough for work the cache has put off to the next frame.
    void nextFrame() { time->advance(17); }

    Stage3DCacheManager& cache = Stage3DCacheManager::instance();
    std::unique_ptr<platform::render::DisplayRenderer> displayRenderer;
    std::shared_ptr<platform::Stage> displayStage;
    std::shared_ptr<platform::Sprite> panel;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot;
    std::unique_ptr<Stage3DLayerManager> manager;
    std::shared_ptr<Stage3DLayer> layer;
    std::size_t baseline = 0;
};

TEST_F(Stage3DCacheTest, ASnapshotStandsInForItsSourceInAPowerOfTwoTexture) {
    auto comp = cache.cacheUIAsset(panel, layer);
    ASSERT_TRUE(comp);
    auto texture = cache.texture(panel);
    ASSERT_TRUE(texture);
    // Each side is rounded up on its own, 300 to 512 and 200 to 256, so the surface need not be
    // square. The texture itself still reports the 300 x 200 of the source.
    EXPECT_EQ(texture->root().nativeWidth(), 512);
    EXPECT_EQ(texture->root().nativeHeight(), 256);
    EXPECT_EQ(texture->width(), 300);
    EXPECT_EQ(texture->height(), 200);
    EXPECT_EQ(cache.textureFormat(panel), "bgra");
    EXPECT_EQ(Texture::liveCount(), baseline + 1);
    // With no hide list given, the source itself is what gets hidden.
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(comp->parent(), layer.get());
    ASSERT_EQ(gpuRoot->numChildren(), 1);
    EXPECT_EQ(gpuRoot->getChildAt(0), comp->display());
    // The picture sits at the GPU root's origin, showing the panel in its top-left region.
    gputest::expectPixels(frame(), {{"panel", 10, 10, 0xFFFF0000}, {"panel", 60, 60, 0xFFFF0000}});

    // A second request costs nothing.
    EXPECT_EQ(cache.cacheUIAsset(panel, layer), comp);
    EXPECT_EQ(cache.texture(panel), texture);
    EXPECT_EQ(Texture::liveCount(), baseline + 1);
    EXPECT_EQ(gpuRoot->numChildren(), 1);
}

TEST_F(Stage3DCacheTest, UncachingShowsTheSourcesAtOnceAndDropsThePictureOnTheNextFrame) {
    std::vector<std::string> log;
    auto hud = std::make_shared<r51core::ui::Layer>(0, nullptr, "hud");
    auto shown = r51core::ui::UIComponent::create<uitest::Probe>(log);
    auto hiddenBefore = r51core::ui::UIComponent::create<uitest::Probe>(log);
    hud->addComponent(shown);
    hud->addComponent(hiddenBefore);
    // Hidden before caching, to show that uncaching makes the layer's components visible without
    // restoring the state each had earlier.
    hiddenBefore->setVisible(false);

    auto comp = cache.cacheUIAsset(panel, layer, std::vector<Stage3DCacheManager::Hidden>{hud});
    EXPECT_TRUE(panel->visible()); // a hide list of its own leaves the source alone
    EXPECT_FALSE(shown->display()->visible());
    // A popup opened on the hidden layer while the picture is up is not hidden.
    auto later = r51core::ui::UIComponent::create<uitest::Probe>(log);
    hud->addComponent(later);

    int completed = 0;
    // The callback belongs to the second phase: it has not run when this call returns, and the
    // entry still counts as cached until the next frame.
    cache.uncacheUIAsset(panel, [&] { ++completed; });
    EXPECT_TRUE(shown->display()->visible());
    EXPECT_TRUE(hiddenBefore->display()->visible());
    EXPECT_TRUE(later->display()->visible());
    EXPECT_TRUE(cache.isCached(panel));
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(gpuRoot->numChildren(), 1); // both show for that one frame

    nextFrame();
    EXPECT_FALSE(cache.isCached(panel));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(comp->parent(), nullptr);
    EXPECT_TRUE(comp->isDisposed());
    EXPECT_EQ(gpuRoot->numChildren(), 0);
    EXPECT_EQ(Texture::liveCount(), baseline);
    // A further frame shows that the removal and its callback run once and are not repeated.
    nextFrame();
    EXPECT_EQ(completed, 1);
    hud->removeAllComponents();
}

// Recovery also takes two steps: recreating the context brings the source back, and the next frame
// caches it again without a new request from the caller.
TEST_F(Stage3DCacheTest, AContextLossRedrawsThePictureFromTheSources) {
    auto first = cache.cacheUIAsset(panel, layer);
    platform::gpu::ContextRegistry::instance().markLost();
    renderer->recreateContext();
    // The restore hook uncaches: the source is back while the picture is redrawn.
    EXPECT_TRUE(panel->visible());
    nextFrame();
    ASSERT_TRUE(cache.isCached(panel));
    // The entry was already rebuilt, so this request only fetches its component. Holding the first
    // component keeps its address from being reused, which makes the comparison below reliable.
    auto again = cache.cacheUIAsset(panel, layer);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->parent(), layer.get());
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(gpuRoot->numChildren(), 1);
    EXPECT_EQ(Texture::liveCount(), baseline + 1);
    gputest::expectPixels(frame(), {{"redrawn panel", 20, 20, 0xFFFF0000}});
}

TEST_F(Stage3DCacheTest, OpaqueSnapshotsUseTheSixteenBitFormatAndShowBlackWhereTheSourceIsClear) {
    // A 30 x 30 panel: its bounds, not the window, set the surface.
    auto small = std::make_shared<platform::Shape>();
    small->graphics()->beginFill(0x00FF00, 1);
    small->graphics()->drawRect(0, 0, 30, 30);
    small->graphics()->endFill();
    displayStage->addChild(small);
    // The 40 x 40 rectangle replaces the source's own bounds and leaves a 10-point margin the
    // panel does not cover; 40 rounds up to a 64-wide surface. The final false asks for an opaque
    // picture.
    auto comp = cache.cacheUIAsset(small, layer, std::nullopt, platform::Rectangle(0, 0, 40, 40),
                                   std::nullopt, false);
    ASSERT_TRUE(comp);
    EXPECT_EQ(cache.textureFormat(small), "bgrPacked565");
    EXPECT_EQ(cache.texture(small)->root().nativeWidth(), 64);
    // The point at 35, 35 is inside the 40 x 40 picture but outside the 30 x 30 panel. The packed
    // format has no alpha channel, so that margin shows as solid black.
    gputest::expectPixels(frame(),
                          {{"source", 10, 10, 0xFF00FF00}, {"clear part, opaque", 35, 35, 0xFF000000}});
}

TEST_F(Stage3DCacheTest, EmptyBoundsNoLayerAndOverwrite) {
    auto warnings = stage3dtest::WarnCapture::install();
    // Empty bounds: nothing drawn, added or hidden, and none answered.
    auto empty = std::make_shared<platform::Sprite>();
    displayStage->addChild(empty);
    EXPECT_EQ(cache.cacheUIAsset(empty, layer), nullptr);
    EXPECT_TRUE(empty->visible());
    EXPECT_FALSE(cache.isCached(empty));
    EXPECT_EQ(gpuRoot->numChildren(), 0);
    EXPECT_EQ(Texture::liveCount(), baseline);
    // The refused request leaves exactly one warning and no entry to clean up.
    ASSERT_EQ(warnings->lines.size(), 1u);

    // Without a layer: the picture only.
    auto loose = cache.cacheUIAsset(panel);
    ASSERT_TRUE(loose);
    EXPECT_TRUE(loose->display());
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(gpuRoot->numChildren(), 0);
    // The entry exists even without a layer, so it has to be uncached too before the texture count
    // returns to the baseline.
    cache.uncacheUIAsset(panel);
    nextFrame();
    EXPECT_EQ(Texture::liveCount(), baseline);

    // Overwrite on a layer: the root shows the new picture in the old one's place.
    auto comp = cache.cacheUIAsset(panel, layer);
    auto old = comp->display();
    // The request names no layer, yet the component keeps its identity and its place on the layer
    // it already had; only the display object inside it is exchanged.
    auto same =
        cache.cacheUIAsset(panel, nullptr, std::nullopt, std::nullopt, std::nullopt, true, false, true);
    EXPECT_EQ(same, comp);
    EXPECT_NE(comp->display(), old);
    EXPECT_EQ(comp->parent(), layer.get());
    // A count of one shows that the old display object left the root when the new one came in.
    ASSERT_EQ(gpuRoot->numChildren(), 1);
    EXPECT_EQ(gpuRoot->getChildAt(0), comp->display());
    EXPECT_EQ(Texture::liveCount(), baseline + 1); // the texture is reused
    gputest::expectPixels(frame(), {{"new picture", 10, 10, 0xFFFF0000}});

    // Uncaching by component.
    cache.uncacheComponent(*comp);
    EXPECT_TRUE(panel->visible());
    nextFrame();
    EXPECT_FALSE(cache.isCached(panel));
}

TEST_F(Stage3DCacheTest, AResetBeforeTheNextFrameLeavesNoCallbackBehind) {
    cache.cacheUIAsset(panel, layer);
    int completed = 0;
    cache.uncacheUIAsset(panel, [&] { ++completed; });
    // The reset falls between the two phases: it takes the picture down itself and cancels the
    // pending removal, so the completion callback is dropped, not run early.
    cache.reset();
    nextFrame();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(gpuRoot->numChildren(), 0);
    EXPECT_EQ(Texture::liveCount(), baseline);
}

} // namespace
