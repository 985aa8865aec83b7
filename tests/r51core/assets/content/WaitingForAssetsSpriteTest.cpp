#include "r51core/assets/content/WaitingForAssetsSprite.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../AssetTestSupport.h"
#include "platform/media/ClipLibraryFixture.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/content/WaitingForAssetsGenericObject.h"

namespace {

using namespace r51core::assets;
using cliptest::Placement;
using cliptest::Symbol;
using platform::net::FakeHttpResponse;

const char* const ROWS = "<a><k>lib/ui.clip</k><r>1</r><s>1</s></a>"
                         "<a><k>lib/pic.binary</k><r>1</r><s>1</s></a>"
                         "<a><k>lib/other.binary</k><r>1</r><s>1</s></a>"
                         "<a><k>lib/gone.binary</k><r>1</r><s>1</s></a>";

using Log = std::vector<std::string>;

// A widget that writes down every step of its life, with the descriptors it is given.
class Recorder : public WaitingForAssetsSprite {
public:
    Recorder(ConstructionKey key, Log& log, std::vector<AssetDescriptorPtr> ads)
        : WaitingForAssetsSprite(key), log_(log), ads_(std::move(ads)) {
        log_.push_back("constructor");
    }
    using WaitingForAssetsSprite::startDownloadingAssets;
    std::vector<std::shared_ptr<platform::DisplayObject>> built;

protected:
    void addAssetsRequired() override {
        log_.push_back("addAssetsRequired " + std::to_string(ads_.size()));
        for (const auto& ad : ads_) {
            addAssetToDownload(ad);
        }
    }
    void onAssetsArrived() override {
        log_.push_back("onAssetsArrived");
        for (const auto& ad : ads_) {
            if (!ad->exportName().empty()) {
                built.push_back(getAssetInstance(ad));
            }
        }
    }
    void assetDownloadingFailed(platform::Event& evt) override {
        log_.push_back("assetDownloadingFailed");
        WaitingForAssetsSprite::assetDownloadingFailed(evt);
    }

private:
    Log& log_;
    std::vector<AssetDescriptorPtr> ads_;
};

// The widgets' library: frame 2 "Button" and frame 3 "Panel", each placing a child of that name.
std::string uiLibrary() {
    cliptest::Library lib;
    Symbol root, button, panel;
    root.frames = 3;
    root.labels = {{2, "Button"}, {3, "Panel"}};
    root.placements = {Placement::clip(1, "Button", 2, 2), Placement::clip(2, "Panel", 3, 3)};
    button.placements = {Placement::shape("art")};
    panel.placements = {Placement::shape("art")};
    lib.symbols = {root, button, panel};
    auto bytes = lib.encode();
    return {bytes.begin(), bytes.end()};
}

// The real content manager, in frame-label mode, serving on the frames of the loop.
class WaitingForAssetsTest : public assettest::AssetFixture {
protected:
    AssetsContentManager& content = AssetsContentManager::instance();
    Log log;
    std::vector<AssetDescriptorPtr> served;
    AssetDescriptorPtr library = AssetDescriptor::makeAssetDescriptor("$CATALOG$/lib/ui.clip");
    AssetDescriptorPtr symbol = library->makeInstanceDescriptor("Button");
    AssetDescriptorPtr picture = AssetDescriptor::makeAssetDescriptor("$CATALOG$/lib/pic.binary");
    AssetDescriptorPtr other = AssetDescriptor::makeAssetDescriptor("$CATALOG$/lib/other.binary");
    AssetDescriptorPtr gone = AssetDescriptor::makeAssetDescriptor("$CATALOG$/lib/gone.binary");

