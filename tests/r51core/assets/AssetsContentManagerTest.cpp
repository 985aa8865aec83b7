#include "r51core/assets/AssetsContentManager.h"

#include "AssetTestSupport.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/media/ClipLibrary.h"
#include "platform/media/ClipLibraryFixture.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/korvex/interfaces/IAssetPlaceholder.h"

namespace {

using namespace r51core::assets;
using assettest::AssetFixture;
using cliptest::Placement;
using cliptest::Symbol;
using platform::net::FakeHttpResponse;

const char* const LIB = "$CATALOG$/swf/test/Lib.clip";
const char* const ROWS = "<a><k>swf/test/Lib.clip</k><r>4</r><s>2</s></a>"
                         "<a><k>swf/test/Other.clip</k><r>4</r><s>2</s></a>";

// Root frame 1 empty; frame 2 "Item": first a badge under "fromLabel", then a ribbon under the
// name "Item"; frame 3 "Meter": a meter; frame 4 "Bare": nothing. "Item" is also the class name of
// the meter symbol, so each retrieval method gives something of its own.
cliptest::Library library() {
    cliptest::Library lib;
    Symbol root;
    root.frames = 4;
    root.labels = {{2, "Item"}, {3, "Meter"}, {4, "Bare"}};
    root.placements = {Placement::clip(1, "fromLabel", 2, 2), Placement::clip(2, "Item", 2, 2),
                       Placement::clip(3, "", 3, 3)};
    Symbol badge, ribbon, meter;
    badge.placements = {Placement::shape("art")};
    ribbon.placements = {Placement::shape("band")};
    meter.frames = 2;
    meter.labels = {{1, "empty"}, {2, "full"}};
    lib.symbols = {root, badge, ribbon, meter};
    lib.exports = {{"Item", 3}, {"Meter", 3}};
    return lib;
}

// A manager of the tests' own, so that the pass runs only when a test says.
class Manager : public AssetsContentManager {
public:
    void pass() { processAssetList(); }
};

class Requester : public IAssetsContentRequester {
public:
    std::shared_ptr<platform::DisplayObject> prepared = std::make_shared<platform::Sprite>();
    std::vector<std::string> asked;
    std::shared_ptr<platform::DisplayObject> getAssetInstance(const AssetDescriptorPtr& ad) override {
        asked.push_back(ad->uniqueID());
        return prepared;
    }
};

class Placeholder : public platform::Sprite, public IAssetPlaceholder {
public:
    void setAssetDescriptor(const AssetDescriptorPtr& ad) override { standsFor = ad; }
    AssetDescriptorPtr standsFor;
};

class AssetsContentManagerTest : public AssetFixture {
protected:
    AssetsLoaderManager& alm = AssetsLoaderManager::instance();
    Manager m;

    void SetUp() override {
        setLaunch(1);
        startPipeline(ROWS);
    }
    // An embedded asset under the name that the library also exports. Defined after the library
    // loaded: a name visible from the application's domain is not defined again in a library's.
    static void embedItem() {
        platform::media::ClassDomain::application()->define(
            "Item", [] { return std::make_shared<platform::Shape>(); });
    }
    static AssetDescriptorPtr ad(const std::string& exportName,
                                 AssetAccessEnum access = AssetAccessEnum::AUTO,
                                 const std::string& id = LIB) {
        return AssetDescriptor::makeAssetDescriptor(id, exportName, false, access);
    }
    void serveLibrary(const std::string& id = LIB, const cliptest::Library& lib = library()) {
        auto bytes = lib.encode();
        http->serve(AssetsCatalog::instance().getAssetURL(*ad("", AssetAccessEnum::AUTO, id)),
                    FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end())));
    }
    void load(const std::string& id = LIB) {
        bool done = false;
        alm.add(ad("", AssetAccessEnum::AUTO, id));
        alm.start([&](platform::Event*) { done = true; });
        pump(300);
        ASSERT_TRUE(done);
    }
    // Runs passes until the batch calls back (at most `passes`); answers how many it took.
    int serve(const std::shared_ptr<ContentRequestBatch>& batch, bool& called, int passes = 10) {
        for (int i = 1; i <= passes; ++i) {
            m.pass();
            if (called)
                return i;
        }
        (void)batch;
        return -1;
    }
    // Which retrieval method made an instance (see library()).
    static std::string madeBy(const std::shared_ptr<platform::DisplayObject>& o) {
        if (!o)
            return "none";
        if (o->name() == "fromLabel")
            return "label";
        if (o->name() == "Item")
            return "name";
        if (std::dynamic_pointer_cast<platform::Shape>(o))
            return "embedded";
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(o);
        if (clip && !clip->currentLabels().empty() && clip->currentLabels()[0].name == "empty")
            return "class";
        return "other";
    }
};

