/*
 * Drives the shared loader manager against fake HTTP responses and checks what ends up in memory,
 * in the disk cache and in the callbacks. Assets are loaded either as a group, with add() and then
 * start(), or one by one through getSingleAsset(), whose downloads run in the "solo" queue. The
 * callbacks made by note() append to one log, so the order of its lines is the order of the calls.
 * Downloads and disk writes move on while pump() runs; a line that is there before a pump was
 * written inside the call itself.
 */
#include "r51core/assets/loading/AssetsLoaderManager.h"

#include "AssetTestSupport.h"
#include "platform/amf/ByteArray.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/net/IOErrorEvent.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/events/ALMEvent.h"

namespace {

namespace fs = std::filesystem;
using namespace r51core::assets;
using assettest::AssetFixture;
using platform::net::FakeHttpResponse;
using r51core::events::ALMEvent;

// Each k is an asset id without its "$CATALOG$/" prefix: the row "bin/a.binary" is asked for as
// "$CATALOG$/bin/a.binary".
const char* const ROWS = "<a><k>bin/a.binary</k><r>2</r><s>1</s></a>"
                         "<a><k>bin/b.binary</k><r>2</r><s>1</s></a>"
                         "<a><k>bin/slow.binary</k><r>2</r><s>1</s></a>"
                         "<a><k>bin/gone.binary</k><r>2</r><s>1</s></a>"
                         "<a><k>xml/bad.xml</k><r>3</r><s>1</s></a>"
                         "<a><k>xml/good.xml</k><r>3</r><s>1</s></a>"
                         "<a><k>xml/doc.xml</k><r>3</r><s>1</s></a>"
                         "<a><k>fx/spark.pex</k><r>3</r><s>1</s></a>";

class AssetsLoaderManagerTest : public AssetFixture {
protected:
    // Stays in use across resetPipeline(), so a restart in a test acts on this same object.
    AssetsLoaderManager& alm = AssetsLoaderManager::instance();
    std::vector<std::string> log;

