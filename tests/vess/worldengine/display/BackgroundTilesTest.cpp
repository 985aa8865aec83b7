// The map backdrops on a table of downloads: their layout, their one texture each, the event and
// flag order, and the registry's red texture in place of a download that failed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/textures/MasterTextureManager.h"
#include "assets/textures/TextureLoader.h"
#include "assets/utils/TimeWindowUtils.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/TiledImage.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/worldengine/display/IslandBackgroundTiles.h"
#include "vess/worldengine/display/WorldBackgroundTiles.h"

namespace {

using assets::textures::MasterTextureManager;
using assets::textures::TextureLoader;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::worldengine::display::IslandBackgroundTiles;
using vess::worldengine::display::WorldBackgroundTiles;

// Pictures by asset id: width, height and colour of a bitmap; an id not in the table fails.
struct Picture {
    int w, h;
    std::uint32_t argb;
};
// One table is shared by pointer between a test and the loaders its backdrops create, so a test
// can change the outcome of later requests and read back their order in requested.
struct Downloads {
    std::map<std::string, Picture> pictures;
    std::vector<std::string> requested;
    bool atOnce = false; // downloads already at hand complete inside the request
};

// Stands in for real downloads: a request succeeds exactly when the table has the asset id, and
// the content is a bitmap of one plain colour.
class TableLoader : public TextureLoader {
public:
    explicit TableLoader(Downloads* d) : d_(d) {}

protected:
    void requestFile(const r51core::assets::AssetDescriptorPtr& ad, std::function<void()> loaded,
                     std::function<void()> failed) override {
        d_->requested.push_back(ad->assetID());
        // Decided at the time of the request, so a later change to the table does not alter a
        // download already under way.
        const bool ok = d_->pictures.count(ad->assetID()) != 0;
        if (d_->atOnce) {
            ok ? loaded() : failed();
        } else {
            // Posted to the main loop, so the outcome arrives after the request has returned and a
            // test has time to add listeners. The lambda holds copies of both callbacks and does
            // not use this loader.
            platform::MainLoop::instance().post([ok, loaded, failed] { ok ? loaded() : failed(); });
        }
    }
    MasterTextureManager::TextureData contentOf(const r51core::assets::AssetDescriptorPtr& ad,
                                                bool) override {
        // at() throws for an unknown id, so content may be asked for only after a request that
        // succeeded.
        const auto& p = d_->pictures.at(ad->assetID());
        return MasterTextureManager::TextureData::of(
            std::make_shared<platform::BitmapData>(p.w, p.h, false, p.argb));
    }

private:
    // Not owned: the table must outlive the loader and the backdrop that made it.
    Downloads* d_;
};

// Swaps only the loader; layout and events stay those of the real class. d_ is set after the base
// constructor has run, and a virtual call from that constructor would not reach the override, so
// the loader can be created only once construction is over.
class TableWorldTiles : public WorldBackgroundTiles {
public:
    TableWorldTiles(ConstructionKey key, Downloads* d) : WorldBackgroundTiles(key), d_(d) {}

protected:
    std::shared_ptr<TextureLoader> createTextureLoader() override {
        return std::make_shared<TableLoader>(d_);
    }

private:
    Downloads* d_;
};

// The same swap for the island backdrop; revisit goes straight to the base, which picks the tile.
class TableIslandTiles : public IslandBackgroundTiles {
public:
    TableIslandTiles(ConstructionKey key, Downloads* d, bool revisit)
        : IslandBackgroundTiles(key, revisit), d_(d) {}

protected:
    std::shared_ptr<TextureLoader> createTextureLoader() override {
        return std::make_shared<TableLoader>(d_);
    }

private:
    Downloads* d_;
};

// The table is keyed by assetID, while the registry lookups in the dispose test use uniqueID; the
// two must not be mixed.
const std::string& id(const r51core::assets::AssetDescriptorPtr& ad) {
    return ad->assetID();
}

class BackgroundTilesTest : public gputest::GpuGl {
protected:
    void SetUp() override {
        GpuGl::SetUp();
        stage->start();
        assets::utils::TimeWindowUtils::setStage(stage);
        downloads.pictures = {
            {id(VessAssetDescriptorEnum::WorldHeader()), {16, 120, 0xFF0000FF}},
            {id(VessAssetDescriptorEnum::StandardBGTile()), {32, 32, 0xFF00FF00}},
            {id(VessAssetDescriptorEnum::RevisitBGTile()), {32, 32, 0xFF203040}},
        };
    }
    // Backdrops are disposed while the registry still holds their textures, then dropped, and only
    // then is the registry reset.
    void releaseGl() override {
        for (auto& b : backdrops) {
            b->dispose();
        }
        backdrops.clear();
        MasterTextureManager::instance().reset();
    }
    // Ten steps of 16 ms move the virtual clock and the stage together; the stage takes seconds,
    // hence 0.016. This gives the posted downloads time to finish.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            time->advance(16);
            stage->advanceTime(0.016);
        }
    }
    // Registers a backdrop for disposal at teardown, which also covers a test that an ASSERT ends
    // early, and hands it back with its concrete type.
    template <class T> std::shared_ptr<T> keep(std::shared_ptr<T> b) {
        backdrops.push_back(b);
        return b;
    }
    Downloads downloads;
    std::vector<std::shared_ptr<platform::gpu::Sprite>> backdrops;
};

