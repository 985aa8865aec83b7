/*
 * Checks how pictures are loaded into bitmaps: scaling, smoothing, placing, callbacks and failure.
 * The fixture serves generated PNG files by name, and a test starts a load, runs time on with
 * settle() and only then reads the bitmap, because a first load finishes after the call has
 * returned. Two ways in are covered: loadImage scales by a mode, while loadImageFromURL fits and
 * centres within limits or shows at a given scale. adjustImageSize is tried directly on bitmaps,
 * without a load.
 */
#include "vess/managers/util/LoadImageUtil.h"

#include <cmath>

#include "PngWriter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "vess/managers/AssetDownloadFixture.h"

namespace vess::testing {
namespace {

using managers::util::LoadImageUtil;
using r51core::ui::Layout;

// Passed where a scale is optional, to say that none is given.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class LoadImageUtilTest : public AssetDownloadFixture {
protected:
    LoadImageUtilTest() {
        // The scales and positions in the tables below are worked out from these sizes, so
        // changing one changes the expected numbers.
        picture("wide.png", 100, 50);
        picture("big.png", 200, 100);
        picture("square.png", 50, 50);
    }
    void picture(const std::string& name, int w, int h) {
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder(name, w, h));
        served[name] = {10, 200, std::string(png.begin(), png.end())};
    }
    static std::string url(const std::string& name) { return "$CATALOG$/img/test/" + name; }
    void settle() { pump(1000, 10); }

    // Shared by all the cases of one test, so children add up over a loop.
    std::shared_ptr<platform::Sprite> holder = std::make_shared<platform::Sprite>();
};

