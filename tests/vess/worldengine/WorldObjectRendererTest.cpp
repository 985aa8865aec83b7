// The world object renderer on generated folders from the local game server's CDN.
#include "vess/worldengine/WorldObjectRenderer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "assets/data/AssetObject.h"
#include "assets/loader/ObjectAssetLoader.h"
#include "assets/textures/AssetTexture.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/QuadBatch.h"
#include "vess/worldengine/WorldArtCdnFixture.h"
#include "vess/worldengine/loaders/WorldObjectAssetLoader.h"

namespace {

using vess::worldengine::LoadStatusEnum;
using vess::worldengine::WorldObjectRenderer;

// Counts the renderer's "AssetsLoaded" and remembers what it saw at each.
struct LoadWatch {
    // The listener captures this and the renderer by reference, so a watch must stay where it was
    // built and go before the renderer does. Reading the status inside the event shows that it is
    // already final when the announcement goes out.
    explicit LoadWatch(WorldObjectRenderer& r)
        : handle(r.addEventListener(WorldObjectRenderer::ASSET_LOADED, [this, &r](platform::Event&) {
              ++count;
              statuses.push_back(r.loadStatus());
          })) {}
    int count = 0;
    std::vector<int> statuses;
    platform::ScopedListener handle;
};

std::shared_ptr<platform::gpu::Quad> failureQuadOf(const WorldObjectRenderer& r) {
    for (const auto& child : r.children()) {
        if (auto q = std::dynamic_pointer_cast<platform::gpu::Quad>(child)) {
            return q;
        }
    }
    return nullptr;
}

// Counting, rather than finding the first, is what shows that a second failure does not stack
// another quad on the first.
int quadsOf(const WorldObjectRenderer& r) {
    int n = 0;
    for (const auto& child : r.children()) {
        n += std::dynamic_pointer_cast<platform::gpu::Quad>(child) != nullptr ? 1 : 0;
    }
    return n;
}

class WorldObjectRendererTest : public worldart::WorldArtCdnFixture {
protected:
    // With the default empty path no load starts, so a test can add listeners or settings first; a
    // load under way would make the renderer ignore the test's own loadFromUrl. The stage keeps a
    // reference too.
    std::shared_ptr<WorldObjectRenderer> make(const std::string& path = {}) {
        auto r = WorldObjectRenderer::create(nullptr, path);
        stage_->addChild(r);
        return r;
    }
    // True for a failed load as well as a good one, so tests check loadStatus afterwards. A reload
    // can be waited for straight away, because loadFromUrl sets LOADING before it returns.
    bool waitLoaded(const WorldObjectRenderer& r) {
        return runUntil([&] { return r.isLoaded(); });
    }
};

} // namespace

TEST_F(WorldObjectRendererTest, EveryKindOfFailureShowsOneQuadAndAnnouncesOnce) {
    struct Case {
        const char* name;
        std::string path;
        const char* symbol; // null: the folder's root
    };
    const std::vector<Case> cases = {
        {"a texture that does not come", worldart::FAILING, nullptr},
        {"a folder the catalogue lacks", "$CATALOG$/assets/islands/nowhere/$OS$/thumb_$SCALE$/", nullptr},
        {"a symbol the folder lacks", worldart::CLOUDS, "cloud99"},
        {"an empty path", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = make();
        // Listening begins before the load is asked for, so a failure found at once would be
        // counted too.
        LoadWatch watch(*r);
        if (c.symbol != nullptr) {
            r->initialize(c.symbol, c.path);
        } else {
            r->loadFromUrl(c.path);
        }
        ASSERT_TRUE(waitLoaded(*r));
        settle();
        EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOAD_FAILED);
        EXPECT_EQ(watch.count, 1);
        EXPECT_EQ(watch.statuses, std::vector<int>{LoadStatusEnum::LOAD_FAILED});
        EXPECT_EQ(r->rootObj(), nullptr);
        auto quad = failureQuadOf(*r);
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->color(), WorldObjectRenderer::NOT_READY_QUAD_COLOR);
        EXPECT_EQ(std::vector<double>({quad->x(), quad->y(), quad->width(), quad->height()}),
                  std::vector<double>({0, 0, 200, 200}));
        EXPECT_EQ(r->numChildren(), 1);
        // The point lies inside the 200 x 200 quad, yet nothing is hit: the failure sign takes no
        // taps.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(r->getGlobalPointContainer({10, 10})));
        // A failed renderer loads again when asked.
        r->loadFromUrl(worldart::HUB_THUMB);
        EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADING);
        ASSERT_TRUE(waitLoaded(*r));
        EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADED);
        EXPECT_EQ(quadsOf(*r), 0);
        r->removeFromParent(true);
    }
    EXPECT_EQ(liveTextures(), textures0);
}

