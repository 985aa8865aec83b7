/*
 * Checks how AssetsCatalog turns an asset id into a download address, a cache path, a revision and
 * a size. An id goes through macro expansion, a lookup in the table built from the packaged and
 * the downloaded catalogue, and the choice of a CDN shard; location flags switch off single steps.
 * Launch parameters take effect when the catalogue is initialised, so a test that needs different
 * ones calls setLaunch before init. The catalogue is a shared instance whose fields the tests also
 * write directly, and it accepts one initialisation until it is reset.
 */
#include "r51core/assets/AssetsCatalog.h"

#include "AssetTestSupport.h"
#include "platform/codec/Md5.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetDescriptorEnum.h"

namespace {

using namespace r51core::assets;
using assettest::AssetFixture;

class AssetsCatalogTest : public AssetFixture {
protected:
    AssetsCatalog& catalog = AssetsCatalog::instance();
    // Sets the UI scale to 2x, so $UISCALE$ in an id expands to the folder used in the default
    // row: a banner with revision 512 and size 40. The rows stand for the downloaded catalogue;
    // the packaged one comes from the base fixture.
    void init(const std::string& rows = "<a><k>img/sample/2x/banner.jxr</k><r>512</r><s>40</s></a>") {
        catalog.uiScaleString = "2x";
        startPipeline(rows);
    }
    [[nodiscard]] std::string c() const { return cacheDir().string(); }
    // Without a location the factory default applies; ignore marks an id that is used as written,
    // outside the table.
    static AssetDescriptorPtr ad(const std::string& id, std::optional<AssetLocationEnum> loc = {},
                                 bool ignore = false) {
        return AssetDescriptor::makeAssetDescriptor(id, "", ignore, {}, loc);
    }
};

TEST_F(AssetsCatalogTest, ShardHashOfTheWorkedExample) {
    init();
    // Written after init, because initialising takes the count from the launch parameters.
    catalog.cdnCount = 4;
    // With several shards the hash picks from 1 to cdnCount - 1, leaving shard 0 out. For four
    // shards 193488139 % 3 is 1, plus 1 gives shard 2; for two shards the remainder of a division
    // by 1 is 0, so the result is 1. Counts of 0 and 1 give shard 0 without a division, which
    // would otherwise be by zero or wrap around.
    EXPECT_EQ(catalog.getUniqueIntFromString("abc"), 193488139u % 3 + 1);
    EXPECT_EQ(catalog.getUniqueIntFromString("abc"), 2u);
    catalog.cdnCount = 2;
    EXPECT_EQ(catalog.getUniqueIntFromString("abc"), 1u);
    for (int count : {0, 1}) {
        catalog.cdnCount = count;
        EXPECT_EQ(catalog.getUniqueIntFromString("abc"), 0u);
    }
}

TEST_F(AssetsCatalogTest, ListedFileGetsRevisionShardAndCachePaths) {
    init();
    auto banner = ad("$CATALOG$/img/sample/$UISCALE$/banner.jxr");
    // The revision becomes a folder just before the file name, and the 0 in cdn0 is replaced by
    // the shard number.
    EXPECT_EQ(catalog.getAssetURL(*banner),
              "http://cdn1.example.test/content/catalog/img/sample/2x/512/banner.jxr");
    // The root folder is named after the file, with its dot turned into an underscore, and holds
    // one folder per revision. All revisions of a file therefore lie under one root, apart from
    // those of other files.
    EXPECT_EQ(catalog.getAssetCacheRootDir(*banner), c() + "/catalog/img/sample/2x/banner_jxr/");
    EXPECT_EQ(catalog.getAssetCacheDir(*banner), c() + "/catalog/img/sample/2x/banner_jxr/512/");
    EXPECT_EQ(catalog.getAssetCacheURL(*banner), c() + "/catalog/img/sample/2x/banner_jxr/512/banner.jxr");
    EXPECT_EQ(catalog.getAssetSize("$CATALOG$/img/sample/$UISCALE$/banner.jxr"), 40);
    EXPECT_FALSE(logger->has("Revision number not found"));
}

TEST_F(AssetsCatalogTest, UnlistedFileHasNoRevisionLevelAndWarns) {
    init();
    auto poster = ad("$CATALOG$/img/other/$UISCALE$/poster.jxr");
    EXPECT_EQ(catalog.getAssetURL(*poster),
              "http://cdn1.example.test/content/catalog/img/other/2x/poster.jxr");
    EXPECT_TRUE(logger->has("Revision number not found for: catalog/img/other/2x/poster.jxr"));
    // With no revision there is no folder of its own, so the root is the whole cache folder. Code
    // that deletes a root must not treat this result like the root of a listed file.
    EXPECT_EQ(catalog.getAssetCacheRootDir(*poster), c());
    EXPECT_EQ(catalog.getAssetCacheDir(*poster), c() + "/catalog/img/other/2x/");
    EXPECT_EQ(catalog.getAssetCacheURL(*poster), c() + "/catalog/img/other/2x/poster.jxr");
    // -1 means not listed, for the revision and for the size; 0 is a possible value of a listed
    // row.
    EXPECT_EQ(catalog.getAssetRevision("catalog/img/other/2x/poster.jxr"), -1);
    EXPECT_EQ(catalog.getAssetSize("$CATALOG$/img/other/$UISCALE$/poster.jxr"), -1);
}

TEST_F(AssetsCatalogTest, IgnoreTransformFilesAreKeptByFolderAndFileName) {
    init();
    auto cat = ad("http://cdn0.example.test/content/catalog/index/rev77/catalogAssets.xml", {}, true);
    EXPECT_EQ(catalog.getAssetCacheRootDir(*cat), c() + "/transform_ignored/catalogAssets_xml/");
    // The last folder of the address, rev77, takes the place of a revision. An id without a folder
    // gets the literal name "undefined" instead. This result has no trailing slash, unlike the
    // cache folder of a listed file.
    EXPECT_EQ(catalog.getAssetCacheDir(*cat), c() + "/transform_ignored/catalogAssets_xml/rev77");
    EXPECT_EQ(catalog.getAssetCacheURL(*cat),
              c() + "/transform_ignored/catalogAssets_xml/rev77/catalogAssets.xml");
    auto offline = ad("catalogAssets.xml", {}, true);
    EXPECT_EQ(catalog.getAssetCacheDir(*offline), c() + "/transform_ignored/catalogAssets_xml/undefined");
}

TEST_F(AssetsCatalogTest, UnlistedWebAddressesAreKeyedByTheWholeAddress) {
    init();
    const std::string a = "https://graph.example.test/111/picture/face.png";
    const std::string b = "https://graph.example.test/222/picture/face.png";
    EXPECT_EQ(catalog.getAssetURL(*ad(a)), a);
    // The hash covers the whole address, so the two addresses get different folders although both
    // end in picture/face.png. Root and cache folder are the same here because there is no
    // revision level.
    const std::string dirA = c() + "/transform_ignored/web/" + platform::Md5::hash(a) + "_png/";
    EXPECT_EQ(catalog.getAssetCacheRootDir(*ad(a)), dirA);
    EXPECT_EQ(catalog.getAssetCacheDir(*ad(a)), dirA);
    EXPECT_EQ(catalog.getAssetCacheURL(*ad(a)), dirA + platform::Md5::hash(a) + ".png");
    // Two friends' pictures of one file name no longer share a file, and neither root is the
    // whole transform_ignored folder.
    EXPECT_NE(catalog.getAssetCacheURL(*ad(a)), catalog.getAssetCacheURL(*ad(b)));
    EXPECT_NE(catalog.getAssetCacheRootDir(*ad(a)), c() + "/transform_ignored/");
    // An extension that is no plain word is not carried into the path.
    auto odd = ad("https://x.example.test/p/face.p:ng?x=1");
    EXPECT_EQ(catalog.getAssetCacheURL(*odd).find(':', c().size()), std::string::npos);
}

TEST_F(AssetsCatalogTest, HttpInsideAPathIsNoWebAddress) {
    init();
    // The letters "http" occur inside the path, not at its start, so the id still gets a CDN host
    // and a cache path under its own name.
    auto id = ad("$CATALOG$/img/httpdocs/x.png");
    EXPECT_EQ(catalog.getAssetURL(*id),
              "http://cdn" + std::to_string(catalog.getUniqueIntFromString("catalog/img/httpdocs/x.png")) +
                  ".example.test/content/catalog/img/httpdocs/x.png");
    EXPECT_EQ(catalog.getAssetCacheURL(*id), c() + "/catalog/img/httpdocs/x.png");
}

TEST_F(AssetsCatalogTest, LocationFlagsShapeTheUrl) {
    init();
    struct Case {
        const char* id;
        AssetLocationEnum loc;
        const char* url;
    };
    // One id under five flags. IGNORE_SHARD drops the host but keeps revision 512; EMBEDDED drops
    // both; IGNORE_TRANSFORM returns the id untouched; USE_FIRST_CDN_SHARD forces cdn0 where the
    // hash picks cdn1; IGNORE_VERSION drops just the revision folder.
    const Case cases[] = {
        {"$CATALOG$/img/sample/$UISCALE$/banner.jxr", AssetLocationEnum::IGNORE_SHARD,
         "catalog/img/sample/2x/512/banner.jxr"},
        {"$CATALOG$/img/sample/$UISCALE$/banner.jxr", AssetLocationEnum::EMBEDDED,
         "catalog/img/sample/2x/banner.jxr"},
        {"$CATALOG$/img/sample/$UISCALE$/banner.jxr", AssetLocationEnum::IGNORE_TRANSFORM,
         "$CATALOG$/img/sample/$UISCALE$/banner.jxr"},
        {"$CATALOG$/img/sample/$UISCALE$/banner.jxr", AssetLocationEnum::USE_FIRST_CDN_SHARD,
         "http://cdn0.example.test/content/catalog/img/sample/2x/512/banner.jxr"},
        {"$CATALOG$/img/sample/$UISCALE$/banner.jxr", AssetLocationEnum::IGNORE_VERSION,
         "http://cdn1.example.test/content/catalog/img/sample/2x/banner.jxr"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(catalog.getAssetURL(*ad(k.id, k.loc)), k.url) << k.id << " " << k.loc.value;
    }
    // Macros left as written are looked up unexpanded: nothing found, a warning.
    logger->lines.clear();
    (void)catalog.getAssetURL(*ad("$CATALOG$/img/sample/$UISCALE$/banner.jxr", AssetLocationEnum(8 | 32)));
    EXPECT_TRUE(logger->has("Revision number not found for: $CATALOG$/img/sample/$UISCALE$/banner.jxr"));
}

TEST_F(AssetsCatalogTest, MacrosExpandTheirFirstOccurrenceOnly) {
    init();
    catalog.scaleString = "thumb_2x";
    // The second $LANG$ and the second $FLASH$ stay as written, so an id can use a macro once.
    EXPECT_EQ(catalog.replaceMacros("$LANG$/$LANG$/$SCALE$/$UISCALE$/$EMBED$/$BUNDLED$/$FLASH$$FLASH$"),
              "en_us/$LANG$/thumb_2x/2x/assets/flash/embed/flash$FLASH$");
    EXPECT_EQ(catalog.replaceMacros("$OS$-$DEVICE$-$PLATFORM$"), "web-web-desktop");
}

TEST_F(AssetsCatalogTest, CacheFolderNamesAndRevisionText) {
    // The rows cover a revision with leading zeros, an empty size, an empty revision and a
    // repeated key.
    init("<a><k>x/a.b.c</k><r>007</r><s></s></a><a><k>x/zero.png</k><r></r><s>1</s></a>"
         "<a><k>x/dup.png</k><r>1</r><s>1</s></a><a><k>x/dup.png</k><r>9</r><s>2</s></a>");
    // The revision is kept as a number, so "007" becomes folder 7. In the folder name the first
    // dot of a.b.c is replaced and the second stays.
    EXPECT_EQ(catalog.getAssetCacheURL(*ad("$CATALOG$/x/a.b.c")), c() + "/catalog/x/a_b.c/7/a.b.c");
    EXPECT_NE(catalog.getAssetURL(*ad("$CATALOG$/x/a.b.c")).find("/catalog/x/7/a.b.c"), std::string::npos);
    // An empty size reads as 0, not as -1, because the row exists.
    EXPECT_EQ(catalog.getAssetSize("$CATALOG$/x/a.b.c"), 0);
    // An empty revision: no revision folder in the address, folder 0 in the cache.
    EXPECT_EQ(catalog.getAssetURL(*ad("$CATALOG$/x/zero.png")).find("/0/"), std::string::npos);
    EXPECT_EQ(catalog.getAssetCacheURL(*ad("$CATALOG$/x/zero.png")), c() + "/catalog/x/zero_png/0/zero.png");
    // The last of repeated rows wins.
    EXPECT_EQ(catalog.getAssetRevision("catalog/x/dup.png"), 9);
    // The packaged row is for 1x. The scale is applied at lookup time, so the same id is found
    // once uiScaleString changes, without loading the table again.
    EXPECT_TRUE(catalog.doesAssetExist("$FLASH$/swf/hud/$UISCALE$/HUD") == false);
    catalog.uiScaleString = "1x";
    EXPECT_TRUE(catalog.doesAssetExist("$FLASH$/swf/hud/$UISCALE$/HUD"));
}

TEST_F(AssetsCatalogTest, BypassVersioningDropsRevisionsFromUrlsOnly) {
    // Even the text "0" switches the bypass on.
    setLaunch(4, assettest::CDN, "0");
    init();
    EXPECT_TRUE(catalog.bypassVersioning);
    auto banner = ad("$CATALOG$/img/sample/$UISCALE$/banner.jxr");
    EXPECT_EQ(catalog.getAssetURL(*banner),
              "http://cdn1.example.test/content/catalog/img/sample/2x/banner.jxr");
    // The cache path keeps revision 512, so a copy of a new revision does not land on an old one
    // although both come from the same address.
    EXPECT_EQ(catalog.getAssetCacheURL(*banner), c() + "/catalog/img/sample/2x/banner_jxr/512/banner.jxr");
}

TEST_F(AssetsCatalogTest, FolderIdsAndSingleShard) {
    setLaunch(1);
    init();
    auto folder = ad("$CATALOG$/assets/scenes/");
    // With one shard the CDN address is used unchanged. An id that ends in a slash goes through
    // the same lookup as a file, and so warns as well.
    EXPECT_EQ(catalog.getAssetURL(*folder), std::string(assettest::CDN) + "/catalog/assets/scenes/");
    EXPECT_TRUE(logger->has("Revision number not found for: catalog/assets/scenes/"));
}

// Here the 0 belongs to an IP address, a port or the scheme. Putting a shard number there would
// lead to another host or break the address, so it is left alone and a message is logged.
TEST_F(AssetsCatalogTest, ShardPlaceholderInAPortOrAddressStaysShardZero) {
    for (const std::string cdn :
         {"http://127.0.0.1:8080/cdn", "http://localhost:40123/cdn0", "http0s://x/y"}) {
        // The catalogue refuses a second initialisation, so each round resets it first. The reset
        // also puts the scale back to 1x, which init changes to 2x again.
        resetPipeline();
        logger->lines.clear();
        setLaunch(4, cdn);
        init();
        EXPECT_TRUE(logger->has("shard")) << cdn;
        EXPECT_EQ(catalog.getAssetURL(*ad("$CATALOG$/img/sample/$UISCALE$/banner.jxr")),
                  cdn + "/catalog/img/sample/2x/512/banner.jxr")
            << cdn;
    }
}

TEST_F(AssetsCatalogTest, IdsThatWouldLeaveTheCacheFolderGetNoCachePath) {
    init();
    for (const char* id :
         {"$CATALOG$/../../etc/passwd", "$CATALOG$/a\\..\\b.png", "$CATALOG$/c:/x.png", "../x.png"}) {
        // Parent folders are refused with either kind of slash, and so is a colon, as in a drive
        // name. The empty string tells the caller that there is no cache path.
        auto d = ad(id);
        EXPECT_EQ(catalog.getAssetCacheURL(*d), "") << id;
    }
    // A web address never reaches the path: it is hashed.
    EXPECT_EQ(
        catalog.getAssetCacheURL(*ad("https://e.test/../x.png")).rfind(c() + "/transform_ignored/web/", 0),
        0u);
    EXPECT_EQ(catalog.getAssetCacheURL(*ad("x.png", {}, true)),
              c() + "/transform_ignored/x_png/undefined/x.png");
    // Skipping the table does not skip this check: here the folder name taken from the id would be
    // "..".
    EXPECT_EQ(catalog.getAssetCacheURL(*ad("a/../x.png", {}, true)), "");
    EXPECT_TRUE(logger->has("refused cache path for asset id ../x.png"));
    // A file of the application package has none either, and that is no refusal.
    logger->lines.clear();
    EXPECT_EQ(catalog.getAssetCacheURL(*ad("app:/$BUNDLED$/common/ui/video/$UISCALE$/video_skip.png",
                                           AssetLocationEnum::EMBEDDED)),
              "");
    EXPECT_FALSE(logger->has("refused"));
}

TEST_F(AssetsCatalogTest, LifecycleErrors) {
    EXPECT_THROW((void)catalog.getAssetRevision("x"), platform::Error);
    // A path for an ordinary id needs its revision from the table, so asking before init is an
    // error rather than a path without one.
    EXPECT_THROW((void)catalog.getAssetCacheURL(*ad("x.png")), platform::Error);
    // Ignore-transform paths need no table.
    EXPECT_NO_THROW((void)catalog.getAssetCacheURL(*ad("x.png", {}, true)));
    init();
    try {
        catalog.initialize();
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "AssetsCatalog has already been initialized.");
    }
    catalog.reset();
    try {
        // The missing initialisation is reported even though the node is empty as well. It also
        // shows that reset takes the catalogue back to its uninitialised state.
        catalog.addCatalogAssetsXml(platform::XmlNode());
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "AssetsCatalog has not been initialized.");
    }
}