TEST_F(AssetsContentManagerTest, RequestsAreServedOnLaterFramesOneAssetRequestPerFrameUnlessImmediate) {
    serveLibrary();
    load();
    for (bool immediately : {false, true}) {
        SCOPED_TRACE(immediately);
        m.reset();
        m.activate(true);
        m.retrieveImmediately = immediately;
        auto item = ad("Item");
        bool called = false;
        std::shared_ptr<ContentRequestBatch> received;
        auto batch = m.requestInstances(
            [&](const std::shared_ptr<ContentRequestBatch>& b) {
                called = true;
                received = b;
            },
            {item, item, item});
        EXPECT_FALSE(called); // never inside the request call
        EXPECT_EQ(batch->requestCount(), 3u);
        EXPECT_EQ(serve(batch, called), immediately ? 1 : 3);
        EXPECT_EQ(received, batch);
        EXPECT_TRUE(batch->complete());
        EXPECT_FALSE(batch->failed());
        // Three extractions, three instances, taken out in order; a fourth is not there.
        auto a = batch->getContent(item), b = batch->getContent(item), c = batch->getContent(item);
        EXPECT_EQ(madeBy(a), "label");
        EXPECT_NE(a, b);
        EXPECT_NE(b, c);
        EXPECT_THROW((void)batch->getContent(item), platform::Error);
    }
}

