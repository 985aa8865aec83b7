// Text fields drawn by the display renderer, compared with golden pictures (VESS_UPDATE_GOLDEN=1
// writes them again after a deliberate change), and the drawing's own rules: colour and alpha
// down the tree, caching, scale and steady frames.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/ColorTransform.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/text/FontResolver.h"
#include "platform/text/TextField.h"
#include "platform/text/TextMetrics.h"

using namespace platform;
using platform::render::DisplayRenderer;
using platform::render::PixelImage;

namespace {

// Built from a path fixed at compile time, so the pictures are found whatever the working
// directory is.
std::filesystem::path goldenDir() {
    return std::filesystem::path(VESS_TESTS_DIR) / "platform" / "text" / "golden";
}

// Every pixel within the shared tolerance of the golden picture.
void expectGolden(const PixelImage& img, const std::string& name) {
    // The assertions below return from this function only. A test that calls it carries on with
    // its next picture after a failure.
    auto path = goldenDir() / (name + ".png");
    // Update mode doesn't return after writing: the file is loaded and compared like any other, so
    // a picture that doesn't read back still fails.
    if (std::getenv("VESS_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(goldenDir());
        ASSERT_TRUE(img.savePng(path.string()));
    }
    std::string error;
    auto golden = PixelImage::loadPng(path.string(), &error);
    // Both dimensions must agree before the loop, which uses one pair of coordinates to read both
    // pictures. The loader's error text is attached here because the width is the first thing
    // checked after loading.
    ASSERT_EQ(golden.width, img.width) << name << ": " << error;
    ASSERT_EQ(golden.height, img.height) << name;
    int bad = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // The golden picture's alpha is forced to opaque, so only its colour matters and the
            // drawn frame is expected to be opaque.
            if (!testsupport::pixelNear(img, x, y, golden.at(x, y) | 0xFF000000u)) {
                // Every bad pixel is counted but only the first three are described, so 500 wrong
                // pixels give three details and one total.
                if (++bad <= 3) {
                    ADD_FAILURE()
                        << name << ": "
                        << testsupport::pixelNear(img, x, y, golden.at(x, y) | 0xFF000000u).message();
                }
            }
        }
    }
    EXPECT_EQ(bad, 0) << name << ": pixels off the golden picture";
}

// Gives each test a display renderer and an empty root sprite on top of the headless GL base. The
// font metrics and the locale are shared by the whole process, so they are set here instead of
// being taken as an earlier test left them.
class TextFieldRenderTest : public rendertest::HeadlessGl {
protected:
    void SetUp() override {
        HeadlessGl::SetUp();
        // Passing null selects the installed fonts. The golden pictures need real glyphs, not the
        // fixed numbers other text tests install.
        TextMetrics::install(nullptr);
        FontResolver::instance().setLocale("en");
        display = std::make_unique<DisplayRenderer>(*renderer);
        root = std::make_shared<Sprite>();
    }
    void TearDown() override {
        FontResolver::instance().setLocale("en");
        // The display renderer was built on the base's renderer, so it has to go before the base
        // tears down.
        display.reset();
        HeadlessGl::TearDown();
    }
    // Changes the frame size. The display renderer is dropped before the reopening and built again
    // on the renderer that exists afterwards; the root and its children are kept.
    void openAt(int w, int h) {
        display.reset();
        open(w, h);
        display = std::make_unique<DisplayRenderer>(*renderer);
    }
    // Every call renders a whole new frame before reading it back, so calling it twice also shows
    // what a second, unchanged frame does.
    PixelImage draw(std::uint32_t background = 0x000000) {
        display->renderFrame(*root, background);
        return renderer->readFrame();
    }
    // The field joins the root at once, at the origin. Tests that draw several fields in turn
    // remove the previous one first, or both would be in the picture.
    std::shared_ptr<TextField> field(const std::string& font, double size, std::uint32_t color) {
        auto tf = std::make_shared<TextField>();
        TextFormat f(font, size, color);
        tf->setDefaultTextFormat(f);
        root->addChild(tf);
        return tf;
    }

    std::unique_ptr<DisplayRenderer> display;
    std::shared_ptr<Sprite> root;
};