TEST_F(BackgroundTilesTest, TheWorldHeaderSpansTheTopAndTheTilesFillWhatIsLeftBelowIt) {
    auto world = keep(WorldBackgroundTiles::create<TableWorldTiles>(&downloads));
    settle();
    ASSERT_TRUE(world->loaded());
    EXPECT_EQ(downloads.requested, (std::vector<std::string>{id(VessAssetDescriptorEnum::WorldHeader()),
                                                             id(VessAssetDescriptorEnum::StandardBGTile())}));
    // The header keeps its 120 of height and takes the full width; the tiles start at 120 and get
    // 768 - 120 = 648.
    world->setSize(1024, 768);
    const auto& header = *world->header();
    const auto& tiles = *world->tiledImage();
    EXPECT_EQ(world->getChildIndex(&header), 0);
    EXPECT_EQ(world->getChildIndex(&tiles), 1);
    EXPECT_DOUBLE_EQ(header.y(), 0);
    EXPECT_DOUBLE_EQ(header.width(), 1024);
    EXPECT_DOUBLE_EQ(header.height(), 120);
    EXPECT_DOUBLE_EQ(tiles.y(), 120);
    EXPECT_DOUBLE_EQ(tiles.width(), 1024);
    EXPECT_DOUBLE_EQ(tiles.height(), 648);
    for (const platform::gpu::DisplayObject* o :
         {static_cast<const platform::gpu::DisplayObject*>(world.get()),
          static_cast<const platform::gpu::DisplayObject*>(&header),
          static_cast<const platform::gpu::DisplayObject*>(&tiles)}) {
        // Checked on the container and on both children.
        EXPECT_EQ(o->blendMode(), "none");
    }

    // Drawn: the blue header over the green sea, opaque over whatever lies behind.
    stage->setColor(0xFF00FF);
    stage->addChild(world);
    // A header 120 high would leave no room for tiles in a height of 64. It is cut to 20 and
    // setSize runs again to move the tiles up to y = 20, so the probes at y = 5 and y = 40 hit one
    // part each. The magenta stage would show through a gap.
    world->setSize(64, 64);
    world->header()->setHeight(20);
    world->setSize(64, 64);
    gputest::expectPixels(frame(), {{"header", 5, 5, 0xFF0000FF}, {"tiles", 5, 40, 0xFF00FF00}});
}

TEST_F(BackgroundTilesTest, AnIslandBackdropFillsTheWholeSizeWithTheTileOfItsLook) {
    struct Case {
        bool revisit;
        const r51core::assets::AssetDescriptorPtr& tile;
        std::uint32_t colour;
    };
    const Case cases[] = {{false, VessAssetDescriptorEnum::StandardBGTile(), 0xFF00FF00},
                          {true, VessAssetDescriptorEnum::RevisitBGTile(), 0xFF203040}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.revisit ? "revisit" : "standard");
        // The log adds up over the rounds, so it is emptied to show this backdrop's request alone.
        downloads.requested.clear();
        auto island = keep(IslandBackgroundTiles::create<TableIslandTiles>(&downloads, c.revisit));
        settle();
        ASSERT_TRUE(island->loaded());
        EXPECT_EQ(downloads.requested, (std::vector<std::string>{id(c.tile)}));
        island->setSize(300, 200);
        EXPECT_DOUBLE_EQ(island->tiledImage()->y(), 0);
        EXPECT_DOUBLE_EQ(island->tiledImage()->width(), 300);
        EXPECT_DOUBLE_EQ(island->tiledImage()->height(), 200);
        EXPECT_EQ(island->tiledImage()->blendMode(), "none");
        stage->addChild(island);
        island->setSize(64, 64);
        gputest::expectPixels(frame(), {{"tile", 40, 40, c.colour}});
        // The backdrop stays in the keep list until teardown, but must leave the stage so the next
        // round draws only its own.
        stage->removeChild(island);
    }
}

