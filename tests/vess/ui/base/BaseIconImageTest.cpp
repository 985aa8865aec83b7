/*
 * Serves a small generated PNG from the download fixture and checks when a picture widget reports
 * it, where the picture lies among the children, and what failure or disposal does. A test creates
 * the image, pumps the fixture so that the download can end, and then reads the two counters
 * raised by the image's callbacks. Readiness is checked before the pump, which tells it apart from
 * the picture's arrival.
 */
#include "vess/ui/base/BaseIconImage.h"

#include <memory>
#include <string>

#include "PngWriter.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "vess/managers/AssetDownloadFixture.h"

namespace vess::testing {
namespace {

using r51core::assets::WaitingForAssetsSprite;

// A picture from an address with a caption added after it was asked for.
class CaptionedImage : public ui::BaseIconImage {
public:
    // The callbacks hold both counters by reference, so the counters have to outlive the image;
    // here they are fixture members.
    CaptionedImage(ConstructionKey key, std::string url, int& completes, int& errors)
        : BaseIconImage(
              key, [&completes](const std::shared_ptr<platform::Bitmap>&) { ++completes; },
              [&errors] { ++errors; }),
          url_(std::move(url)) {}
    std::shared_ptr<platform::TextField> caption;

protected:
    void loadImage() override { loadFromURL(url_); }
    void addText() override {
        caption = std::make_shared<platform::TextField>();
        caption->setText("caption");
        // Naming Sprite's own addChild goes past overrides further down the class chain.
        platform::Sprite::addChild(caption);
    }

private:
    std::string url_;
};

class BaseIconImageTest : public AssetDownloadFixture {
protected:
    BaseIconImageTest() {
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("icon", 40, 40));
        served["icon.png"] = {10, 200, std::string(png.begin(), png.end())};
    }
    int completes = 0;
    int errors = 0;
};

TEST_F(BaseIconImageTest, ThePictureComesAfterReadinessAndLiesBelowTheCaption) {
    auto image = WaitingForAssetsSprite::create<CaptionedImage>(std::string("$CATALOG$/img/test/icon.png"),
                                                                completes, errors);
    EXPECT_TRUE(image->isAllReady()) << "readiness does not wait for the picture";
    pump(1000, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(errors, 0);
    ASSERT_EQ(image->numChildren(), 2);
    EXPECT_NE(std::dynamic_pointer_cast<platform::Bitmap>(image->getChildAt(0)), nullptr);
    EXPECT_EQ(image->getChildAt(1), image->caption);
}

TEST_F(BaseIconImageTest, AFailedPictureShowsTheWidgetAndReportsOnce) {
    auto image = WaitingForAssetsSprite::create<CaptionedImage>(std::string("$CATALOG$/img/test/missing.png"),
                                                                completes, errors);
    // Hidden first, so the visible check at the end passes only if the failure showed the widget
    // again.
    image->setVisible(false);
    pump(5000, 10);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(image->visible());
}

TEST_F(BaseIconImageTest, APictureArrivingAfterDisposalCallsNothing) {
    auto image = WaitingForAssetsSprite::create<CaptionedImage>(std::string("$CATALOG$/img/test/icon.png"),
                                                                completes, errors);
    image->dispose();
    // The test gives up its reference while the download is still open; the pump then lets it end.
    image.reset();
    pump(1000, 10);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(errors, 0);
}

} // namespace
} // namespace vess::testing