    void SetUp() override {
        setLaunch(1);
        startPipeline(ROWS);
    }
    // Weak-capable unless a test says otherwise; only the test of weak holds passes false, for
    // content that must stay until it is deleted.
    static AssetDescriptorPtr ad(const std::string& id, bool weak = true) {
        return AssetDescriptor::makeAssetDescriptor(id, "", false, {}, {}, 0, weak);
    }
    // Resolved through the catalogue, so the pipeline has to be started with its rows first.
    static std::string url(const AssetDescriptorPtr& d) { return AssetsCatalog::instance().getAssetURL(*d); }
    // The answer arrives `delay` milliseconds after the request. Tests choose it against their
    // pump times to look at a load that is still under way.
    void serve(const AssetDescriptorPtr& d, const std::string& body, double delay = 50) {
        auto r = FakeHttpResponse::ok(body);
        r.delayMs = delay;
        http->serve(url(d), r);
    }
    // Logs the label, followed by the ids of the failed assets if the event carries them, as in
    // "fail1 $CATALOG$/bin/gone.binary". For any other event, or none, the cast gives null and the
    // label stands alone.
    AssetsLoaderManager::Callback note(const std::string& what) {
        return [this, what](platform::Event* e) {
            std::string line = what;
            if (auto* alme = dynamic_cast<ALMEvent*>(e)) {
                for (const auto& id : alme->erroredItems)
                    line += " " + id;
            }
            log.push_back(line);
        };
    }
    // The path where the asset belongs in the disk cache, whether or not a file is there.
    [[nodiscard]] fs::path cached(const AssetDescriptorPtr& d) const {
        return AssetsCatalog::instance().getAssetCacheURL(*d);
    }
};

TEST_F(AssetsLoaderManagerTest, GroupLoadsWritesToDiskAndServesFromMemory) {
    auto a = ad("$CATALOG$/bin/a.binary");
    auto b = ad("$CATALOG$/bin/b.binary");
    serve(a, "AAAA");
    serve(b, "BB");
    alm.add(a);
    alm.add(b);
    alm.start(note("done"), note("fail"));
    pump(500);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_EQ(readFile(cached(a)), "AAAA");
    EXPECT_EQ(readFile(cached(b)), "BB");
    auto first = alm.getContentbyType(a, "Binary");
    ASSERT_TRUE(first.asBytes());
    EXPECT_EQ(first.asBytes()->length(), 4u);               // the copy went to disk, the content is intact
    EXPECT_FALSE(alm.getLoader("main")->get(a->assetID())); // taken out of the queue
    EXPECT_EQ(alm.getContent(a).value, first.value);        // then served from memory
    // A second group of a present asset queues nothing and completes at once.
    alm.add(a);
    alm.start(note("again"));
    // No pump since start(), so the callback ran inside it.
    EXPECT_EQ(log.back(), "again");
    EXPECT_EQ(alm.assetsFoundIncache(), 1);
    // The downloads of the first group; the second one added none.
    EXPECT_EQ(http->requests().size(), 2u);
}

TEST_F(AssetsLoaderManagerTest, RestartFindsTheFilesInTheDiskCache) {
    auto a = ad("$CATALOG$/bin/a.binary");
    serve(a, "AAAA");
    alm.add(a);
    alm.start(note("done"));
    pump(500);
    ASSERT_EQ(requestsFor(url(a)), 1u);
    // Stands for the end of the process: content in memory goes, files on disk stay. Launch and
    // pipeline are then set up as in SetUp().
    resetPipeline();
    setLaunch(1);
    startPipeline(ROWS);
    // This also forgets the recorded requests, so the check below counts the second run only.
    http->clear(); // the CDN is gone now
    alm.add(a);
    alm.start(note("second"));
    pump(500);
    EXPECT_EQ(log.back(), "second");
    EXPECT_TRUE(http->requests().empty()); // nothing asked of the CDN
    EXPECT_EQ(alm.getContentbyType(a, "Binary").asBytes()->length(), 4u);
}

TEST_F(AssetsLoaderManagerTest, FailedAssetIsReportedToEveryGroupThatListsIt) {
    auto gone = ad("$CATALOG$/bin/gone.binary");
    auto a = ad("$CATALOG$/bin/a.binary");
    http->serve(url(gone), FakeHttpResponse::withStatus(404));
    serve(a, "A");
    alm.add(gone);
    alm.add(a);
    alm.start(note("done1"), note("fail1"));
    pump(500);
    // The failure is told first, and the group still completes although one of its assets never
    // came.
    EXPECT_EQ(log, (std::vector<std::string>{"fail1 $CATALOG$/bin/gone.binary", "done1"}));
    EXPECT_EQ(requestsFor(url(gone)), 3u); // counted tries
    EXPECT_FALSE(fs::exists(cached(gone)));
    // A later group that lists the asset hears of its failure too.
    log.clear();
    alm.add(gone);
    alm.start(note("done2"), note("fail2"));
    pump(500);
    EXPECT_EQ(log, (std::vector<std::string>{"fail2 $CATALOG$/bin/gone.binary", "done2"}));
}

TEST_F(AssetsLoaderManagerTest, GroupsOfOneCategoryCompleteTogetherNewestFirst) {
    auto a = ad("$CATALOG$/bin/a.binary");
    auto slow = ad("$CATALOG$/bin/slow.binary");
    serve(a, "A", 10);
    serve(slow, "S", 400);
    alm.add(a);
    alm.start(note("g0"));
    alm.add(slow);
    alm.start(note("g1"));
    // At 200 ms the only asset of g0 has long arrived (10 ms), but the slow one (400 ms) keeps the
    // category busy, so g0 has not been called. Once that one is in, both groups are called, the
    // last started first.
    pump(200);
    EXPECT_TRUE(log.empty());
    pump(500);
    EXPECT_EQ(log, (std::vector<std::string>{"g1", "g0"}));
}

TEST_F(AssetsLoaderManagerTest, StartWithoutAQueueCompletesAtOnce) {
    // There is nothing to wait for in a category without a queue, so completion is called inside
    // start() and the failure callback is not.
    alm.start(note("done"), note("fail"), "nowhere");
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_TRUE(traced("AssetsLoaderManager :: Missing Category - nowhere - PLEASE FIX"));
    alm.reset();
    EXPECT_THROW(alm.start(note("x")), platform::Error);
}

TEST_F(AssetsLoaderManagerTest, XmlThatDoesNotParseIsRetriedBoundedAndNeverCached) {
    auto bad = ad("$CATALOG$/xml/bad.xml");
    auto good = ad("$CATALOG$/xml/good.xml");
    // The download itself succeeds; the parser refuses the text because </root> arrives while
    // <unclosed> is still open.
    serve(bad, "<root><unclosed></root>");
    serve(good, "<root><x>1</x></root>");
    alm.add(bad);
    alm.add(good);
    alm.start(note("done"), note("fail"));
    // Each retry waits for its own 50 ms answer, hence the longer pump.
    pump(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"fail $CATALOG$/xml/bad.xml", "done"}));
    // The first request plus the retries. These have a bound of their own, apart from the counted
    // tries that a bad HTTP status uses up.
    EXPECT_EQ(requestsFor(url(bad)), 1u + AssetsLoaderManager::MAX_UNCOUNTED_RETRIES);
    EXPECT_FALSE(fs::exists(cached(bad)));
    // The good one is written as the text of its document.
    EXPECT_EQ(readFile(cached(good)), "<root><x>1</x></root>");
    auto xml = alm.getContentbyType(good, "XML").asXml();
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->childText("x"), "1");
}

