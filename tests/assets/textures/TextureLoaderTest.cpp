/*
 * Tests a loader that downloads texture files, passes them to the master texture registry and
 * fires a single COMPLETE once every file has arrived or failed. The subclass replaces the
 * download and the content lookup with a table answered on a later main loop turn, leaving the
 * counting, events and uploads to the real loader. Tests step the clock stage by stage: downloads
 * first, then the compressed upload, then a frame for the bitmap.
 */
#include "assets/textures/TextureLoader.h"

#include <map>

#include <gtest/gtest.h>

#include "assets/textures/TextureFixture.h"
#include "platform/display/BitmapData.h"
#include "r51core/assets/AssetsDescriptorManager.h"

using assets::textures::MasterTextureManager;
using assets::textures::TextureLoader;

namespace {

// Downloads from a table on a later turn: a missing entry fails; an entry of "bitmap" is a bitmap.
class TableTextureLoader : public TextureLoader {
public:
    explicit TableTextureLoader(std::map<std::string, std::vector<std::uint8_t>>* files) : files_(files) {}

protected:
    void requestFile(const r51core::assets::AssetDescriptorPtr& d, std::function<void()> loaded,
                     std::function<void()> failed) override {
        // Looked up when the file is requested, so an entry added later does not help. The posted
        // task copies the flag and both callbacks and does not touch this object.
        const bool ok = files_->count(d->assetID()) != 0;
        platform::MainLoop::instance().post([ok, loaded, failed] { ok ? loaded() : failed(); });
    }
    MasterTextureManager::TextureData contentOf(const r51core::assets::AssetDescriptorPtr& d,
                                                bool asBytes) override {
        // `at` throws for an unknown id, so this relies on being asked only after `loaded` was
        // reported.
        const auto& bytes = files_->at(d->assetID());
        if (asBytes) {
            return MasterTextureManager::TextureData::of(bytes);
        }
        // An entry without bytes gives empty content, the download that succeeds with nothing in
        // it. Otherwise the bitmap is 4 × 4 whatever the bytes are, so {1} is enough for a test.
        return bytes.empty() ? MasterTextureManager::TextureData{}
                             : MasterTextureManager::TextureData::of(
                                   std::make_shared<platform::BitmapData>(4, 4, true, 0xFF00FF00));
    }

private:
    std::map<std::string, std::vector<std::uint8_t>>* files_;
};

class TextureLoaderTest : public texfix::TextureTest {
protected:
    std::shared_ptr<TableTextureLoader> make(const std::vector<std::string>& ids) {
        auto l = std::make_shared<TableTextureLoader>(&files);
        loaders.push_back(l);
        for (const auto& id : ids) {
            l->addAssetToDownload(
                r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(id));
        }
        // Listeners are attached before the test starts the download, because a loader without
        // requests completes inside that very call.
        handles.emplace_back(l->addEventListener(TextureLoader::COMPLETE,
                                                 [this](platform::Event&) { log.push_back("complete"); }));
        handles.emplace_back(
            l->addEventListener(TextureLoader::ERROR, [this](platform::Event&) { log.push_back("error"); }));
        return l;
    }
    // Loaders are disposed before the base class resets the registry they upload into.
    void releaseGl() override {
        for (auto& l : loaders) {
            l->dispose();
        }
        loaders.clear();
        TextureTest::releaseGl();
    }
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::shared_ptr<TableTextureLoader>> loaders;
    std::vector<platform::ScopedListener> handles;
};

} // namespace

TEST_F(TextureLoaderTest, EachDownloadUploadsAsItArrivesAndEveryFailureCountsTowardsOneComplete) {
    files["tiles/a.atf"] = texfix::container(4, 4, 0xFFFF0000);
    files["tiles/b.png"] = {1};
    files["tiles/empty.atf"] = {};
    // Present in the table, so its download succeeds; the extension alone makes it fail.
    files["tiles/c.jpeg"] = {1};
    auto l = make({"tiles/a.atf", "tiles/b.png", "tiles/missing.atf", "tiles/empty.atf", "tiles/c.jpeg"});
    l->startDownloadingAssets();
    time->advance(1); // downloads
    EXPECT_EQ(l->failures(), 3u) << "missing, empty, unknown extension";
    EXPECT_FALSE(l->completed()) << "the good ones are uploading";
    time->advance(1); // the compressed upload
    frameTick();      // the bitmap upload in the window
    EXPECT_EQ(l->arrived(), 2u);
    // Two arrivals and three failures account for all five requests. Each failure fires its own
    // ERROR, yet COMPLETE still comes, and once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "error"), 3);
    auto& registry = MasterTextureManager::instance();
    for (const char* id : {"tiles/a.atf", "tiles/b.png"}) {
        // A new descriptor for the same id must give the same uniqueID, since that is the key the
        // texture was registered under.
        auto d = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(id);
        EXPECT_TRUE(registry.getTexture(d->uniqueID(), false)) << id;
    }
}

TEST_F(TextureLoaderTest, NoRequestsCompleteAtOnceAndADisposedLoaderUploadsNothing) {
    auto none = make({});
    none->startDownloadingAssets();
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));

    files["tiles/a.atf"] = texfix::container(4, 4, 0xFFFF0000);
    auto gone = make({"tiles/a.atf"});
    gone->startDownloadingAssets();
    // The download is still posted at this point. The first step below delivers its callback to
    // the disposed loader, and the second would run an upload had one been started.
    gone->dispose();
    time->advance(1);
    time->advance(1);
    EXPECT_EQ(MasterTextureManager::instance().size(), 0u);
    // The single entry is the first loader's completion; the disposed one reports neither
    // completion nor error.
    EXPECT_EQ(log.size(), 1u);
}
