/*
 * Runs the asset pipeline against a generated clip library fetched over HTTP and checks the
 * instances that come out of it, by frame label, by instance name and by class. The descriptors
 * point at one library and differ in export name and access mode. The batch tests load the library
 * first, then activate the content manager, then request a batch and run frames until its callback
 * arrives. The waiter test skips the separate load, because its waiter downloads the library
 * itself.
 */
#include "LocalCdnFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/media/ClipLibrary.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/content/AssetWaiter.h"

namespace {

using namespace r51core::assets;

// The generator's test library (tools/contentgen ClipLibraryWriter): symbols Badge, Meter (labels
// empty, half, full; stops), Spinner (labels a, b, c; plays) and Banner, each a labelled frame of
// the root, all on frame 2 under their names, and all exported.
const char* const LIB = "$FLASH$/swf/test/$UISCALE$/ClipLibraryTest.clip";

// The generated library through the catalogue, the loader manager and the real HTTP client from
// the local game server's CDN, into the content manager.
class ClipLibraryEndToEndTest : public assettest::LocalCdnFixture {
protected:
    static AssetDescriptorPtr ad(const std::string& exportName,
                                 AssetAccessEnum access = AssetAccessEnum::AUTO) {
        return AssetDescriptor::makeAssetDescriptor(LIB, exportName, false, access);
    }

    void loadLibrary() {
        bool done = false, failed = false;
        alm.add(ad(""));
        alm.start([&](platform::Event*) { done = true; }, [&](platform::Event*) { failed = true; });
        // Waits on done alone, so a failure without a completion uses up the whole wait and stops
        // here. The check after it catches a failure reported before the completion.
        ASSERT_TRUE(pumpUntil([&] { return done; }, 10000)) << "the library did not arrive";
        ASSERT_FALSE(failed);
    }

    // Requests in one batch and runs frames until it calls back.
    std::shared_ptr<ContentRequestBatch> request(const std::vector<AssetDescriptorPtr>& ads) {
        bool called = false;
        auto batch = cm.requestInstances([&](const auto&) { called = true; }, ads);
        // ASSERT macros need a void function, so a timeout is recorded with ADD_FAILURE and the
        // batch is returned regardless. Callers therefore check complete() or failed() themselves.
        if (!pumpUntil([&] { return called; }, 2000)) {
            ADD_FAILURE() << "the batch never called back";
        }
        return batch;
    }

    // Both references are bound when the fixture object is constructed, which is before SetUp
    // starts the pipeline.
    AssetsLoaderManager& alm = AssetsLoaderManager::instance();
    AssetsContentManager& cm = AssetsContentManager::instance();
};

TEST_F(ClipLibraryEndToEndTest, InstancesByLabelInstanceNameAndClass) {
    loadLibrary();
    cm.activate(true);
    cm.retrieveImmediately = true;
    auto badge = ad("Badge");
    auto banner = ad("Banner", AssetAccessEnum::INSTANCE_NAME);
    // One batch mixes the two access modes: Badge with the default AUTO, Banner by INSTANCE_NAME.
    auto batch = request({badge, banner});
    // Complete and failed are separate answers: a batch with a missing label ends up both complete
    // and failed, so a success needs both checks.
    ASSERT_TRUE(batch->complete());
    EXPECT_FALSE(batch->failed());

    auto byLabel = std::dynamic_pointer_cast<platform::MovieClip>(batch->getContent(badge));
    ASSERT_TRUE(byLabel);
    EXPECT_EQ(byLabel->name(), "Badge");
    // The placeholder: background shape, the picture of its name, a caption with its name.
    ASSERT_EQ(byLabel->numChildren(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Shape>(byLabel->getChildByName("background")));
    auto picture = std::dynamic_pointer_cast<platform::Bitmap>(byLabel->getChildByName("picture"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bitmapData()->width(), 80);
    EXPECT_EQ(picture->bitmapData()->height(), 40);
    auto caption = std::dynamic_pointer_cast<platform::TextField>(byLabel->getChildByName("caption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Badge");

    auto byName = batch->getContent(banner);
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->name(), "Banner");
    // The instance must come without a parent, detached from the library's own timeline, so that
    // the caller can place it.
    EXPECT_EQ(byName->parent(), nullptr);

    // Class mode: the library's own domain, recorded by the synchronous call, serves requests too.
    cm.activate(false);
    auto meter = cm.getClipInstance(ad("Meter"), nullptr);
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->totalFrames(), 3);
    auto spinner = ad("Spinner");
    auto byClass = request({spinner});
    EXPECT_FALSE(byClass->failed());
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(byClass->getContent(spinner));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 3);
}

TEST_F(ClipLibraryEndToEndTest, ReEnteredFramesAreRebuiltAndNestedTimelinesKeepTheirLabelsAndFlag) {
    loadLibrary();
    cm.activate(true);
    auto meter = ad("Meter");
    auto spinner = ad("Spinner");
    // Listing the same descriptor twice asks for two instances. Successive getContent calls then
    // hand out different objects, so a second call is not a repeat of the first lookup.
    auto batch = request({meter, meter, spinner});
    ASSERT_FALSE(batch->failed());
    auto first = std::dynamic_pointer_cast<platform::MovieClip>(batch->getContent(meter));
    auto second = std::dynamic_pointer_cast<platform::MovieClip>(batch->getContent(meter));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second); // the label's frame built its child again