// What goes to disk is the document as parsed, written out again: no declaration, comment or
// layout of the download, character references as UTF-8. Both write paths (a group at its
// category's completion, a single asset at its own) and an extension registered as XML.
TEST_F(AssetsLoaderManagerTest, XmlIsWrittenAsTheUtf8TextOfItsSerialisation) {
    const std::string downloaded = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<!-- exported by the editor -->\n"
                                   "<fx name=\"caf&#233;\">\n"
                                   "    <p>&#x263A; &amp; more</p>\n"
                                   "</fx>\n";
    // &#233; is U+00E9, which takes the two bytes C3 A9 in UTF-8; &#x263A; takes the three bytes
    // E2 98 BA. The ampersand stays written as &amp;, or the file would not parse when it is read
    // back.
    const std::string written = "<fx name=\"caf\xC3\xA9\"><p>\xE2\x98\xBA &amp; more</p></fx>"; // é, ☺
    struct Case {
        const char* id;
        bool single;
    };
    for (Case c : {Case{"$CATALOG$/xml/doc.xml", false}, Case{"$CATALOG$/fx/spark.pex", true}}) {
        SCOPED_TRACE(c.id);
        log.clear();
        // Has to come before the load, which goes by the registered type of the extension. It
        // matters to the second case only.
        AssetsLoaderManager::registerNewType("pex", BulkLoader::TYPE_XML);
        auto d = ad(c.id);
        serve(d, downloaded);
        if (c.single) {
            alm.getSingleAsset(d, note("done"), note("fail"));
        } else {
            alm.add(d);
            alm.start(note("done"), note("fail"));
        }
        pump(500);
        EXPECT_EQ(log, std::vector<std::string>{"done"});
        EXPECT_EQ(readFile(cached(d)), written);
        // The fetch for the write moved the document into memory; it is still served.
        auto xml = alm.getContentbyType(d, "XML").asXml();
        ASSERT_TRUE(xml);
        EXPECT_EQ(xml->attribute("name"), "caf\xC3\xA9");
    }
}