TEST_F(AssetsCatalogTest, BrokenPackagedCatalogueIsLoggedNotThrown) {
    // The XML is cut off in the middle of a row. Initialisation logs this and goes on, so the
    // downloaded rows are still added and found.
    writePackaged("<allAssets><a><k>x");
    EXPECT_NO_THROW(init());
    EXPECT_TRUE(logger->has("packaged catalogue not read"));
    EXPECT_TRUE(catalog.doesAssetExist("$CATALOG$/img/sample/$UISCALE$/banner.jxr"));
}

TEST_F(AssetsCatalogTest, FrameworkDescriptorsFollowTheLaunchParameters) {
    // Each call makes a new descriptor from the launch parameters, before any init: the address
    // comes from catalogAssetsXmlUrl, and the en_us folder matches appLocale. Compare such
    // descriptors by asset id, not by pointer.
    auto first = AssetDescriptorEnum::catalogAssetsDescriptor();
    auto second = AssetDescriptorEnum::catalogAssetsDescriptor();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->assetID(), second->assetID());
    EXPECT_EQ(first->assetID(), std::string(assettest::CDN) + "/catalog/index/rev77/catalogAssets.xml");
    EXPECT_TRUE(first->ignoreTransform());
    EXPECT_EQ(AssetDescriptorEnum::i18nAssetsDescriptor()->assetID(),
              "$CATALOG$/xml/en_us/text_manager_server.xml");
}

} // namespace
