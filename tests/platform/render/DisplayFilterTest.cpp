/*
 * Renders small scenes with filtered display objects and checks the result by single pixels, by
 * rebuild counts or against stored images. Many scenes hang the 20x20 red square from redSquare()
 * under the fixture's root, call frame() to render it and hand the picture to expectProbes().
 * Tests over independent cases put a new root in place for each one, so no object leaks into the
 * next picture. The caching test instead changes a single scene step by step and reads
 * cacheRebuilds, a running total, so each of its steps depends on those before it.
 */
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/render/DisplayScene.h"
#include "platform/render/GoldenImage.h"

using namespace platform;
using rendertest::expectProbes;
using rendertest::matchesGolden;
using rendertest::Probe;
using rendertest::rect;
using rendertest::solid;

namespace {

using Filters = std::vector<std::shared_ptr<BitmapFilter>>;

// Probe colours are 0xAARRGGBB and opaque, as a frame is read back over a solid background. Fills
// and filters take 0xRRGGBB with alpha as a separate argument, so the two forms must not be mixed.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t BLACK = 0xFF000000;

// R and G trade places.
const std::array<double, 20> SWAP_RED_GREEN{0, 1, 0, 0, 0, //
                                            1, 0, 0, 0, 0, //
                                            0, 0, 1, 0, 0, //
                                            0, 0, 0, 1, 0};

// A filter with a kind of its own, "odd", which the renderer has no drawing for. It stands ahead
// of a glow in one case to show that such a filter is stepped over and does not end the list.
struct OddFilter : BitmapFilterBase<OddFilter> {
    [[nodiscard]] std::string kind() const override { return "odd"; }
};

// Adds one helper to the shared scene fixture, which supplies root, renderer, display and frame().
// The helper appends to whatever root is current, so a test that replaces root has to do it before
// the call.
class DisplayFilterTest : public rendertest::DisplayScene {
protected:
    // A red 20x20 square covering pixels 22..41 on both axes, in a sprite that carries the filters.
    std::shared_ptr<Sprite> redSquare(const Filters& filters) {
        // Position and filters sit on the holder, not on the shape. Further children added to it
        // therefore pass through the same filters, and child 0 remains the red shape, which the
        // caching test relies on.
        auto holder = std::make_shared<Sprite>();
        holder->addChild(rect(0, 0, 20, 20, 0xFF0000));
        holder->setX(22);
        holder->setY(22);
        holder->setFilters(filters);
        root->addChild(holder);
        return holder;
    }
};

} // namespace