TEST_F(TextFieldRenderTest, EachLocaleSampleLineMatchesItsGolden) {
    struct Case {
        const char* locale;
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"en_us", "Museo Slab 500", "The quick brown fox: 1,234.50"},
        {"pt_br", "Museo Slab 500", "Olá! Ação rápida, coração"},
        {"fr_fr", "Museo Slab 500", "Déjà l'été à Noël\u00A0: 1\u00A0234,5"},
        {"it_it", "Museo Slab 500", "Città più bella, perché no?"},
        {"de_de", "Museo Slab 500", "Größe über Straße: 1.234,5"},
        {"es_la", "Museo Slab 500", "¡Año nuevo, niño! ¿Señal?"},
        {"ru_ru", "Arial Unicode MS", "Съешь ещё этих булок"},
        {"ja_jp", "Arial Unicode MS", "日本語のテキスト、ひらがな"},
        {"zh_tw", "Arial Unicode MS", "繁體中文的測試文字"},
        {"ko_kr", "Arial Unicode MS", "한국어 텍스트 시험"},
    };
    openAt(260, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is set before the field exists, so its text is laid out with that locale's
        // faces from the start. The new root leaves the previous row's field behind, and the new
        // display renderer starts without anything drawn for it.
        FontResolver::instance().setLocale(c.locale);
        display = std::make_unique<DisplayRenderer>(*renderer);
        root = std::make_shared<Sprite>();
        auto tf = field(c.font, 15, 0xFFFFFF);
        tf->setAutoSize("left");
        tf->setText(c.text);
        EXPECT_GT(tf->textWidth(), 100) << "every character has a face";
        // The locale picks the file, for example locale_ja_jp.png.
        expectGolden(draw(), std::string("locale_") + c.locale);
    }
}

TEST_F(TextFieldRenderTest, WrappedAutoSizedAndNegativeLeadingFieldsMatchTheirGoldens) {
    openAt(160, 96);
    auto wrapped = field("Verdana", 12, 0xFFFFFF);
    wrapped->setWordWrap(true);
    wrapped->setWidth(150);
    wrapped->setHeight(80);
    wrapped->setText(
        "A text field wraps its words at the width of its box, and breaks a verylongwordthatdoesnotfit.");
    expectGolden(draw(), "wrapped");

    root->removeChild(wrapped);
    auto sized = field("Verdana", 14, 0xFFFF00);
    sized->setBorder(true);
    sized->setBorderColor(0xCCCCCC);
    // The box runs from 10 to 150. Sizing to the right keeps the edge at 150 and moves the left
    // one, so position and width are set before the mode.
    sized->setX(10);
    sized->setWidth(140);
    sized->setAutoSize("right");
    sized->setHtmlText("<b>Bold</b> <i>italic</i> <u>under</u>\n<font color='#00FF00' size='20'>big</font>");
    expectGolden(draw(), "autosized_right");

    root->removeChild(sized);
    auto tight = field("Verdana", 14, 0xFFFFFF);
    // Only the leading is set in this format. The font, size and colour given by the helper stay,
    // because unset members don't replace earlier defaults.
    TextFormat f;
    f.leading = -6;
    tight->setDefaultTextFormat(f);
    tight->setAutoSize("left");
    tight->setBackground(true);
    tight->setBackgroundColor(0x204060);
    tight->setText("Negative leading\npulls lines\ntogether");
    expectGolden(draw(), "negative_leading");
}

// The ink's extent in a frame: the columns and rows with a pixel brighter than `threshold`.
struct Ink {
    // The starting values make any pixel win the first comparison. With no ink at all they remain,
    // and the width comes out as a large negative number, which the tests' minimum-width
    // assertions reject.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    // Both edges are included: columns 5 to 7 are 3 wide.
    [[nodiscard]] int width() const { return right - left + 1; }
    [[nodiscard]] int height() const { return bottom - top + 1; }
};
// Takes the brightest channel, so red or green text counts as much as white. The default threshold
// leaves out faint antialiased edges; a threshold of 0 takes in every pixel that isn't black,
// which suits the black background used here.
Ink inkOf(const PixelImage& img, int threshold = 128) {
    Ink ink;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t p = img.at(x, y);
            int v = std::max({int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)});
            if (v > threshold) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

