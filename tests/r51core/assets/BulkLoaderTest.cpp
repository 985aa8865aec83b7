/*
 * Drives BulkLoader queues and their LoadingItems, and the SmartURL parser, with scripted HTTP
 * answers and a clock the tests move themselves. The usual path is to serve answers by address,
 * add items with an option map, start the queue, pump the loop, and then read item status,
 * counters and the log of requests. Timing matters: connection counts and progress are read while
 * loads are still open, results only after enough pumping. Queue names are held in a shared
 * registry, so a name in use can't be created again until its queue is cleared.
 */
#include "r51core/assets/loading/bulkloader/BulkLoader.h"

#include "AssetTestSupport.h"
#include "platform/amf/ByteArray.h"
#include "platform/net/IOErrorEvent.h"
#include "r51core/assets/utils/SmartURL.h"

namespace {

using namespace r51core::assets;
using assettest::AssetFixture;
using platform::net::FakeHttpResponse;

class BulkLoaderTest : public AssetFixture {
protected:
    std::vector<std::string> opened;
    std::vector<platform::ScopedListener> listeners;
    std::shared_ptr<BulkLoader> queue(const std::string& name, int connections) {
        auto q = BulkLoader::create(name, connections);
        listeners.emplace_back(q->addEventListener("open", [this](platform::Event& e) {
            auto* item = dynamic_cast<LoadingItem*>(e.target());
            opened.push_back(item ? item->id() : "?");
        }));
        return q;
    }
    static LoadingOptions opts(const std::string& id, int priority = 0) {
        return {{"id", platform::amf::Value(id)}, {"priority", platform::amf::Value(priority)}};
    }
    void serve(const std::string& url, const std::string& body, double delay = 100) {
        auto r = FakeHttpResponse::ok(body);
        r.delayMs = delay;
        http->serve(url, r);
    }
};

TEST_F(BulkLoaderTest, HigherPriorityFirstThenOrderOfAdding) {
    for (const char* n : {"a", "b", "c"})
        serve(std::string("http://h.test/") + n + ".binary", n);
    // With a single connection the requests go out one after another, so their order is the
    // queue's order: 30 first, then the two items of 20 as they were added, giving b, a, c.
    auto q = queue("prio", 1);
    q->add("http://h.test/a.binary", opts("A", 20));
    q->add("http://h.test/b.binary", opts("B", 30));
    q->add("http://h.test/c.binary", opts("C", 20));
    int completes = 0;
    platform::ScopedListener onComplete =
        q->addEventListener("complete", [&](platform::Event&) { ++completes; });
    q->start();
    pump(1000);
    ASSERT_EQ(http->requests().size(), 3u);
    EXPECT_EQ(http->requests()[0].url, "http://h.test/b.binary");
    EXPECT_EQ(http->requests()[1].url, "http://h.test/a.binary");
    EXPECT_EQ(http->requests()[2].url, "http://h.test/c.binary");
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(q->isFinished());
    auto a = q->getBinary("A");
    ASSERT_TRUE(a.asBytes());
    EXPECT_EQ(a.asBytes()->length(), 1u);
}

TEST_F(BulkLoaderTest, AtMostTwoLoadsPerHost) {
    for (int i = 0; i < 4; ++i)
        serve("http://one.test/" + std::to_string(i) + ".binary", "x", 500);
    serve("http://two.test/x.binary", "y", 500);
    auto q = queue("hosts", 3);
    for (int i = 0; i < 4; ++i)
        q->add("http://one.test/" + std::to_string(i) + ".binary", opts("o" + std::to_string(i), 10));
    q->start();
    // Three connections are allowed and four items wait, yet only two open: the limit of two per
    // host holds back one.test and leaves the third place free.
    EXPECT_EQ(q->openConnections(), 2);
    EXPECT_EQ(q->openConnections("one.test"), 2);
    // Added last, lower priority, other host: takes the third connection at once.
    q->add("http://two.test/x.binary", opts("t", 1));
    EXPECT_EQ(q->openConnections(), 3);
    EXPECT_EQ(q->openConnections("two.test"), 1);
    pump(3000);
    EXPECT_TRUE(q->isFinished());
    EXPECT_EQ(http->requests().size(), 5u);
}

TEST_F(BulkLoaderTest, LocalFilesShareOneHostEntry) {
    for (int i = 0; i < 3; ++i) {
        std::ofstream(dir.path() / ("f" + std::to_string(i) + ".binary")) << "data";
    }
    auto q = queue("local", 3);
    for (int i = 0; i < 3; ++i)
        q->add((dir.path() / ("f" + std::to_string(i) + ".binary")).string(), opts("f" + std::to_string(i)));
    q->start();
    // Paths without a host are counted under the empty string, so local files too are held to two
    // at a time and the third waits for one to finish.
    EXPECT_EQ(q->openConnections(""), 2);
    pump(200);
    EXPECT_TRUE(q->isFinished());
    EXPECT_EQ(q->getBinary("f2").asBytes()->length(), 4u);
}

TEST_F(BulkLoaderTest, IoFailuresAreRetriedUpToMaxTries) {
    struct Case {
        int failures;
        bool completes;
        int numTries;
    };
    // With three tries allowed, two failures leave the third request to succeed: numTries 2, three
    // requests. Three failures use up the tries: numTries 3, and the good answer is never asked
    // for, so again three requests.
    for (Case c : {Case{2, true, 2}, Case{3, false, 3}}) {
        BulkLoader::reset();
        http->clear();
        const std::string url = "http://h.test/r" + std::to_string(c.failures) + ".binary";
        for (int i = 0; i < c.failures; ++i)
            http->serveOnce(url, FakeHttpResponse::failing(FakeHttpResponse::Failure::Reset, 10));
        serve(url, "ok", 10);
        auto q = queue("retry" + std::to_string(c.failures), 3);
        auto item = q->add(url, {{"id", platform::amf::Value("r")}, {"maxTries", platform::amf::Value(3)}});
        int completes = 0, errors = 0;
        platform::ScopedListener onComplete =
            q->addEventListener("complete", [&](platform::Event&) { ++completes; });
        platform::ScopedListener onError = q->addEventListener("error", [&](platform::Event&) { ++errors; });
        q->start();
        pump(1000);
        EXPECT_EQ(completes, c.completes ? 1 : 0) << c.failures;
        EXPECT_EQ(errors, c.completes ? 0 : 1) << c.failures;
        EXPECT_EQ(item->numTries, c.numTries) << c.failures;
        EXPECT_EQ(http->requests().size(), static_cast<std::size_t>(c.completes ? c.failures + 1 : 3));
    }
}

TEST_F(BulkLoaderTest, BadStatusAndSecurityFailures) {
    http->serve("http://h.test/missing.binary", FakeHttpResponse::withStatus(404, "not here"));
    auto q = queue("status", 3);
    auto item = q->add("http://h.test/missing.binary", opts("m"));
    auto tls = q->add("http://h.test/tls.binary", opts("t"));
    http->serve("http://h.test/tls.binary", FakeHttpResponse::failing(FakeHttpResponse::Failure::Tls));
    std::vector<int> ids;
    platform::ScopedListener onError = q->addEventListener("error", [&](platform::Event& e) {
        // The cast to a reference throws if the event is of another class, so this also checks
        // that errors arrive as IOErrorEvent.
        ids.push_back(dynamic_cast<platform::net::IOErrorEvent&>(e).errorID());
    });
    q->start();
    pump(1000);
    // A status outside 2xx is a failed load after its tries, never content.
    EXPECT_EQ(item->status, LoadingItem::STATUS_ERROR);
    EXPECT_EQ(item->numTries, 3);
    EXPECT_EQ(item->httpStatus(), 404);
    EXPECT_TRUE(q->getContent("m").empty());
    // A security failure is final at once, without a counted try.
    EXPECT_EQ(tls->status, LoadingItem::STATUS_ERROR);
    EXPECT_EQ(tls->numTries, 0);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_FALSE(q->isFinished());
    // Removing the failed items completes the queue before the call returns.
    std::vector<std::string> events;
    platform::ScopedListener onProgress =
        q->addEventListener("progress", [&](platform::Event&) { events.push_back("progress"); });
    platform::ScopedListener onComplete =
        q->addEventListener("complete", [&](platform::Event&) { events.push_back("complete"); });
    EXPECT_EQ(q->removeFailedItems(), 2);
    EXPECT_TRUE(q->isFinished());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "complete");
}

