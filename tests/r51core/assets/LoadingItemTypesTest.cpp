/*
 * Checks what the bulk loader yields for pictures, clip libraries, sounds and videos, using canned
 * HTTP responses. Most tests serve a response, add its URL to the shared queue, start the queue
 * and pump time before looking at status and content. Listeners are attached before the start so
 * that no event is missed. The disk cache test goes through the asset loader manager and a
 * catalogue entry instead of the queue.
 */
#include "AssetTestSupport.h"
#include "platform/amf/ByteArray.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/media/Sound.h"
#include "platform/media/VideoStream.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/ImageItem.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/SoundItem.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/VideoItem.h"

namespace {

using namespace r51core::assets;
using assettest::AssetFixture;
using platform::net::FakeHttpResponse;

// A 1 x 1 PNG (see the media loader tests for the fields).
const char PNG_1X1[] =
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x04\0\0\0\xb5\x1c\x0c\x02\0\0\0\x0bIDATx"
    "\xda\x63\x64\x60\0\0\0\x06\0\x02\x30\x81\xd0\x2f\0\0\0\0IEND\xae\x42\x60\x82";

class LoadingItemTypesTest : public AssetFixture {
protected:
    std::shared_ptr<BulkLoader> q = BulkLoader::create("types", 3);
};

TEST_F(LoadingItemTypesTest, PicturesDecodeByTheirBytesAndKeepThemForTheDiskCache) {
    // The explicit length is needed because the picture contains zero bytes: a plain C string
    // would end after the 8 signature bytes. The 1 leaves out the literal's closing zero. The URL
    // ends in .jxr although the bytes are PNG, so decoding cannot rest on the extension.
    http->serve("http://h.test/p.jxr", FakeHttpResponse::ok(std::string(PNG_1X1, sizeof PNG_1X1 - 1)));
    auto item = q->add("http://h.test/p.jxr", {{"id", platform::amf::Value("p")}});
    EXPECT_TRUE(item->isImage());
    EXPECT_FALSE(item->getData()); // not before it has loaded
    q->start();
    pump(200);
    ASSERT_EQ(item->status, LoadingItem::STATUS_FINISHED);
    auto bitmap = item->content().asBitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), 1);
    ASSERT_TRUE(item->getData());
    // The undecoded bytes stay available beside the bitmap, at their full served length.
    EXPECT_EQ(item->getData()->length(), sizeof PNG_1X1 - 1);
}

TEST_F(LoadingItemTypesTest, BytesThatAreNoPictureAreRefusedWithoutACountedTry) {
    http->serve("http://h.test/bad.png", FakeHttpResponse::ok("<html>not a picture</html>"));
    auto item = q->add("http://h.test/bad.png");
    int errors = 0, completes = 0;
    // The listeners are held in named variables so that they live through the pump below.
    platform::ScopedListener onError = item->addEventListener("error", [&](platform::Event&) { ++errors; });
    platform::ScopedListener onComplete =
        item->addEventListener("complete", [&](platform::Event&) { ++completes; });
    q->start();
    pump(200);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completes, 0);
    // A reset connection followed by a retry counts as one try in the timing tests; a body that
    // arrives but cannot be decoded leaves the count at 0.
    EXPECT_EQ(item->numTries, 0);
    EXPECT_EQ(item->errorID(), ImageItem::UNKNOWN_TYPE_ERROR_ID);
}

TEST_F(LoadingItemTypesTest, ClipLibrariesYieldTheirBytes) {
    http->serve("http://h.test/lib.clip", FakeHttpResponse::ok("CLIPBYTES"));
    auto item = q->add("http://h.test/lib.clip");
    q->start();
    pump(200);
    EXPECT_TRUE(item->isClipLibrary());
    // The body is no real library, so this passes only if the item hands the bytes over without
    // parsing them.
    ASSERT_TRUE(item->content().asBytes());
    EXPECT_EQ(item->content().asBytes()->length(), 9u);
    EXPECT_EQ(item->getData()->length(), 9u);
}