TEST_F(AssetsContentManagerTest, RoutingByAccessTypeAndMode) {
    serveLibrary();
    load();
    struct Case {
        bool frameLabels;
        AssetAccessEnum access;
        const char* outcome;
    };
    const Case cases[] = {
        {true, AssetAccessEnum::AUTO, "label"},
        {true, AssetAccessEnum::EXPORTED_CLASS, "embedded"}, // the application's own domain
        {true, AssetAccessEnum::FRAME_LABEL, "label"},
        {true, AssetAccessEnum::INSTANCE_NAME, "name"},
        {true, AssetAccessEnum::MANUAL, "dropped"},
        {true, AssetAccessEnum::GPU, "dropped"},
        {false, AssetAccessEnum::AUTO, "class"}, // the library's own domain, recorded by the synchronous call
        {false, AssetAccessEnum::EXPORTED_CLASS, "class"},
        {false, AssetAccessEnum::FRAME_LABEL, "label"},
        {false, AssetAccessEnum::INSTANCE_NAME, "class"},
        {false, AssetAccessEnum::MANUAL, "class"},
        {false, AssetAccessEnum::GPU, "class"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frameLabels ? "frame-label mode, access " : "class mode, access ") +
                     std::to_string(c.access.value));
        m.reset();
        m.activate(c.frameLabels);
        // The application's class of a name wins over the library's own.
        platform::media::ClassDomain::application()->clear();
        if (c.frameLabels) {
            embedItem();
        } else {
            ASSERT_TRUE(m.getClipInstance(ad("Meter"), nullptr));
        }
        auto d = ad("Item", c.access);
        bool called = false;
        auto batch = m.requestInstances([&](const auto&) { called = true; }, {d});
        ASSERT_EQ(serve(batch, called), 1);
        EXPECT_FALSE(batch->failed());
        std::string outcome = batch->contentCount(d) == 0 ? "dropped" : madeBy(batch->getContent(d));
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(AssetsContentManagerTest, ARequestThatFindsNothingFailsItsBatchWithTheDiagnosticLine) {
    serveLibrary();
    load();
    m.activate(true);
    struct Case {
        const char* what;
        AssetDescriptorPtr ad;
        const char* traced;
    };
    const Case cases[] = {
        {"a label the library lacks", ad("Nowhere"),
         "no instance for [$CATALOG$/swf/test/Lib.clip] [Nowhere]"},
        {"a labelled frame without children", ad("Bare"), "No children found on frame label Bare"},
        {"a library that is not loaded", ad("Item", AssetAccessEnum::AUTO, "$CATALOG$/swf/test/Other.clip"),
         "Asset has not been loaded ($CATALOG$/swf/test/Other.clip)"},
        {"a class the domain lacks", ad("Nothing", AssetAccessEnum::EXPORTED_CLASS),
         "[Nothing] access type 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        traces.clear();
        auto ok = ad("Meter");
        bool called = false;
        auto batch = m.requestInstances([&](const auto&) { called = true; }, {c.ad, ok});
        ASSERT_GT(serve(batch, called), 0) << "the batch must not wait for ever";
        EXPECT_TRUE(batch->complete());
        ASSERT_TRUE(batch->failed());
        EXPECT_EQ(batch->failedDescriptors(), std::vector<AssetDescriptorPtr>{c.ad});
        EXPECT_EQ(batch->contentCount(ok), 1u); // the rest of the batch is still served
        EXPECT_TRUE(traced(c.traced)) << c.traced;
        EXPECT_THROW((void)batch->getContent(c.ad), platform::Error);
    }

    // A single request that fails calls back with none.
    bool called = false;
    std::shared_ptr<platform::DisplayObject> got = std::make_shared<platform::Sprite>();
    m.requestInstanceByFrameLabel(
        [&](const std::shared_ptr<platform::DisplayObject>& o) {
            called = true;
            got = o;
        },
        ad("Nowhere"));
    m.pass();
    EXPECT_TRUE(called);
    EXPECT_FALSE(got);

    // With a placeholder class, the placeholder stands in and knows what for.
    m.missingAssetClass = std::make_shared<platform::media::ClassDefinition>(
        "Placeholder", [] { return std::make_shared<Placeholder>(); });
    auto missing = ad("Nowhere");
    called = false;
    auto batch = m.requestInstances([&](const auto&) { called = true; }, {missing});
    m.pass();
    ASSERT_TRUE(called);
    EXPECT_FALSE(batch->failed());
    auto placeholder = std::dynamic_pointer_cast<Placeholder>(batch->getContent(missing));
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->standsFor, missing);
}

TEST_F(AssetsContentManagerTest, AnErrorWhileServingDropsTheRequestInsteadOfRepeatingIt) {
    serveLibrary();
    load();
    m.activate(true);
    platform::Capabilities::setIsDebugger(true); // a missing label now throws in the label extraction
    auto missing = ad("Nowhere");
    bool called = false;
    auto batch = m.requestInstances([&](const auto&) { called = true; }, {missing});
    m.pass();
    EXPECT_TRUE(called);
    EXPECT_TRUE(batch->failed());
    EXPECT_EQ(m.pendingCount(LIB), 0u);
    EXPECT_TRUE(traced("Cant find asset frame label Nowhere"));
    traces.clear();
    m.pass();
    EXPECT_FALSE(traced("Nowhere"));
}

TEST_F(AssetsContentManagerTest, CancelledBatchesAreNeverServedAndTheSubscriptionEndsAfterEmptyPasses) {
    serveLibrary();
    load();
    m.activate(true);
    bool first = false, second = false;
    auto a = m.requestInstances([&](const auto&) { first = true; }, {ad("Item")});
    auto b = m.requestInstances([&](const auto&) { second = true; }, {ad("Meter")});
    EXPECT_EQ(m.listenerCount(), 2);
    EXPECT_TRUE(m.isSubscribed());
    a->cancel();
    m.pass(); // leaves nothing pending: one count off
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_THROW((void)a->getContent(ad("Item")), platform::Error);
    EXPECT_EQ(m.listenerCount(), 1);
    EXPECT_TRUE(m.isSubscribed());
    m.pass();
    EXPECT_EQ(m.listenerCount(), 0);
    EXPECT_FALSE(m.isSubscribed());
}

TEST_F(AssetsContentManagerTest, TheSingletonServesOnTheNextFramesOfTheLoop) {
    serveLibrary();
    load();
    auto& cm = AssetsContentManager::instance();
    cm.activate(true);
    auto d = ad("Meter");
    bool called = false;
    auto batch = cm.requestInstances([&](const auto&) { called = true; }, {d});
    EXPECT_FALSE(called);
    pump(100);
    ASSERT_TRUE(called);
    EXPECT_EQ(madeBy(batch->getContent(d)), "class");
    EXPECT_FALSE(cm.isSubscribed()); // the empty passes after it ended the subscription
}

TEST_F(AssetsContentManagerTest, InstanceNamesReuseFrameTwoChildrenOnce) {
    serveLibrary();
    load();
    m.activate(true);
    auto byName = ad("Item", AssetAccessEnum::INSTANCE_NAME);
    auto absent = ad("Absent", AssetAccessEnum::INSTANCE_NAME);
    bool called = false;
    auto batch = m.requestInstances([&](const auto&) { called = true; }, {byName, absent});
    m.pass();
    EXPECT_FALSE(called);
    m.pass();
    ASSERT_TRUE(called);
    EXPECT_FALSE(batch->failed()); // a name not on frame 2 is dropped, not failed
    auto first = batch->getContent(byName);
    EXPECT_EQ(madeBy(first), "name");
    EXPECT_DOUBLE_EQ(first->x(), 0);
    EXPECT_THROW((void)batch->getContent(absent), platform::Error);

    called = false;
    auto again = m.requestInstances([&](const auto&) { called = true; }, {byName});
    m.pass();
    ASSERT_TRUE(called);
    auto second = again->getContent(byName);
    EXPECT_EQ(madeBy(second), "name");
    EXPECT_NE(second, first);
}

TEST_F(AssetsContentManagerTest, RequestCallsWithoutExportNames) {
    m.activate(true);
    bool called = false;
    std::shared_ptr<ContentRequestBatch> received;
    auto batch = m.requestInstances(
        [&](const std::shared_ptr<ContentRequestBatch>& b) {
            called = true;
            received = b;
        },
        {ad(""), nullptr});
    EXPECT_TRUE(called);
    EXPECT_EQ(received, batch);
    EXPECT_FALSE(batch->complete());
    EXPECT_EQ(m.listenerCount(), 0);
    EXPECT_THROW(m.requestInstanceByFrameLabel([](const auto&) {}, ad("")), platform::Error);
}

TEST_F(AssetsContentManagerTest, SynchronousInstancing) {
    Requester requester;
    auto item = ad("Item");
    EXPECT_THROW((void)m.getSprite(item, &requester), platform::Error); // not active

    m.activate(true);
    EXPECT_THROW((void)m.getSprite(ad(""), &requester), platform::Error);
    // Frame-label mode: the requester's prepared instance, never a new one.
    EXPECT_EQ(m.getInstanceFromLibrary(item, &requester), requester.prepared);
    EXPECT_EQ(requester.asked, std::vector<std::string>{item->uniqueID()});
    EXPECT_THROW((void)m.getInstanceFromLibrary(item, nullptr), platform::Error);
    // An exported class comes from the application's own domain without asking.
    embedItem();
    auto embedded = m.getInstanceFromLibrary(ad("Item", AssetAccessEnum::EXPORTED_CLASS), &requester);
    EXPECT_EQ(madeBy(embedded), "embedded");
    EXPECT_EQ(requester.asked.size(), 1u);
    // Sprites are bitmap-cached only while allowed.
    m.allowAutoBitmapCaching = false;
    EXPECT_FALSE(m.getSpriteBitmapCached(item, &requester)->cacheAsBitmap());
    m.allowAutoBitmapCaching = true;
    EXPECT_TRUE(m.getSpriteBitmapCached(item, &requester)->cacheAsBitmap());
    EXPECT_THROW((void)m.getBitmapInstance(item, &requester), platform::Error);

    // Class mode: the library must be loaded first, unless an empty sprite will do.
    m.activate(false);
    EXPECT_THROW((void)m.getSprite(ad("Meter"), nullptr), platform::Error);
    auto empty = m.getSprite(ad("Meter"), nullptr, false);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->numChildren(), 0);
    serveLibrary();
    load();
    auto meter = m.getClipInstance(ad("Meter"), nullptr);
    EXPECT_EQ(madeBy(meter), "class");
    EXPECT_NE(m.getClipInstance(ad("Meter"), nullptr), meter); // a new instance each time
    EXPECT_THROW((void)m.getSprite(ad("NoSuchClass"), nullptr), platform::Error);
}