TEST_F(BulkLoaderTest, TruncatedBodyFails) {
    auto r = FakeHttpResponse::ok("short");
    // The header promises 100 bytes and the body has 5, so the end of the stream must not be taken
    // for a complete load.
    r.contentLength = 100;
    http->serve("http://h.test/cut.binary", r);
    auto q = queue("cut", 3);
    auto item = q->add("http://h.test/cut.binary", opts("c"));
    q->start();
    pump(1000);
    EXPECT_EQ(item->status, LoadingItem::STATUS_ERROR);
    EXPECT_FALSE(item->isLoaded());
}

TEST_F(BulkLoaderTest, XmlThatDoesNotParseIsRefusedContentNotACompletion) {
    serve("http://h.test/bad.xml", "<a><b></a>");
    auto q = queue("xml", 3);
    auto item = q->add("http://h.test/bad.xml", opts("x"));
    int completes = 0;
    platform::ScopedListener onComplete =
        item->addEventListener("complete", [&](platform::Event&) { ++completes; });
    q->start();
    pump(500);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(item->status, LoadingItem::STATUS_ERROR);
    // A body that doesn't parse is not a counted try and is not asked for again: numTries stays 0
    // after one request. The item still ends in error.
    EXPECT_EQ(item->numTries, 0);
    EXPECT_TRUE(item->content().empty());
    EXPECT_EQ(http->requests().size(), 1u);
}