// Probes along the middle row (y = 32) unless they say otherwise. Blur amounts are box widths in
// pixels: a box of 5 covers the pixel and two on each side, so at the square's first pixel three
// of five taps are inside.
TEST_F(DisplayFilterTest, FiltersDrawWhatTheyReach) {
    struct Case {
        const char* name;
        Filters filters;
        std::vector<Probe> probes;
    };
    // A channel is the covered fraction times 255: 3/5 gives 153 (0x99), 1/5 gives 51 (0x33), 9/25
    // gives 92 (0x5C) and 1/25 gives 10 (0x0A). The inner glow puts 2/5 green (0x66) over red, of
    // which 3/5 (0x99) is left. A shadow at distance 4 moves pixels 22..41 to 26..45: x = 44 is
    // covered, 46 is not, and 23 is empty once the object is hidden.
    const std::vector<Case> cases = {
        {"a blur spreads over its box",
         {std::make_shared<BlurFilter>(5, 5, 1)},
         {{"inside", 32, 32, RED},
          {"first pixel: 3 of 5", 22, 32, 0xFF990000},
          {"two outside: 1 of 5", 20, 32, 0xFF330000},
          {"beyond the box", 19, 32, BLACK},
          {"corner: 3/5 of 3/5", 22, 22, 0xFF5C0000}}},
        {"quality repeats the box",
         {std::make_shared<BlurFilter>(5, 5, 2)},
         {{"four outside: a fifth of a fifth", 18, 32, 0xFF0A0000}, {"five outside", 17, 32, BLACK}}},
        {"a glow lies below the object, as wide as its blur",
         {std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 1, 1)},
         {{"object", 32, 32, RED}, {"glow", 20, 32, 0xFF003300}, {"past the glow", 19, 32, BLACK}}},
        {"strength multiplies the glow's alpha",
         {std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 2, 1)},
         {{"glow", 20, 32, 0xFF006600}}},
        {"an inner glow stays inside, over the object",
         {std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 1, 1, true)},
         {{"nothing outside", 20, 32, BLACK},
          {"edge: 2 of 5 taps outside", 22, 32, 0xFF996600},
          {"middle", 32, 32, RED}}},
        {"knockout leaves only the glow",
         {std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 1, 1, false, true)},
         {{"object removed", 32, 32, BLACK}, {"edge inside", 22, 32, BLACK}, {"glow", 20, 32, 0xFF003300}}},
        {"a drop shadow moves the silhouette along its angle",
         {std::make_shared<DropShadowFilter>(4, 0, 0x0000FF, 1, 0, 0)},
         {{"object over it", 40, 32, RED},
          {"shadow", 44, 32, BLUE},
          {"end of the shadow", 46, 32, BLACK},
          {"nothing behind", 20, 32, BLACK}}},
        {"90 degrees points down",
         {std::make_shared<DropShadowFilter>(4, 90, 0x0000FF, 1, 0, 0)},
         {{"below", 32, 44, BLUE}, {"not to the right", 44, 32, BLACK}}},
        {"hideObject leaves the shadow alone",
         {std::make_shared<DropShadowFilter>(4, 0, 0x0000FF, 1, 0, 0, 1, 1, false, false, true)},
         {{"shadow under the object's place", 32, 32, BLUE}, {"the object's left edge", 23, 32, BLACK}}},
        {"an inner shadow comes in from the side it is cast from",
         {std::make_shared<DropShadowFilter>(4, 0, 0x0000FF, 1, 0, 0, 1, 1, true)},
         {{"left edge", 23, 32, BLUE}, {"middle", 32, 32, RED}, {"outside", 44, 32, BLACK}}},
        {"a colour matrix maps the channels",
         {std::make_shared<ColorMatrixFilter>(SWAP_RED_GREEN)},
         {{"red became green", 32, 32, GREEN}}},
        {"a list runs in order: the matrix sees the glow",
         {std::make_shared<GlowFilter>(0xFF0000, 1, 5, 5, 1, 1),
          std::make_shared<ColorMatrixFilter>(SWAP_RED_GREEN)},
         {{"object", 32, 32, GREEN}, {"the red glow made green", 20, 32, 0xFF003300}}},
        {"a blur of no width changes nothing",
         {std::make_shared<BlurFilter>(0, 0, 1)},
         {{"inside", 22, 32, RED}, {"outside", 21, 32, BLACK}}},
        {"a filter of a kind the renderer does not know changes nothing",
         {std::make_shared<OddFilter>(), std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 1, 1)},
         {{"inside", 22, 32, RED}, {"the glow after it still runs", 20, 32, 0xFF003300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new root the squares of earlier cases would stay in the tree and be drawn
        // along with this one. The display renderer is kept from case to case.
        root = std::make_shared<Sprite>();
        redSquare(c.filters);
        expectProbes(frame(), c.probes);
    }
}

