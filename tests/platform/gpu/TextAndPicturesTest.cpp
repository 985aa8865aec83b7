/*
 * Covers text and picture drawing in the GPU display list. The plain tests look at font choice,
 * text layout, filters and the geometry helpers. Those on the fixture put objects on the stage,
 * render through the renderer and read pixels back. FontResolver is one shared instance whose
 * locale outlives a test, so tests that depend on it set it first. The font tests compare against
 * fixed DejaVu and Noto CJK paths and need those fonts installed there.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/gpu/GpuFixture.h"
#include "platform/gpu/GpuHelpers.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/RenderToBitmap.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/text/FontResolver.h"

using namespace platform;
using namespace platform::gpu;
using gputest::expectPixels;

namespace {

constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The pixel is ARGB, so the shift leaves 0 for fully transparent up to 255 for opaque.
std::uint32_t alphaAt(const BitmapData& bd, int x, int y) {
    return bd.getPixel32(x, y) >> 24;
}

} // namespace

TEST(GpuFontResolver, NamesAndLocalesMapToInstalledFaces) {
    auto& fonts = FontResolver::instance();
    // An unknown font name resolves by the locale, so the SomeGameFont row below needs a known
    // one.
    fonts.setLocale("en");
    struct Case {
        const char* name;
        bool bold;
        FontFace face;
    };
    // The number after the path is the face index inside the font file. A .ttc collection holds
    // several faces, so the Korean one is index 1 of the same file, while a plain .ttf has just 0.
    // The upper-case VERDANA row holds name matching to ignoring case.
    const Case cases[] = {
        {"Verdana", false, {DEJAVU, 0}},      {"VERDANA", true, {DEJAVU_BOLD, 0}},
        {"Arial", false, {DEJAVU, 0}},        {"Noto Sans CJK KR", false, {NOTO, 1}},
        {"SomeGameFont", false, {DEJAVU, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fonts.resolve(c.name, c.bold), c.face) << c.name;
    }
    struct LocaleCase {
        const char* locale;
        FontFace face;
    };
    // These four CJK locales share one collection and differ just by index. zh and zh_TW give 2
    // and 3, so the region part of the locale counts too.
    for (auto c : {LocaleCase{"ja", {NOTO, 0}}, LocaleCase{"ko", {NOTO, 1}}, LocaleCase{"zh", {NOTO, 2}},
                   LocaleCase{"zh_TW", {NOTO, 3}}, LocaleCase{"ru", {DEJAVU, 0}}}) {
        EXPECT_EQ(fonts.faceForLocale(c.locale, false), c.face) << c.locale;
    }
    fonts.setLocale("ja");
    EXPECT_EQ(fonts.resolve("SomeGameFont", false), (FontFace{NOTO, 0})) << "unknown names follow the locale";
    // The instance is shared, so the locale goes back for later tests. EXPECT_EQ does not leave
    // the function, so this line runs even after a mismatch above.
    fonts.setLocale("en");
}

TEST(GpuFontResolver, RunsFallBackPerCharacter) {
    auto& fonts = FontResolver::instance();
    fonts.setLocale("en");
    auto runs = fonts.runs("Привет, 日本 ok", "Verdana", false);
    // ASSERT rather than EXPECT, because the lines below index the runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].face.path, DEJAVU);
    EXPECT_EQ(runs[0].utf8, "Привет, ");
    EXPECT_EQ(runs[1].face.path, NOTO);
    // The space after the Japanese word stays in its run instead of opening a new one, just as the
    // comma and space stay with the Cyrillic word. That is why there are three runs and not four.
    EXPECT_EQ(runs[1].utf8, "日本 ");
    EXPECT_EQ(runs[2].utf8, "ok");
    // Broken UTF-8 neither crashes nor loses the rest of the text.
    auto broken = fonts.runs(std::string("a\xE6\x97") + "b", "Verdana", false);
    std::string joined;
    for (const auto& r : broken) {
        joined += r.utf8;
    }
    // E6 97 begins a three-byte character that the "b" cuts short. The "b" is a separate literal
    // because a hex escape swallows every hex digit after it, and b is one.
    EXPECT_EQ(joined, std::string("a\xE6\x97") + "b");
}

TEST(GpuFontResolver, MeasurementSupportsAShrinkLoop) {
    auto& fonts = FontResolver::instance();
    auto small = fonts.measure("Collect the lantern", "Verdana", 10, false);
    auto large = fonts.measure("Collect the lantern", "Verdana", 20, false);
    EXPECT_GT(small.width, 50);
    // Doubling the size should about double the width; the tolerance leaves room for advances that
    // do not scale exactly.
    EXPECT_NEAR(large.width / small.width, 2, 0.25);
    EXPECT_GE(fonts.measure("Collect", "Verdana", 20, true).width,
              fonts.measure("Collect", "Verdana", 20, false).width);
    double size = 30;
    // The lower bound ends the loop even for text that never fits. The check after it that size is
    // still above 6 shows that the loop stopped because the text fitted.
    while (fonts.measure("Collect the lantern", "Verdana", size, false).width > 100 && size > 6) {
        size -= 1;
    }
    EXPECT_LE(fonts.measure("Collect the lantern", "Verdana", size, false).width, 100);
    EXPECT_GT(size, 6);
}

TEST(GpuTextField, AlignmentWrapAndDefaults) {
    TextField tf(200, 100, "Hi", "Verdana", 20, 0xFFFFFF);
    EXPECT_FALSE(tf.touchable());
    struct Case {
        const char* h;
        const char* v;
        bool left, right, top, bottom; // which box edges the text touches
    };
    // Each flag is compared both ways: an edge marked false must stay clear of the text, so the
    // centred row fails if the text touches the box anywhere.
    const Case cases[] = {
        {"left", "top", true, false, true, false},
        {"right", "bottom", false, true, false, true},
        {"center", "center", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.h) + "/" + c.v);
        tf.setHAlign(c.h);
        tf.setVAlign(c.v);
        Rectangle b = tf.textBounds();
        EXPECT_EQ(std::abs(b.x) < 1e-9, c.left);
        EXPECT_EQ(std::abs(b.right() - 200) < 1e-9, c.right);
        EXPECT_EQ(std::abs(b.y) < 1e-9, c.top);
        EXPECT_EQ(std::abs(b.bottom() - 100) < 1e-9, c.bottom);
    }
    EXPECT_THROW(tf.setHAlign("middle"), ArgumentError);

    TextField wrap(80, 100, "one two three four\nfive", "Verdana", 14);
    auto lines = wrap.lines();
    // The newline alone gives two lines, so a third proves that the 80-wide box wrapped the words
    // before it.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "five");
    for (const auto& l : lines) {
        // A line with a space could have been broken there, so it must fit. A single word has no
        // such place and is let off.
        if (l.find(' ') != std::string::npos) {
            EXPECT_LE(FontResolver::instance().measure(l, "Verdana", 14, false).width, 80) << l;
        }
    }
}

TEST(GpuTextField, FiltersDrawAroundTheGlyphs) {
    TextField plain(100, 40, "I", "Verdana", 30, 0xFFFFFF);
    TextField glowing(100, 40, "I", "Verdana", 30, 0xFFFFFF);
    glowing.setNativeFilters({TextFilter{TextFilter::Kind::Glow, 0xFF0000, 1, 6, 6, 4, 0, 0}});
    auto p = plain.picture();
    auto g = glowing.picture();
    ASSERT_TRUE(p && g);
    EXPECT_GT(g->width(), p->width()) << "room for the glow";
    // Next to the stem of the "I": transparent plain, red with the glow.
    Point po = plain.pictureOffset();
    Point go = glowing.pictureOffset();
    int cy = p->height() / 2;
    int stemX = 0;
    // Finds the first solid column at mid height, passing over the faint antialiased edge. If none
    // is found, stemX stays 0, beside becomes -2 and the assertion below stops the test before any
    // pixel is read there.
    for (int x = 0; x < p->width(); ++x) {
        if (alphaAt(*p, x, cy) > 200) {
            stemX = x;
            break;
        }
    }
    int beside = stemX - 2;
    ASSERT_GE(beside, 0);
    EXPECT_LT(alphaAt(*p, beside, cy), 10u);
    // The two pictures have different origins, so a column is moved from one to the other through
    // the field's coordinates. With offsets of 0 and -6, for example, column 3 of the plain
    // picture is column 9 of the glowing one.
    int gx = beside + int(po.x - go.x);
    int gy = cy + int(po.y - go.y);
    std::uint32_t px = g->getPixel32(gx, gy);
    EXPECT_GT(px >> 24, 100u);
    EXPECT_GT((px >> 16) & 0xFF, 200u);
    EXPECT_LT((px >> 8) & 0xFF, 60u);

    TextField shadow(100, 40, "I", "Verdana", 30, 0xFFFFFF);
    shadow.setNativeFilters({TextFilter{TextFilter::Kind::DropShadow, 0x000000, 1, 0, 0, 1, 4, 0}});
    auto s = shadow.picture();
    Point so = shadow.pictureOffset();
    // A hard shadow 4 pixels to the right of the stem's right edge.
    int right = stemX;
    // Walks from the left edge of the stem to its last solid column. The width test comes first,
    // so no pixel past the picture is read.
    while (right + 1 < p->width() && alphaAt(*p, right + 1, cy) > 200) {
        ++right;
    }
    // Three columns past the stem is outside the glyph but still within the 4-pixel shadow, so a
    // dark opaque pixel here can come from the shadow alone.
    std::uint32_t sp = s->getPixel32(right + 3 + int(po.x - so.x), cy + int(po.y - so.y));
    EXPECT_GT(sp >> 24, 200u);
    EXPECT_LT(sp & 0xFFFFFF, 0x202020u);
}

class GpuPicturesTest : public gputest::GpuGl {
protected:
    void releaseGl() override { stage->removeChildren(0, -1, true); }
};

TEST_F(GpuPicturesTest, TextFieldDrawsAndReportsItsOffset) {
    auto tf = std::make_shared<TextField>(64, 32, "Ab", "Verdana", 20, 0xFFFF00);
    // Keeps this value if the hook never runs, so the comparison after the frame also shows that
    // it was called.
    Point seen{-1, -1};
    tf->setOnBeforeDraw([&](TextField&, const Point& offset) { seen = offset; });
    stage->addChild(tf);
    auto img = frame();
    EXPECT_EQ(seen, tf->pictureOffset());
    int yellow = 0;
    for (std::uint32_t p : img.argb) {
        // The whole condition is a bool and adds 0 or 1, so this counts pixels with high red and
        // green and low blue.
        yellow += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) < 60;
    }
    EXPECT_GT(yellow, 20) << "glyph pixels in the text colour";
}

TEST_F(GpuPicturesTest, StagePictureAndSubtreeWithoutItsOwnOffset) {
    stage->setColor(0x0000FF);
    auto parent = std::make_shared<Sprite>();
    parent->setX(10);
    parent->setScale(2);
    auto child = std::make_shared<Sprite>();
    child->setX(100); // its own offset: ignored by drawSubtree
    child->addChild(std::make_shared<Quad>(5, 5, 0xFF0000));
    parent->addChild(child);
    stage->addChild(parent);

    // Here the child's own x does count: 10 + 2 * 100 = 210 on the stage, so just the background
    // is left to see.
    auto pic = RenderToBitmap::stagePicture(*renderer, *stage);
    EXPECT_EQ(pic->width(), W);
    EXPECT_EQ(pic->getPixel32(30, 30), 0xFF0000FFu) << "stage colour (the child is off screen)";

    auto sub = RenderToBitmap::drawSubtree(*renderer, *child);
    EXPECT_EQ(sub->width(), W);
    // Without the child's x of 100 the 5 x 5 quad covers x 10 to 20 and y 0 to 10, which holds
    // (12, 2) but not (30, 30).
    EXPECT_EQ(sub->getPixel32(12, 2), 0xFFFF0000u) << "parent's transform: x 10, scale 2";
    EXPECT_EQ(sub->getPixel32(30, 30), 0xFF000000u) << "opaque black elsewhere";
}

TEST_F(GpuPicturesTest, DisplayListWidgetBecomesATexture) {
    render::DisplayRenderer displayRenderer(*renderer);
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics()->beginFill(0x00FF00, 1);
    shape->graphics()->drawRect(10, 10, 8, 4);
    shape->graphics()->endFill();
    auto tex = RenderToBitmap::textureFromDisplayObject(displayRenderer, *shape, 2);
    ASSERT_TRUE(tex);
    // The rectangle starts at (10, 10), yet the texture is cut to the drawn area: 8 points wide,
    // which at scale 2 is 16 pixels.
    EXPECT_DOUBLE_EQ(tex->width(), 8);
    EXPECT_DOUBLE_EQ(tex->nativeWidth(), 16);
    auto img = std::make_shared<Image>(tex);
    stage->addChild(img);
    expectPixels(frame(), {{"widget pixels", 4, 2, 0xFF00FF00}, {"outside", 10, 2, 0xFF000000}});
    // A shape with nothing drawn gives null instead of an empty texture, so callers have to check
    // the result.
    EXPECT_EQ(RenderToBitmap::textureFromDisplayObject(displayRenderer, platform::Shape()), nullptr);
}

TEST(GpuHelpers, ZoomSnapAndBounce) {
    auto root = std::make_shared<Sprite>();
    auto map = std::make_shared<Sprite>();
    map->addChild(std::make_shared<Quad>(100, 100));
    map->setX(10);
    map->setY(20);
    root->addChild(map);
    Point pivot{50, 50};
    // Taken before the zoom: (50 - 10, 50 - 20) = (40, 30) in the map. To keep that point under
    // the pivot at scale 2, the map has to move to (-30, -10).
    Point under = map->globalToLocal(pivot);
    GpuHelpers::scaleAroundGpuPt(*map, pivot, 2);
    EXPECT_DOUBLE_EQ(map->scaleX(), 2);
    Point again = map->localToGlobal(under);
    EXPECT_NEAR(again.x, 50, 1e-9);
    EXPECT_NEAR(again.y, 50, 1e-9);

    auto label = std::make_shared<Quad>(10, 10);
    map->addChild(label);
    label->setX(3.3);
    label->setY(1.2);
    // Before snapping, the label's point (0.25, 0) lies at x -30 + 2 * (3.3 + 0.25) = -22.9 and y
    // -10 + 2 * 1.2 = -7.6. Snapping has to work in stage coordinates, through the map's scale, to
    // make both whole.
    GpuHelpers::applyPixelSnapping(*label, {0.25, 0});
    Point g = label->localToGlobal({0.25, 0});
    EXPECT_NEAR(g.x, std::round(g.x), 1e-9);
    EXPECT_NEAR(g.y, std::round(g.y), 1e-9);

    Juggler j;
    auto button = std::make_shared<Quad>(10, 10);
    GpuHelpers::addBounceEffect(j, button, 0.2, 0.5);
    // The scale jumps to 1 + 0.2 at once, before the juggler moves. One advance of 1, longer than
    // the 0.5 passed in, then brings it back to exactly 1.
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.2);
    j.advanceTime(1);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);

    gpu::Stage stage(10, 10);
    GpuHelpers::disableStage(stage, true);
    EXPECT_FALSE(stage.touchEnabled());
}
