/*
 * Builds small scenes on the 64x64 GPU stage, draws a frame and compares chosen pixels with values
 * worked out from the geometry. Most scenes are made of plain quads and a four-coloured test
 * texture, so a wrong colour tells which part was drawn. Several tests change an object and draw
 * again, to see whether the next frame follows it or keeps an earlier copy. One scene is compared
 * as a whole with a stored picture. Textures are kept in the fixture until teardown, because they
 * must go before the context does.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/PixelMaskDisplayObject.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/QuadBatch.h"
#include "platform/gpu/Scale9Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TiledImage.h"

using namespace platform;
using namespace platform::gpu;
using gputest::expectPixels;

namespace {

// Frames read back as ARGB, while quads and the stage take RGB: a quad given 0xFF0000 shows as
// RED.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

std::shared_ptr<Quad> quad(double x, double y, double w, double h, std::uint32_t rgb) {
    auto q = std::make_shared<Quad>(w, h, rgb);
    q->setX(x);
    q->setY(y);
    return q;
}

// Quadrants: red top left, green top right, blue bottom left, white bottom right.
std::shared_ptr<Texture> quadrants(int size, bool mip = false) {
    std::vector<std::uint32_t> px(std::size_t(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool r = x >= size / 2, b = y >= size / 2;
            // Rows run from the top, so index y * size + x. For size 8, texel (5, 1) has r set and
            // b not, and is green.
            px[std::size_t(y * size + x)] = b ? (r ? WHITE : BLUE) : (r ? GREEN : RED);
        }
    }
    return Texture::fromPixels(size, size, px.data(), mip);
}

std::filesystem::path goldenDir() {
    return std::filesystem::path(VESS_TESTS_DIR) / "platform" / "gpu" / "golden";
}

class GpuRenderTest : public gputest::GpuGl {
protected:
    // Children go first, then the kept textures, all before the context goes.
    void releaseGl() override {
        stage->removeChildren(0, -1, true);
        textures.clear();
    }
    // A test's local variables are gone before TearDown runs. The extra reference holds the
    // texture until releaseGl(), and returning it lets a call be wrapped around the creation.
    std::shared_ptr<Texture> keep(std::shared_ptr<Texture> t) {
        textures.push_back(t);
        return t;
    }
    std::vector<std::shared_ptr<Texture>> textures;
};

} // namespace

TEST_F(GpuRenderTest, StageColourAlphaAndBlendNone) {
    stage->setColor(0x202020);
    auto half = quad(0, 0, 16, 16, 0xFF0000);
    half->setAlpha(0.5);
    stage->addChild(half);
    auto opaque = quad(16, 0, 16, 16, 0x0000FF);
    opaque->setAlpha(0.5);
    opaque->setBlendMode("none"); // an opaque backdrop ignores alpha blending
    stage->addChild(opaque);
    auto hidden = quad(32, 0, 16, 16, 0xFFFFFF);
    hidden->setVisible(false);
    stage->addChild(hidden);
    // Half red over grey 0x20 gives 0.5 * 255 + 0.5 * 32, about 0x90, in red and 0x10 in the
    // others. With "none" the quad's own half alpha lands in the frame and nothing of the grey
    // shows through.
    expectPixels(frame(),
                 {{"stage colour", 60, 60, 0xFF202020},
                  {"half red over grey", 8, 8, 0xFF901010},
                  {"blend none copies", 20, 8, 0x800000FF},
                  {"invisible", 40, 8, 0xFF202020}},
                 4);
    // An unknown mode name is refused when it is set, not when it is drawn.
    EXPECT_THROW(opaque->setBlendMode("sideways"), ArgumentError);
}

TEST_F(GpuRenderTest, ClipRectsNestAndFollowTheTransform) {
    auto outer = std::make_shared<Sprite>();
    outer->setX(8);
    outer->setScale(2);
    outer->setClipRect(Rectangle(0, 0, 10, 10)); // 8..28 on screen
    auto inner = std::make_shared<Sprite>();
    // Its left edge is 8 + 2 * 5 = 18 on screen. Its own width would reach to 58, but the outer
    // clip cuts it at 28.
    inner->setClipRect(Rectangle(5, 0, 20, 20)); // intersected: 18..28
    inner->addChild(quad(0, 0, 30, 30, 0x00FF00));
    outer->addChild(quad(0, 0, 30, 30, 0xFF0000));
    outer->addChild(inner);
    stage->addChild(outer);
    // Both quads reach from 8 to 68 on screen, so the black at x = 30 and at y = 30 comes from the
    // clips alone.
    expectPixels(frame(), {{"left of clip", 6, 4, BLACK},
                           {"outer only", 12, 4, RED},
                           {"both clips", 20, 4, GREEN},
                           {"right of clip", 30, 4, BLACK},
                           {"below clip", 20, 30, BLACK}});
}

TEST_F(GpuRenderTest, PixelMaskShowsOnlyWhereTheMaskDraws) {
    auto content = std::make_shared<Sprite>();
    content->addChild(quad(0, 0, 40, 40, 0x0000FF));
    auto mask = quad(10, 10, 10, 10, 0xFFFFFF);
    // The mask is not put on the stage. It covers 10..20, and after the move 25..35, so (30, 15)
    // changes from hidden to shown.
    content->setMask(mask);
    stage->addChild(content);
    expectPixels(frame(),
                 {{"inside the mask", 15, 15, BLUE}, {"outside", 5, 5, BLACK}, {"outside", 30, 30, BLACK}});
    // The mask moves as an animated object would; the next frame follows it.
    mask->setX(25);
    expectPixels(frame(), {{"moved mask", 30, 15, BLUE}, {"old place", 15, 15, BLACK}});
}

TEST_F(GpuRenderTest, FlattenedLayersDrawFromTheirBakeUntilRebaked) {
    auto layer = std::make_shared<Sprite>();
    auto tile = quad(0, 0, 4, 4, 0xFF0000);
    layer->addChild(tile);
    stage->addChild(layer);
    layer->flatten();
    tile->setColor(0x00FF00); // not seen until re-baked
    layer->setScale(8);       // zooming a bake stays sharp: it is geometry, not a bitmap
    // The 4 pixel tile becomes 32 wide, so 31 is its last column. A bake stored as a small bitmap
    // would be blurred there.
    auto img = frame();
    expectPixels(
        img, {{"baked colour", 16, 16, RED}, {"sharp edge inside", 31, 16, RED}, {"outside", 33, 16, BLACK}});
    layer->flatten();
    expectPixels(frame(), {{"re-baked", 16, 16, GREEN}});
    // From here on colour changes show without another flatten().
    layer->unflatten();
    tile->setColor(0x0000FF);
    expectPixels(frame(), {{"live again", 16, 16, BLUE}});
}

TEST_F(GpuRenderTest, SmoothingModes) {
    auto tex = keep(quadrants(2, true));
    struct Case {
        TextureSmoothing smoothing;
        // 0 means that no exact value is expected and only a mix is checked.
        std::uint32_t atBoundary; // pixel (15, 4) of a 32-wide image: next to the red/green border
    };
    for (auto c : {Case{TextureSmoothing::None, RED}, Case{TextureSmoothing::Bilinear, 0}}) {
        auto img = std::make_shared<Image>(tex);
        img->setSmoothing(c.smoothing);
        // Two texels over 32 pixels are 16 each, so column 15 is the last red one. Bilinear
        // sampling there takes nearly half from the green texel beside it.
        img->setSize(32, 32);
        stage->removeChildren();
        stage->addChild(img);
        auto f = frame();
        if (c.atBoundary != 0) {
            expectPixels(f, {{"nearest keeps the texel", 15, 4, c.atBoundary}});
        } else {
            std::uint32_t p = f.at(15, 4);
            EXPECT_GT((p >> 8) & 0xFF, 0x20u) << "bilinear mixes green into the red half";
            EXPECT_GT((p >> 16) & 0xFF, 0x20u);
        }
    }
    auto tri = std::make_shared<Image>(tex);
    tri->setSmoothing(TextureSmoothing::Trilinear);
    tri->setSize(1, 1); // minified to one pixel: the smallest mip level, all four colours mixed
    stage->removeChildren();
    stage->addChild(tri);
    std::uint32_t p = frame().at(0, 0);
    // Each channel is full in two of the four colours, red for example in red and white, so an
    // even mix is about 0x80. A single texel other than white would leave some channel at 0.
    EXPECT_GT((p >> 16) & 0xFF, 0x60u);
    EXPECT_GT((p >> 8) & 0xFF, 0x60u);
    EXPECT_GT(p & 0xFF, 0x60u);
}

TEST_F(GpuRenderTest, Scale9LaysOutAgainOnResize) {
    auto tex = keep(Texture::fromColor(30, 30, WHITE));
    Scale9Image s9(tex, Rectangle(10, 10, 10, 10));
    struct Case {
        double w, h;
        Rectangle topLeft, centre, bottomRight;
    };
    // The 30 pixel texture has 10 pixel borders. At 100x50 the centre gets 100 - 20 = 80 by 50 -
    // 20 = 30. At a width of 10 the two 10 pixel corners do not fit, so each shrinks to 5 and the
    // centre to 0, while the height of 40 still has room for full corners.
    const Case cases[] = {
        {30, 30, {0, 0, 10, 10}, {10, 10, 10, 10}, {20, 20, 10, 10}},  // natural size
        {100, 50, {0, 0, 10, 10}, {10, 10, 80, 30}, {90, 40, 10, 10}}, // edges and centre stretch
        {10, 40, {0, 0, 5, 10}, {5, 10, 0, 20}, {5, 30, 5, 10}},       // narrower than the corners
        {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},              // collapsed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        s9.setSize(c.w, c.h);
        auto r = s9.sliceRects();
        // Slices are numbered row by row, so 0, 4 and 8 are the diagonal. Their places and sizes
        // fix all three columns and rows.
        EXPECT_EQ(r[0], c.topLeft);
        EXPECT_EQ(r[4], c.centre);
        EXPECT_EQ(r[8], c.bottomRight);
        EXPECT_DOUBLE_EQ(s9.scaleX(), 1) << "resizing lays out, it does not scale";
        EXPECT_EQ(s9.getBounds(&s9), Rectangle(0, 0, c.w, c.h));
    }
    // The centre would run from 10 to 40, past the texture's width of 30.
    EXPECT_THROW(Scale9Image(tex, Rectangle(10, 10, 30, 10)), ArgumentError);
}

TEST_F(GpuRenderTest, Scale9DrawsCornersUnstretched) {
    // 3x3 texels: a red frame around a green centre.
    std::vector<std::uint32_t> px(9, RED);
    px[4] = GREEN;
    auto tex = keep(Texture::fromPixels(3, 3, px.data()));
    auto s9 = std::make_shared<Scale9Image>(tex, Rectangle(1, 1, 1, 1));
    s9->setSmoothing(TextureSmoothing::None);
    // One-texel borders leave a 38x18 centre. If the image were simply stretched, the red edge
    // would be 13 pixels wide.
    s9->setSize(40, 20);
    stage->addChild(s9);
    expectPixels(frame(), {{"corner stays one pixel", 0, 0, RED},
                           {"edge one pixel thick", 20, 0, RED},
                           {"centre stretched", 20, 10, GREEN},
                           {"right edge", 39, 10, RED},
                           {"beyond", 41, 10, BLACK}});
}

TEST_F(GpuRenderTest, TiledImagesRepeatRootsAndGridRegions) {
    auto root = keep(quadrants(8));
    auto tiled = std::make_shared<TiledImage>(root, 20, 8);
    tiled->setSmoothing(TextureSmoothing::None);
    // A texture of its own can repeat within one quad, so 20 pixels over an 8 pixel tile need no
    // grid.
    EXPECT_EQ(tiled->quadCount(), 1);
    stage->addChild(tiled);
    auto region = keep(Texture::fromTexture(root, {4, 0, 4, 4})); // the green quadrant
    auto grid = std::make_shared<TiledImage>(region, 10, 6);
    grid->setY(20);
    grid->setSmoothing(TextureSmoothing::None);
    // A region cannot repeat that way without showing its neighbours in the root, so every tile
    // gets a quad: 10 / 4 rounds up to 3 columns and 6 / 4 to 2 rows, with the last ones cut.
    EXPECT_EQ(grid->quadCount(), 3 * 2);
    stage->addChild(grid);
    // The cut tile starts at 16, so x = 17 is its second texel, red. The region's second row
    // starts at 24, so (9, 25) lies in its last column and row.
    expectPixels(frame(), {{"first tile", 1, 1, RED},
                           {"second tile repeats", 9, 1, RED},
                           {"second tile green", 13, 1, GREEN},
                           {"third tile cut", 17, 1, RED},
                           {"beyond", 21, 1, BLACK},
                           {"region tiles", 1, 21, GREEN},
                           {"region tiles again", 9, 25, GREEN},
                           {"region cut", 11, 21, BLACK}});
}

TEST_F(GpuRenderTest, QuadBatchKeepsCopies) {
    auto batch = std::make_shared<QuadBatch>();
    auto q = quad(0, 0, 8, 8, 0xFF0000);
    batch->addQuad(*q);
    q->setX(10);
    q->setColor(0x00FF00);
    // The same quad goes in twice. The first copy must keep its old place and colour.
    batch->addQuad(*q);
    auto img = std::make_shared<Image>(keep(Texture::fromColor(4, 4, BLUE)));
    img->setX(20);
    // The 0.5 multiplies the image's alpha, so full blue over black comes out as 0x80.
    batch->addImage(*img, 0.5);
    q->setX(40); // after adding: no effect on the batch
    EXPECT_EQ(batch->numQuads(), 3);
    // The image spans 20..24, so the box ends there. Had the batch followed the quad to 40, it
    // would reach 48.
    EXPECT_EQ(batch->getBounds(batch.get()), Rectangle(0, 0, 24, 8));
    stage->addChild(batch);
    expectPixels(frame(),
                 {{"first copy", 4, 4, RED},
                  {"second copy", 14, 4, GREEN},
                  {"image at half alpha", 22, 2, 0xFF000080},
                  {"original moved later", 44, 4, BLACK}},
                 4);
}

// The whole scene against a stored picture, within a tolerance for GL differences. Set
// VESS_UPDATE_GOLDEN=1 to write the picture again after a deliberate change.
TEST_F(GpuRenderTest, SceneMatchesGoldenImage) {
    stage->setColor(0x102030);
    auto tex = keep(quadrants(16, true));
    auto layer = std::make_shared<Sprite>();
    for (int i = 0; i < 4; ++i) {
        auto img = std::make_shared<Image>(tex);
        img->setX(4 + i * 14);
        img->setY(4);
        img->setRotation(i * 0.3);
        img->setAlpha(1 - i * 0.2);
        layer->addChild(img);
    }
    // The rotated, half-transparent images are drawn from a bake, so the picture covers that path
    // too.
    layer->flatten();
    stage->addChild(layer);
    auto clip = std::make_shared<Sprite>();
    clip->setClipRect(Rectangle(0, 0, 40, 20));
    clip->setY(36);
    auto s9 = std::make_shared<Scale9Image>(tex, Rectangle(4, 4, 8, 8));
    // Larger than the 40x20 clip both ways, so its right and bottom borders are cut off.
    s9->setSize(60, 24);
    clip->addChild(s9);
    stage->addChild(clip);
    auto skewed = quad(44, 36, 12, 12, 0xFFCC00);
    skewed->setSkewX(0.4);
    stage->addChild(skewed);

    auto img = frame();
    auto path = goldenDir() / "scene.png";
    // After writing, the test goes on and compares with the file it has just written, so an update
    // run also checks that the picture loads again.
    if (std::getenv("VESS_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(goldenDir());
        ASSERT_TRUE(img.savePng(path.string()));
    }
    std::string error;
    auto golden = render::PixelImage::loadPng(path.string(), &error);
    // A picture that could not be loaded shows up here, with the loader's message. The sizes must
    // match before the loop, which reads both pictures at the same points.
    ASSERT_EQ(golden.width, img.width) << error;
    ASSERT_EQ(golden.height, img.height);
    // Up to 1 pixel in 100 may differ, which for 64x64 is 40 of 4096.
    int off = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // The stored picture's alpha is set to full first, so only its colours count in the
            // comparison.
            if (!gputest::pixelNear(img, x, y, golden.at(x, y) | 0xFF000000u, 12)) {
                ++off;
            }
        }
    }
    // Edge pixels of rotated quads may round differently between drivers.
    EXPECT_LE(off, img.width * img.height / 100) << off << " pixels differ";
}

TEST_F(GpuRenderTest, PixelMaskMultipliesByTheMasksAlpha) {
    auto content = quad(0, 0, 40, 40, 0x0000FF);
    auto mask = std::make_shared<Sprite>();
    mask->addChild(quad(0, 0, 10, 10, 0xFFFFFF));
    auto soft = quad(10, 0, 10, 10, 0xFFFFFF);
    soft->setAlpha(0.5);
    mask->addChild(soft);
    // The mask lies in the container's own coordinates. With the container at (8, 8), the opaque
    // part shows at 8..18 on screen and the soft part at 18..28.
    auto masked = std::make_shared<PixelMaskDisplayObject>(mask);
    masked->addChild(content);
    masked->setX(8);
    masked->setY(8);
    stage->addChild(masked);
    expectPixels(frame(),
                 {{"through the opaque part", 12, 12, BLUE},
                  {"half through the soft part", 22, 12, 0xFF000080},
                  {"outside the mask", 12, 30, BLACK}},
                 4);
    // Hits follow the mask as well as the content: both points are inside the 40x40 quad, but only
    // (5, 5) is under the mask. The points are local, without the container's offset of 8.
    EXPECT_EQ(masked->hitTest({5, 5}, true), content);
    EXPECT_EQ(masked->hitTest({5, 30}, true), nullptr);
    // An animated mask: the next frame follows it.
    mask->setY(20);
    expectPixels(frame(), {{"moved", 12, 32, BLUE}, {"left behind", 12, 12, BLACK}}, 4);
}