TEST_F(BulkLoaderTest, ProgressCountsOnlyWhenEveryItemHasBegun) {
    auto r = FakeHttpResponse::ok(std::string(1000, 'x'));
    // The second half comes 1000 ms after the first, so after pumping 100 ms the item is exactly
    // half loaded.
    r.chunks = {{0, 500}, {1000, 500}};
    http->serve("http://h.test/big.binary", r);
    auto q = queue("progress", 1);
    q->add("http://h.test/big.binary", opts("big"));
    q->add("http://h.test/wait.binary", opts("wait"));
    q->start();
    pump(100);
    auto p = q->getProgressForItems({"big", "wait"});
    EXPECT_EQ(p.bytesLoaded, 500);
    // With one connection, the item "wait" has not begun, so its size is unknown and the total is
    // held at 0, which also keeps percentLoaded at 0 despite the 500 bytes.
    EXPECT_EQ(p.bytesTotal, 0);
    EXPECT_DOUBLE_EQ(p.percentLoaded(), 0);
    // Weight does not need the sizes of all items: one of two equal weights is half done, (0.5 +
    // 0) / 2 = 0.25.
    EXPECT_DOUBLE_EQ(p.weightPercent(), 0.25);
    EXPECT_DOUBLE_EQ(p.ratioLoaded(), 0);
}

TEST_F(BulkLoaderTest, RegistryAndAddingRules) {
    auto q = BulkLoader::create("dup");
    try {
        (void)BulkLoader::create("dup");
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "BulkLoader with name'dup' has already been created.");
    }
    EXPECT_THROW((void)BulkLoader::create(""), platform::Error);
    EXPECT_EQ(BulkLoader::create("zero", 0)->numConnections(), 6);
    auto first = q->add("http://h.test/a.png", opts("same"));
    EXPECT_EQ(q->add("http://h.test/other.png", opts("same")), first);
    EXPECT_EQ(q->itemsTotal(), 1);
    EXPECT_EQ(q->add("http://h.test/x", {{"type", platform::amf::Value("IMAGE")}})->type(), "image");
    EXPECT_EQ(q->add("http://h.test/y", {{"type", platform::amf::Value("nonsense")}})->type(), "text");
    // Reading an unknown id does not throw: the text getter gives the word null, the XML getter an
    // element without children and the status getter -1. Callers can't tell the first from a text
    // that really says null.
    EXPECT_EQ(q->getText("nothing"), "null");
    EXPECT_TRUE(q->getXML("nothing")->children().empty());
    EXPECT_EQ(q->getHttpStatus("nothing"), -1);
    // The lowest int, written as a difference because 2147483648 doesn't fit an int before the
    // minus sign is applied. It is what an empty queue answers, so an item's priority can't be
    // lower.
    EXPECT_EQ(BulkLoader::create("empty")->highestPriority(), -2147483647 - 1);
    EXPECT_THROW((void)q->add(""), platform::Error);
    // Once cleared, this queue object takes no more items, but its name is free for a new one.
    q->clear();
    EXPECT_THROW((void)q->add("http://h.test/z.binary"), platform::Error);
    EXPECT_NO_THROW((void)BulkLoader::create("dup"));
}