    void SetUp() override {
        setLaunch(1);
        startPipeline(ROWS);
        content.activate(true);
        // Writes down each request the manager takes up, then lets the real methods serve it.
        content.retrievalMethods.insert(content.retrievalMethods.begin(),
                                        [this](const std::shared_ptr<ContentRequest>& r) {
                                            served.push_back(r->ad);
                                            return false;
                                        });
        auto lib = FakeHttpResponse::ok(uiLibrary());
        lib.delayMs = 20;
        http->serve(url(library), lib);
        serve(picture, 20);
        serve(other, 400);
        http->serve(url(gone), FakeHttpResponse::withStatus(404));
    }
    // Runs the loop in steps of 1 ms until `done`, for at most `ms`.
    template <class F> bool pumpUntil(F done, double ms = 1000) {
        for (double t = 0; t < ms && !done(); t += 1) {
            pump(1, 1);
        }
        return done();
    }
    [[nodiscard]] bool downloaded() const {
        return std::find(log.begin(), log.end(), AssetWaiter::DOWNLOAD_COMPLETE_EVENT) != log.end();
    }
    [[nodiscard]] std::size_t pending(const AssetDescriptorPtr& d) const {
        return content.pendingCount(d->assetID());
    }
    static std::string url(const AssetDescriptorPtr& d) { return AssetsCatalog::instance().getAssetURL(*d); }
    void serve(const AssetDescriptorPtr& d, double delay) {
        auto r = FakeHttpResponse::ok("bytes");
        r.delayMs = delay;
        http->serve(url(d), r);
    }
    // Writes down the waiter's events, at the default priority (after the owner's own handlers).
    void listen(const std::shared_ptr<AssetWaiter>& waiter, std::vector<platform::ListenerHandle>& keep) {
        for (const char* type : {AssetWaiter::DOWNLOAD_COMPLETE_EVENT, AssetWaiter::INSTANCES_COMPLETE_EVENT,
                                 AssetWaiter::DOWNLOAD_FAILED_EVENT}) {
            keep.push_back(
                waiter->addEventListener(type, [this, type](platform::Event&) { log.push_back(type); }));
        }
    }
    std::shared_ptr<Recorder> make(std::vector<AssetDescriptorPtr> ads) {
        return WaitingForAssetsSprite::create<Recorder>(log, std::move(ads));
    }
};

// The factory runs the readiness steps after the subclass's constructor, so the subclass's hooks
// are the ones called and its fields are set when they run; then the download, the instances on a
// later frame, the build, the callbacks newest first, and the other listeners of the waiter last.
TEST_F(WaitingForAssetsTest, TheFactoryRunsTheStepsInOrderThroughTheSubclassesHooks) {
    auto sprite = make({symbol, picture});
    std::vector<platform::ListenerHandle> keep;
    listen(sprite->waiter, keep);
    for (const char* name : {"first", "second", "third"}) {
        sprite->addCompletionCallback([this, name] { log.push_back(name); });
    }
    EXPECT_EQ(log, (Log{"constructor", "addAssetsRequired 2"}));
    ASSERT_TRUE(pumpUntil([&] { return downloaded(); }));
    EXPECT_EQ(log.back(), AssetWaiter::DOWNLOAD_COMPLETE_EVENT);
    EXPECT_FALSE(sprite->isAllReady());
    // Only the symbol gets an instance; the picture is downloaded only.
    EXPECT_EQ(pending(symbol), 1u);
    EXPECT_EQ(pending(picture), 0u);
    EXPECT_EQ(sprite->getAssetInstance(symbol), nullptr); // not before the batch is done

    pump(20);
    EXPECT_EQ(log,
              (Log{"constructor", "addAssetsRequired 2", AssetWaiter::DOWNLOAD_COMPLETE_EVENT,
                   "onAssetsArrived", "third", "second", "first", AssetWaiter::INSTANCES_COMPLETE_EVENT}));
    EXPECT_EQ(served, (std::vector<AssetDescriptorPtr>{symbol}));
    EXPECT_TRUE(sprite->isAllReady());
    ASSERT_EQ(sprite->built.size(), 1u);
    ASSERT_TRUE(sprite->built[0]);
    EXPECT_EQ(sprite->built[0]->name(), "Button");
    // Each instance is handed out once.
    EXPECT_THROW((void)sprite->getAssetInstance(symbol), platform::Error);

    sprite->addCompletionCallback([this] { log.push_back("late"); });
    EXPECT_EQ(log.back(), "late");
}

// Nothing to wait for: ready when create returns, the subclass's build already done.
TEST_F(WaitingForAssetsTest, ASpriteWithoutAssetsIsReadyWhenTheFactoryReturns) {
    auto sprite = make({});
    EXPECT_TRUE(sprite->isAllReady());
    EXPECT_EQ(log, (Log{"constructor", "addAssetsRequired 0", "onAssetsArrived"}));
    EXPECT_EQ(content.listenerCount(), 0);
}

TEST_F(WaitingForAssetsTest, AutoDisposeRunsAtOnceWhenReadyOrRightAfterTheCallbacks) {
    auto ready = make({});
    ready->setAutoDispose();
    EXPECT_TRUE(ready->isDisposed());
    EXPECT_EQ(ready->waiter, nullptr);

    auto waiting = make({symbol});
    waiting->setAutoDispose();
    bool disposedInCallback = true;
    waiting->addCompletionCallback([&] { disposedInCallback = waiting->isDisposed(); });
    ASSERT_TRUE(pumpUntil([&] { return pending(symbol) == 1; }));
    EXPECT_FALSE(waiting->isDisposed());
    // Disposing inside the waiter's own dispatch lets the waiter go while it is dispatching.
    pump(20);
    EXPECT_FALSE(disposedInCallback);
    EXPECT_TRUE(waiting->isDisposed());
    EXPECT_EQ(waiting->waiter, nullptr);
    EXPECT_EQ(waiting->built.size(), 1u);
}

// Readiness waits for the whole main category, also for files that other owners queued.
TEST_F(WaitingForAssetsTest, ReadinessWaitsForEveryFileQueuedInTheMainCategory) {
    auto& alm = AssetsLoaderManager::instance();
    alm.add(other);
    alm.start(nullptr);
    auto sprite = make({symbol});
    pump(200); // its own file is in, the other one is not
    EXPECT_TRUE(alm.contentIsDownloaded(*library));
    EXPECT_TRUE(served.empty());
    EXPECT_EQ(pending(symbol), 0u);
    EXPECT_FALSE(sprite->isAllReady());
    pump(500);
    EXPECT_EQ(served, (std::vector<AssetDescriptorPtr>{symbol}));
    EXPECT_TRUE(sprite->isAllReady());
}

// A failed file: the failure comes first, the sprite stops waiting and never becomes ready, even
// though the waiter goes on after the download (here in class mode, where it would be ready).
TEST_F(WaitingForAssetsTest, AFailedFileStopsTheSprite) {
    content.activate(false);
    auto sprite = make({gone, picture});
    std::vector<platform::ListenerHandle> keep;
    listen(sprite->waiter, keep);
    pump(2000);
    EXPECT_EQ(log, (Log{"constructor", "addAssetsRequired 2", "assetDownloadingFailed",
                        AssetWaiter::DOWNLOAD_FAILED_EVENT, AssetWaiter::DOWNLOAD_COMPLETE_EVENT,
                        AssetWaiter::INSTANCES_COMPLETE_EVENT}));
    EXPECT_FALSE(sprite->isAllReady());
}

// A label that the loaded library lacks is a failed asset for the waiter: the sprite takes its
// failure path instead of waiting for ever.
TEST_F(WaitingForAssetsTest, AMissingSymbolFailsTheWaiterInsteadOfHangingIt) {
    auto lost = library->makeInstanceDescriptor("Lost");
    auto sprite = make({lost});
    std::vector<platform::ListenerHandle> keep;
    listen(sprite->waiter, keep);
    pump(200);
    EXPECT_EQ(served, (std::vector<AssetDescriptorPtr>{lost}));
    EXPECT_EQ(log, (Log{"constructor", "addAssetsRequired 1", AssetWaiter::DOWNLOAD_COMPLETE_EVENT,
                        "assetDownloadingFailed", AssetWaiter::DOWNLOAD_FAILED_EVENT}));
    EXPECT_FALSE(sprite->isAllReady());
}

// In class mode the instances are complete right after the download and none is handed out.
TEST_F(WaitingForAssetsTest, ClassModeIsReadyAfterTheDownloadWithoutInstances) {
    content.activate(false);
    auto sprite = make({symbol, picture});
    std::vector<platform::ListenerHandle> keep;
    listen(sprite->waiter, keep);
    pump(200);
    EXPECT_EQ(log, (Log{"constructor", "addAssetsRequired 2", AssetWaiter::DOWNLOAD_COMPLETE_EVENT,
                        "onAssetsArrived", AssetWaiter::INSTANCES_COMPLETE_EVENT}));
    EXPECT_TRUE(sprite->isAllReady());
    EXPECT_TRUE(served.empty());
    EXPECT_EQ(content.listenerCount(), 0);
    EXPECT_EQ(sprite->getAssetInstance(symbol), nullptr);
    EXPECT_EQ(sprite->getAssetInstance(picture), nullptr);
}

// Disposed, or let go entirely, before the loader manager calls back: nothing follows.
TEST_F(WaitingForAssetsTest, AWaiterDisposedOrDroppedBeforeTheCallbackStaysSilent) {
    auto disposed = make({symbol});
    auto waiter = disposed->waiter;
    std::vector<platform::ListenerHandle> keep;
    listen(waiter, keep);
    disposed->dispose();
    EXPECT_TRUE(waiter->isDisposed());

    auto dropped = make({picture});
    std::weak_ptr<AssetWaiter> droppedWaiter = dropped->waiter;
    dropped.reset();
    EXPECT_TRUE(droppedWaiter.expired());

    pump(300);
    EXPECT_EQ(log, (Log{"constructor", "addAssetsRequired 1", "constructor", "addAssetsRequired 1"}));
    EXPECT_TRUE(served.empty());
    EXPECT_EQ(pending(symbol), 0u);
    EXPECT_EQ(waiter->getAssetInstance(symbol), nullptr);
}

// Disposal while the batch is pending cancels it: the manager drops its request unserved.
TEST_F(WaitingForAssetsTest, DisposingAWaiterCancelsItsPendingBatch) {
    auto sprite = make({symbol});
    ASSERT_TRUE(pumpUntil([&] { return pending(symbol) == 1; }));
    sprite->dispose();
    pump(20);
    EXPECT_TRUE(served.empty());
    EXPECT_EQ(pending(symbol), 0u);
    EXPECT_FALSE(content.isSubscribed());
    EXPECT_FALSE(sprite->isAllReady());
    EXPECT_EQ(log.back(), "addAssetsRequired 1");
}

// A second start hands only the new descriptors to the loader manager, and the instantiation that
// follows asks for the whole list again; its batch replaces the first.
TEST_F(WaitingForAssetsTest, ARepeatedStartRequestsEveryListedDescriptorAgain) {
    auto sprite = make({symbol});
    pump(200);
    ASSERT_TRUE(sprite->isAllReady());
    const auto requestsBefore = http->requests().size();
    auto second = library->makeInstanceDescriptor("Panel");
    sprite->addAssetToDownload(second);
    sprite->startDownloadingAssets();
    pump(200);
    EXPECT_EQ(http->requests().size(), requestsBefore); // the library is in memory already
    EXPECT_EQ(served, (std::vector<AssetDescriptorPtr>{symbol, symbol, second}));
    // The sprite built itself again, from a new instance of the new batch.
    ASSERT_EQ(sprite->built.size(), 2u);
    EXPECT_NE(sprite->built[1], sprite->built[0]);
    auto panel = sprite->getAssetInstance(second);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
}

class GenericRecorder : public WaitingForAssetsGenericObject {
public:
    GenericRecorder(ConstructionKey key, Log& log, AssetDescriptorPtr ad)
        : WaitingForAssetsGenericObject(key), log_(log), ad_(std::move(ad)) {}

protected:
    void addAssetsRequired() override { addAssetToDownload(ad_); }
    void onAssetsArrived() override { log_.push_back("generic onAssetsArrived"); }

private:
    Log& log_;
    AssetDescriptorPtr ad_;
};

TEST_F(WaitingForAssetsTest, TheGenericObjectWaitsForInstancesAndIgnoresFailures) {
    auto object = WaitingForAssetsGenericObject::create<GenericRecorder>(log, symbol);
    ASSERT_TRUE(pumpUntil([&] { return pending(symbol) == 1; }));
    EXPECT_FALSE(object->isAllReady());
    pump(20);
    EXPECT_TRUE(object->isAllReady());
    EXPECT_EQ(log, Log{"generic onAssetsArrived"});
    EXPECT_NE(object->getAssetInstance(symbol), nullptr);

    // A failed library (its symbol is then not found either): it just never becomes ready.
    log.clear();
    auto goneSymbol = gone->makeInstanceDescriptor("Lost");
    auto failing = WaitingForAssetsGenericObject::create<GenericRecorder>(log, goneSymbol);
    pump(2000);
    EXPECT_FALSE(failing->isAllReady());
    EXPECT_TRUE(log.empty());

    // Clearing the waiter cancels its batch but leaves the waiter itself usable.
    auto waiting = WaitingForAssetsGenericObject::create<GenericRecorder>(log, symbol);
    ASSERT_TRUE(pumpUntil([&] { return pending(symbol) == 1; }));
    auto waiter = waiting->waiter;
    const auto servedBefore = served.size();
    waiting->dispose();
    EXPECT_TRUE(waiting->isDisposed);
    EXPECT_FALSE(waiter->isDisposed());
    EXPECT_EQ(waiting->waiter, nullptr);
    pump(20);
    EXPECT_EQ(served.size(), servedBefore); // cancelled: dropped unserved
    EXPECT_EQ(pending(symbol), 0u);
}

} // namespace