TEST_F(TextFieldRenderTest, ColourTransformAlphaAndCacheApplyToText) {
    auto parent = std::make_shared<Sprite>();
    root->addChild(parent);
    auto tf = std::make_shared<TextField>();
    // A large bold "I" is mostly one solid stem, so the middle of its ink is full colour and not
    // an antialiased edge.
    tf->setDefaultTextFormat(TextFormat("Verdana", 40, 0xFFFFFF, true));
    tf->setAutoSize("left");
    tf->setText("I");
    parent->addChild(tf);
    Ink ink = inkOf(draw());
    ASSERT_GT(ink.width(), 2);
    int cx = (ink.left + ink.right) / 2, cy = (ink.top + ink.bottom) / 2;
    EXPECT_TRUE(testsupport::pixelNear(draw(), cx, cy, 0xFFFFFFFF));

    // White times the multipliers is FF, 00, 80; half alpha over the black background then gives
    // 80, 00, 40.
    ColorTransform ct;
    ct.greenMultiplier = 0;
    ct.blueMultiplier = 0.5;
    parent->setColorTransform(ct);
    parent->setAlpha(0.5);
    EXPECT_TRUE(testsupport::pixelNear(draw(), cx, cy, 0xFF800040));

    parent->setCacheAsBitmap(true);
    EXPECT_TRUE(testsupport::pixelNear(draw(), cx, cy, 0xFF800040));
    // Read after the first cached frame, which may build the cache itself. The next frame changes
    // nothing and must leave the count where it is.
    auto rebuilds = display->stats().cacheRebuilds;
    static_cast<void>(draw());
    EXPECT_EQ(display->stats().cacheRebuilds, rebuilds) << "unchanged text keeps its cached picture";
    tf->setText("");
    EXPECT_TRUE(testsupport::pixelNear(draw(), cx, cy, 0xFF000000)) << "changed text redraws the cache";
    EXPECT_GT(display->stats().cacheRebuilds, rebuilds);

    tf->setText("I");
    // The parent is still cached too, so the red set below has to get through two caches before it
    // reaches the screen.
    tf->setCacheAsBitmap(true); // the field itself cached
    static_cast<void>(draw());
    TextFormat red;
    red.color = 0xFF0000;
    tf->setTextFormat(red);
    parent->setColorTransform(ColorTransform{});
    parent->setAlpha(1);
    EXPECT_TRUE(testsupport::pixelNear(draw(), cx, cy, 0xFFFF0000));

    // Offsets after the multipliers, on the text's own colour; the box around the glyphs stays
    // transparent.
    tf->setCacheAsBitmap(false);
    parent->setCacheAsBitmap(false);
    TextFormat grey;
    grey.color = 0x808080;
    tf->setTextFormat(grey);
    // The first four arguments multiply red, green, blue and alpha, and the last four are added.
    // Grey is 128 in each channel: red 128 + 100 = 228 (E4), green 128 x 0.5 = 64 (40), blue 128 -
    // 100 = 28 (1C).
    parent->setColorTransform(ColorTransform(1, 0.5, 1, 1, 100, 0, -100, 0));
    PixelImage offset = draw();
    EXPECT_TRUE(testsupport::pixelNear(offset, cx, cy, 0xFFE4401C));
    // Just right of the ink. If the red offset also reached the transparent pixels around the
    // glyph, this one would be red instead of black.
    EXPECT_TRUE(testsupport::pixelNear(offset, ink.right + 3, cy, 0xFF000000));
}

TEST_F(TextFieldRenderTest, GlyphsAreRasterisedAtTheDrawnScale) {
    auto tf = field("Verdana", 12, 0xFFFFFF);
    tf->setText("H");
    tf->setScaleX(3);
    tf->setScaleY(3);
    PixelImage scaled = draw();
    // A threshold of 0 counts the soft edges as well, so the two extents can only match if the
    // antialiasing reaches equally far.
    Ink a = inkOf(scaled, 0);
    tf->setScaleX(1);
    tf->setScaleY(1);
    tf->setDefaultTextFormat(TextFormat("Verdana", 36));
    // The text is set again because a new default format doesn't touch characters already in the
    // field.
    tf->setText("H");
    PixelImage direct = draw();
    Ink b = inkOf(direct, 0);
    // A 12-pixel glyph drawn three times as large is the 36-pixel glyph, not a stretched picture.
    ASSERT_GT(a.width(), 10);
    // Equal extents are required before the loop, which walks both pictures with a single width
    // and height.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    int off = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Pixels are matched from each ink's own corner, since scaling by 3 also moves the
            // glyph: the field's 2-pixel gutter becomes 6.
            off += testsupport::pixelNear(scaled, a.left + x, a.top + y, direct.at(b.left + x, b.top + y))
                       ? 0
                       : 1;
        }
    }
    EXPECT_EQ(off, 0);
}

TEST_F(TextFieldRenderTest, DisplayAndGpuTextOfTheSameStringMeasureAlike) {
    struct Case {
        const char* locale;
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"en_us", "Verdana", "Measure me, please: 12,345"},
        {"ru_ru", "Arial Unicode MS", "Съешь ещё этих булок"},
        {"ja_jp", "Arial Unicode MS", "日本語のテキスト"},
        {"en_us", "Museo Slab 700", "Slab heading"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FontResolver::instance().setLocale(c.locale);
        // The field is never added to the root, because measuring needs a layout but no frame.
        auto tf = std::make_shared<TextField>();
        tf->setDefaultTextFormat(TextFormat(c.font, 18));
        tf->setText(c.text);
        auto gpu = FontResolver::instance().measure(c.text, c.font, 18, false);
        EXPECT_NEAR(tf->textWidth(), gpu.width, 1.0);
        // Ascent and descent are added without the leading, which belongs to the line and not to
        // the glyphs.
        EXPECT_NEAR(tf->getLineMetrics(0).ascent + tf->getLineMetrics(0).descent, gpu.height, 1.0);
    }
}