TEST_F(WorldObjectRendererTest, AReloadKeepsTheOldPictureUntilTheNewOneIsBuilt) {
    auto r = make(worldart::HUB_THUMB);
    EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADING);
    ASSERT_TRUE(waitLoaded(*r));
    // This reference keeps the old root alive after the renderer lets it go, so that its parent
    // and disposal can be checked later.
    auto hub = r->rootObj();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->name(), "davave");
    const std::size_t withHub = liveTextures();

    // Made after the hub has loaded, so the count below covers the reload only.
    LoadWatch watch(*r);
    r->loadFromUrl(worldart::VILLAGE_THUMB);
    r->loadFromUrl(worldart::HOUSE_THUMB); // ignored while loading
    // initialize is a second way into a load and is ignored in the same way; the url and the
    // root's name below show that only the village came through.
    r->initialize("cloud1", worldart::CLOUDS);
    EXPECT_EQ(r->url(), worldart::VILLAGE_THUMB);
    EXPECT_EQ(hub->parent(), r.get()) << "the old picture stays while the new one loads";
    ASSERT_TRUE(waitLoaded(*r));
    settle();
    EXPECT_EQ(watch.count, 1);
    ASSERT_TRUE(r->rootObj());
    EXPECT_EQ(r->rootObj()->name(), "davave_village_0");
    EXPECT_EQ(hub->parent(), nullptr);
    EXPECT_TRUE(hub->isDisposed());
    EXPECT_EQ(r->numChildren(), 1);
    // The hub's texture went with its loader; the village's came.
    EXPECT_EQ(liveTextures(), withHub);
    r->dispose();
    EXPECT_EQ(liveTextures(), textures0);
}

TEST_F(WorldObjectRendererTest, AFailedReloadKeepsThePreviousPairAndTheNextSuccessReplacesIt) {
    auto r = make(worldart::HUB_THUMB);
    ASSERT_TRUE(waitLoaded(*r));
    auto hub = r->rootObj();
    const std::size_t withHub = liveTextures();

    // Two failures in a row: the hub's picture stays below one quad, its textures held.
    for (int i = 0; i < 2; ++i) {
        // The second round starts from a failed state with the hub still shown. It would reveal a
        // quad added over the old one, or a failed loader whose textures were kept.
        r->loadFromUrl(worldart::FAILING);
        ASSERT_TRUE(waitLoaded(*r));
        EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOAD_FAILED);
        // After a failure rootObj is null although the old picture is still a child, so it tells
        // what the last load gave and not what is on show.
        EXPECT_EQ(r->rootObj(), nullptr);
        EXPECT_EQ(hub->parent(), r.get());
        EXPECT_FALSE(hub->isDisposed());
        EXPECT_EQ(quadsOf(*r), 1);
        EXPECT_EQ(r->getChildIndex(failureQuadOf(*r).get()), r->numChildren() - 1) << "the quad is on top";
        EXPECT_EQ(liveTextures(), withHub);
    }

    r->loadFromUrl(worldart::VILLAGE_THUMB);
    ASSERT_TRUE(waitLoaded(*r));
    EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADED);
    EXPECT_TRUE(hub->isDisposed());
    EXPECT_EQ(quadsOf(*r), 0);
    ASSERT_EQ(r->numChildren(), 1);
    EXPECT_EQ(r->getChildAt(0), r->rootObj());
    EXPECT_EQ(liveTextures(), withHub) << "the hub's loader was disposed when the village replaced it";

    // Failed after a success, then disposed: both the shown picture's loader and the failed one go.
    r->loadFromUrl(worldart::FAILING);
    ASSERT_TRUE(waitLoaded(*r));
    r->dispose();
    EXPECT_EQ(liveTextures(), textures0);
}

