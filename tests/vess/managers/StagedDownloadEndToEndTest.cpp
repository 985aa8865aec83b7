// The staged download against the local game server over a generated world: the server's launch
// configuration names the load profile, the game asset table's own sets come from its CDN through
// the downloaded catalogue and the real HTTP client.

#include <httplib.h>

#include "ContentGenerator.h"
#include "platform/codec/Json.h"
#include "r51core/assets/AssetDescriptorEnum.h"
#include "server/GameServer.h"
#include "support/TempDir.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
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
        return pumpUntil(done, ms, [this] {
            pump(10, 10);
            record();
        });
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
    // The world as vess-contentgen writes it, served by the local game server started with the
    // load profile of this case.
    testsupport::TempDir content, data;
    contentgen::ContentGenerator generator(7);
    generator.setAssetFiles(contentgen::assetFilesOf(datatypes::VessAssetDescriptorEnum::contentManifest()));
    generator.write(content.path());
    gameserver::ServerOptions options;
    options.dataDir = data.path();
    options.contentDir = content.path();
    options.userLoadProfile = GetParam();
    gameserver::GameServer server(options);
    const int port = server.start();

    // The launch configuration, as the start-up reads it.
    httplib::Client http("127.0.0.1", port);
    auto res = http.Post("/pages/getConfigForMobile?device_id=staged-download", "", "text/plain");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    auto vars = platform::Json::parse(res->body);
    EXPECT_EQ(vars.get("userLoadProfile").asString(), GetParam());
    r51core::Game::setFlashVars(vars);
    platform::FileStore::instance().setRoot(platform::FileRoot::Application, content.path() / "app");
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

    selectLoadProfile(vars.get("userLoadProfile").asString());
    EXPECT_EQ(r51core::managers::DecideLoadingSequenceManager::instance().isNewUser(),
              std::string(GetParam()) == "init");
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
    // Closes the kept-alive connections, so the server stops at once.
    platform::net::HttpClient::instance().reset();
}

INSTANTIATE_TEST_SUITE_P(Profiles, StagedDownloadEndToEnd, ::testing::Values("init", "advanced"));

} // namespace
} // namespace vess::testing