TEST_F(TextFieldRenderTest, ALocaleSwitchDrawsCjkFromTheNewLocalesFace) {
    auto& fonts = FontResolver::instance();
    fonts.setLocale("ja_jp");
    auto tf = field("Arial Unicode MS", 16, 0xFFFFFF);
    tf->setText("A直");
    // The Latin letter comes from the face the font name resolves to, while the CJK character
    // comes from the locale's own face.
    EXPECT_EQ(tf->layout().glyphs()[0].face, fonts.faceId(fonts.resolve("Arial Unicode MS", false)));
    EXPECT_EQ(tf->layout().glyphs()[1].face, fonts.faceId(fonts.faceForLocale("ja_jp", false)));
    fonts.setLocale("zh_tw");
    // Nothing was set on the field since the switch, so the layout has to notice the new locale by
    // itself.
    EXPECT_EQ(tf->layout().glyphs()[1].face, fonts.faceId(fonts.faceForLocale("zh_tw", false)))
        << "the laid-out field follows the switch";
    // Without this the checks above would prove nothing, as they would also pass if both locales
    // shared one face.
    EXPECT_NE(fonts.faceForLocale("zh_tw", false), fonts.faceForLocale("ja_jp", false));
}

TEST_F(TextFieldRenderTest, MasksClipText) {
    auto tf = field("Verdana", 30, 0xFFFFFF);
    tf->setAutoSize("left");
    tf->setText("HHHH");
    // Measured before the mask exists. Its right edge must lie past 60, so that a clip at 40
    // really has something to cut off.
    Ink whole = inkOf(draw());
    auto mask = std::make_shared<Shape>();
    mask->graphics()->beginFill(0xFFFFFF);
    mask->graphics()->drawRect(0, 0, 40, 128);
    mask->graphics()->endFill();
    root->addChild(mask);
    tf->setMask(mask);
    Ink clipped = inkOf(draw());
    EXPECT_GT(whole.right, 60);
    EXPECT_LE(clipped.right, 40);
    // Also shows that the mask isn't painted: its white fill would put ink at column 0, left of
    // the first letter.
    EXPECT_EQ(clipped.left, whole.left);
}

TEST_F(TextFieldRenderTest, AFullGlyphAtlasStartsOverWithoutSpoilingTheFrame) {
    auto small = field("Verdana", 20, 0xFFFFFF);
    small->setAutoSize("left");
    small->setText("Hi");
    // The reference picture, taken while the small field is alone. Later frames are compared with
    // it inside the small text's ink only.
    PixelImage before = draw();
    Ink ink = inkOf(before, 0);
    ASSERT_GT(ink.width(), 4);
    // Forty huge distinct glyphs do not fit in the atlas together.
    auto big = field("Verdana", 240, 0xFF0000);
    // Keeps the huge red letters below the small text, so that they can't cover the pixels being
    // compared.
    big->setY(60);
    big->setWordWrap(true);
    big->setWidth(1000);
    big->setHeight(5000);
    big->setText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
    auto checkSmall = [&](const PixelImage& img, const char* when) {
        int off = 0;
        for (int y = ink.top; y <= ink.bottom; ++y) {
            for (int x = ink.left; x <= ink.right; ++x) {
                off += testsupport::pixelNear(img, x, y, before.at(x, y)) ? 0 : 1;
            }
        }
        EXPECT_EQ(off, 0) << when;
    };
    // The small field comes first among the children, so its glyphs are already in use when the
    // big ones overflow the atlas within that same frame.
    checkSmall(draw(), "drawn before the atlas started over, in the same frame");
    checkSmall(draw(), "the next frame");
    root->removeChild(big);
    checkSmall(draw(), "after the big field went");
}

TEST_F(TextFieldRenderTest, FiltersOnATextFieldFollowItsText) {
    auto tf = field("Verdana", 40, 0xFFFFFF);
    tf->setAutoSize("left");
    tf->setText("I");
    Ink ink = inkOf(draw());
    int cy = (ink.top + ink.bottom) / 2;
    tf->setFilters({std::make_shared<GlowFilter>(0xFF0000, 1, 8, 8, 4, 1)});
    PixelImage glow = draw();
    // Two columns past the ink the glyph itself leaves the background black, so any colour there
    // comes from the glow. Strong red with little green tells it from a white glyph edge, which
    // would raise both.
    std::uint32_t beside = glow.at(ink.right + 2, cy);
    EXPECT_GT((beside >> 16) & 0xFF, 100u) << testsupport::hex(beside);
    EXPECT_LT((beside >> 8) & 0xFF, 60u) << testsupport::hex(beside);
    // The filter object isn't touched, only the text, so the filtered picture has to be made again
    // from the changed field.
    tf->setText("");
    EXPECT_TRUE(testsupport::pixelNear(draw(), ink.right + 2, cy, 0xFF000000)) << "the glow follows the text";
}

} // namespace
