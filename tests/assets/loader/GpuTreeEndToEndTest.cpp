// A generated bundle through the catalogue, the loader manager and the real HTTP client from the
// local game server's CDN into the GPU tree, on a headless GL context.

#include <gtest/gtest.h>

#include "assets/GpuCdnFixture.h"
#include "assets/data/AssetClip.h"
#include "assets/data/AssetScale9Object.h"
#include "assets/data/AssetTextField.h"
#include "assets/factory/AssetObjectFactory.h"
#include "assets/loader/ObjectAssetLoader.h"
#include "assets/textures/AssetTexture.h"
#include "assets/textures/MasterTextureManager.h"
#include "platform/gpu/Stage.h"
#include "platform/render/Renderer.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/utils/MiscUtils.h"
#include "support/PixelCompare.h"

namespace {

using assets::data::AssetClip;
using assets::data::AssetObject;
using assets::loader::ObjectAssetLoader;
using assets::textures::MasterTextureManager;
using platform::gpu::Texture;

// The generator's test tree (tools/contentgen BundleWriter, gpuTreeBundle): its numbers are the
// ones asserted below.
const std::string TREE = "$CATALOG$/assets/test/gpu_tree/$OS$/$SCALE$/";
// The registry keys a master by its bundle folder, then a bar and the texture's name. The lookups
// below find the atlas only with exactly this string.
const std::string MASTER_KEY = TREE + "|gpu_tree_atlas";

// Keeps what one load produced, plus counters taken before it, so each test can check both the
// result and what is left after disposal. Ready roots and failures are collected rather than
// overwritten, so a callback that fires twice shows up in the counts.
class GpuTreeEndToEndTest : public assettest::GpuCdnFixture {
protected:
    // A fatal assertion in the base SetUp returns only from that function, and a skip does not
    // stop this one either. Both are checked here before anything that may need the fixture's
    // set-up is touched.
    void SetUp() override {
        GpuCdnFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        announced_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            r51core::events::TextureStateEvent::TEXTURE_UPLOADED,
            [this](platform::Event&) { ++announcements; });
        // The baselines are taken after the base set-up, so textures that already exist by then do
        // not count as leaks of the bundle.
        count0 = Texture::liveCount();
        bytes0 = Texture::liveBytes();
    }
    // The tree goes before the loader because its textures come from the loader's provider, and
    // both go before the base tears down. The null checks cover tests that were skipped or have
    // already released them; TearDown runs in those cases too.
    void TearDown() override {
        if (tree) {
            tree->dispose();
            tree.reset();
        }
        if (loader) {
            loader->dispose();
            loader.reset();
        }
        GpuCdnFixture::TearDown();
    }

    // Starts the bundle's load through the loader manager.
    void startLoad() {
        loader = std::make_shared<ObjectAssetLoader>(true);
        loader->initialize(
            TREE, [this](const auto& root) { readyRoots.push_back(root); }, [this] { ++failures; });
    }
    // The ASSERT macros leave only this function, not the calling test. Callers therefore check
    // `tree` again straight after the call.
    void loadTree() {
        startLoad();
        // A failure ends the wait as well as a ready root, so a broken bundle is reported at once
        // with its last trace instead of by a timeout.
        ASSERT_TRUE(runUntil([&] { return !readyRoots.empty() || failures > 0; })) << "the bundle never came";
        ASSERT_EQ(failures, 0) << (traces.empty() ? "" : traces.back());
        ASSERT_EQ(readyRoots.size(), 1u);
        tree = assets::factory::AssetObjectFactory::createAssetObject(readyRoots.front(),
                                                                      loader->textureProvider());
        ASSERT_TRUE(tree);
        stage_->addChild(tree);
    }

    // Every picture starts from black, so a pixel whose colour bits are not zero was drawn by the
    // tree.
    platform::render::PixelImage frame() {
        renderer_->beginFrame(0x000000);
        renderer_->endFrame();
        return renderer_->readFrame();
    }

    platform::ScopedListener announced_;
    std::shared_ptr<ObjectAssetLoader> loader;
    std::vector<r51::assetdata::data::AssetDataPtr> readyRoots;
    int failures = 0;
    int announcements = 0;
    std::shared_ptr<AssetObject> tree;
    std::size_t count0 = 0;
    std::size_t bytes0 = 0;
};

// Names in child order, so one comparison covers both which children are present and how they are
// stacked.
std::vector<std::string> names(const platform::gpu::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& ch : c.children()) {
        out.push_back(ch->name());
    }
    return out;
}

} // namespace