TEST_F(LoadImageUtilTest, ScaleModesFitA100By50PictureIntoABox) {
    // For the 100 x 50 picture a 50 x 50 box gives the ratios 0.5 across and 1 down. NO_BORDER
    // takes the larger, SHOW_ALL the smaller, and EXACT_FIT uses each on its own side. A side of 0
    // is free and gives no ratio: with 200 x 0 the width alone gives 2, which NO_BORDER uses and
    // SHOW_ALL holds at 1.
    struct Case {
        std::uint32_t mode;
        double boxW, boxH;
        double scaleX, scaleY;
    } cases[] = {
        {Layout::NO_BORDER, 50, 50, 1, 1},
        {LoadImageUtil::SHOW_ALL, 50, 50, 0.5, 0.5},
        {LoadImageUtil::EXACT_FIT, 50, 50, 0.5, 1},
        {LoadImageUtil::WIDTH_ASPECT, 50, 50, 0.5, 0.5},
        {Layout::HEIGHT_ASPECT, 50, 50, 1, 1},
        {LoadImageUtil::NO_SCALE, 50, 50, 1, 1},
        {Layout::NO_BORDER, 0, 0, 1, 1},
        {LoadImageUtil::SHOW_ALL, 0, 0, 1, 1},
        {LoadImageUtil::EXACT_FIT, 0, 0, 1, 1},
        {Layout::WIDTH_ONLY, 0, 0, 1, 1},
        {LoadImageUtil::SHOW_ALL, 200, 0, 1, 1}, // never enlarges past the free side
        {Layout::NO_BORDER, 200, 0, 2, 2},       // covers the width
        {99, 50, 50, 1, 1},                      // an unknown mode leaves the picture as it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " box " << c.boxW << "x" << c.boxH);
        // Without a bitmap passed in, loadImage makes one and returns it at once; its picture
        // arrives during settle().
        auto bitmap = LoadImageUtil::loadImage(url("wide.png"), nullptr, holder, c.boxW, c.boxH, nullptr,
                                               nullptr, c.mode);
        settle();
        ASSERT_TRUE(bitmap->bitmapData());
        EXPECT_DOUBLE_EQ(bitmap->scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(bitmap->scaleY(), c.scaleY);
    }
}

TEST_F(LoadImageUtilTest, AModeThatLeavesASideUnsetKeepsTheBitmapsScaleThereAndAForcedScaleWins) {
    auto bitmap = std::make_shared<platform::Bitmap>();
    // A value no fitting would produce, so that an overwritten vertical scale would show.
    bitmap->setScaleY(3);
    LoadImageUtil::loadImage(url("wide.png"), bitmap, nullptr, 50, 50, nullptr, nullptr, Layout::WIDTH_ONLY);
    settle();
    EXPECT_DOUBLE_EQ(bitmap->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(bitmap->scaleY(), 3);

    // EXACT_FIT alone would give 0.5 by 1 for this box, so a vertical scale of 0.5 can only come
    // from the forced value.
    auto forced = LoadImageUtil::loadImage(url("wide.png"), nullptr, nullptr, 50, 50, nullptr, nullptr,
                                           LoadImageUtil::EXACT_FIT, std::nullopt, false, 0.5);
    settle();
    EXPECT_DOUBLE_EQ(forced->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(forced->scaleY(), 0.5);
}

TEST_F(LoadImageUtilTest, SmoothingNeedsTheCallAndTheGlobalSwitch) {
    struct Case {
        bool autoSmoothing, allowSmoothing, smoothed;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.autoSmoothing << c.allowSmoothing);
        LoadImageUtil::autoSmoothing = c.autoSmoothing;
        // The bitmap starts with the opposite of the expected smoothing, so a load that left the
        // flag alone would fail in each case.
        auto bitmap = std::make_shared<platform::Bitmap>(nullptr, "auto", !c.smoothed);
        LoadImageUtil::loadImage(url("wide.png"), bitmap, nullptr, 0, 0, nullptr, nullptr, 0, std::nullopt,
                                 false, NaN, true, c.allowSmoothing);
        settle();
        EXPECT_EQ(bitmap->smoothing(), c.smoothed);
    }
    // The switch is static and outlives the test, so it is turned on again for the tests after
    // this one.
    LoadImageUtil::autoSmoothing = true;
}

TEST_F(LoadImageUtilTest, TheBitmapIsPlacedAddedOnceAndALoadedPictureComesBeforeTheReturn) {
    auto other = std::make_shared<platform::Sprite>();
    int calls = 0;
    std::shared_ptr<platform::Bitmap> got;
    auto bitmap = LoadImageUtil::loadImage(
        url("wide.png"), nullptr, holder, 0, 0,
        [&](const std::shared_ptr<platform::Bitmap>& b) {
            ++calls;
            got = b;
        },
        nullptr, 0, platform::Point{7, 9});
    EXPECT_EQ(calls, 0) << "the first load comes later";
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, bitmap);
    EXPECT_DOUBLE_EQ(bitmap->x(), 7);
    EXPECT_DOUBLE_EQ(bitmap->y(), 9);
    ASSERT_EQ(holder->numChildren(), 1);

    // Already loaded: the picture is there before loadImage returns, and the holder keeps its order.
    holder->addChild(other);
    bool before = false;
    // There is no settle() before the check: the callback has to run inside this call.
    LoadImageUtil::loadImage(url("wide.png"), bitmap, holder, 0, 0,
                             [&](const std::shared_ptr<platform::Bitmap>&) { before = true; });
    EXPECT_TRUE(before);
    EXPECT_EQ(holder->numChildren(), 2);
    // Adding the bitmap again would have moved it above the other sprite, to index 1.
    EXPECT_EQ(holder->getChildIndex(bitmap.get()), 0) << "not added again";
}

TEST_F(LoadImageUtilTest, AFailedLoadCallsOnErrorReportsOnceAndShowsNothing) {
    served["broken.png"] = {10, 404};
    struct Case {
        // Both ways of loading report their own text. The two prefixes differ only in the space at
        // the end.
        bool fromUrl;
        const char* prefix;
    } cases[] = {{false, "1@^@Failed to load image "}, {true, "1@^@Failed to load image"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromUrl);
        // Reports pile up over the cases, so each one is measured against the count before it.
        const auto reported = overlayErrors().size();
        int errors = 0, successes = 0;
        auto bitmap = std::make_shared<platform::Bitmap>();
        if (c.fromUrl) {
            LoadImageUtil::loadImageFromURL(
                bitmap, url("broken.png"), holder, 10, 10, 0, 0,
                [&](const std::shared_ptr<platform::Bitmap>&) { ++successes; }, false, NaN,
                [&] { ++errors; });
        } else {
            LoadImageUtil::loadImage(
                url("broken.png"), bitmap, holder, 10, 10,
                [&](const std::shared_ptr<platform::Bitmap>&) { ++successes; }, [&] { ++errors; });
        }
        pump(5000, 10);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(successes, 0);
        const auto reports = overlayErrors();
        ASSERT_EQ(reports.size(), reported + 1);
        // rfind with position 0 looks at the start alone, which makes this a test for the prefix.
        EXPECT_EQ(reports.back().rfind(c.prefix, 0), 0u) << reports.back();
        EXPECT_FALSE(bitmap->bitmapData());
        // The bitmap joins the holder only with a loaded picture, so a failure leaves no empty
        // child behind.
        EXPECT_EQ(holder->numChildren(), 0);
    }
}

TEST_F(LoadImageUtilTest, FromUrlFitsAndCentresOrShowsAtTheGivenScale) {
    // The first row fits 200 x 100 into 100 x 100 at scale 0.5, giving 100 x 50. The free height
    // of 50 is split in two, so y is 20 + 25 = 45 and x stays 10. The 50 x 50 picture keeps scale
    // 1 and moves by 25 both ways, to 35 and 45. Mirroring draws to the left of x, so x becomes 10
    // + 200 = 210.
    struct Case {
        const char* name;
        double maxW, maxH, defaultScale;
        bool flip;
        double scaleX, scaleY, x, y;
    } cases[] = {
        // fitted into 100 x 100 at (10, 20), centred
        {"big.png", 100, 100, NaN, false, 0.5, 0.5, 10, 45},
        {"square.png", 100, 100, NaN, false, 1, 1, 35, 45}, // never enlarged
        // the "do not fit" limits: natural size at the start position
        {"big.png", LoadImageUtil::NO_FIT_LIMIT, LoadImageUtil::NO_FIT_LIMIT, 1, false, 1, 1, 10, 20},
        {"big.png", LoadImageUtil::NO_FIT_LIMIT, LoadImageUtil::NO_FIT_LIMIT, NaN, false, 1, 1, 10, 20},
        // mirrored in place: moved right by its width
        {"big.png", LoadImageUtil::NO_FIT_LIMIT, LoadImageUtil::NO_FIT_LIMIT, 1, true, -1, 1, 210, 20},
        {"big.png", 0, 100, 2, false, 2, 2, 10, 20}, // a zero limit: no fitting
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.maxW << " flip " << c.flip);
        auto bitmap = std::make_shared<platform::Bitmap>();
        bool called = false;
        LoadImageUtil::loadImageFromURL(
            bitmap, url(c.name), holder, c.maxW, c.maxH, 10, 20,
            [&](const std::shared_ptr<platform::Bitmap>&) { called = true; }, c.flip, c.defaultScale);
        settle();
        ASSERT_TRUE(called);
        EXPECT_DOUBLE_EQ(bitmap->scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(bitmap->scaleY(), c.scaleY);
        EXPECT_DOUBLE_EQ(bitmap->x(), c.x);
        EXPECT_DOUBLE_EQ(bitmap->y(), c.y);
        EXPECT_TRUE(bitmap->smoothing());
        // Earlier cases left their bitmaps in the holder, so the last index is a real check from
        // the second case on.
        EXPECT_EQ(holder->getChildIndex(bitmap.get()), holder->numChildren() - 1) << "brought to the front";
    }
}

TEST_F(LoadImageUtilTest, AdjustImageSizeKeepsProportionsAndNeverEnlarges) {
    // The tighter side decides for both: 200 x 100 in a 100 x 100 limit gives 0.5 and so 100 x 50.
    // At a start scale of 0.25 the picture measures 50 x 25 and already fits; with rescaleFirst it
    // is measured at scale 1 again and ends at 100 x 50.
    struct Case {
        int w, h;
        double startScale, maxW, maxH;
        bool rescaleFirst;
        double width, height;
    } cases[] = {
        {50, 50, 1, 100, 100, false, 50, 50},
        {200, 100, 1, 100, 100, false, 100, 50},
        {100, 200, 1, 100, 100, false, 50, 100},
        {200, 100, 0.25, 100, 100, false, 50, 25}, // already inside: stays
        {200, 100, 0.25, 100, 100, true, 100, 50}, // from scale 1
        {200, 100, 1, 0, 100, false, 200, 100},    // a limit of 0: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at " << c.startScale);
        platform::Bitmap bitmap(std::make_shared<platform::BitmapData>(c.w, c.h));
        bitmap.setScaleX(c.startScale);
        bitmap.setScaleY(c.startScale);
        LoadImageUtil::adjustImageSize(bitmap, c.maxW, c.maxH, c.rescaleFirst);
        // width() and height() include the scale, so they give the size as shown and not that of
        // the bitmap data.
        EXPECT_DOUBLE_EQ(bitmap.width(), c.width);
        EXPECT_DOUBLE_EQ(bitmap.height(), c.height);
    }
}

} // namespace
} // namespace vess::testing