    // Flattens each label to name@frame, so one comparison covers names, order and frame numbers,
    // which count from 1.
    std::vector<std::string> labels;
    for (const auto& l : first->currentLabels())
        labels.push_back(l.name + "@" + std::to_string(l.frame));
    EXPECT_EQ(labels, (std::vector<std::string>{"empty@1", "half@2", "full@3"}));
    EXPECT_FALSE(first->isPlaying());
    first->gotoAndStop("full");
    EXPECT_EQ(first->currentFrame(), 3);

    // The spinner plays once it is on a stage's frames; the meter stays where it is.
    auto spin = std::dynamic_pointer_cast<platform::MovieClip>(batch->getContent(spinner));
    ASSERT_TRUE(spin);
    EXPECT_TRUE(spin->isPlaying());
    auto stage = std::make_shared<platform::Stage>();
    stage->addChild(spin);
    // Both clips share the stage, so the frames that advance the spinner reach the meter too, and
    // only its stopped state holds it back.
    stage->addChild(second);
    pump(100, 10);
    EXPECT_NE(spin->currentFrame(), 1);
    // The first meter was moved to frame 3 above, so frame 1 here also shows that the two
    // instances have separate playheads.
    EXPECT_EQ(second->currentFrame(), 1);
}

TEST_F(ClipLibraryEndToEndTest, BatchesCompleteFailForAMissingLabelAndStaySilentWhenCancelled) {
    loadLibrary();
    cm.activate(true);
    auto badge = ad("Badge");
    auto missing = ad("NotInTheLibrary");
    auto failedBatch = request({badge, missing});
    ASSERT_TRUE(failedBatch->complete());
    EXPECT_TRUE(failedBatch->failed());
    // The list must hold the missing descriptor alone; Badge, which was found, may not appear in
    // it.
    EXPECT_EQ(failedBatch->failedDescriptors(), std::vector<AssetDescriptorPtr>{missing});
    // A failed batch still hands out the instances it did find.
    EXPECT_TRUE(failedBatch->getContent(badge));
    EXPECT_TRUE(traced("no instance for [" + std::string(LIB) + "] [NotInTheLibrary]"));

    bool called = false;
    auto cancelled = cm.requestInstances([&](const auto&) { called = true; }, {ad("Banner")});
    // Cancelled before any frame has run, so the callback has had no chance to fire yet.
    cancelled->cancel();
    // A callback that must not come cannot be waited for, so this runs a fixed stretch of frames
    // instead of pumpUntil.
    pump(200, 10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(cm.isSubscribed());
}

TEST_F(ClipLibraryEndToEndTest, AWaiterGetsItsInstancesOrFailsForAMissingLabel) {
    cm.activate(true);
    struct Case {
        std::vector<std::string> exportNames;
        std::vector<std::string> events;
    };
    // The download succeeds in both cases because the library file itself exists. A missing label
    // shows only when the instances are made, so the failure event comes second.
    const Case cases[] = {
        {{"Badge", "Meter"}, {"download_complete_event", "instances_complete_event"}},
        {{"Badge", "NotInTheLibrary"}, {"download_complete_event", "download_failed_event"}},
    };
    // Both cases run in one fixture, so the second waiter asks for a library that the first has
    // already fetched and must still report the download as complete.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exportNames.back());
        auto waiter = AssetWaiter::create();
        std::vector<std::string> events;
        // Declared after events, so the listeners are destroyed before the vector their handlers
        // write to.
        std::vector<platform::ScopedListener> listening;
        for (const char* type : {AssetWaiter::DOWNLOAD_COMPLETE_EVENT, AssetWaiter::INSTANCES_COMPLETE_EVENT,
                                 AssetWaiter::DOWNLOAD_FAILED_EVENT}) {
            // The type is captured by value because the loop variable changes with each pass,
            // while events is shared by reference.
            listening.emplace_back(waiter->addEventListener(
                type, [&events, type](platform::Event&) { events.emplace_back(type); }));
        }
        std::vector<AssetDescriptorPtr> ads;
        for (const auto& name : c.exportNames) {
            ads.push_back(ad(name));
            waiter->addAssetToDownload(ads.back());
        }
        waiter->startDownloadingAssets();
        // Each case expects exactly two events, so the second one ends the wait.
        ASSERT_TRUE(pumpUntil([&] { return events.size() >= 2; }, 10000)) << "the waiter never finished";
        EXPECT_EQ(events, c.events);
        if (c.events.back() == AssetWaiter::INSTANCES_COMPLETE_EVENT) {
            EXPECT_TRUE(waiter->getAssetInstance(ads[0]));
            EXPECT_TRUE(waiter->getAssetInstance(ads[1]));
        }
        waiter->dispose();
    }
}

} // namespace