TEST_F(GpuTreeEndToEndTest, TheTreeHasItsOrderBoundsHitsClipAndTextBoxes) {
    loadTree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(names(*tree), (std::vector<std::string>{"tree_body", "frame", "hero", "label", "marker"}));

    // Collision profiles.
    auto body = tree->getCollisionBoundsFor("collision_body");
    // The body covers x 10 to 40 and y 20 to 40. The union below covers x 10 to 60 and y 5 to 40,
    // so its top and right edges must come from another profile.
    ASSERT_TRUE(body);
    EXPECT_EQ(std::vector<double>({body->x, body->y, body->width, body->height}),
              std::vector<double>({10, 20, 30, 20}));
    auto all = tree->getCollisionDataBounds();
    ASSERT_TRUE(all);
    EXPECT_EQ(std::vector<double>({all->x, all->y, all->width, all->height}),
              std::vector<double>({10, 5, 50, 35}));
    EXPECT_EQ(tree->getCollisonProfileObject({15, 25}), "collision_body");
    // The point (25, 35) lies inside the body's bounds of 10 to 40 by 20 to 40 and still hits
    // nothing, so the lookup must go by the profile's cells and not by its bounding box.
    EXPECT_EQ(tree->getCollisonProfileObject({25, 35}), std::nullopt) << "the hollow cell";
    EXPECT_EQ(tree->getCollisonProfileObject({55, 10}), "collision_flag");

    // The nine-slice frame: 32 x 32 of texture, a 2 and d 1.5, sized once.
    auto frameObject =
        std::dynamic_pointer_cast<assets::data::AssetScale9Object>(tree->getChildAssetObjectByName("frame"));
    ASSERT_TRUE(frameObject);
    // The size is 32 x 2 = 64 wide and 32 x 1.5 = 48 high. Placed at x 40 the frame spans 40 to
    // 104, which is why the later hit at (50, 10) finds it.
    auto nine = frameObject->scale9Image();
    EXPECT_EQ(std::vector<double>({nine->x(), nine->y(), nine->width(), nine->height()}),
              std::vector<double>({40, 0, 64, 48}));

    // The text box: 200 x 50 shown, its field 100 x 100 at a 2, d 0.5.
    auto label =
        std::dynamic_pointer_cast<assets::data::AssetTextField>(tree->getChildAssetObjectByName("label"));
    ASSERT_TRUE(label);
    // The scale stays out of the field's own box, which remains 100 x 100. Only the bounds
    // measured in the tree's space show it: 100 x 2 = 200 and 100 x 0.5 = 50.
    EXPECT_EQ(label->textField()->boxWidth(), 100);
    EXPECT_EQ(label->textField()->boxHeight(), 100);
    auto shown = label->textField()->getBounds(tree.get());
    EXPECT_EQ(std::vector<double>({shown.x, shown.y, shown.width, shown.height}),
              std::vector<double>({0, 60, 200, 50}));
    EXPECT_EQ(label->textField()->text(), "Tree");

    // Pixel hit tests through the image grids: the body is solid in its left half only.
    auto hero = std::dynamic_pointer_cast<AssetClip>(tree->getChildAssetObjectByName("hero"));
    ASSERT_TRUE(hero);
    auto poseA = hero->getChildAssetObjectByName("pose_a");
    ASSERT_TRUE(poseA);
    EXPECT_EQ(stage_->hitTest({4, 4}, true), poseA->image()) << "the clip's pose lies over the body";
    EXPECT_EQ(tree->hitTest({20, 4}, true), nullptr) << "transparent in both";
    EXPECT_EQ(stage_->hitTest({50, 10}, true), nine);

    // Clip playback: idle looping starts at "idle" (frame 3) and comes back there, not to 0.
    std::vector<std::string> seen;
    int completes = 0;
    auto h = hero->addEventListener("complete", [&](platform::Event&) { ++completes; });
    hero->setLoopIdle(true);
    // currentFrame() counts from 1, so index 3 reads as 4. The loop below subtracts 1 to print
    // indexes again.
    EXPECT_EQ(hero->currentFrame(), 4);
    EXPECT_EQ(names(*hero), (std::vector<std::string>{"pose_b"}));
    EXPECT_EQ(tree->hitTest({2, 2}, true), tree->image()) << "pose_b leaves the body's corner free";
    // Six steps make two laps of 3, 4, 5. The first step still shows index 3, so the clip does not
    // skip its start frame, and the two laps match the two complete events. Each name is followed
    // by a space, hence the trailing spaces in the expected strings.
    for (int i = 0; i < 6; ++i) {
        stage_->advanceTime(0.1);
        std::string s = std::to_string(hero->currentFrame() - 1) + ":";
        for (const auto& n : names(*hero)) {
            s += n + " ";
        }
        seen.push_back(s);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3:pose_b ", "4:pose_a pose_b ", "5:pose_a ", "3:pose_b ",
                                              "4:pose_a pose_b ", "5:pose_a "}));
    EXPECT_EQ(completes, 2);
    // pose_a was off the display list at index 3 and came back at 4. Comparing pointers shows that
    // playback attaches the same child again and builds no new one.
    EXPECT_EQ(hero->getChildAssetObjectByName("pose_a"), poseA) << "children are made once";

    // The first texture of the tree is the body's region of the shared master: no second upload.
    const std::size_t before = Texture::liveCount();
    auto first = r51core::utils::MiscUtils::getTextureFromAssetObject(*tree);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, tree->image()->texture());
    EXPECT_EQ(&first->root(), MasterTextureManager::instance().getTexture(MASTER_KEY).get());
    EXPECT_EQ(Texture::liveCount(), before);
}

