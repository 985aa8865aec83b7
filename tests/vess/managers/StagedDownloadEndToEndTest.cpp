// The staged download against the local game server's CDN over a generated world: the game asset
// table's own sets, the downloaded catalogue, the real HTTP client.
#include <chrono>
#include <thread>

#include "r51core/assets/AssetDescriptorEnum.h"
#include "r51core/assets/LocalCdn.h"
#include "vess/managers/AssetDownloadFixture.h"
#include "vess/managers/util/AssetPreloader.h"

namespace vess::testing {
namespace {

using managers::VessAssetsDownloadManager;
using r51core::assets::AssetsLoaderManager;

class StagedDownloadEndToEnd : public assettest::AssetFixture,
                               public ::testing::WithParamInterface<const char*> {
protected:
    template <class F> bool runUntil(F done, int ms = 20000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            pump(10, 10);
            record();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    void record() {
        const int p = VessAssetsDownloadManager::instance().getPercentAssetsDownloaded();
        if (seen.empty() || seen.back() != p) {
            seen.push_back(p);
        }
    }
    std::vector<int> seen;
};

TEST_P(StagedDownloadEndToEnd, TheFirstStageAndTheWorldLayoutBringTheShareTo80) {
    if (!assettest::LocalCdn::programsBuilt()) {
        GTEST_SKIP() << "vess-gameserver or vess-contentgen not built";
    }
    assettest::LocalCdn local;
    ASSERT_EQ(local.error(), "");
    auto vars = platform::amf::Value::object();
    vars.set("cdnURL", local.base());
    vars.set("cdnCount", 1);
    vars.set("appLocale", "en_us");
    vars.set("catalogAssetsXmlUrl", local.base() + "/" + local.catalogPath());
    r51core::Game::setFlashVars(vars);
    platform::FileStore::instance().setRoot(platform::FileRoot::Application, local.content() / "app");
    platform::net::HttpClient::instance().setTransport(nullptr);
    auto popups = std::make_shared<RecordingPopups>();
    backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);

    resetPipeline();
    startPipeline();
    auto& alm = AssetsLoaderManager::instance();
    auto catalogDesc = r51core::assets::AssetDescriptorEnum::catalogAssetsDescriptor();
    bool catalogDone = false;
    alm.getSingleAsset(catalogDesc, [&](platform::Event*) { catalogDone = true; });
    ASSERT_TRUE(runUntil([&] { return catalogDone; }));
    auto xml = alm.getContentbyType(catalogDesc, "XML").asXml();
    ASSERT_TRUE(xml);
    r51core::assets::AssetsCatalog::instance().addCatalogAssetsXml(*xml);

    selectLoadProfile(GetParam());
    auto& manager = VessAssetsDownloadManager::instance();
    seen.clear();
    manager.initialize();
    record();
    EXPECT_TRUE(runUntil([&] { return manager.getPercentAssetsDownloaded() == 80; }));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 80);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    for (int p : seen) {
        EXPECT_TRUE(p == 0 || p == 4 || p == 75 || p == 80) << p;
    }
    EXPECT_TRUE(vess::managers::util::AssetPreloader::instance().worldAssetsArrived());
    EXPECT_TRUE(popups->refreshes.empty());
    for (const auto& t : traces) {
        if (t.find("ERROR") != std::string::npos || t.find("rror") != std::string::npos) {
            ADD_FAILURE() << t;
        }
    }
    platform::FileStore::instance().waitForWorker();
}

INSTANTIATE_TEST_SUITE_P(Profiles, StagedDownloadEndToEnd, ::testing::Values("init", "advanced"));

} // namespace
} // namespace vess::testing