TEST_F(WorldObjectRendererTest, TapsResolveToProfilesThenToThePicturesGrid) {
    auto r = make(worldart::HUB_THUMB);
    // Moved off the origin so that a tap read in the wrong space gives a wrong answer. Each tap
    // below adds the same (40, 20) to get from the picture's space to the stage.
    r->setX(40);
    r->setY(20);
    ASSERT_TRUE(waitLoaded(*r));
    auto ground = std::dynamic_pointer_cast<assets::data::AssetObject>(r->getChildForName("ground", true));
    ASSERT_TRUE(ground);
    ASSERT_TRUE(ground->image());

    struct Tap {
        const char* what;
        double x, y; // in the picture's space
        const char* profile;
        bool picture;
    };
    // The profile starts at (-30, 80) with cells of 8. Tap (6, 84) is 36 right and 4 down, so
    // column 4, row 0, the hollow cell; (6, 92) is 12 down, row 1 of the same column, and solid.
    // There the profile wins although the picture lies under the point as well.
    const std::vector<Tap> taps = {
        {"a solid profile cell left of the picture", -26, 84, "collision_ground", false},
        {"a solid profile cell over the picture", 6, 92, "collision_ground", false},
        {"the hollow profile cell falls through to the picture", 6, 84, nullptr, true},
        {"the picture's solid middle", 80, 88, nullptr, true},
        {"the picture's transparent corner", 2, 2, nullptr, false},
        {"outside everything", -40, 2, nullptr, false},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.what);
        auto hit = r->getGlobalPointContainer({40 + t.x, 20 + t.y});
        EXPECT_EQ(r->isHitObjCollisionProfile(hit), t.profile != nullptr);
        if (t.profile != nullptr) {
            EXPECT_EQ(std::get<std::string>(hit), t.profile);
        } else if (t.picture) {
            ASSERT_TRUE(std::holds_alternative<std::shared_ptr<platform::gpu::DisplayObject>>(hit));
            EXPECT_EQ(std::get<std::shared_ptr<platform::gpu::DisplayObject>>(hit), ground->image());
        } else {
            EXPECT_TRUE(std::holds_alternative<std::monostate>(hit));
        }
    }

    // The tap index's rectangle reaches the profile's 30 points left of the picture.
    auto bounds = r->getBoundsWithCollision(stage_.get());
    // Picture and profile together span x -30 to 160 and y 0 to 176, as the profile's rows end at
    // 96. Moved by (40, 20) that gives 10, 20, 190 x 176.
    EXPECT_EQ(std::vector<double>({bounds.x, bounds.y, bounds.width, bounds.height}),
              std::vector<double>({10, 20, 190, 176}));
}

TEST_F(WorldObjectRendererTest, SettingsGivenBeforeTheLoadApplyWhenItEnds) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failure quad" : "picture");
        // No path here: both settings must be stored while there is nothing to apply them to.
        auto r = make();
        r->setDimensionsFromXML(625, 625);
        r->setSmoothingSetting(WorldObjectRenderer::SMOOTHING_OFF);
        r->loadFromUrl(fails ? worldart::FAILING : worldart::HUB_THUMB);
        ASSERT_TRUE(waitLoaded(*r));
        EXPECT_EQ(r->forcedWidth(), 625);
        // forcedWidth gives back the number as set, while the size on the stage is that number
        // times the scale factor. The failure quad, 200 x 200 by itself, must be stretched to the
        // same size.
        EXPECT_NEAR(r->width(), 625 * r->getScaleFactor(), 1e-6);
        EXPECT_NEAR(r->height(), 625 * r->getScaleFactor(), 1e-6);
        if (!fails) {
            auto ground =
                std::dynamic_pointer_cast<assets::data::AssetObject>(r->getChildForName("ground", true));
            ASSERT_TRUE(ground && ground->image());
            EXPECT_EQ(ground->image()->smoothing(), platform::gpu::TextureSmoothing::None);
            r->setSmoothingSetting(WorldObjectRenderer::SMOOTHING_ON);
            EXPECT_NE(ground->image()->smoothing(), platform::gpu::TextureSmoothing::None);
        }
        r->removeFromParent(true);
    }
}