// Compares the tree before and after a lost context in four ways: announcements, the identity of
// the master, live counts and bytes, and sampled pixels. It then disposes everything and expects
// the counters from before the load.
TEST_F(GpuTreeEndToEndTest, AContextLostAfterLoadComesBackFromTheCdnOnceWithTheSameTextures) {
    loadTree();
    ASSERT_TRUE(tree);
    const auto before = frame();
    ASSERT_NE(before.at(4, 4) & 0xFFFFFF, 0u) << "the tree is drawn";
    const std::size_t loadedCount = Texture::liveCount();
    const std::size_t loadedBytes = Texture::liveBytes();
    auto master = MasterTextureManager::instance().getTexture(MASTER_KEY);
    ASSERT_TRUE(master);
    // Loading may already have announced something, so the restore is measured against this count
    // and not against zero.
    const int announcedAtLoad = announcements;

    renderer_->recreateContext();
    ASSERT_TRUE(runUntil([&] { return announcements > announcedAtLoad; })) << "no announcement";
    // The condition is never true, so this uses up its whole limit. It gives a second, unwanted
    // announcement the time to arrive before the count is checked.
    runUntil([] { return false; }, 300);
    EXPECT_EQ(announcements, announcedAtLoad + 1) << "one announcement per restore";
    EXPECT_EQ(MasterTextureManager::instance().getTexture(MASTER_KEY), master) << "the same texture object";
    EXPECT_EQ(Texture::liveCount(), loadedCount);
    EXPECT_EQ(Texture::liveBytes(), loadedBytes);
    const auto after = frame();
    // The points (50, 10) and (70, 40) lie in the nine-slice frame, the other two to the left of
    // it. A tolerance of 3 is passed for the comparison.
    for (auto [x, y] : {std::pair{4, 4}, std::pair{50, 10}, std::pair{70, 40}, std::pair{20, 30}}) {
        EXPECT_TRUE(testsupport::pixelNear(after, x, y, before.at(x, y), 3)) << x << "," << y;
    }

    // This local pointer would keep the master's object alive past the disposal, so it is dropped
    // before the counters are compared.
    master.reset();
    tree->dispose();
    tree.reset();
    loader->dispose();
    loader.reset();
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}

TEST_F(GpuTreeEndToEndTest, AContextLostMidUploadStillGivesOneTextureAndOneReady) {
    // Loses the context right after the bundle has handed its master texture to the registry,
    // while the upload is on its way.
    struct LosingLoader : ObjectAssetLoader {
        // Not owned, and used without a null check in onMetaDataParsed, so it has to be set before
        // initialize() is called.
        platform::render::Renderer* renderer = nullptr;
        bool pendingWhenLost = false;
        LosingLoader() : ObjectAssetLoader(true) {}
        void onMetaDataParsed(const std::shared_ptr<r51::assetdata::data::AssetMetaData>& md) override {
            // The base call has to come first: it registers the master and starts the upload.
            // Losing the context before it would leave nothing pending to interrupt.
            ObjectAssetLoader::onMetaDataParsed(md);
            const auto* ref = MasterTextureManager::instance().getReference(MASTER_KEY);
            // A reference that has no texture yet is an upload still in flight. The test asserts
            // this flag later, so it cannot pass by losing the context too late.
            pendingWhenLost = ref != nullptr && !ref->texture();
            renderer->recreateContext();
        }
    };
    auto losing = std::make_shared<LosingLoader>();
    losing->renderer = renderer_.get();
    // Stored in the fixture's member so that TearDown disposes this loader too if an assertion
    // ends the test early.
    loader = losing;
    loader->initialize(
        TREE, [this](const auto& root) { readyRoots.push_back(root); }, [this] { ++failures; });
    ASSERT_TRUE(runUntil([&] { return !readyRoots.empty() || failures > 0; }));
    runUntil([] { return false; }, 300);
    EXPECT_TRUE(losing->pendingWhenLost);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(readyRoots.size(), 1u);
    // With false as the second argument a missing key gives null instead of the shared error
    // texture, so this really proves that the master is there.
    ASSERT_TRUE(MasterTextureManager::instance().getTexture(MASTER_KEY, false));
    EXPECT_EQ(Texture::liveCount(), count0 + 1) << "the master alone: the second attempt's texture went";

    loader->dispose();
    loader.reset();
    EXPECT_EQ(Texture::liveCount(), count0);
    EXPECT_EQ(Texture::liveBytes(), bytes0);
}
