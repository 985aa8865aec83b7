/*
 * Checks the display renderer by drawing small trees in a headless GL context and reading pixels
 * back. A test fills the fixture's root, frame() renders it on black and reads the frame, and the
 * pixels are compared within a tolerance worked out from the geometry. Running counters in the
 * renderer's stats, along with the batcher's draw calls, show whether textures, cached pictures
 * and batches are reused or made again. Since caches live as long as the fixture's display object,
 * the order of frames and changes within a test matters.
 */
#include "platform/render/DisplayRenderer.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/RenderFixture.h"

using namespace platform;
using platform::render::DisplayRenderer;
using rendertest::PixelCase;
using rendertest::pixelNear;

namespace {

// The background is plain 0xRRGGBB, as renderFrame() takes it; the others are opaque 0xAARRGGBB,
// as pixels are read back.
constexpr std::uint32_t BG = 0x000000;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t BLACK = 0xFF000000;

// x and y go into the drawing, not into the shape's position. The shape's origin stays at (0, 0),
// so a later scale or rotation turns about that point and not about the rectangle's corner.
std::shared_ptr<Shape> rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics()->beginFill(rgb, alpha);
    s->graphics()->drawRect(x, y, w, h);
    s->graphics()->endFill();
    return s;
}

// Gives each quadrant its own colour, so a flip, a swap of axes or a wrong texel offset shows up
// as a wrong colour. With size 2 each quadrant is a single texel; an odd size would make the right
// and bottom parts larger.
std::shared_ptr<BitmapData> quadrants(int size) {
    // Top-left red, top-right green, bottom-left blue, bottom-right white.
    auto bd = std::make_shared<BitmapData>(size, size, true, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool right = x >= size / 2;
            bool bottom = y >= size / 2;
            bd->setPixel32(x, y, bottom ? (right ? 0xFFFFFFFF : BLUE) : (right ? GREEN : RED));
        }
    }
    return bd;
}

// Owns one display renderer and one root per test, on top of the GL context of the base fixture.
// Tests may replace root between frames, while display, with its caches and counters, lasts for
// the whole test.
class DisplayRendererTest : public rendertest::HeadlessGl {
protected:
    void SetUp() override {
        // The base has to run first: it provides the renderer that the next line dereferences.
        HeadlessGl::SetUp();
        display = std::make_unique<DisplayRenderer>(*renderer);
        root = std::make_shared<Sprite>();
    }
    void TearDown() override {
        // The display renderer works on the base's renderer, so it goes before the base takes that
        // down.
        display.reset();
        HeadlessGl::TearDown();
    }
    render::PixelImage frame() {
        display->renderFrame(*root, BG);
        return renderer->readFrame();
    }
    // Checks go on after a mismatch, so one run reports every wrong pixel of the list. Callers
    // pass 0 where sampling must be exact and up to 8 for gradients; the default leaves room for
    // rounding.
    void expectPixels(const render::PixelImage& img, std::initializer_list<PixelCase> cases,
                      int tolerance = 3) {
        for (const auto& c : cases) {
            EXPECT_TRUE(pixelNear(img, c.x, c.y, c.argb, tolerance));
        }
    }

    std::unique_ptr<DisplayRenderer> display;
    std::shared_ptr<Sprite> root;
};

} // namespace