TEST_F(BulkLoaderTest, TypeGuessTable) {
    BulkLoader::registerNewType(".pex", "xml");
    struct Case {
        const char* address;
        const char* type;
    };
    // The query is cut off and case ignored before the ending is looked up: file.PNG?v=3 becomes
    // png, an image. Without an ending the guess is text.
    const Case cases[] = {{"x/y/file.PNG?v=3", "image"}, {"x/y/file", "text"},      {"x/y/", "text"},
                          {"x/fx.pex", "xml"},           {"x/intro.mp4", "binary"}, {"x/bundle.ba", "binary"},
                          {"x/t.atf", "binary"},         {"x/s.mp3", "sound"},      {"x/v.flv", "video"},
                          {"x/pic.jxr", "image"},        {"x/lib.clip", "clip"}};
    for (const auto& c : cases)
        EXPECT_EQ(BulkLoader::guessType(c.address), c.type) << c.address;
    // Registering an ending that already has a type reports true but does not change the type:
    // a.xml is still guessed as xml.
    EXPECT_TRUE(BulkLoader::registerNewType("xml", "binary"));
    EXPECT_EQ(BulkLoader::guessType("a.xml"), "xml");
    EXPECT_THROW(BulkLoader::registerNewType("q", "newtype"), platform::Error);
    // The name ends at the first dot of the last path part, so tile.big.png gives tile, not
    // tile.big.
    EXPECT_EQ(BulkLoader::getFileName("assets/tiles/tile.big.png?x=1"), "tile");
    std::map<std::string, std::string> subs{{"a", "1"}};
    std::string many;
    for (int i = 0; i < 402; ++i)
        many += "{a}";
    // Substitution stops after 401 replacements, so of 402 tokens the last one is left as it
    // stands.
    EXPECT_EQ(BulkLoader::substituteURLString(many, &subs), std::string(401, '1') + "{a}");
    EXPECT_EQ(BulkLoader::substituteURLString("{ a }/{b}", &subs), "1/");
}

TEST_F(BulkLoaderTest, AddToAFinishedRunningQueueRunsAgain) {
    serve("http://h.test/1.binary", "1");
    serve("http://h.test/2.binary", "2");
    auto q = queue("again", 3);
    int completes = 0;
    platform::ScopedListener onComplete =
        q->addEventListener("complete", [&](platform::Event&) { ++completes; });
    q->add("http://h.test/1.binary", opts("1"));
    q->start();
    pump(500);
    EXPECT_EQ(completes, 1);
    // The queue was never stopped, so adding sets it going again without another start(), and it
    // announces a second completion.
    q->add("http://h.test/2.binary", opts("2"));
    EXPECT_FALSE(q->isFinished());
    pump(500);
    EXPECT_EQ(completes, 2);
    // Taking with clearing from a finished queue announces no further completion.
    EXPECT_TRUE(q->getBinary("1", true));
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(q->get("1"));
}

TEST_F(BulkLoaderTest, PauseAllThenStartLoadsNothingUntilResumed) {
    serve("http://h.test/p.binary", "p");
    auto q = queue("pause", 3);
    q->add("http://h.test/p.binary", opts("p"));
    q->pauseAll();
    // Starting does not lift a pause made before it: the item is held until resumeAll(), and no
    // request goes out meanwhile.
    q->start();
    pump(300);
    EXPECT_TRUE(http->requests().empty());
    EXPECT_FALSE(q->resume("nothing"));
    EXPECT_TRUE(q->resumeAll());
    pump(300);
    EXPECT_TRUE(q->isFinished());
}

