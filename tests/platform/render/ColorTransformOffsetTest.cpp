/*
 * Draws small scenes and reads pixels back to check how the offsets of a colour transform reach
 * the screen. One group of cases follows a single object through fills, bitmaps, gradients, cached
 * and filtered pictures, and through a parent's transform. Two tests count draw calls, since
 * offsets must neither split a batch nor leak onto neighbouring vertices in it. The last compares
 * a mixed scene with a stored image. The tests put objects under the fixture's `root` and call
 * frame() to render it and get the picture.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/render/DisplayScene.h"
#include "platform/render/GoldenImage.h"

using namespace platform;
using rendertest::expectProbes;
using rendertest::matchesGolden;
using rendertest::pixelNear;
using rendertest::Probe;
using rendertest::rect;
using rendertest::solid;

namespace {

class ColorTransformOffsetTest : public rendertest::DisplayScene {};

// Covers pixels 22 to 41 both ways, so the probe at (32, 32) falls well inside. The rectangles in
// the cases use the same place and size.
std::shared_ptr<Bitmap> bitmapOf(std::uint32_t argb) {
    auto b = std::make_shared<Bitmap>(solid(20, 20, argb));
    b->setX(22);
    b->setY(22);
    return b;
}

} // namespace

// channel' = channel * multiplier + offset on straight colour, offsets in 0..255, and down the tree
// a child's transform comes first, then its parent's. Each case draws one object over black and
// reads its middle.
TEST_F(ColorTransformOffsetTest, OffsetsFollowTheMultipliersOnStraightColour) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<DisplayObject>()> make;
        std::uint32_t expected;
    };
    auto inParent = [](std::shared_ptr<DisplayObject> child, ColorTransform parentCt,
                       double parentAlpha = 1) {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(std::move(child));
        parent->setColorTransform(parentCt);
        parent->setAlpha(parentAlpha);
        return parent;
    };
    // ColorTransform takes four multipliers and then four offsets, both in the order red, green,
    // blue, alpha. In the first case green is 0 * 1 + 128 = 0x80 while red stays 0xFF.
    const std::vector<Case> cases = {
        {"an offset adds to a fill",
         [] {
             auto s = rect(22, 22, 20, 20, 0xFF0000);
             s->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 128, 0, 0));
             return s;
         },
         0xFFFF8000},
        {"negative offsets take away",
         [] {
             // Red is 255 - 255 = 0 and blue is 255 - 128 = 127 = 0x7F.
             auto s = rect(22, 22, 20, 20, 0xFFFFFF);
             s->setColorTransform(ColorTransform(1, 1, 1, 1, -255, 0, -128, 0));
             return s;
         },
         0xFF00FF7F},
        {"setColor tints a bitmap",
         [] {
             auto b = bitmapOf(0xFFFF0000);
             ColorTransform ct;
             ct.setColor(0x0000FF);
             b->setColorTransform(ct);
             return b;
         },
         0xFF0000FF},
        {"a half-transparent texel is brightened as its straight colour",
         [] {
             // Straight red at alpha 128 becomes (255, 128, 0), and half of that over black is
             // (0x80, 0x40, 0). Adding the offset to the premultiplied colour instead would leave
             // green at 0x80.
             auto b = bitmapOf(0x80FF0000);
             b->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 128, 0, 0));
             return b;
         },
         0xFF804000},
        {"a transparent texel stays transparent under colour offsets",
         [] {
             // The colour turns white but is still weighted by alpha 0, so the black background
             // stays.
             auto b = bitmapOf(0x00000000);
             b->setColorTransform(ColorTransform(1, 1, 1, 1, 255, 255, 255, 0));
             return b;
         },
         0xFF000000},
        {"an alpha offset shows a transparent texel",
         [] {
             auto b = bitmapOf(0x00000000);
             b->setColorTransform(ColorTransform(1, 1, 1, 1, 255, 0, 0, 255));
             return b;
         },
         0xFFFF0000},
        {"an object at alpha 0 shows through its alpha offset",
         [] {
             auto s = rect(22, 22, 20, 20, 0xFF0000);
             s->setAlpha(0);
             s->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 0, 0, 255));
             return s;
         },
         0xFFFF0000},
        {"a parent's multiplier scales its child's offset",
         [&] {
             // The child gives 0 + 255 and the parent halves it to 127.5, seen as 0x80. An offset
             // that skipped the parent's multiplier would show as 0xFF.
             auto s = rect(22, 22, 20, 20, 0x000000);
             s->setColorTransform(ColorTransform(1, 1, 1, 1, 255, 0, 0, 0));
             return inParent(s, ColorTransform(0.5, 1, 1, 1));
         },
         0xFF800000},
        {"a parent's offset comes after its child's multiplier",
         [&] {
             // The child takes red to 0 and the parent then adds 64 = 0x40. The other way round
             // the multiplier 0 would wipe out the offset.
             auto s = rect(22, 22, 20, 20, 0xFFFFFF);
             s->setColorTransform(ColorTransform(0, 1, 1, 1));
             return inParent(s, ColorTransform(1, 1, 1, 1, 64, 0, 0, 0));
         },
         0xFF40FFFF},
        {"a parent's alpha scales its child's alpha offset",
         [&] {
             // The child's alpha is 0 + 255 and the parent halves that, so red shows at half
             // strength over black.
             auto b = bitmapOf(0x00000000);
             b->setColorTransform(ColorTransform(1, 1, 1, 1, 255, 0, 0, 255));
             return inParent(b, ColorTransform(), 0.5);
         },
         0xFF800000},
        {"offsets tint a cached picture",
         [] {
             auto s = std::make_shared<Sprite>();
             s->addChild(rect(22, 22, 20, 20, 0xFF0000));
             s->setCacheAsBitmap(true);
             s->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 255, 0, 0));
             return s;
         },
         0xFFFFFF00},
        {"offsets tint a gradient",
         [] {
             auto s = std::make_shared<Shape>();
             Matrix box;
             box.createGradientBox(20, 20, 0, 22, 22);
             s->graphics()->beginGradientFill("linear", {0x000000, 0x0000FF}, {1, 1}, {0, 255}, box);
             s->graphics()->drawRect(22, 22, 20, 20);
             // The blue multiplier 0 removes the black-to-blue ramp and the red offset fills in
             // evenly, so the result does not depend on where along the gradient the probe falls.
             s->setColorTransform(ColorTransform(1, 1, 0, 1, 255, 0, 0, 0));
             return s;
         },
         0xFFFF0000},
        {"offsets tint a filtered picture, glow and all",
         [] {
             auto s = std::make_shared<Sprite>();
             s->addChild(rect(22, 22, 20, 20, 0xFF0000));
             // The probe reads pixel 20 of this picture. A blur 5 wide covers 18 to 22 there, of
             // which just 22 lies in the square, so the glow has 1/5 coverage. Its green plus the
             // blue offset gives (0, 255, 255), and a fifth of 255 is 51 = 0x33.
             s->setFilters({std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 1, 1)});
             s->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 0, 255, 0));
             auto probeGlow = std::make_shared<Sprite>();
             probeGlow->addChild(s);
             probeGlow->setX(12); // the glow's edge pixel (two left of the square) lands in the middle
             return probeGlow;
         },
         0xFF003333},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root drops the object of the case before.
        root = std::make_shared<Sprite>();
        root->addChild(c.make());
        expectProbes(frame(), {{"middle", 32, 32, c.expected}});
    }
}

TEST_F(ColorTransformOffsetTest, OffsetsAddNoDrawCall) {
    auto shared = solid(4, 4, 0xFF808080);
    for (int i = 0; i < 100; ++i) {
        auto b = std::make_shared<Bitmap>(shared);
        b->setX(i % 60);
        b->setY(i / 2 % 60);
        root->addChild(b);
        root->addChild(rect(i % 60, 30, 2, 2, 0x123456));
    }
    // A first frame is drawn before the counter is reset, so that the count covers one repeated
    // frame and no first-time work. The same is done again after the offsets are set.
    frame();
    renderer->batcher().resetDrawCalls();
    frame();
    std::uint64_t plain = renderer->batcher().drawCalls();
    EXPECT_EQ(plain, 1u);
    // Bitmaps sit at even indices and rectangles at odd ones, so a step of 3 gives offsets to both
    // kinds and leaves plain objects in between.
    for (int i = 0; i < root->numChildren(); i += 3) {
        root->getChildAt(i)->setColorTransform(ColorTransform(0.5, 1, 1, 1, 10 * (i % 20), -40, 0, 0));
    }
    frame();
    renderer->batcher().resetDrawCalls();
    frame();
    EXPECT_EQ(renderer->batcher().drawCalls(), plain);
}

// Offsets travel in a stream of their own that a batch takes on at its first vertex with offsets:
// every vertex before and after it, in the same draw call, keeps its own (none or others).
TEST_F(ColorTransformOffsetTest, OffsetsStayOnTheirOwnVerticesInASharedBatch) {
    auto grey = solid(8, 16, 0xFF808080);
    auto plain = [&] { return std::make_shared<Bitmap>(grey); };
    auto offset = [&](ColorTransform ct) {
        auto b = plain();
        b->setColorTransform(ct);
        return b;
    };
    // A shape filled with the same bitmap: its triangles join the batch with offsets of their own.
    auto filled = [&](ColorTransform ct) {
        auto s = std::make_shared<Shape>();
        s->graphics()->beginBitmapFill(grey, Matrix(), false);
        s->graphics()->drawRect(0, 0, 8, 16);
        s->graphics()->endFill();
        s->setColorTransform(ct);
        return s;
    };
    // Eight columns of 8 pixels, each with the colour expected in its middle. Plain ones stand
    // before, between and after those with offsets, and 128 + 127 = 0xFF and 128 - 128 = 0 make a
    // stray offset easy to see.
    const std::vector<std::pair<std::shared_ptr<DisplayObject>, std::uint32_t>> columns = {
        {plain(), 0xFF808080},
        {offset(ColorTransform(1, 1, 1, 1, 127, 0, 0, 0)), 0xFFFF8080},
        {plain(), 0xFF808080},
        {rect(0, 0, 8, 16, 0x0000FF), 0xFF0000FF},
        {filled(ColorTransform(1, 1, 1, 1, 0, 127, 0, 0)), 0xFF80FF80},
        {plain(), 0xFF808080},
        {offset(ColorTransform(1, 1, 1, 1, 0, 0, -128, 0)), 0xFF808000},
        {plain(), 0xFF808080},
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].first->setX(static_cast<double>(i * 8));
        root->addChild(columns[i].first);
    }
    frame();
    renderer->batcher().resetDrawCalls();
    auto img = frame();
    // Fatal, because the pixels prove nothing about a shared batch unless all the columns were
    // drawn in one call.
    ASSERT_EQ(renderer->batcher().drawCalls(), 1u);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pixelNear(img, static_cast<int>(i * 8 + 4), 8, columns[i].second));
    }
    // The offsets move to the last column: nothing of the last frame's is left on the vertices
    // before it.
    for (const auto& column : columns) {
        column.first->setColorTransform(ColorTransform());
    }
    columns.back().first->setColorTransform(ColorTransform(1, 1, 1, 1, 0, 0, -128, 0));
    img = frame();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(i);
        // Column 3 is the blue rectangle and the last one has lost its blue. The others, including
        // 1, 4 and 6 that had offsets a frame ago, must be plain grey.
        std::uint32_t expected = i == 3 ? 0xFF0000FF : i + 1 == columns.size() ? 0xFF808000 : 0xFF808080;
        EXPECT_TRUE(pixelNear(img, static_cast<int>(i * 8 + 4), 8, expected));
    }
}

TEST_F(ColorTransformOffsetTest, OffsetsMatchTheGoldenImage) {
    open(96, 40);
    display = std::make_unique<render::DisplayRenderer>(*renderer);
    // A soft-edged bitmap (alpha ramps in from the sides), a gradient and a circle, each drawn plain
    // and under offsets.
    auto ramp = std::make_shared<BitmapData>(16, 16, true, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Alpha runs from 0 at both edges to 7 * 36 = 252 at the two middle columns, in equal
            // steps of 36.
            auto a = static_cast<std::uint32_t>(std::min(x, 15 - x) * 36);
            ramp->setPixel32(x, y, (std::min(a, 255u) << 24) | (x < 8 ? 0x3366CCu : 0xCC3366u));
        }
    }
    // Puts the bitmap, the gradient and the circle under one Sprite, so a single transform reaches
    // all three through their parent. The widest part ends at 20 + 5 = 25, so copies 32 apart do
    // not touch.
    auto scene = [&](double x, const ColorTransform& ct) {
        auto s = std::make_shared<Sprite>();
        auto b = std::make_shared<Bitmap>(ramp);
        s->addChild(b);
        auto g = std::make_shared<Shape>();
        Matrix box;
        box.createGradientBox(12, 12, 0, 0, 18);
        g->graphics()->beginGradientFill("radial", {0xFFFFFF, 0x00AA00}, {1, 0.2}, {0, 255}, box);
        g->graphics()->drawRect(0, 18, 12, 12);
        s->addChild(g);
        auto c = std::make_shared<Shape>();
        c->graphics()->beginFill(0x884400, 0.7);
        c->graphics()->drawCircle(20, 26, 5);
        s->addChild(c);
        s->setX(x);
        s->setY(4);
        s->setColorTransform(ct);
        root->addChild(s);
    };
    scene(4, ColorTransform());
    scene(36, ColorTransform(1, 1, 1, 1, 100, 60, -40, 0));
    ColorTransform tint;
    tint.setColor(0xFFCC00);
    // Lifts alpha after the tint: the transparent edge of the ramp goes from 0 to 60 and becomes
    // visible, while the middle, 252 + 60, is limited to 255.
    tint.alphaOffset = 60;
    scene(68, tint);
    // On a grey background a pixel that offsets have turned black differs from one that was not
    // drawn.
    EXPECT_TRUE(matchesGolden(frame(0x202020), "colortransform-offsets"));
}