TEST_F(BackgroundTilesTest, CompleteComesBeforeTheFlagAndTexturesAtHandCompleteInsideCreate) {
    std::vector<std::string> order;
    auto first = keep(IslandBackgroundTiles::create<TableIslandTiles>(&downloads, false));
    platform::ListenerHandle h =
        first->addEventListener(IslandBackgroundTiles::COMPLETE, [&](platform::Event&) {
            // Reads the flag from inside the event: a listener that asks loaded() at this moment
            // still gets false.
            order.push_back(first->loaded() ? "complete, loaded" : "complete, not loaded");
        });
    settle();
    EXPECT_EQ(order, (std::vector<std::string>{"complete, not loaded"}));
    EXPECT_TRUE(first->loaded());

    // The standard tile is in the registry already: the second backdrop is ready before anyone
    // could listen.
    downloads.atOnce = true;
    // With atOnce set, a request made inside create also finishes there, so the flag is checked
    // without settle().
    auto second = keep(IslandBackgroundTiles::create<TableIslandTiles>(&downloads, false));
    EXPECT_TRUE(second->loaded());
    EXPECT_EQ(second->tiledImage()->tileWidth(), 32);
    // The listener refers to the locals order and first, while the backdrop lives on until
    // teardown.
    h.remove();
}

TEST_F(BackgroundTilesTest, AFailedDownloadIsTiledWithTheRegistrysRedTextureAndStillAnnounced) {
    struct Case {
        const char* what;
        const r51core::assets::AssetDescriptorPtr& missing;
        bool world;
    };
    const Case cases[] = {{"the world header", VessAssetDescriptorEnum::WorldHeader(), true},
                          {"the world tile", VessAssetDescriptorEnum::StandardBGTile(), true},
                          {"the island tile", VessAssetDescriptorEnum::StandardBGTile(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, so that erasing one picture leaves the fixture's table whole for the next case.
        // The loaders point at this local, which is why the backdrop is disposed before the round
        // ends.
        auto table = downloads;
        table.pictures.erase(id(c.missing));
        std::shared_ptr<platform::gpu::Sprite> backdrop;
        if (c.world) {
            backdrop = keep(WorldBackgroundTiles::create<TableWorldTiles>(&table));
        } else {
            backdrop = keep(IslandBackgroundTiles::create<TableIslandTiles>(&table, false));
        }
        int completes = 0;
        platform::ListenerHandle h =
            backdrop->addEventListener("complete", [&](platform::Event&) { ++completes; });
        settle();
        // One event per backdrop, even for the world with its two downloads, one of which failed.
        EXPECT_EQ(completes, 1);
        stage->addChild(backdrop);
        if (auto world = std::dynamic_pointer_cast<WorldBackgroundTiles>(backdrop)) {
            world->setSize(64, 64);
            world->header()->setHeight(32);
            world->setSize(64, 64);
            // The header covers 0 to 32 and the tiles 32 to 64, so y = 10 probes the header and y
            // = 50 the tiles.
            const int y = c.missing == VessAssetDescriptorEnum::WorldHeader() ? 10 : 50;
            gputest::expectPixels(frame(), {{"the failed part", 10, y, 0xFFFF0000}});
        } else {
            std::static_pointer_cast<IslandBackgroundTiles>(backdrop)->setSize(64, 64);
            gputest::expectPixels(frame(), {{"the failed tile", 10, 10, 0xFFFF0000}});
        }
        stage->removeChild(backdrop);
        // The listener counts into a local of this round. The backdrop is disposed here, so it
        // also leaves the keep list, or teardown would dispose it a second time. The registry is
        // reset because the next case fails a different picture.
        h.remove();
        backdrop->dispose();
        backdrops.pop_back();
        MasterTextureManager::instance().reset();
    }
}

TEST_F(BackgroundTilesTest, DisposeReleasesTheClaimsOnTheSharedTextures) {
    const std::string tile = VessAssetDescriptorEnum::StandardBGTile()->uniqueID();
    // Not passed through keep(), since this test disposes both backdrops itself.
    auto world = WorldBackgroundTiles::create<TableWorldTiles>(&downloads);
    auto island = IslandBackgroundTiles::create<TableIslandTiles>(&downloads, false);
    settle();
    ASSERT_NE(MasterTextureManager::instance().getReference(tile), nullptr);
    // The standard tile has two claims, one from each backdrop, so it survives the first dispose;
    // the header has only the world's claim and goes at once.
    world->dispose();
    EXPECT_NE(MasterTextureManager::instance().getReference(tile), nullptr) << "the island still shows it";
    EXPECT_EQ(
        MasterTextureManager::instance().getReference(VessAssetDescriptorEnum::WorldHeader()->uniqueID()),
        nullptr);
    island->dispose();
    EXPECT_EQ(MasterTextureManager::instance().getReference(tile), nullptr);
    EXPECT_EQ(world->numChildren(), 0);
    EXPECT_EQ(island->numChildren(), 0);
}

} // namespace