// Filters work in screen pixels: the object's scale does not widen a blur, and its rotation does
// not turn a shadow.
TEST_F(DisplayFilterTest, FiltersKeepTheirSizeAndDirectionOnScreen) {
    // make() returns the transformed object without filters; the loop sets them afterwards, so a
    // case states its geometry and its filters separately.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Sprite>()> make;
        Filters filters;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"a square drawn at twice its size",
         [] {
             auto s = std::make_shared<Sprite>();
             s->addChild(rect(0, 0, 10, 10, 0xFF0000));
             // Ten units at scale 2 cover pixels 22..41, the same as the plain square, so a blur
             // of 5 must give the same 3/5 and 1/5. If the scale widened the box to 10, about half
             // of it would lie inside at pixel 22 and the value would be near 0x80.
             s->setX(22), s->setY(22), s->setScaleX(2), s->setScaleY(2);
             return s;
         },
         {std::make_shared<BlurFilter>(5, 5, 1)},
         {{"two outside: 1 of 5", 20, 32, 0xFF330000}, {"first pixel", 22, 32, 0xFF990000}}},
        {"a square turned by 90 degrees",
         [] {
             auto s = std::make_shared<Sprite>();
             s->addChild(rect(0, 0, 20, 20, 0xFF0000));
             // Rotation by 90 sends (x, y) to (42 - y, 22 + x), so the square again covers 22..41
             // on both axes. Had the shadow turned with the object, it would show at (32, 44) and
             // not at (44, 32).
             s->setX(42), s->setY(22), s->setRotation(90);
             return s;
         },
         {std::make_shared<DropShadowFilter>(4, 0, 0x0000FF, 1, 0, 0)},
         {{"shadow still to the right", 44, 32, BLUE},
          {"not below", 32, 44, BLACK},
          {"object", 32, 32, RED}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root = std::make_shared<Sprite>();
        auto s = c.make();
        s->setFilters(c.filters);
        root->addChild(s);
        expectProbes(frame(), c.probes);
    }
}

TEST_F(DisplayFilterTest, FilteredObjectsInsideFilteredObjectsKeepTheirOwnPictures) {
    // The outer matrix runs on the finished picture of the subtree, inner glow included. The inner
    // square is therefore drawn red and comes out green, while the blue of its glow passes
    // unchanged.
    auto outer = redSquare({std::make_shared<ColorMatrixFilter>(SWAP_RED_GREEN)});
    auto inner = std::make_shared<Sprite>();
    inner->addChild(rect(0, 0, 6, 6, 0xFF0000));
    // On screen the inner square covers x 10..15 and y 22..27, wholly left of the outer one. At x
    // = 8 and at x = 17 one of the five taps touches it, hence 0x33 of blue. The outer picture has
    // to be large enough to hold that glow, not just the two squares.
    inner->setX(-12);
    inner->setFilters({std::make_shared<GlowFilter>(0x0000FF, 1, 5, 5, 1, 1)});
    outer->addChild(inner);
    expectProbes(frame(), {{"outer square, swapped", 32, 32, GREEN},
                           {"inner square, swapped", 12, 24, GREEN},
                           {"inner glow: the matrix leaves blue", 8, 24, 0xFF000033},
                           {"outer picture reaches the inner glow", 17, 24, 0xFF000033}});
}

