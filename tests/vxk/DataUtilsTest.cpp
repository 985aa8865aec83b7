/*
 * Feeds photo bytes through DataUtils, first by direct calls to convertByteArraytoBitmap and then
 * from a controller request answered by a fake native side. The fixture collects debug lines and
 * records each game callback as a status and bitmap pair, so a test can tell a delivered picture
 * from one that was dropped with a log line. Decoding waits for a later pass, so the tests advance
 * the virtual time before they look at results. A failed fetch is the exception and answers inside
 * the call itself.
 */
#include "vxk/DataUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/render/PixelImage.h"
#include "support/FakeVxkNative.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "vxk/BaseController.h"
#include "vxk/VXKController.h"
#include "vxk/VXKUser.h"

using namespace vxk;

namespace {

const VXKSocialNetwork GP(VXKSocialNetwork::GOOGLEPLUS);

// A PNG of `width` x `height` opaque red pixels, the top-left one fully transparent.
std::vector<std::uint8_t> png(int width, int height) {
    platform::render::PixelImage image;
    image.width = width;
    image.height = height;
    // Alpha is the top byte, so 0xFFFF0000 is opaque red and the zero written to index 0 is fully
    // transparent. That write needs at least one pixel, so width and height must both be 1 or
    // more.
    image.argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFF0000);
    image.argb[0] = 0x00000000;
    // A folder of its own: the suite's processes run side by side and make pictures of the same size.
    const testsupport::TempDir dir;
    const auto path = dir.path() / "photo.png";
    EXPECT_TRUE(image.savePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy the raw bytes without skipping whitespace, which formatted
    // reads would do and so corrupt the PNG. The read finishes while the temporary folder is still
    // in scope.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Photo : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::vector<std::string> traced;
    platform::DebugOutput::Sink old;
    // Callbacks in order of arrival. The bitmap is null when the fetch failed.
    std::vector<std::pair<std::int32_t, std::shared_ptr<platform::BitmapData>>> calls;

    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the old one back before the
        // fixture is destroyed; otherwise a later log line would write into a dead vector.
        old = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old)); }
    std::shared_ptr<VXKPhotoRequest> request() {
        auto r = std::make_shared<VXKPhotoRequest>();
        r->gameCallback = [this](const VXKStatus& s, std::shared_ptr<platform::BitmapData> d) {
            calls.emplace_back(s.value(), std::move(d));
        };
        return r;
    }
    // Shared ownership lets the buffer outlive the calling statement, which matters because the
    // decode happens on a later pass.
    static std::shared_ptr<const std::vector<std::uint8_t>> bytes(std::vector<std::uint8_t> b) {
        return std::make_shared<const std::vector<std::uint8_t>>(std::move(b));
    }
};

} // namespace

TEST_F(Photo, APictureCoversItsBoxOverWhiteAndIsKeptForTheUser) {
    auto r = request();
    auto destination = std::make_shared<platform::Sprite>();
    auto user = std::make_shared<VXKUser>();
    r->imageDestination = destination;
    // For a 50 x 200 picture the ratios are 100 / 50 = 2 and 100 / 200 = 0.5. Scaling both axes by
    // 2 gives 100 x 400, which fills the box and keeps the proportions; 0.5 would leave it only 25
    // wide.
    r->imageWidth = 100;
    r->imageHeight = 100;
    r->user = user;
    r->socialNetwork = GP;
    DataUtils::convertByteArraytoBitmap(VXKStatus(), bytes(png(50, 200)), r);
    EXPECT_TRUE(calls.empty()) << "the decode runs on a later pass";
    time.advance(1);
    ASSERT_EQ(calls.size(), 1u);
    auto data = calls[0].second;
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->width(), 50) << "the callback gets the unscaled picture";
    EXPECT_EQ(data->height(), 200);
    EXPECT_EQ(data->getPixel32(0, 0), 0xFFFFFFFFu) << "transparent comes out white";
    EXPECT_EQ(data->getPixel32(1, 0), 0xFFFF0000u);
    ASSERT_EQ(destination->numChildren(), 1);
    auto shown = destination->getChildAt(0);
    EXPECT_DOUBLE_EQ(shown->scaleX(), 2.0) << "the larger ratio: 100 / 50";
    EXPECT_DOUBLE_EQ(shown->scaleY(), 2.0);
    auto kept = user->getPhotoThumbnailBitmapData(GP);
    ASSERT_NE(kept, nullptr);
    // This compares pointers, so it proves two separate bitmap objects and not different pixels.
    EXPECT_NE(kept, data) << "the user keeps a copy of its own";
    EXPECT_EQ(kept->getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST_F(Photo, EdgesOfThePhotoRequest) {
    // An empty destination and no box: scale 0.
    auto r = request();
    auto destination = std::make_shared<platform::Sprite>();
    r->imageDestination = destination;
    DataUtils::convertByteArraytoBitmap(VXKStatus(), bytes(png(50, 200)), r);
    time.advance(1);
    ASSERT_EQ(destination->numChildren(), 1);
    EXPECT_DOUBLE_EQ(destination->getChildAt(0)->scaleX(), 0.0);
    // No destination and no user: the callback still gets the picture.
    DataUtils::convertByteArraytoBitmap(VXKStatus(), bytes(png(3, 3)), request());
    time.advance(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].second->width(), 3);
    // A failed fetch: (status, none) at once.
    DataUtils::convertByteArraytoBitmap(VXKStatus(VXKStatus::NETWORK_ERROR), nullptr, request());
    // The time is not advanced before this check, which is what proves that the failure answers
    // synchronously.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].first, VXKStatus::NETWORK_ERROR);
    EXPECT_EQ(calls[2].second, nullptr);
}