TEST_F(DisplayRendererTest, TransformsPlaceContent) {
    struct Case {
        const char* name;
        std::function<void(Sprite& parent, Shape& child)> setup;
        std::vector<PixelCase> pixels;
    };
    // The child is a red 20x20 square at its origin.
    const std::vector<Case> cases = {
        {"translation",
         [](Sprite&, Shape& c) { c.setX(10), c.setY(30); },
         {{12, 32, RED}, {29, 49, RED}, {31, 32, BLACK}, {12, 28, BLACK}}},
        {"scale",
         [](Sprite&, Shape& c) { c.setScaleX(3), c.setScaleY(0.5); },
         {{58, 9, RED}, {62, 5, BLACK}, {5, 11, BLACK}}},
        {"rotation by 90 turns x into y",
         [](Sprite&, Shape& c) { c.setX(50), c.setRotation(90); },
         {{40, 10, RED}, {52, 10, BLACK}, {40, 22, BLACK}}},
        {"rotation by 45",
         [](Sprite&, Shape& c) { c.setX(50), c.setY(10), c.setRotation(45); },
         {{50, 20, RED}, {50, 35, RED}, {42, 12, BLACK}, {58, 12, BLACK}}},
        {"negative scale mirrors",
         [](Sprite&, Shape& c) { c.setX(60), c.setScaleX(-1); },
         {{45, 5, RED}, {62, 5, BLACK}}},
        {"parent transform applies to the child",
         [](Sprite& p, Shape& c) { p.setX(40), p.setScaleY(2), c.setY(10); },
         {{45, 25, RED}, {45, 55, RED}, {45, 15, BLACK}, {45, 65, BLACK}, {35, 25, BLACK}}},
    };
    // Each case gets a new tree, and setup runs once the child is linked into it. The regions
    // follow from the 20x20 square: scale (3, 0.5) covers 60x10; rotation by 90 at x = 50 covers x
    // 30..50; rotation by 45 reaches 28.3 below its corner, to y = 38.3; mirroring at x = 60
    // covers 40..60. Under the parent, y becomes 2 * (10 + y), that is 20..60.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root = std::make_shared<Sprite>();
        auto parent = std::make_shared<Sprite>();
        auto child = rect(0, 0, 20, 20, 0xFF0000);
        parent->addChild(child);
        root->addChild(parent);
        c.setup(*parent, *child);
        auto img = frame();
        for (const auto& p : c.pixels) {
            EXPECT_TRUE(pixelNear(img, p.x, p.y, p.argb)) << p.x << "," << p.y;
        }
    }
}

TEST_F(DisplayRendererTest, AlphaMultipliesDownTheTreeAndInvisibleSubtreesAreSkipped) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto square = rect(0, 0, 20, 20, 0xFF0000);
    auto hidden = rect(40, 0, 20, 20, 0x00FF00);
    auto halfFill = rect(80, 0, 20, 20, 0xFFFFFF, 0.5);
    auto tinted = rect(0, 40, 20, 20, 0xFFFFFF);
    // Multipliers of 1, 0.5 and 0 on white leave full red, half green and no blue: 0xFF8000.
    tinted->setColorTransform(ColorTransform(1, 0.5, 0, 1));
    root->addChild(outer);
    outer->addChild(inner);
    inner->addChild(square);
    inner->addChild(hidden);
    root->addChild(halfFill);
    root->addChild(tinted);
    // The two halves multiply to a quarter, so the red square comes out as 255 / 4, or 0x40. The
    // hidden square shares these parents and must leave plain background at (50, 10).
    outer->setAlpha(0.5);
    inner->setAlpha(0.5);
    hidden->setVisible(false);
    auto img = frame();
    expectPixels(img, {{10, 10, 0xFF400000}, {50, 10, BLACK}, {90, 10, 0xFF808080}, {10, 50, 0xFFFF8000}});
}

TEST_F(DisplayRendererTest, ScrollRectClipsAxisAlignedAndRotated) {
    auto clip = std::make_shared<Sprite>();
    clip->addChild(rect(0, 0, 100, 100, 0x00FF00));
    clip->addChild(rect(10, 10, 10, 10, 0xFF0000)); // the corner of the visible window
    // The window's corner (10, 10) moves to the object's origin, so the 30x30 window covers screen
    // pixels 20..49 and the small red square, drawn at (10, 10), lands in its corner at 20..29.
    clip->setScrollRect(Rectangle(10, 10, 30, 30));
    clip->setX(20);
    clip->setY(20);
    root->addChild(clip);
    auto img = frame();
    expectPixels(
        img,
        {{22, 22, RED}, {35, 35, GREEN}, {49, 49, GREEN}, {51, 35, BLACK}, {35, 51, BLACK}, {18, 25, BLACK}});

    // Rotated by 45 degrees the window is a diamond: its bounding box corners stay empty.
    clip->setX(64);
    clip->setY(20);
    // The diamond's diagonal is 30 * 1.414 = 42.4, so it runs from y = 20 to 62.4: y = 60 is
    // inside and 66 outside. At y = 24 it is only about 4 pixels wide to each side, which leaves x
    // = 46 and 82 empty.
    clip->setRotation(45);
    img = frame();
    expectPixels(img, {{64, 42, GREEN}, {64, 60, GREEN}, {46, 24, BLACK}, {82, 24, BLACK}, {64, 66, BLACK}});
    // Each clip that was pushed must have been popped by the end of the frame, or it would go on
    // cutting what is drawn later.
    EXPECT_EQ(renderer->stencilDepth(), 0);
}