// The loader manager's label fetch, which the label method uses.
TEST_F(AssetsContentManagerTest, LabelFetchTakesTheFirstChildAndTheFrameBuildsItAgain) {
    serveLibrary();
    load();
    auto item = ad("Item");
    auto first = alm.getContentByLabel(item);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "fromLabel");
    EXPECT_EQ(first->parent(), nullptr);
    auto second = alm.getContentByLabel(item);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    auto root = alm.getContentbyType(item).asClip(); // the type "" is a clip
    ASSERT_TRUE(root);
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(root->isPlaying());

    // A labelled frame without children: none, logged (it used to throw).
    EXPECT_FALSE(alm.getLabelAssetFromClip(root, "Bare"));
    EXPECT_TRUE(traced("No children found on frame label Bare, frame 4 ("));
    EXPECT_FALSE(m.extractLabeledAsset(root, "Bare"));
    EXPECT_TRUE(traced("No children found on frame label Bare (frame 4)"));
    // A label the clip lacks: none, or the error in a debugging runtime.
    EXPECT_FALSE(alm.getLabelAssetFromClip(root, "Nowhere"));
    EXPECT_FALSE(m.extractLabeledAsset(root, "Nowhere"));
    platform::Capabilities::setIsDebugger(true);
    EXPECT_THROW((void)alm.getLabelAssetFromClip(root, "Nowhere"), platform::Error);
    // Kept on the label when asked to.
    auto kept = m.extractLabeledAsset(root, "Meter", false, false);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent(), root.get());
    EXPECT_EQ(root->currentFrameLabel(), "Meter");
}

} // namespace