TEST_F(DisplayFilterTest, FilteredPictureIsDrawnAgainOnlyWhenTheSubtreeOrTheFilterListChanges) {
    auto holder = redSquare({std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 1, 1)});
    // redSquare() adds the rectangle first and it is a Shape, so the static cast holds. It would
    // break if the helper put another child in front.
    auto child = std::static_pointer_cast<Shape>(holder->getChildAt(0));
    // Red on the red square, so the bitmap cannot be seen until a later step turns one texel
    // white.
    auto data = solid(2, 2, 0xFFFF0000);
    auto bmp = std::make_shared<Bitmap>(data);
    bmp->setX(8);
    bmp->setY(8);
    holder->addChild(bmp);

    // rebuilds is the total expected since the start of the test, not the number for this step; a
    // step that reuses the picture repeats the number before it.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::uint64_t rebuilds;
        std::vector<Probe> probes;
    };
    // The steps build on each other: after the third, the holder stays at x = 20 and half alpha,
    // so later probes are shifted by two pixels and halved. The glow's 0x33 becomes 0x1A, and at
    // strength 2 its 0x66 becomes 0x33. The white texel lands at 20 + 8 = 28. Adding, removing or
    // reordering a step means working out the counts and colours after it again.
    const std::vector<Step> steps = {
        {"the first frame draws it", [] {}, 1, {{"glow", 20, 32, 0xFF003300}}},
        {"a steady frame reuses it", [] {}, 1, {{"glow", 20, 32, 0xFF003300}}},
        {"moving and fading the object reuses it",
         [&] { holder->setX(20), holder->setAlpha(0.5); },
         1,
         {{"glow moved, faded", 18, 32, 0xFF001A00}, {"object faded", 30, 32, 0xFF800000}}},
        {"a child's change draws it again",
         [&] { child->setColorTransform(ColorTransform(0, 0, 0, 1, 0, 0, 255)); },
         2,
         {{"blue child", 24, 24, 0xFF000080}}},
        {"pixels of a bitmap inside draw it again",
         [&] { data->setPixel32(0, 0, 0xFFFFFFFF); },
         3,
         {{"white texel", 28, 30, 0xFF808080}}},
        {"a changed filter list draws it again",
         [&] { holder->setFilters({std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 2, 1)}); },
         4,
         {{"stronger glow", 18, 32, 0xFF003300}}},
        {"changing a copy read from the object changes nothing",
         [&] {
             // filters() has to hand out copies of the filter objects, not just of the list. With
             // shared objects this write would turn the holder's own glow red without passing
             // through setFilters().
             auto copies = holder->filters();
             std::static_pointer_cast<GlowFilter>(copies[0])->color = 0xFF0000;
         },
         4,
         {{"glow still green", 18, 32, 0xFF003300}}},
        {"setting an equal list again reuses it",
         [&] { holder->setFilters({std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 2, 1)}); },
         4,
         {}},
        {"turning the object draws it again", [&] { holder->setRotation(90); }, 5, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // One change, then exactly one frame, so the counter read below belongs to this step.
        s.change();
        auto img = frame();
        EXPECT_EQ(display->stats().cacheRebuilds, s.rebuilds);
        expectProbes(img, s.probes);
    }
}

TEST_F(DisplayFilterTest, ContextLossDrawsTheFilteredPictureAgain) {
    redSquare({std::make_shared<GlowFilter>(0x00FF00, 1, 5, 5, 1, 1)});
    auto before = frame();
    // The picture kept from the first frame cannot outlive its context. The counter carries on
    // over the loss: one rebuild for the first frame and one for the frame after it.
    renderer->recreateContext();
    auto after = frame();
    EXPECT_EQ(display->stats().cacheRebuilds, 2u);
    expectProbes(after, {{"object", 32, 32, RED}, {"glow", 20, 32, 0xFF003300}});
}