TEST_F(AssetsLoaderManagerTest, SingleRequestsShareOneDownload) {
    auto a = ad("$CATALOG$/bin/a.binary");
    serve(a, "A", 100);
    alm.getSingleAsset(a, note("first"));
    // The first download still has 100 ms to go, so this request joins it, and the callbacks run
    // in the order of the requests.
    alm.getSingleAsset(a, note("second"));
    pump(500);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(requestsFor(url(a)), 1u);
    EXPECT_EQ(readFile(cached(a)), "A");
    // Present in memory or loaded: answered at once.
    log.clear();
    alm.getSingleAsset(a, note("third"));
    EXPECT_EQ(log, std::vector<std::string>{"third"});
}

TEST_F(AssetsLoaderManagerTest, SingleFailuresReachTheFailureCallback) {
    auto gone = ad("$CATALOG$/bin/gone.binary");
    http->serve(url(gone), FakeHttpResponse::withStatus(500));
    std::vector<std::pair<AssetDescriptorPtr, std::string>> hooked;
    alm.failureHook = [&](const AssetDescriptorPtr& d, const std::string& why) {
        hooked.emplace_back(d, why);
    };
    alm.getSingleAsset(gone, note("done"), note("fail"));
    pump(500);
    // Unlike a group, a single request that fails calls only its failure callback; "done" is not
    // logged.
    EXPECT_EQ(log, std::vector<std::string>{"fail"});
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].first->assetID(), gone->assetID());
    EXPECT_FALSE(fs::exists(cached(gone)));
    EXPECT_TRUE(alm.getLoader("solo")->getFailedItems().empty());
}

TEST_F(AssetsLoaderManagerTest, StoredCallbackGetsTheLocalPath) {
    auto a = ad("$CATALOG$/bin/a.binary");
    serve(a, "A");
    std::vector<std::string> paths;
    alm.getSingleAsset(a, note("done"), nullptr, false, false,
                       [&](const std::string& p) { paths.push_back(p); });
    pump(500);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    // The stored callback hears of the file in the cache once it is written, in addition to the
    // ordinary completion.
    EXPECT_EQ(paths, std::vector<std::string>{cached(a).string()});
    // Already on disk: only the stored callback runs.
    resetPipeline();
    setLaunch(1);
    startPipeline(ROWS);
    log.clear();
    paths.clear();
    alm.getSingleAsset(a, note("done"), nullptr, false, false,
                       [&](const std::string& p) { paths.push_back(p); });
    // Nothing was pumped, so the stored callback ran inside getSingleAsset(), and the completion
    // callback was passed over.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(paths, std::vector<std::string>{cached(a).string()});
}

// Which assets the disk cache keeps: a file of the application package is read from the package and
// never asked for a cache path (nothing refused, nothing written); a listed asset is written; an id
// that would leave the cache folder still loads, and its refusal is logged.
TEST_F(AssetsLoaderManagerTest, OnlyAssetsWithASafeCachePathOutsideThePackageAreCached) {
    const struct {
        const char* name;
        AssetDescriptorPtr asset;
        bool cachedOnDisk;
        bool refusalLogged;
    } cases[] = {
        {"packaged",
         AssetDescriptor::makeAssetDescriptor("app:/$BUNDLED$/common/ui/skip.binary", "", false,
                                              AssetAccessEnum::FRAME_LABEL, AssetLocationEnum::EMBEDDED, 0,
                                              true),
         false, false},
        {"listed", ad("$CATALOG$/bin/a.binary"), true, false},
        {"leaves the cache folder", ad("$CATALOG$/../../escape.binary"), false, true},
    };
    fs::create_directories(dir.path() / "app/flash/embed/common/ui");
    // The folder to which app:/$BUNDLED$/ leads under the application root that the tests use.
    std::ofstream(dir.path() / "app/flash/embed/common/ui/skip.binary", std::ios::binary) << "PKG";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The packaged asset gets a web answer as well. "PKG" and "WEB" are equally long, so the
        // length check below cannot tell them apart; the request count at the end does.
        serve(c.asset, "WEB");
        // Emptied for each case, so that a refusal found below belongs to the asset just loaded.
        logger->lines.clear();
        traces.clear();
        log.clear();
        alm.add(c.asset);
        alm.start(note("done"), note("fail"));
        pump(500);
        EXPECT_EQ(log, std::vector<std::string>{"done"});
        const auto content = alm.getContentbyType(c.asset, "Binary");
        ASSERT_TRUE(content.asBytes());
        EXPECT_EQ(content.asBytes()->length(), 3u);
        // Searched for by bare name over the whole cache folder, because two of the cases have no
        // cache path to ask for.
        const std::string file =
            fs::path(AssetsCatalog::instance().replaceMacros(c.asset->assetID())).filename();
        bool onDisk = false;
        for (const auto& e : fs::recursive_directory_iterator(cacheDir())) {
            onDisk = onDisk || e.path().filename() == file;
        }
        EXPECT_EQ(onDisk, c.cachedOnDisk);
        EXPECT_EQ(logger->has("refused cache path"), c.refusalLogged);
        EXPECT_EQ(traced("cache path refused"), c.refusalLogged);
    }
    // One request each for the listed asset and the one with the refused path.
    EXPECT_EQ(http->requests().size(), 2u) << "the packaged file is not fetched from the CDN";
}