TEST(SmartURLTest, PartsOfAnAddress) {
    SmartURL full("https://host.test:8443/a/b.png?x=1&y=2=3&z");
    EXPECT_EQ(full.protocol, "https");
    EXPECT_EQ(full.host, "host.test");
    EXPECT_EQ(full.port, 8443);
    EXPECT_EQ(full.path, "/a/b.png");
    // The three pairs are x, y and z; y=2=3 keeps only the part up to the second equals sign, and
    // z has a key but no value.
    EXPECT_EQ(full.queryLength, 3);
    EXPECT_EQ(full.queryObject["y"], "2");
    EXPECT_FALSE(full.queryObject["z"].has_value());
    SmartURL rel("assets/x.png");
    EXPECT_FALSE(rel.host);
    EXPECT_EQ(rel.port, 80);
    EXPECT_EQ(rel.protocol, "http");
    EXPECT_EQ(rel.path, "assets/x.png");
    EXPECT_FALSE(SmartURL("file:///tmp/x").host);
}

TEST(LoadingItemTest, SizesAndRounding) {
    EXPECT_EQ(LoadingItem::humanFriendlySize(1536), "1 kb");
    EXPECT_EQ(LoadingItem::humanFriendlySize(5.0 * 1024 * 1024), "5.00 mb");
    // Despite its name it rounds: 0.125 times 100 is 12.5, which goes up to 13.
    EXPECT_DOUBLE_EQ(BulkLoader::truncateNumber(0.125), 0.13);
}

TEST_F(BulkLoaderTest, OptionsReading) {
    auto q = queue("opts", 3);
    // Bad options don't make add throw. A maxTries of 0 gives way to 3, a weight of 2.7 is cut to
    // 2 and a priority that is not a number reads as 0; of the four, only the unknown name is put
    // on the error list.
    auto item = q->add("http://h.test/o.binary", {{"maxTries", platform::amf::Value(0)},
                                                  {"weight", platform::amf::Value(2.7)},
                                                  {"priority", platform::amf::Value("high")},
                                                  {"bogus", platform::amf::Value(1)}});
    EXPECT_EQ(item->maxTries, 3);
    EXPECT_EQ(item->weight, 2);
    EXPECT_EQ(item->priority(), 0);
    ASSERT_EQ(item->propertyParsingErrors.size(), 1u);
    EXPECT_NE(item->propertyParsingErrors[0].find("got a wrong property name: bogus"), std::string::npos);
    EXPECT_EQ(item->bytesTotal(), -1);
    EXPECT_EQ(item->bytesRemaining(), 10000000);
}

TEST_F(BulkLoaderTest, PreventCacheAppendsAPairPerAttempt) {
    http->serveOnce("http://h.test/n.binary?v=1",
                    FakeHttpResponse::failing(FakeHttpResponse::Failure::Reset));
    auto q = queue("nocache", 3);
    auto item = q->add("http://h.test/n.binary?v=1", {{"preventCache", platform::amf::Value(true)}});
    q->start();
    pump(300);
    ASSERT_GE(http->requests().size(), 2u);
    EXPECT_NE(http->requests()[0].url.find("?v=1&BulkLoaderNoCache="), std::string::npos);
    // The retry builds on the address of the first attempt, so it carries two pairs. The inner
    // search finds the first, and the outer one begins a character behind it to find the second.
    auto second = http->requests()[1].url;
    EXPECT_NE(second.find("BulkLoaderNoCache=", second.find("BulkLoaderNoCache=") + 1), std::string::npos);
}

} // namespace

