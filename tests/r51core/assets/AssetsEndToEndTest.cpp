/*
 * Loads the catalogue and one picture listed in it from a local HTTP server, then does the same
 * again with the network replaced by a fake that has nothing to serve. Both passes go through one
 * lambda, which sets the transport, restarts the pipeline, loads the catalogue, adds its rows and
 * only then loads the picture. The first pass has to end with both files in the disk cache,
 * because the second has no other source for them.
 */
#include "AssetTestSupport.h"
#include "LocalCdn.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetDescriptorEnum.h"

namespace {

namespace fs = std::filesystem;
using namespace r51core::assets;
using assettest::AssetFixture;

// The local game server's CDN, from content the generator writes; the loads run on the real HTTP
// client, then a restart without any network finds the files in the disk cache.
class AssetsEndToEndTest : public AssetFixture {
protected:
    // Runs the loop in real time until `done` or the deadline, then 50 ms more.
    template <class F> bool runUntil(F done, int ms = 10000) {
        (void)pumpUntil(done, ms);
        pump(50, 10);
        // Asked afresh, so a condition that comes true during the extra pump still counts.
        return done();
    }
};

TEST_F(AssetsEndToEndTest, LoadsFromTheCdnThenFromTheDiskCacheAfterARestart) {
    if (!assettest::LocalCdn::programsBuilt()) {
        GTEST_SKIP() << "vess-gameserver or vess-contentgen not built";
    }
    assettest::LocalCdn local;
    ASSERT_EQ(local.error(), "");
    const auto& content = local.content();
    std::string catalogPath = local.catalogPath();
    ASSERT_FALSE(catalogPath.empty());
    const std::string cdn = local.base();

    auto vars = platform::amf::Value::object();
    vars.set("cdnURL", cdn);
    vars.set("cdnCount", 1);
    vars.set("appLocale", "en_us");
    vars.set("catalogAssetsXmlUrl", cdn + "/" + catalogPath);
    r51core::Game::setFlashVars(vars);
    platform::FileStore::instance().setRoot(platform::FileRoot::Application, content / "app");

    // Chosen in the first run and kept outside the lambda, so that the second run asks for the
    // very file that the first one stored.
    std::string picture;
    // Answers an empty string on success, else the step that broke. The ASSERT macros return void
    // and so cannot be used in a lambda with a result; the caller compares the text instead.
    auto run = [&](bool network) -> std::string {
        if (network) {
            platform::net::HttpClient::instance().setTransport(nullptr);
        } else {
            http->clear();
            platform::net::HttpClient::instance().setTransport(http); // refuses every address
        }
        // Drops what the previous run holds in memory, so that the second run cannot be answered
        // from there.
        resetPipeline();
        startPipeline();
        auto& alm = AssetsLoaderManager::instance();
        auto catalogDesc = AssetDescriptorEnum::catalogAssetsDescriptor();
        bool catalogDone = false, failed = false;
        alm.getSingleAsset(
            catalogDesc, [&](platform::Event*) { catalogDone = true; },
            [&](platform::Event*) { failed = true; });
        // Waits for either outcome, so a failed catalogue is reported at once and not as a
        // timeout.
        if (!runUntil([&] { return catalogDone || failed; }))
            return "catalogue did not arrive";
        if (failed)
            return "catalogue failed";
        auto xml = alm.getContentbyType(catalogDesc, "XML").asXml();
        if (!xml)
            return "catalogue is no XML";
        AssetsCatalog::instance().addCatalogAssetsXml(*xml);
        if (picture.empty()) {
            for (const auto* a : xml->elements("a")) {
                std::string k = a->childText("k");
                // Takes the first row such as "img/a.jxr", which becomes "$CATALOG$/img/a.jxr".
                if (k.rfind("img/", 0) == 0 && k.size() > 4 && k.substr(k.size() - 4) == ".jxr") {
                    picture = "$CATALOG$/" + k;
                    break;
                }
            }
        }
        if (picture.empty())
            return "no picture listed";
        auto pic = AssetDescriptor::makeAssetDescriptor(picture);
        bool groupDone = false;
        std::string groupFailure;
        alm.add(pic);
        alm.start([&](platform::Event*) { groupDone = true; },
                  [&](platform::Event*) { groupFailure = "failed"; });
        // A group calls its completion callback after a failure too, so waiting for that one is
        // enough; the failure text is looked at afterwards.
        if (!runUntil([&] { return groupDone; }))
            return "group did not complete";
        if (!groupFailure.empty())
            return "picture failed";
        auto data = alm.getContentbyType(pic, "BitmapData").asBitmapData();
        if (!data || data->width() <= 0)
            return "no picture data";
        // Writes to the disk cache finish in the background.
        runUntil([&] { return AssetsStorage::isCached(*pic) && AssetsStorage::isCached(*catalogDesc); },
                 5000);
        // The wait above may have run out, so each file is checked by itself and the answer names
        // the one that is absent.
        if (!AssetsStorage::isCached(*pic))
            return "picture not in the disk cache";
        if (!AssetsStorage::isCached(*catalogDesc))
            return "catalogue not in the disk cache";
        return "";
    };
    EXPECT_EQ(run(true), "");
    EXPECT_EQ(run(false), "");
    // The fake is the transport in the second run only, so this speaks for that run.
    EXPECT_TRUE(http->requests().empty());
}

} // namespace