TEST_F(WorldObjectRendererTest, ResumeReplaysEveryClipOnceAndPauseStopsThem) {
    auto r = make(worldart::VILLAGE_THUMB);
    ASSERT_TRUE(waitLoaded(*r));
    auto smoke =
        std::dynamic_pointer_cast<assets::data::AssetClip>(r->rootObj()->getChildAssetObjectByName("smoke"));
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(smoke->isPlaying()) << "clips arrive stopped";
    smoke->gotoFrameNumber(2);
    r->resume();
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_FALSE(smoke->loops());
    // Two frames at 12 a second last about 0.17 s, so the five steps, 0.5 s in all, run well past
    // the end; a looping clip would still be playing.
    for (int i = 0; i < 5; ++i) {
        smoke->advanceTime(0.1);
    }
    EXPECT_FALSE(smoke->isPlaying()) << "played once, two frames at 12 a second";
    r->resume();
    EXPECT_TRUE(smoke->isPlaying());
    r->pause();
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_FALSE(smoke->isRegistered());
}

TEST_F(WorldObjectRendererTest, DisposeInsideItsOwnAnnouncementOrMidLoadLeavesNothingBehind) {
    {
        auto r = make(worldart::HUB_THUMB);
        // The callback holds r by reference because it must empty the test's own pointer.
        // Detaching first drops the stage's reference, so after the reset neither the stage nor
        // the test keeps the renderer alive.
        auto h = r->addEventListener(WorldObjectRenderer::ASSET_LOADED, [&r](platform::Event&) {
            r->removeFromParent();
            r->dispose();
            r.reset(); // the owner lets go inside the dispatch
        });
        ASSERT_TRUE(runUntil([&] { return r == nullptr; }));
    }
    {
        auto r = make(worldart::VILLAGE_THUMB);
        LoadWatch watch(*r);
        r->dispose();
        settle(100);
        EXPECT_EQ(watch.count, 0);
        // dispose does not turn the status into a failure, so waiting for isLoaded on a disposed
        // renderer would not succeed.
        EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADING);
    }
    EXPECT_EQ(liveTextures(), textures0);
}

namespace {

// A renderer whose own settings choose its loader: the constructor's load must reach them.
class CountingRenderer : public WorldObjectRenderer {
public:
    // While the base constructor runs, a virtual call cannot reach this class's createLoader, and
    // made_ is not yet set. The path is only handed on here; the load has to start once the object
    // is complete.
    CountingRenderer(ConstructionKey key, std::string path, int* made)
        : WorldObjectRenderer(key, nullptr, std::move(path)), made_(made) {}

protected:
    std::shared_ptr<assets::loader::ObjectAssetLoader> createLoader() override {
        ++*made_;
        return std::make_shared<vess::worldengine::loaders::WorldObjectAssetLoader>(true, true, true);
    }

private:
    int* made_;
};

} // namespace

TEST_F(WorldObjectRendererTest, TheConstructorsLoadGoesThroughTheSubclassesLoader) {
    int made = 0;
    auto r = WorldObjectRenderer::create<CountingRenderer>(worldart::HOUSE_THUMB, &made);
    // The count is one before any waiting: the load starts inside create, and a single loader
    // serves it.
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(waitLoaded(*r));
    EXPECT_EQ(r->loadStatus(), LoadStatusEnum::LOADED);
    // The house's profile covers its picture.
    EXPECT_EQ(std::get<std::string>(r->getGlobalPointContainer({16, 16})), "collision_davave_house");
    r->dispose();
}

TEST_F(WorldObjectRendererTest, TheCollisionDrawingHasOneSquarePerSetCell) {
    WorldObjectRenderer::SHOW_COLLISION_RENDERING = true;
    auto r = make(worldart::HUB_THUMB);
    const bool loaded = waitLoaded(*r);
    // The flag is static and so shared by all renderers. It is switched off before the assertion,
    // since a failed ASSERT leaves the function and would let the setting leak into later tests.
    WorldObjectRenderer::SHOW_COLLISION_RENDERING = false;
    ASSERT_TRUE(loaded);
    auto batch = std::dynamic_pointer_cast<platform::gpu::QuadBatch>(r->getChildAt(r->numChildren() - 1));
    ASSERT_TRUE(batch) << "drawn on top";
    EXPECT_EQ(batch->numQuads(), 9) << "2 x 5 cells, one hollow";
    auto b = batch->getBounds(r.get());
    // Five columns and two rows of 8 make 40 x 16 from the profile's corner. The hollow cell is
    // the top right one but does not shrink the bounds, as its neighbours in the same row and
    // column still reach both edges.
    EXPECT_EQ(std::vector<double>({b.x, b.y, b.width, b.height}), std::vector<double>({-30, 80, 40, 16}));
    r->dispose();
}