TEST_F(Photo, UndecodableAndOversizedPicturesAreOnlyLogged) {
    auto user = std::make_shared<VXKUser>();
    // Three separate refusals: bytes that are no picture, a valid PNG 4097 pixels wide, and a
    // buffer one byte over the size limit. Elements of an initializer list are const, so the loop
    // takes each by value and can then move from its own copy.
    for (auto picture : {std::vector<std::uint8_t>{1, 2, 3}, png(4097, 2),
                         std::vector<std::uint8_t>(DataUtils::MAX_PHOTO_BYTES + 1, 0)}) {
        auto r = request();
        r->user = user;
        r->socialNetwork = GP;
        DataUtils::convertByteArraytoBitmap(VXKStatus(), bytes(std::move(picture)), r);
        time.advance(1);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(user->getPhotoThumbnailBitmapData(GP), nullptr);
    int logged = 0;
    for (const auto& line : traced) {
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a prefix test. Other debug lines are not counted, and the total of 3 means one line per
        // picture.
        logged += line.rfind("loading userPhoto error: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(logged, 3);
}

TEST_F(Photo, ThePhotoRequestFinishesThroughTheBridge) {
    auto fake = vxktest::FakeVxkNative::install("Android Linux");
    fake->photoBytes = png(4, 8);
    auto& sdk = *VXKController::instance();
    (void)sdk.initializeLibrary(nullptr);
    auto user = std::make_shared<VXKUser>();
    user->setID(GP, std::string("42"));
    auto destination = std::make_shared<platform::Sprite>();
    (void)sdk.getUserPhotoThumbnail(
        GP, VXKUserPhotoThumbnailSize(VXKUserPhotoThumbnailSize::SQUARE), user,
        [this](const VXKStatus& s, std::shared_ptr<platform::BitmapData> d) {
            calls.emplace_back(s.value(), d);
        },
        destination, platform::Rectangle{0, 0, 16, 16});
    const auto* call = fake->last("getUserPhotoThumbnail");
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.size(), 4u);
    // Arguments reach the native side as text; the network goes over as its mask value, 16.
    EXPECT_EQ(call->args[0], "16");
    EXPECT_EQ(call->args[1], "3");
    auto map = platform::Json::parse(call->args[3]);
    EXPECT_EQ(map.get("imageWidth").asInt(), 16);
    // The entry under the call id exists while the request is outstanding and must be gone once
    // the picture is delivered, as the last check of this test confirms.
    EXPECT_TRUE(BaseController::hasDictionaryForKey(call->id));
    time.advance(1); // executeAsyncCallback, retrieveResult with the photo routine
    time.advance(1); // the decode
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second->width(), 4);
    // The picture is 4 x 8 and the box 16 x 16, so the ratios are 4 and 2 and the larger one wins.
    EXPECT_DOUBLE_EQ(destination->getChildAt(0)->scaleX(), 4.0);
    EXPECT_NE(user->getPhotoThumbnailBitmapData(GP), nullptr);
    EXPECT_FALSE(BaseController::hasDictionaryForKey(call->id));
}