TEST_F(AssetsLoaderManagerTest, SingleRequestForAnAssetLoadingInAnotherCategoryIsAnswered) {
    auto slow = ad("$CATALOG$/bin/slow.binary");
    serve(slow, "S", 300);
    alm.add(slow);
    alm.start(note("group"));
    // 50 ms into a download of 300 ms: the asset is in the group's queue when the single request
    // asks for it.
    pump(50);
    alm.getSingleAsset(slow, note("single"));
    pump(600);
    EXPECT_EQ(requestsFor(url(slow)), 1u);
    ASSERT_EQ(log.size(), 2u);
    // Both callbacks must have run, but their order is left open.
    EXPECT_NE(std::find(log.begin(), log.end(), "single"), log.end());
}

TEST_F(AssetsLoaderManagerTest, BackgroundChainRunsOneAtATimeAndNeverStalls) {
    auto a = ad("$CATALOG$/bin/a.binary");
    auto b = ad("$CATALOG$/bin/b.binary");
    auto gone = ad("$CATALOG$/bin/gone.binary");
    serve(a, "A", 100);
    serve(b, "B", 100);
    http->serve(url(gone), FakeHttpResponse::withStatus(404));
    alm.backgroundLoad(gone, note("gone"));
    alm.backgroundLoad(a, note("a"));
    alm.backgroundLoad(b, note("b"));
    // The chain starts inside the first backgroundLoad() call, and the other two wait for their
    // predecessor to end.
    EXPECT_EQ(http->requests().size(), 1u); // only the first has started
    pump(50);
    EXPECT_EQ(requestsFor(url(b)), 0u); // waits for its turn
    pump(2000);
    // The failed one moved the chain on; the others followed one by one.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(requestsFor(url(a)), 1u);
    EXPECT_EQ(requestsFor(url(b)), 1u);
}

TEST_F(AssetsLoaderManagerTest, StartOfABusySoloQueueCompletesWithIt) {
    auto a = ad("$CATALOG$/bin/a.binary");
    serve(a, "A", 100);
    alm.getSingleAsset(a, note("single"));
    // No group was added here. The queue is busy with the single request, so completion waits for
    // it; compare the category without a queue, which completes at once.
    alm.start(note("solo"), nullptr, "solo");
    pump(500);
    EXPECT_EQ(log, (std::vector<std::string>{"single", "solo"}));
}