TEST_F(LoadingItemTypesTest, SoundIsTheSameObjectFromOpenToComplete) {
    auto r = FakeHttpResponse::ok("ID3 sound bytes");
    // Four bytes come with the opening and eleven more 200 ms later, 15 in all. The first pump of
    // 50 ms stops between the two.
    r.chunks = {{0, 4}, {200, 11}};
    http->serve("http://h.test/s.mp3", r);
    auto item = q->add("http://h.test/s.mp3", {{"id", platform::amf::Value("s")}});
    std::shared_ptr<platform::media::Sound> atOpen;
    platform::ScopedListener onOpen =
        item->addEventListener("open", [&](platform::Event&) { atOpen = item->content().asSound(); });
    q->start();
    pump(50);
    ASSERT_TRUE(atOpen);
    // Streamable: handed out while it still arrives.
    EXPECT_EQ(q->getSound("s").asSound(), atOpen);
    pump(400);
    EXPECT_EQ(item->status, LoadingItem::STATUS_FINISHED);
    EXPECT_EQ(item->content().asSound(), atOpen);
    // The object captured at opening has grown to 4 + 11 = 15 bytes, so holders of the early sound
    // see the rest arrive.
    EXPECT_EQ(atOpen->bytes().size(), 15u);
}

TEST_F(LoadingItemTypesTest, SoundsMissingFromTheDiskCacheLoadAsBytesAndAreServedAsSounds) {
    setLaunch(1);
    // The catalogue must be in place before the next lines, which ask it for the asset's URL.
    startPipeline("<a><k>snd/x.mp3</k><r>1</r><s>1</s></a>");
    auto d = AssetDescriptor::makeAssetDescriptor("$CATALOG$/snd/x.mp3");
    http->serve(AssetsCatalog::instance().getAssetURL(*d), FakeHttpResponse::ok("ID3 data"));
    auto& alm = AssetsLoaderManager::instance();
    bool done = false;
    alm.getSingleAsset(d, [&](platform::Event*) { done = true; });
    pump(300);
    ASSERT_TRUE(done);
    auto content = alm.getContent(d);
    ASSERT_TRUE(content.asSound());
    EXPECT_EQ(content.asSound()->bytes().size(), 8u);
    EXPECT_EQ(alm.getContent(d).value, content.value); // the cache holds the sound
    // The disk copy holds the bytes as they were served, although the content is handed out as a
    // sound.
    EXPECT_EQ(readFile(AssetsCatalog::instance().getAssetCacheURL(*d)), "ID3 data");
}

TEST_F(LoadingItemTypesTest, VideoStreamsSignalPlayableOnceBeforeComplete) {
    auto r = FakeHttpResponse::ok(std::string(64, 'v'));
    // 16 bytes at the opening and 48 after 300 ms make up the 64.
    r.chunks = {{0, 16}, {300, 48}};
    http->serve("http://h.test/intro.flv", r);
    http->serve("http://h.test/tiny.flv", FakeHttpResponse::ok("12345678"));
    auto video = q->add("http://h.test/intro.flv", {{"pausedAtStart", platform::amf::Value(true)}});
    auto tiny = q->add("http://h.test/tiny.flv");
    std::vector<std::string> events;
    std::vector<platform::ScopedListener> listeners;
    for (const char* type : {"open", "canBeginPlaying", "complete"}) {
        listeners.emplace_back(
            video->addEventListener(type, [&events, type](platform::Event&) { events.emplace_back(type); }));
    }
    q->start();
    pump(1500);
    // Guards the front() and back() calls below, which are undefined on an empty vector.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "open");
    EXPECT_EQ(std::count(events.begin(), events.end(), "canBeginPlaying"), 1);
    EXPECT_EQ(events.back(), "complete");
    // If canBeginPlaying never came, find would return the end position, which is not less than
    // that of complete, so the check would fail.
    EXPECT_LT(std::find(events.begin(), events.end(), "canBeginPlaying") - events.begin(),
              std::find(events.begin(), events.end(), "complete") - events.begin());
    // The pausedAtStart property given to add must still hold after the video has completed.
    EXPECT_TRUE(video->content().asVideo()->paused());
    // Eight bytes or fewer never complete through polling.
    EXPECT_NE(tiny->status, LoadingItem::STATUS_FINISHED);
}

} // namespace