// One picture per filter kind, of content with curves, a bitmap and soft alpha, against stored
// images (see GoldenImage.h to write them again).
TEST_F(DisplayFilterTest, EachFilterKindMatchesItsGoldenImage) {
    // Builds a new object on each call, since every entry of a row needs its own filters. The
    // content spans about 1..22 across and 1..20 down, which leaves room for blur and shadow
    // inside a column 32 pixels wide.
    auto content = [] {
        auto s = std::make_shared<Sprite>();
        s->graphics()->beginFill(0xFFCC00);
        s->graphics()->drawCircle(10, 10, 9);
        s->graphics()->endFill();
        s->graphics()->beginFill(0x3366FF, 0.5);
        s->graphics()->drawRect(6, 14, 16, 6);
        s->graphics()->endFill();
        auto bmp = std::make_shared<Bitmap>(solid(6, 6, 0xFFFF3399));
        bmp->setX(12);
        bmp->setY(2);
        s->addChild(bmp);
        return s;
    };
    struct Case {
        const char* golden;
        std::vector<Filters> filters; // one object per entry, in a row
    };
    const std::array<double, 20> grey{0.3, 0.59, 0.11, 0, 0, //
                                      0.3, 0.59, 0.11, 0, 0, //
                                      0.3, 0.59, 0.11, 0, 0, //
                                      0,   0,    0,    1, 0};
    // Leaves the channel range at both ends, so clamping counts too: red 255 gives 255 * 1.2 + 20
    // = 326, and blue 0 gives -30.
    const std::array<double, 20> warm{1.2, 0, 0,   0,   20,  //
                                      0,   1, 0,   0,   0,   //
                                      0,   0, 0.6, 0,   -30, //
                                      0,   0, 0,   0.8, 0};
    const std::vector<Case> cases = {
        {"filter-blur",
         {{std::make_shared<BlurFilter>(4, 4, 1)},
          {std::make_shared<BlurFilter>(8, 2, 2)},
          {std::make_shared<BlurFilter>(6, 6, 3)}}},
        {"filter-glow",
         {{std::make_shared<GlowFilter>(0x00FFFF, 1, 6, 6, 2, 1)},
          {std::make_shared<GlowFilter>(0xFF00FF, 0.8, 8, 8, 3, 2, true)},
          {std::make_shared<GlowFilter>(0xFFFFFF, 1, 4, 4, 2, 1, false, true)}}},
        {"filter-dropshadow",
         {{std::make_shared<DropShadowFilter>(4, 45, 0x000000, 0.8, 4, 4, 1, 1)},
          {std::make_shared<DropShadowFilter>(3, 135, 0x00FF00, 1, 2, 2, 2, 1, true)},
          {std::make_shared<DropShadowFilter>(5, 300, 0xFFFFFF, 0.6, 3, 3, 1, 2, false, false, true)}}},
        {"filter-colormatrix",
         {{std::make_shared<ColorMatrixFilter>(grey)},
          {std::make_shared<ColorMatrixFilter>(warm)},
          {std::make_shared<ColorMatrixFilter>(SWAP_RED_GREEN),
           std::make_shared<GlowFilter>(0xFFFFFF, 1, 4, 4, 1, 1)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        open(96, 40);
        // The display renderer is built on *renderer, so it is made after open(), never before it.
        display = std::make_unique<render::DisplayRenderer>(*renderer);
        root = std::make_shared<Sprite>();
        for (std::size_t i = 0; i < c.filters.size(); ++i) {
            auto s = content();
            // Puts the objects at x = 6, 38 and 70, three columns that fill the 96 pixels. A
            // fourth entry would fall outside the picture.
            s->setX(6 + 32.0 * static_cast<double>(i));
            s->setY(8);
            s->setFilters(c.filters[i]);
            root->addChild(s);
        }
        // On a grey background both the black shadow and the white glows stand out; on black the
        // shadow would be lost.
        EXPECT_TRUE(matchesGolden(frame(0x404040), c.golden));
    }
}

// Brightening works on straight colour: a half-transparent pixel keeps its alpha and takes the
// offset as an opaque one would, and a transparent one has no colour to brighten.
TEST_F(DisplayFilterTest, BrighteningMatrixLeavesTransparentPixelsTransparent) {
    auto data = std::make_shared<BitmapData>(30, 10, true, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Transparent, half-transparent red, opaque red in thirds.
            data->setPixel32(x, y, x < 10 ? 0x00000000u : x < 20 ? 0x80FF0000u : 0xFFFF0000u);
        }
    }
    // The last column is an offset on the 0..255 scale: green and blue gain 128, while red and
    // alpha stay as they are.
    const std::array<double, 20> brighten{1, 0, 0, 0, 0,   //
                                          0, 1, 0, 0, 128, //
                                          0, 0, 1, 0, 128, //
                                          0, 0, 0, 1, 0};
    auto bmp = std::make_shared<Bitmap>(data);
    bmp->setX(10);
    bmp->setY(20);
    bmp->setFilters({std::make_shared<ColorMatrixFilter>(brighten)});
    root->addChild(bmp);
    // The blue background tells transparent from black. For the half-transparent third, alpha is
    // 128/255: red 255 gives 0x80, green 128 gives 0x40, and blue 128 gives 64 plus about 32 from
    // the background, 0x60.
    auto img = frame(0x000040);
    expectProbes(img,
                 {{"transparent stays transparent", 15, 25, 0xFF000040},
                  {"half-transparent: (255, 128, 128) at half alpha over the background", 25, 25, 0xFF804060},
                  {"opaque", 35, 25, 0xFFFF8080}});
    // The probes sit in the middle of each third, x 10..19, 20..29 and 30..39; the stored image
    // also covers the borders between them and the bitmap's outer edge.
    EXPECT_TRUE(matchesGolden(img, "filter-brightening-edge"));
}