TEST_F(AssetsLoaderManagerTest, WeakHoldsReleaseContentNobodyElseHolds) {
    auto a = ad("$CATALOG$/bin/a.binary");
    auto strongDesc = ad("$CATALOG$/bin/b.binary", false);
    serve(a, "A");
    serve(strongDesc, "B");
    alm.setAutoDeleteContent(true);
    alm.add(a);
    alm.add(strongDesc);
    alm.start(note("done"));
    pump(500);
    // A second owner besides the manager, which keeps the weak-capable content alive through the
    // long pump.
    auto held = alm.getContentbyType(a, "Binary");
    (void)alm.getContentbyType(strongDesc, "Binary");
    // The manager gives up its own strong hold in this time. Without the wait, letting go of
    // `held` below would not release the content.
    pump(31000, 1000);
    EXPECT_TRUE(alm.contentIsCached(*a)); // another owner keeps it reachable
    held = {};
    // Gone without another pump: the last owner has just let go, and the manager could only look
    // at the content, not keep it.
    EXPECT_FALSE(alm.contentIsCached(*a));
    EXPECT_TRUE(alm.contentIsCached(*strongDesc)); // not weak-capable: stays until deleted
    // Queued again, the asset comes from the disk cache.
    alm.add(a);
    alm.start(note("reload"));
    pump(500);
    EXPECT_EQ(log.back(), "reload");
    // Still the one request of the first load, so the reload was read from disk.
    EXPECT_EQ(requestsFor(url(a)), 1u);
}

TEST_F(AssetsLoaderManagerTest, DeletingContentLeavesCopiesInUseIntact) {
    auto a = ad("$CATALOG$/bin/a.binary");
    serve(a, "AAAA");
    alm.add(a);
    alm.start(note("done"));
    pump(500);
    auto shown = alm.getContentbyType(a, "Binary");
    // The disk write has finished during the pump, so the deletion takes effect at once. It ends
    // the manager's hold only; the bytes live on through `shown`.
    alm.deleteContent(a);
    EXPECT_FALSE(alm.contentIsCached(*a));
    ASSERT_TRUE(shown.asBytes());
    EXPECT_EQ(shown.asBytes()->length(), 4u);
}

TEST_F(AssetsLoaderManagerTest, DeletionWaitsForTheDiskCopy) {
    auto a = ad("$CATALOG$/bin/a.binary");
    serve(a, "A");
    platform::FileFaults slow;
    // The answer comes at 50 ms, but the file is not closed until about 550 ms. The check after
    // 100 ms therefore falls between the two, with the group complete and the write still open.
    slow.closeDelayMs = 500;
    platform::FileStore::instance().setFaults(slow);
    alm.add(a);
    alm.start(note("done"));
    pump(100);
    ASSERT_EQ(log, std::vector<std::string>{"done"});
    (void)alm.getContentbyType(a, "Binary");
    alm.deleteContent(a);
    EXPECT_TRUE(alm.contentIsCached(*a)); // only marked: the file is not on disk yet
    // Long enough for the close; the marked deletion is then carried out, and the file stays on
    // disk.
    pump(1000);
    EXPECT_FALSE(alm.contentIsCached(*a));
    EXPECT_TRUE(fs::exists(cached(a)));
}

TEST_F(AssetsLoaderManagerTest, ReportsAndLifecycle) {
    // Nothing has been looked up yet, so the share of hits is nought divided by nought.
    EXPECT_NE(alm.getCacheHitReport().find("percentage--NaN"), std::string::npos);
    // SetUp() has already initialised the manager, and a second time is refused until reset() has
    // run.
    EXPECT_THROW(alm.initialize(nullptr), platform::Error);
    // Asking for content that was never added gives an empty result and a trace line, not an
    // error.
    EXPECT_TRUE(alm.getContent(ad("$CATALOG$/never.binary")).empty());
    EXPECT_TRUE(
        traced("Asset has not been loaded ($CATALOG$/never.binary). Please check if add() is called before "
               "requesting content data."));
    int before = alm.groupCount();
    alm.reset();
    EXPECT_FALSE(alm.isInitDone());
    // Written out as try and catch because the text of the error is checked as well as its type.
    try {
        alm.start(note("complete after reset"), note("fail after reset"));
        ADD_FAILURE() << "start after reset did not throw";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "AssetsLoaderManager has not been initialized.");
    }
    // The error comes before either callback could be called.
    EXPECT_TRUE(log.empty());
    alm.initialize(nullptr);
    // The count of groups carries on over reset() and a new initialisation; it does not start
    // again from zero.
    EXPECT_EQ(alm.groupCount(), before);
}

} // namespace
