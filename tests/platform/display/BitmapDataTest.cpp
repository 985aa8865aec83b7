/*
 * Exercises BitmapData through its public calls: construction limits, pixel access, clipped fills
 * and copies, the version counter, disposal, and drawing through an installed callback. Each test
 * builds its own bitmaps, acts on them and checks the pixels, the version or the error that comes
 * back. Colours are 32-bit values with alpha in the top byte, then red, green and blue. The drawer
 * is static and so shared between tests, which is why the test that installs one also takes it
 * out.
 */
#include "platform/display/BitmapData.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/Shape.h"

using platform::BitmapData;
using platform::Point;
using platform::Rectangle;

TEST(BitmapData, SizeLimitsAndOpaqueBitmaps) {
    struct Case {
        int w, h;
        bool ok;
    };
    // 8191 x 2048 is 16,775,168 pixels, just under 2^24. 8192 x 1 fails although it has few
    // pixels, and 8191 x 8191 fails although that width passes with 2048 rows, so the width is not
    // the only limit.
    for (const auto& c : std::vector<Case>{{1, 1, true},
                                           {8191, 2048, true},
                                           {0, 5, false},
                                           {5, -1, false},
                                           {8192, 1, false},
                                           {8191, 8191, false}}) {
        if (c.ok) {
            EXPECT_NO_THROW(BitmapData(c.w, c.h)) << c.w << "x" << c.h;
        } else {
            // Caught by hand because the error's ID is checked as well as its type.
            try {
                BitmapData b(c.w, c.h);
                ADD_FAILURE() << c.w << "x" << c.h << " accepted";
            } catch (const platform::ArgumentError& e) {
                EXPECT_EQ(e.errorID(), 2015);
            }
        }
    }
    BitmapData opaque(2, 2, false, 0x00123456);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u); // alpha forced
    // Alpha is forced on later writes too, not only on the fill colour. The colour bytes stay as
    // given and are not scaled by the 0x10.
    opaque.setPixel32(1, 1, 0x10ABCDEF);
    EXPECT_EQ(opaque.getPixel32(1, 1), 0xFFABCDEFu);
    // With transparency on, a pixel of alpha 0 must keep its colour bytes; storage that multiplied
    // them by alpha would read back 0 here.
    BitmapData clear(2, 2, true, 0x00123456);
    EXPECT_EQ(clear.getPixel32(0, 0), 0x00123456u);
    EXPECT_EQ(clear.getPixel(0, 0), 0x123456u);
    EXPECT_EQ(clear.getPixel32(-1, 0), 0u); // outside
    clear.setPixel32(5, 5, 0xFFFFFFFF);     // outside: nothing
}

TEST(BitmapData, FillRectIsClipped) {
    BitmapData b(4, 3, true, 0);
    // The rectangle spans x -2 to 2 and y 1 to 11, so only columns 0 and 1 of rows 1 and 2 lie
    // inside.
    b.fillRect(Rectangle(-2, 1, 4, 10), 0xFF0000FF);
    std::string rows;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            rows += b.getPixel32(x, y) ? '#' : '.';
        }
        rows += '/';
    }
    EXPECT_EQ(rows, "..../##../##../");
    b.fillRect(Rectangle(10, 10, 5, 5), 0xFFFFFFFF);                   // fully outside: no change
    // The x range reaches 9e300 and covers every column, so it is the NaN height that must make
    // this fill empty.
    b.fillRect(Rectangle(-1e300, 0, 1e301, std::nan("")), 0xFFFFFFFF); // absurd sizes: no crash, no change
    EXPECT_EQ(b.getPixel32(3, 0), 0u);
    b.fillRect(Rectangle(-1e300, -1e300, 1e301, 1e301), 0xFF00FF00); // covers everything
    EXPECT_EQ(b.getPixel32(3, 0), 0xFF00FF00u);
}