namespace {

TEST_F(BulkLoaderTest, ReloadMakesAFinishedQueueUnfinishedAndRunsTheItemAgain) {
    serve("http://h.test/r.binary", "first");
    serve("http://h.test/s.binary", "other");
    auto q = queue("reload", 3);
    int completes = 0;
    platform::ScopedListener onComplete =
        q->addEventListener("complete", [&](platform::Event&) { ++completes; });
    q->add("http://h.test/r.binary", opts("r"));
    q->add("http://h.test/s.binary", opts("s"));
    q->start();
    pump(500);
    ASSERT_TRUE(q->isFinished());
    ASSERT_EQ(completes, 1);
    // A loaded item waits in its queue until its content is taken, and holds no listeners meanwhile;
    // a reload listens again (the second completion below is heard).
    for (const char* id : {"r", "s"}) {
        for (const char* type : {"complete", "error", "open", "progress"}) {
            EXPECT_FALSE(q->get(id)->hasEventListener(type)) << id << " " << type;
        }
    }
    EXPECT_FALSE(q->reload("nothing"));

    // The standing answer is replaced between the loads, so the length tells them apart: "second"
    // has 6 bytes, "first" had 5.
    serve("http://h.test/r.binary", "second");
    EXPECT_TRUE(q->reload("r"));
    EXPECT_FALSE(q->isFinished());
    EXPECT_EQ(q->itemsLoaded(), 1);
    EXPECT_EQ(q->itemsTotal(), 2);
    EXPECT_EQ(q->items().back()->id(), "r"); // rejoins behind the item of the same priority
    EXPECT_EQ(q->get("r")->status, "");
    EXPECT_TRUE(q->get("r")->hasEventListener("complete"));
    // No start() is needed: the reload alone set the running queue going again, and only r is
    // fetched.
    pump(500);
    EXPECT_TRUE(q->isFinished());
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(q->get("r")->hasEventListener("complete"));
    EXPECT_EQ(q->itemsLoaded(), 2);
    EXPECT_EQ(requestsFor("http://h.test/r.binary"), 2u);
    EXPECT_EQ(requestsFor("http://h.test/s.binary"), 1u);
    auto bytes = q->getBinary("r").asBytes();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->length(), 6u);
}

TEST_F(BulkLoaderTest, SpeedReadingsAndTheCompletionStatistics) {
    auto a = FakeHttpResponse::ok(std::string(4096, 'a'));
    a.delayMs = 100;
    // Item a gets 1024 bytes at 100 ms and 3072 more at 500 ms; b gets its whole 2048 at 200 ms.
    a.chunks = {{0, 1024}, {400, 3072}};
    http->serve("http://h.test/a.binary", a);
    auto b = FakeHttpResponse::ok(std::string(2048, 'b'));
    b.delayMs = 200;
    http->serve("http://h.test/b.binary", b);
    auto q = queue("speed", 3);
    q->add("http://h.test/a.binary", opts("a"));
    q->add("http://h.test/b.binary", opts("b"));
    double t0 = platform::MainLoop::instance().now();
    q->start();

    time.advance(250); // a has 1024 bytes, b all its 2048: 3 whole kilobytes in 0.25 s
    EXPECT_EQ(q->bytesLoaded(), 3072);
    // Each reading covers the time since the one before and moves that mark, so it changes what
    // the next call returns: 3 / 0.25 = 12 here, and 3 / 0.35 = 8.57, cut to 8, further down.
    EXPECT_EQ(q->speed(), 12);
    EXPECT_EQ(q->speed(), 0); // the same millisecond
    time.advance(350);        // a completes at 500 ms: 3 more kilobytes in 0.35 s
    ASSERT_TRUE(q->isFinished());
    EXPECT_EQ(q->speed(), 8);

    // The run ends when a completes at 500 ms, not at the 600 ms the clock has reached by now.
    EXPECT_DOUBLE_EQ(q->totalTime, (500 - 0) / 1000.0);
    EXPECT_DOUBLE_EQ(q->avgLatency, (0.1 + 0.2) / 2);
    // 6 kilobytes over the 0.5 s of the run, shared by the two items.
    EXPECT_DOUBLE_EQ(q->speedAvg, 6144.0 / 1024 / 0.5 / 2);
    EXPECT_DOUBLE_EQ(platform::MainLoop::instance().now() - t0, 600);
}

} // namespace
