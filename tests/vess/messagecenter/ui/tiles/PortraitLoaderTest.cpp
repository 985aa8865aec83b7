// The message-centre tiles' picture loader: which address a tile asks for (the fallback for an empty
// one or one from outside the catalogue), and where a picture lands in its holder: fitted less the
// padding and centred, or fitted into the holder's own box at the inset, whatever the holder's scale.
#include "vess/messagecenter/ui/tiles/PortraitLoader.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../views/friends/PickerFixture.h"
#include "PngWriter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetsCatalog.h"

namespace pickertest {
namespace {

using vess::messagecenter::PortraitLoader;

class PortraitLoaderTest : public PickerFixture {
protected:
    static constexpr const char* PICTURE = "$CATALOG$/img/test/wide.png";
    static constexpr const char* FALLBACK = "$CATALOG$/img/default_friend/$UISCALE$/friend.jpg";

    void SetUp() override {
        PickerFixture::SetUp();
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("wide", 200, 100));
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(
                        *vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(PICTURE, true)),
                    platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
    // A 100 x 60 frame, drawn at the given scale.
    static std::shared_ptr<platform::Sprite> holder(double scale) {
        auto sprite = std::make_shared<platform::Sprite>();
        auto frame = std::make_shared<platform::Shape>();
        frame->graphics()->beginFill(0x808080);
        frame->graphics()->drawRect(0, 0, 100, 60);
        frame->graphics()->endFill();
        sprite->addChild(frame);
        sprite->setScaleX(scale);
        sprite->setScaleY(scale);
        return sprite;
    }
    std::shared_ptr<platform::Bitmap> arrived(const std::shared_ptr<platform::Bitmap>& bitmap) {
        EXPECT_TRUE(bitmap);
        EXPECT_TRUE(pumpUntil([&] { return bitmap && bitmap->parent() != nullptr; })) << "never placed";
        return bitmap;
    }
};

TEST_F(PortraitLoaderTest, AnEmptyOrForeignAddressGivesTheFallback) {
    const std::string cdnPicture =
        r51core::assets::AssetsCatalog::instance().cdnUrl.value_or("") + "/img/friends/friend_0.png";
    struct Case {
        std::string url;
        std::string fallback;
        std::string expected;
    };
    for (const auto& c :
         {Case{"", FALLBACK, FALLBACK}, Case{PICTURE, FALLBACK, PICTURE},
          Case{cdnPicture, FALLBACK, cdnPicture}, Case{"https://elsewhere.example/p.png", FALLBACK, FALLBACK},
          Case{"$CATALOG$/img/../../secrets.png", FALLBACK, FALLBACK}, Case{"javascript:alert(1)", "", ""}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(PortraitLoader::addressOf(c.url, c.fallback, "PortraitLoaderTest"), c.expected);
    }
}

TEST_F(PortraitLoaderTest, NothingIsLoadedWithoutAHolderOrAnAddress) {
    EXPECT_FALSE(PortraitLoader::centreIn(PICTURE, nullptr, 4));
    EXPECT_FALSE(PortraitLoader::fitInto(PICTURE, nullptr, 4));
    EXPECT_FALSE(PortraitLoader::centreIn("", holder(1), 4));
    EXPECT_FALSE(PortraitLoader::fitInto("", holder(1), 4));
}

TEST_F(PortraitLoaderTest, APictureLandsFittedInItsHolder) {
    // 200 x 100 into a 100 x 60 frame: less 4 on each side it fits 92 wide and 46 high, centred.
    const auto centred = holder(1);
    const auto picture = arrived(PortraitLoader::centreIn(PICTURE, centred, 4));
    EXPECT_EQ(picture->parent(), centred.get());
    EXPECT_NEAR(picture->width(), 92, 0.5);
    EXPECT_NEAR(picture->height(), 46, 0.5);
    EXPECT_NEAR(picture->x(), 4, 0.5);
    EXPECT_NEAR(picture->y(), 7, 0.5);

    // A holder drawn at half size still gives its own 100 x 60 box: the picture sits at the inset.
    const auto half = holder(0.5);
    const auto fitted = arrived(PortraitLoader::fitInto(PICTURE, half, 4));
    EXPECT_EQ(fitted->parent(), half.get());
    EXPECT_NEAR(fitted->width(), 92, 0.5);
    EXPECT_NEAR(fitted->height(), 46, 0.5);
    EXPECT_NEAR(fitted->x(), 4, 0.5);
    EXPECT_NEAR(fitted->y(), 7, 0.5);
}

} // namespace
} // namespace pickertest