TEST(BitmapData, CopyPixelsClipsAndBlends) {
    struct Case {
        const char* what;
        // Clipping the source keeps the offset: with x = -1, the missing column -1 belongs to
        // destination 0, which stays blue, and the red of column 0 lands on 1.
        Rectangle src;
        Point dest;
        // False replaces the destination pixel, alpha included, so a transparent source pixel
        // clears it. True blends: green at alpha 0x80 over blue leaves about half of each,
        // 0xFF007F7F.
        bool merge;
        std::vector<std::uint32_t> expected; // 3 x 1 destination
    };
    // source: 3 x 1: opaque red, half-transparent green, transparent
    const std::vector<Case> cases = {
        {"plain copy", {0, 0, 3, 1}, {0, 0}, false, {0xFFFF0000, 0x8000FF00, 0x00000000}},
        {"shifted right, clipped", {0, 0, 3, 1}, {1, 0}, false, {0xFF0000FF, 0xFFFF0000, 0x8000FF00}},
        {"source rect partly outside", {-1, 0, 3, 1}, {0, 0}, false, {0xFF0000FF, 0xFFFF0000, 0x8000FF00}},
        {"merge over blue", {0, 0, 3, 1}, {0, 0}, true, {0xFFFF0000, 0xFF007F7F, 0xFF0000FF}},
        {"destination far off", {0, 0, 3, 1}, {5, 0}, false, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF}},
        // Source pixel (0, 0) would land unimaginably far to the right: nothing shows.
        {"absurd source rect",
         {-1e300, 0, 1e301, 1e301},
         {0, 0},
         false,
         {0xFF0000FF, 0xFF0000FF, 0xFF0000FF}},
        {"NaN source rect", {std::nan(""), 0, 3, 1}, {0, 0}, false, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF}},
        {"absurd destination", {0, 0, 3, 1}, {-1e300, 1e300}, false, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF}},
    };
    BitmapData src(3, 1, true, 0);
    src.setPixel32(0, 0, 0xFFFF0000);
    src.setPixel32(1, 0, 0x8000FF00);
    for (const auto& c : cases) {
        // A fresh blue destination for each case, so a pixel the copy did not reach reads
        // 0xFF0000FF.
        BitmapData dst(3, 1, true, 0xFF0000FF);
        dst.copyPixels(src, c.src, c.dest, c.merge);
        for (int x = 0; x < 3; ++x) {
            std::uint32_t got = dst.getPixel32(x, 0);
            std::uint32_t want = c.expected[std::size_t(x)];
            // Blending rounds: allow one step per channel.
            for (int shift : {0, 8, 16, 24}) {
                EXPECT_NEAR(int((got >> shift) & 0xFF), int((want >> shift) & 0xFF), 1)
                    << c.what << " x=" << x;
            }
        }
    }
}

TEST(BitmapData, CopyWithinItselfUsesASnapshot) {
    BitmapData b(4, 1, true, 0);
    for (int x = 0; x < 4; ++x) {
        b.setPixel32(x, 0, 0xFF000000u | std::uint32_t(x + 1));
    }
    // Copying in place from left to right would reread pixels just written and turn 1 2 3 4 into 1
    // 1 1 1; reading from a snapshot gives 1 1 2 3.
    b.copyPixels(b, Rectangle(0, 0, 3, 1), Point(1, 0)); // overlapping shift right
    std::vector<std::uint32_t> got;
    for (int x = 0; x < 4; ++x) {
        got.push_back(b.getPixel32(x, 0) & 0xFF);
    }
    EXPECT_EQ(got, (std::vector<std::uint32_t>{1, 1, 2, 3}));
}

TEST(BitmapData, VersionMovesWithPixelsAndLockBatches) {
    BitmapData b(2, 2);
    auto v0 = b.version();
    (void)b.getPixel32(0, 0);
    EXPECT_EQ(b.version(), v0);
    b.setPixel32(0, 0, 1);
    auto v1 = b.version();
    EXPECT_GT(v1, v0);
    b.lock();
    b.setPixel32(0, 0, 2);
    b.setPixel32(1, 0, 3);
    // Writes under the lock leave the version alone, and unlock then moves it by exactly one for
    // both of them.
    EXPECT_EQ(b.version(), v1);
    b.unlock();
    EXPECT_EQ(b.version(), v1 + 1);
    b.lock();
    b.unlock(); // nothing changed: no new version
    EXPECT_EQ(b.version(), v1 + 1);
    b.unlock(); // unbalanced: harmless
}

TEST(BitmapData, DisposedBitmapRefusesUse) {
    BitmapData b(2, 2);
    auto v = b.version();
    b.dispose();
    EXPECT_TRUE(b.disposed());
    // Disposal counts as a change, so a holder of the old version can notice it.
    EXPECT_GT(b.version(), v);
    EXPECT_THROW((void)b.width(), platform::ArgumentError);
    EXPECT_THROW((void)b.getPixel32(0, 0), platform::ArgumentError);
    EXPECT_THROW(b.fillRect(Rectangle(0, 0, 1, 1), 0), platform::ArgumentError);
    BitmapData other(2, 2);
    // The target is live here; the disposed source alone is enough to refuse the copy.
    EXPECT_THROW(other.copyPixels(b, Rectangle(0, 0, 1, 1), Point()), platform::ArgumentError);
    b.dispose(); // twice: harmless
}

TEST(BitmapData, DrawNeedsTheRenderersDrawer) {
    BitmapData b(2, 2);
    auto shape = std::make_shared<platform::Shape>();
    // This holds only while no drawer is installed, so a drawer left behind by another test in the
    // same process would break it.
    EXPECT_THROW(b.draw(*shape), platform::Error);
    int calls = 0;
    BitmapData::setDrawer([&](BitmapData& target, const platform::DisplayObject& source,
                              const platform::Matrix*, const platform::ColorTransform*, const Rectangle*,
                              bool) {
        EXPECT_EQ(&source, shape.get());
        target.mutablePixels()[0] = 0xFFFFFFFF;
        ++calls;
    });
    auto v = b.version();
    b.draw(*shape);
    // The callback captures locals of this test by reference, so it must not stay installed after
    // they are gone.
    BitmapData::setDrawer(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(b.version(), v);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFFFFFFFFu);
}
