/*
 * Drives a component through a real bundle load: a scripted HTTP transport serves the bundle, the
 * component turns it into its display, and a layer that was only waiting for that display then
 * places it in the gpu root. The tests follow the load to its end, dispose the component before
 * the reply, or let its last owner go, and count textures to see that all are given back. Time
 * moves only when the fixture pumps the pipeline and ticks frames, so whatever a test does before
 * settling happens before the reply.
 */
#include "vess/stage3DUI/Stage3DUIComponent.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Stage3DTestSupport.h"
#include "assets/data/AssetObject.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/textures/TextureFixture.h"
#include "platform/gpu/Texture.h"
#include "r51/assetdata/BundleWriter.h"
#include "r51core/assets/AssetTestSupport.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"

namespace {

using namespace bundlefix;
using platform::gpu::Texture;
using vess::stage3DUI::layering::Stage3DLayer;
using vess::stage3DUI::layering::Stage3DLayerManager;

// The loader manager over the scripted HTTP transport, serving bundle files by folder.
struct Pipeline : assettest::AssetFixture {
    // The object is made by hand and not run by the test framework, so the constructor does the
    // set-up. The handler captures this and reads the map at each request, which lets a test add
    // bundles after construction.
    Pipeline() {
        http->setHandler(
            [this](const platform::net::HttpRequest& r) -> std::optional<platform::net::FakeHttpResponse> {
                for (const auto& [folder, bytes] : bundles) {
                    // Matches on a part of the URL, so whatever the catalog prefix resolves to
                    // does not matter. A folder that is not in the map falls through to the 404.
                    if (r.url.find(folder + "scene_definition.ba") != std::string::npos) {
                        auto reply =
                            platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end()));
                        reply.delayMs = 10;
                        return reply;
                    }
                }
                auto reply = platform::net::FakeHttpResponse::withStatus(404);
                reply.delayMs = 10;
                return reply;
            });
        resetPipeline();
        startPipeline();
    }
    // The framework's base class leaves this pure virtual; the empty body makes the fixture
    // constructible as a plain member.
    void TestBody() override {}
    using AssetFixture::pump;
    std::map<std::string, std::vector<std::uint8_t>> bundles;
};

// One 4 x 4 red texture on the root node's image.
std::vector<std::uint8_t> redBundle() {
    // Names tie the bundle together: the root's imageName picks the image entry, and that entry's
    // fileName "m" picks the texture stored under the same key.
    Value root = node("root");
    root.set("imageName", "img_m");
    Value m = meta(root);
    Value textures = Value::object();
    textures.set("m", Value::byteArray(texfix::container(4, 4, 0xFFFF0000)));
    Value images = Value::vectorObject("com.tovrin.assets.data.ImageData");
    images.push(typed("com.tovrin.assets.data.ImageData",
                      {{"name", "img_m"}, {"fileName", "m"}, {"targetBounds", rect(0, 0, 4, 4)}}));
    m.set("mapTxrs", textures);
    m.set("imgDataList", images);
    return file(m, true);
}

class Stage3DUIComponentLoadTest : public texfix::TextureTest {
protected:
    void SetUp() override {
        TextureTest::SetUp();
        pipeline = std::make_unique<Pipeline>();
        pipeline->bundles["fx/glow/"] = redBundle();
        gpuRoot = std::make_shared<platform::gpu::Sprite>();
        manager = std::make_unique<Stage3DLayerManager>(gpuRoot);
        layer = std::make_shared<Stage3DLayer>(475, gpuRoot.get(), "transitionLayerStage3D");
        manager->addLayer(layer);
    }
    void releaseGl() override {
        // Components go first: dispose takes them off a layer whose manager still exists and
        // returns their textures before the base class releases its own state.
        for (auto& c : comps) {
            c->dispose();
        }
        comps.clear();
        manager.reset();
        TextureTest::releaseGl();
    }
    void TearDown() override {
        TextureTest::TearDown();
        pipeline.reset();
    }
    std::shared_ptr<stage3dtest::Probe> load(const std::string& folder) {
        // The probe starts without a display, so only the load can give it one. The fixture's list
        // keeps it alive when a test drops the returned pointer.
        auto comp = std::make_shared<stage3dtest::Probe>(&log, 0, false);
        comps.push_back(comp);
        comp->initializeObject("$CATALOG$/" + folder);
        return comp;
    }
    void settle() {
        // Replies are delayed by 10, so the rounds leave room for the reply and for work spread
        // over later frames.
        for (int i = 0; i < 40; ++i) {
            pipeline->pump(10, 10);
            frameTick();
        }
    }

    std::unique_ptr<Pipeline> pipeline;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot;
    std::unique_ptr<Stage3DLayerManager> manager;
    std::shared_ptr<Stage3DLayer> layer;
    std::vector<std::shared_ptr<stage3dtest::Probe>> comps;
};

TEST_F(Stage3DUIComponentLoadTest, ALoadedBundleJoinsTheScheduledLayerAndDisposeGivesItsTexturesBack) {
    auto comp = load("fx/glow/");
    layer->addComponent(comp);
    // Without a display the component is only scheduled, so it has no parent yet.
    EXPECT_EQ(comp->parent(), nullptr);
    settle();
    ASSERT_TRUE(comp->rootObj());
    // The loaded root becomes the display, and that is what completes the scheduled add.
    EXPECT_EQ(comp->display(), comp->rootObj());
    EXPECT_EQ(comp->parent(), layer.get());
    EXPECT_EQ(gpuRoot->numChildren(), 1);
    EXPECT_GT(assets::textures::MasterTextureManager::instance().size(), 0u);

    comp->dispose();
    EXPECT_EQ(comp->loader(), nullptr);
    EXPECT_EQ(gpuRoot->numChildren(), 0);
    // The disposed effect leaves nothing claimed in the shared registry.
    EXPECT_EQ(assets::textures::MasterTextureManager::instance().size(), 0u);
    EXPECT_EQ(Texture::liveCount(), count0);
}

TEST_F(Stage3DUIComponentLoadTest, ABundleThatArrivesAfterDisposeOrForAReleasedComponentCallsNothing) {
    auto disposed = load("fx/glow/");
    layer->addComponent(disposed);
    disposed->dispose();
    // Only the fixture's list owns this component once the statement ends; the pointer locked for
    // addComponent is a temporary. It must be the last one loaded, because pop_back below removes
    // the newest entry.
    std::weak_ptr<stage3dtest::Probe> released = load("fx/glow/");
    layer->addComponent(released.lock());
    // A scheduled layer does not hold the component: the last owner lets go before the bundle comes.
    comps.pop_back();
    ASSERT_TRUE(released.expired());
    // The third case: a 404 that comes back to a component already disposed.
    auto missing = load("fx/none/");
    missing->dispose();
    settle();
    EXPECT_EQ(disposed->rootObj(), nullptr);
    EXPECT_EQ(gpuRoot->numChildren(), 0);
    EXPECT_EQ(log, std::vector<std::string>{}); // no layer hook, no failure hook
    EXPECT_EQ(Texture::liveCount(), count0);

    // A failure reaches a live component's hook.
    load("fx/none/");
    // The list still owns the component whose pointer was dropped above, so it is alive when the
    // 404 arrives.
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"loadFail"}));
}

} // namespace