TEST_F(DisplayRendererTest, ShapeMaskClipsThroughTheStencilAndIsNotDrawn) {
    auto content = rect(0, 0, 128, 128, 0xFF0000);
    auto mask = std::make_shared<Shape>();
    mask->graphics()->beginFill(0x0000FF);
    // The probes lie close to the radius of 30 on both sides: (64, 37) is 27 from the centre and
    // (45, 45) about 26.9, while (64, 30) is 34 away and (40, 40) about 33.9.
    mask->graphics()->drawCircle(64, 64, 30);
    root->addChild(content);
    // The mask is an ordinary child of root as well, yet its blue must not appear anywhere.
    root->addChild(mask);
    content->setMask(mask);
    auto img = frame();
    expectPixels(
        img, {{64, 64, RED}, {64, 37, RED}, {64, 30, BLACK}, {45, 45, RED}, {40, 40, BLACK}, {5, 5, BLACK}});

    // Moving the mask moves the hole; the masked content stays.
    mask->setX(-30);
    // The circle's centre is now at (34, 64), so (90, 64) lies 56 away from it and turns black.
    img = frame();
    expectPixels(img, {{34, 64, RED}, {90, 64, BLACK}});
}

TEST_F(DisplayRendererTest, PixelMaskScalesByTheMaskAlpha) {
    // Both cache as bitmaps: the mask's alpha counts, not only its shape.
    auto content = rect(0, 0, 128, 128, 0xFF0000);
    auto alphaRamp = std::make_shared<BitmapData>(128, 128, true, 0);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // The colour is black on both sides and only alpha differs, so whatever the content
            // shows comes from the mask's alpha. 0x40 is 64/255, about a quarter, and white keeps
            // the other three quarters: 191, or 0xBF, in green and blue.
            alphaRamp->setPixel32(x, y, x < 64 ? 0xFF000000u : 0x40000000u);
        }
    }
    auto mask = std::make_shared<Bitmap>(alphaRamp);
    root->addChild(content);
    root->addChild(mask);
    content->setMask(mask);
    content->setCacheAsBitmap(true);
    mask->setCacheAsBitmap(true);
    renderer->beginFrame(0xFFFFFF);
    display->renderFrame(*root, 0xFFFFFF);
    auto img = renderer->readFrame();
    // Left: opaque mask, pure red. Right: a quarter of red over white.
    expectPixels(img, {{30, 64, RED}, {100, 64, 0xFFFFBFBF}}, 4);
}

TEST_F(DisplayRendererTest, GradientFillsInterpolateBetweenStops) {
    auto linear = std::make_shared<Shape>();
    Matrix box;
    // The box sets where the colour runs, from x = 10 to 110, to match the rectangle drawn below.
    // Pixel 60 is half way and mixes to 0x80 red and 0x80 blue.
    box.createGradientBox(100, 20, 0, 10, 0);
    linear->graphics()->beginGradientFill("linear", {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, box);
    linear->graphics()->drawRect(10, 0, 100, 20);
    auto radial = std::make_shared<Shape>();
    Matrix rbox;
    // An 80x80 box at (20, 40) puts the centre at (60, 80) with a radius of 40. At (80, 80), half
    // way, the colour is (0x80, 0xFF, 0x80) with alpha 0.5, which over black gives 0x408040.
    rbox.createGradientBox(80, 80, 0, 20, 40);
    radial->graphics()->beginGradientFill("radial", {0xFFFFFF, 0x00FF00}, {1, 0}, {0, 255}, rbox);
    radial->graphics()->drawRect(20, 40, 80, 80);
    root->addChild(linear);
    root->addChild(radial);
    auto img = frame();
    expectPixels(img, {{11, 10, 0xFFFE0001}, {60, 10, 0xFF800080}, {109, 10, 0xFF0100FE}}, 6);
    // Centre white; half way out half white, half green at half alpha; transparent from the radius.
    expectPixels(img, {{60, 80, 0xFFFFFFFF}, {80, 80, 0xFF408040}, {60, 119, BLACK}, {22, 42, BLACK}}, 8);
}

TEST_F(DisplayRendererTest, StrokesDrawLinesOverFills) {
    auto s = std::make_shared<Shape>();
    Graphics& g = *s->graphics();
    g.beginFill(0x0000FF);
    // A stroke is centred on its path: 6 wide on the edge y = 20, it covers 17..23 and hides the
    // fill there, so y = 22 is white and 24 blue. The miter join fills the outer corner at (18,
    // 18).
    g.lineStyle(6, 0xFFFFFF, 1, false, "normal", "none", "miter");
    g.drawRect(20, 20, 60, 60);
    g.endFill();
    // Square caps add half the width, 2 pixels, to each end: the line covers x 8..112 and y
    // 108..112. So x = 9 is green and 6 is not.
    g.lineStyle(4, 0x00FF00, 1, false, "normal", "square");
    g.moveTo(10, 110);
    g.lineTo(110, 110);
    root->addChild(s);
    auto img = frame();
    expectPixels(img, {{50, 50, BLUE},
                       {50, 20, 0xFFFFFFFF},
                       {50, 22, 0xFFFFFFFF},
                       {50, 24, BLUE},
                       {18, 18, 0xFFFFFFFF},
                       {50, 16, BLACK},
                       {60, 110, GREEN},
                       {9, 110, GREEN},
                       {60, 113, BLACK},
                       {6, 110, BLACK}});
}

TEST_F(DisplayRendererTest, BitmapsSampleNearestOrSmoothAndReuploadOnlyWhenChanged) {
    auto data = quadrants(4);
    auto sharp = std::make_shared<Bitmap>(data);
    sharp->setScaleX(10);
    sharp->setScaleY(10);
    // Shares its pixels with the sharp bitmap, so both must be served by one upload although they
    // are sampled differently. Its border between red and green falls at x = 64 + 20 = 84.
    auto smooth = std::make_shared<Bitmap>(data, "auto", true);
    smooth->setX(64);
    smooth->setScaleX(10);
    smooth->setScaleY(10);
    root->addChild(sharp);
    root->addChild(smooth);
    auto img = frame();
    // Without smoothing the border between two texels is a hard edge; with it, a blend.
    expectPixels(img, {{19, 5, RED}, {21, 5, GREEN}, {5, 21, BLUE}, {30, 30, 0xFFFFFFFF}}, 0);
    EXPECT_TRUE(pixelNear(img, 84, 5, 0xFF808000, 30));
    EXPECT_EQ(display->stats().textureUploads, 1u);

    // Nothing changed, so the running total has to stay at 1. Writing a single texel afterwards
    // raises it to 2, once for both bitmaps.
    frame();
    EXPECT_EQ(display->stats().textureUploads, 1u);
    data->setPixel32(0, 0, 0xFF00FFFF);
    img = frame();
    EXPECT_EQ(display->stats().textureUploads, 2u);
    EXPECT_TRUE(pixelNear(img, 5, 5, 0xFF00FFFF, 0));
}

TEST_F(DisplayRendererTest, ManySpritesOfOneBitmapAreOneDrawCall) {
    auto data = quadrants(8);
    // Position, rotation and alpha differ from sprite to sprite, and none of them may break the
    // batch; what they share is the texture.
    for (int i = 0; i < 2000; ++i) {
        auto b = std::make_shared<Bitmap>(data);
        b->setX(i % 120);
        b->setY((i / 120) * 6);
        b->setRotation(i % 360);
        b->setAlpha(i % 2 == 0 ? 1.0 : 0.5);
        root->addChild(b);
    }
    auto shape = rect(0, 0, 5, 5, 0x123456); // colour draws share the batch
    // Placed in the middle of the list, so a batch that broke on plain colour would be split there
    // and the count would exceed 1.
    root->addChildAt(shape, 1000);
    frame();
    // The first frame also has to bring the bitmap's texture in, so it is kept out of the count;
    // only the second, steady frame is measured.
    renderer->batcher().resetDrawCalls();
    frame();
    EXPECT_EQ(renderer->batcher().drawCalls(), 1u);
}

namespace {

// Types of the game's own, as its widgets and views are: subclasses of a bitmap and of a sprite.
template <int N> class OwnBitmap : public Bitmap {
public:
    using Bitmap::Bitmap;
};
// An empty body is enough: each N makes a distinct type at run time, which is what the test needs
// in quantity.
template <int N> class OwnSprite : public Sprite {};

template <int... N>
void addOwnTypes(Sprite& root, const std::shared_ptr<BitmapData>& data, std::integer_sequence<int, N...>) {
    // Lays the objects out on a grid, 25 to a row and 5 pixels apart. 300 objects take 12 rows,
    // 125x60 pixels at most, which stays within the 128x128 frame.
    auto add = [&](std::shared_ptr<DisplayObject> o, int i) {
        o->setX((i % 25) * 5);
        o->setY((i / 25) * 5);
        root.addChild(std::move(o));
    };
    (add(std::make_shared<OwnBitmap<N>>(data), 2 * N), ...);
    (
        [&] {
            // A sprite draws nothing of its own here, so it carries a bitmap; if its type were
            // taken for something that has no children, its green square would be missing. Bitmaps
            // take the even places and sprites the odd ones.
            auto s = std::make_shared<OwnSprite<N>>();
            s->addChild(std::make_shared<Bitmap>(data));
            add(s, 2 * N + 1);
        }(),
        ...);
}

} // namespace

// What an object is drawn as is found once per type: more types than the renderer keeps at hand
// (300 here) still each draw as what they are, frame after frame.
TEST_F(DisplayRendererTest, ObjectsOfManyTypesDrawAsWhatTheyAre) {
    auto data = std::make_shared<BitmapData>(3, 3, true, 0xFF00FF00);
    addOwnTypes(*root, data, std::make_integer_sequence<int, 150>{});
    // The second frame meets types that were already looked up in the first, so both the first
    // lookup and the repeated one are tested.
    for (int f = 0; f < 2; ++f) {
        auto img = frame();
        int missing = 0;
        for (int i = 0; i < 300; ++i) {
            // Offset by 1 to hit the centre of each 3x3 square. Misses are summed, so a failure
            // gives one number per frame and not up to 300 messages.
            missing += pixelNear(img, (i % 25) * 5 + 1, (i / 25) * 5 + 1, GREEN) ? 0 : 1;
        }
        EXPECT_EQ(missing, 0) << "frame " << f;
    }
}

TEST_F(DisplayRendererTest, CacheAsBitmapRebuildsOnlyWhenTheSubtreeChanges) {
    auto cached = std::make_shared<Sprite>();
    auto child = rect(0, 0, 20, 20, 0xFF0000);
    auto data = quadrants(2);
    auto bmp = std::make_shared<Bitmap>(data);
    bmp->setX(30);
    cached->addChild(child);
    cached->addChild(bmp);
    cached->setCacheAsBitmap(true);
    root->addChild(cached);

    // As the counter never restarts, rebuilds holds the total up to and including this step.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::uint64_t rebuilds;
        std::vector<PixelCase> pixels;
    };
    // State carries over from step to step. From the third on, the cached sprite is at x = 50 and
    // half alpha, so local x = 30 is read at 80 and full channels read 0x80. Doubling the child's
    // width stretches it to 50..90, which makes x = 85 red. The bitmap lies above the child, so
    // its blue texel shows at (80, 0).
    const std::vector<Step> steps = {
        {"first frame builds", [] {}, 1, {{10, 10, RED}, {30, 0, RED}, {31, 1, 0xFFFFFFFF}}},
        {"an unchanged frame reuses", [] {}, 1, {{10, 10, RED}}},
        {"moving and fading the cached object reuses",
         [&] { cached->setX(50), cached->setAlpha(0.5); },
         1,
         {{60, 10, 0xFF800000}, {10, 10, BLACK}}},
        {"a child's property rebuilds", [&] { child->setScaleX(2); }, 2, {{85, 10, 0xFF800000}}},
        {"new graphics rebuild",
         [&] { child->graphics()->beginFill(0x00FF00), child->graphics()->drawRect(0, 0, 20, 20); },
         3,
         {{60, 10, 0xFF008000}}},
        {"pixels of a bitmap inside rebuild",
         [&] { data->setPixel32(0, 0, 0xFF0000FF); },
         4,
         {{80, 0, 0xFF000080}}},
        {"an added child rebuilds",
         [&] { cached->addChild(rect(0, 40, 10, 10, 0xFFFFFF)); },
         5,
         {{55, 45, 0xFF808080}}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        auto img = frame();
        EXPECT_EQ(display->stats().cacheRebuilds, s.rebuilds);
        for (const auto& p : s.pixels) {
            EXPECT_TRUE(pixelNear(img, p.x, p.y, p.argb, 4)) << p.x << "," << p.y;
        }
    }
}

TEST_F(DisplayRendererTest, BitmapDataDrawRendersASubtreeIntoPixels) {
    auto source = std::make_shared<Sprite>();
    source->addChild(rect(0, 0, 10, 10, 0xFF0000));
    source->addChild(rect(10, 0, 10, 10, 0x00FF00, 0.5));
    source->setX(500); // the source's own transform is not applied
    BitmapData target(40, 20, true, 0x00000000);
    target.fillRect(Rectangle(0, 10, 40, 10), 0xFF0000FF);
    // Shifted by (5, 5), the source covers y 5..14 and so straddles the edge at y = 10 between the
    // transparent and the blue half of the target. Each of its colours is thereby tested over
    // both.
    Matrix shift(1, 0, 0, 1, 5, 5);
    std::uint64_t before = target.version();
    target.draw(*source, &shift);
    // A draw has to change the version, as writing pixels is a change to the bitmap's content.
    EXPECT_NE(target.version(), before);
    struct Case {
        int x, y;
        std::uint32_t argb;
    };
    // Half green over nothing keeps its full colour and half alpha, 0x8000FF00, so the colour is
    // stored straight and not multiplied by alpha. Over opaque blue the same pixel mixes to
    // 0xFF007F80.
    for (const Case c : {Case{7, 7, RED}, Case{17, 7, 0x8000FF00}, Case{2, 2, 0x00000000}, Case{7, 12, RED},
                         Case{17, 12, 0xFF007F80}, Case{30, 17, BLUE}}) {
        std::uint32_t got = target.getPixel32(c.x, c.y);
        // Compares channel by channel, as a difference between whole packed values would weigh
        // alpha and red far more than blue.
        for (int shift8 = 0; shift8 < 32; shift8 += 8) {
            EXPECT_NEAR(static_cast<int>((got >> shift8) & 0xFF), static_cast<int>((c.argb >> shift8) & 0xFF),
                        3)
                << c.x << "," << c.y << " got " << rendertest::hex(got);
        }
    }

    ColorTransform halfRed(0.5, 1, 1, 1);
    Rectangle clip(0, 0, 8, 20);
    BitmapData second(20, 20, false, 0xFF000000);
    // No matrix, so the source lands at the origin and its red square covers x 0..9. The clip ends
    // at x = 8, which makes pixel 9 the test: it is covered by the square but must stay black.
    second.draw(*source, nullptr, &halfRed, &clip);
    // The red multiplier of 0.5 gives 127.5, stored as 0x80. The mask leaves blue out of the
    // comparison.
    EXPECT_EQ(second.getPixel32(5, 5) & 0xFFFFFF00u, 0xFF800000u & 0xFFFFFF00u);
    EXPECT_EQ(second.getPixel32(9, 5), 0xFF000000u); // outside the clip rectangle
}

TEST_F(DisplayRendererTest, ContextLossRestoresEveryKindOfContent) {
    auto data = quadrants(8);
    auto bmp = std::make_shared<Bitmap>(data);
    bmp->setScaleX(4);
    bmp->setScaleY(4);
    auto grad = std::make_shared<Shape>();
    Matrix box;
    box.createGradientBox(60, 30, 0, 60, 0);
    grad->graphics()->beginGradientFill("linear", {0xFFFF00, 0x00FFFF}, {1, 1}, {0, 255}, box);
    grad->graphics()->drawRect(60, 0, 60, 30);
    auto cached = std::make_shared<Sprite>();
    cached->addChild(rect(0, 0, 30, 30, 0xFF00FF));
    cached->setCacheAsBitmap(true);
    cached->setX(60);
    cached->setY(60);
    root->addChild(bmp);
    root->addChild(grad);
    root->addChild(cached);
    // Fills the caches before the loss and serves as the reference for every pixel after it: a
    // bitmap, a gradient and a cached picture each have to come back.
    auto before = frame();

    renderer->recreateContext();
    auto after = frame();
    int differing = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            differing += pixelNear(after, x, y, before.at(x, y), 2) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // Guards against two frames that agree only because both are blank or both wrong.
    expectPixels(after, {{2, 2, RED}, {20, 2, GREEN}, {70, 70, 0xFFFF00FF}});
    // The cached picture had to be drawn again: its texture died with the context.
    EXPECT_GE(display->stats().cacheRebuilds, 1u);
}

TEST_F(DisplayRendererTest, SkewedTransformsShearContent) {
    // The display list keeps no skew in an object's own matrix; a full matrix reaches drawing
    // through drawTree (as BitmapData.draw and the GPU layer use it).
    auto square = rect(0, 0, 40, 40, 0xFF0000);
    // drawTree() only draws, so the frame has to be opened and closed around it; renderFrame() is
    // not involved here.
    renderer->beginFrame(0);
    render::Affine shear{1, 0, 1, 1, 10, 10}; // x' = x + y + 10
    display->drawTree(*square, shear, render::Affine{});
    renderer->endFrame();
    auto img = renderer->readFrame();
    // Row y = 40 (local y 30) spans x 40..80; row y = 15 (local 5) spans x 15..55.
    expectPixels(img, {{45, 40, RED}, {75, 40, RED}, {35, 40, BLACK}, {17, 15, RED}, {60, 15, BLACK}});
}

TEST_F(DisplayRendererTest, BitmapFillRepeatsThroughItsMatrix) {
    auto tile = quadrants(2); // 2x2 texels: red, green / blue, white
    auto s = std::make_shared<Shape>();
    Matrix m;
    // The matrix maps texels to the shape's own units, and the pattern starts at the shape's
    // origin. (37, 37) is therefore (7, 7) within its tile, the white texel, and (32, 22) is (2,
    // 2), the red one.
    m.scale(5, 5); // each texel 5x5 pixels, the tile 10x10
    s->graphics()->beginBitmapFill(tile, m, true, false);
    s->graphics()->drawRect(0, 0, 40, 40);
    auto once = std::make_shared<Shape>();
    once->graphics()->beginBitmapFill(tile, m, false, false);
    // The rectangle starts at x = 60, far beyond the single tile at 0..10, so it shows nothing but
    // stretched edge: green in the top five rows and white further down.
    once->graphics()->drawRect(60, 0, 40, 40);
    root->addChild(s);
    root->addChild(once);
    auto img = frame();
    expectPixels(
        img, {{2, 2, RED}, {7, 2, GREEN}, {2, 7, BLUE}, {12, 2, RED}, {37, 37, 0xFFFFFFFF}, {32, 22, RED}});
    // Without repeat the edge texels stretch outwards: right of the tile, its right column.
    expectPixels(img, {{62, 2, GREEN}, {97, 37, 0xFFFFFFFF}});
}

// A texture made or filled mid-frame (a bitmap seen for the first time) must not take the place
// of the one a pending batch samples, even when the batcher bound that one itself just before.
TEST_F(DisplayRendererTest, ABitmapFirstSeenMidFrameLeavesThePendingBatchItsTexture) {
    auto red = std::make_shared<BitmapData>(10, 10, true, RED);
    auto first = std::make_shared<Bitmap>(red);
    auto added = std::make_shared<Bitmap>(red); // a blend change flushes: red is now bound
    added->setX(20);
    // Adding red to a black background still gives red, so the change of blend mode does not alter
    // the expected colour.
    added->setBlendMode("add");
    auto pending = std::make_shared<Bitmap>(red); // batched, not drawn yet
    pending->setX(40);
    // Has pixels of its own, so its texture is first made while the batch holding the third bitmap
    // is still open. If it took the place of the red texture, that bitmap would come out green at
    // (45, 5).
    auto fresh = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, true, GREEN));
    fresh->setX(60);
    // This is the drawing order, and the case depends on it: the new bitmap has to follow directly
    // after the pending one.
    for (const auto& b : {first, added, pending, fresh}) {
        root->addChild(b);
    }
    expectPixels(frame(), {{5, 5, RED}, {25, 5, RED}, {45, 5, RED}, {65, 5, GREEN}});
}
