/*
 * Checks text fields at two levels: AssetTextField, which builds a field from a node, and
 * TextFieldGPU, the field that is drawn. The first tests follow size, format, filters and position
 * from the node into the field. The later ones put a field on the stage, because snapping to
 * pixels and shrinking to fit take effect only there. Expected text sizes are measured with the
 * program's own font resolver, so they do not depend on fixed font numbers.
 */
#include "assets/data/AssetTextField.h"

#include <cmath>

#include <gtest/gtest.h>

#include "AssetTreeFixture.h"
#include "assets/factory/AssetObjectFactory.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/Stage.h"
#include "platform/text/FontResolver.h"

using namespace treefix;
using assets::data::AssetObject;
using assets::data::AssetTextField;
using assets::data::TextFieldGPU;
using assets::factory::AssetObjectFactory;

namespace {

std::shared_ptr<TextFieldAssetData> textNode(double w, double h, std::optional<MatrixData> m = std::nullopt) {
    auto n = node<TextFieldAssetData>("label");
    n->width = w;
    n->height = h;
    n->_transformMatrix = m;
    return n;
}

// Measures without bold, in the font the auto-scale test gives its fields, so the widths it
// computes are those the field has to fit.
double lineWidth(const std::string& text, double size) {
    return platform::FontResolver::instance().measure(text, "Verdana", size, false).width;
}

using AssetTextFieldTest = AssetTreeTest;

} // namespace

TEST_F(AssetTextFieldTest, TheBoxIsTheNodesSizeWhileTheGlyphsCarryItsScale) {
    struct Case {
        const char* what;
        double w, h;
        std::optional<MatrixData> m;
        double fieldW, fieldH, shownW, shownH;
    };
    const Case cases[] = {
        {"scaled box", 200, 50, matrix(2, 0.5, 0, 0), 100, 100, 200, 50},
        {"cut towards zero", 101, 10, matrix(2, 1, 0, 0), 50, 10, 100, 10},
        {"no matrix", 30, 12, std::nullopt, 30, 12, 30, 12},
        {"not a number", std::nan(""), 12, std::nullopt, 0, 12, 0, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto o = std::make_shared<AssetTextField>(textNode(c.w, c.h, c.m));
        keep.push_back(o);
        auto& f = *o->textField();
        EXPECT_EQ(f.boxWidth(), c.fieldW);
        EXPECT_EQ(f.boxHeight(), c.fieldH);
        // Bounds measured in a parent's space include the field's own scale, which the box size
        // leaves out.
        auto holder = std::make_shared<platform::gpu::Sprite>();
        holder->addChild(o->textField());
        auto shown = f.getBounds(holder.get());
        EXPECT_DOUBLE_EQ(shown.width, c.shownW);
        EXPECT_DOUBLE_EQ(shown.height, c.shownH);
        holder->removeChildren();
    }
}

TEST_F(AssetTextFieldTest, FormatDefaultsNameAlignmentFiltersAndItsPlaceInAParent) {
    auto bare = std::make_shared<AssetTextField>(textNode(10, 10));
    keep.push_back(bare);
    auto& f = *bare->textField();
    EXPECT_EQ(f.fontSize(), 12);
    EXPECT_EQ(f.color(), 0u);
    EXPECT_FALSE(f.bold());
    EXPECT_EQ(f.text(), "");
    EXPECT_FALSE(f.touchable());
    EXPECT_EQ(f.name(), "label");
    EXPECT_EQ(bare->assetData(), nullptr) << "dropped once built";
    EXPECT_EQ(bare->textureProvider(), nullptr);

    auto n = textNode(60, 20, matrix(1, 1, 5, 6));
    n->_alpha = 0.5;
    n->text = "Hi";
    TextFormatData fmt;
    fmt.font = "Sans";
    fmt.size = 14;
    fmt.color = 0xFFFFFF;
    fmt.bold = true;
    // The field does not take over this alignment; the check below expects "left" for it.
    fmt.align = "justify";
    n->defaultTextFormat = fmt;
    // The bevel stands in the middle on purpose: once it is dropped, the drop shadow moves up to
    // index 1 and must still have its distance of 2.
    for (const char* kind : {"GlowFilter", "BevelFilter", "DropShadowFilter"}) {
        auto filter = std::make_shared<BitmapFilterData>();
        filter->className = kind;
        filter->blurX = 3;
        filter->distance = 2;
        filter->source = platform::amf::Value::object();
        filter->source.set("color", 0x112233);
        n->nativeFilters.push_back(filter);
    }
    auto parent = AssetObjectFactory::createAssetObject(node("root", {n}), provider);
    keep.push_back(parent);
    auto child = std::dynamic_pointer_cast<AssetTextField>(parent->getChildAssetObjectByName("label"));
    ASSERT_TRUE(child);
    auto& g = *child->textField();
    EXPECT_EQ(parent->getChildAt(0), child->textField()) << "the parent shows the field itself";
    EXPECT_EQ(std::vector<double>({double(g.fontSize()), double(g.color()), g.x(), g.y(), g.alpha()}),
              std::vector<double>({14, 0xFFFFFF, 5, 6, 0.5}));
    EXPECT_TRUE(g.bold());
    EXPECT_EQ(g.fontName(), "Sans");
    EXPECT_EQ(g.hAlign(), "left");
    ASSERT_EQ(g.nativeFilters().size(), 2u) << "the field draws no bevel";
    EXPECT_EQ(g.nativeFilters()[0].kind, platform::gpu::TextFilter::Kind::Glow);
    EXPECT_EQ(g.nativeFilters()[0].color, 0x112233u);
    EXPECT_EQ(g.nativeFilters()[1].distance, 2);

    // The parent displays the field and not the wrapper, so disposing the wrapper has to take the
    // field out of the parent itself.
    child->dispose();
    EXPECT_EQ(parent->numChildren(), 0) << "the field leaves wherever it is shown";
    EXPECT_EQ(child->textField(), nullptr);
}

TEST_F(AssetTextFieldTest, TheDrawnTextFallsOnWholeStagePixels) {
    struct Case {
        double x;
        bool snapping;
        double offset;
    };
    // The offset is what brings x to the nearest whole pixel: 10.4 goes back by 0.4 to 10, and
    // 10.5 goes up by 0.5 to 11. With snapping off it stays 0.
    const Case cases[] = {{10.4, true, -0.4}, {10.5, true, 0.5}, {10, true, 0}, {10.4, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        auto f = std::make_shared<TextFieldGPU>(80, 20, "Snap");
        f->setPixelSnapping(c.snapping);
        f->setX(c.x);
        EXPECT_EQ(f->pixelSnapOffset().x, 0) << "off the stage";
        stage->addChild(f);
        EXPECT_NEAR(f->pixelSnapOffset().x, c.offset, 1e-9);
        std::vector<platform::gpu::BakedQuad> drawn;
        platform::gpu::Painter recorder(drawn);
        f->renderWithTransform(recorder);
        ASSERT_EQ(drawn.size(), 1u);
        // The picture may start beside the field's origin, so that offset is added first and only
        // the snapping is left to compare.
        const double plainLeft = c.x + f->pictureOffset().x;
        EXPECT_NEAR(drawn[0].x[0], plainLeft + c.offset, 1e-4);
        stage->removeChildren();
        f->dispose();
    }
}

TEST_F(AssetTextFieldTest, AutoScaleShrinksALineToFitDownToFivePoints) {
    const std::string text = "Shrinking line";
    ASSERT_LT(lineWidth(text, 9), lineWidth(text, 10));
    // The smallest whole width that holds the line at size 9. The assertion after it makes sure
    // size 10 does not fit, so 9 is the only right answer whatever the font's widths are.
    const auto fitsAt9 = static_cast<std::int32_t>(std::ceil(lineWidth(text, 9)));
    ASSERT_LT(fitsAt9, lineWidth(text, 10));
    struct Case {
        std::int32_t width;
        bool alignToBottom;
        double size;
    };
    for (const Case c :
         {Case{fitsAt9, false, 9}, Case{1, false, 5}, Case{fitsAt9, true, 9}, Case{1000, true, 12}}) {
        SCOPED_TRACE(c.width);
        auto f = std::make_shared<TextFieldGPU>(c.width, 40, text, "Verdana", 12);
        f->setAlignTextToBottomOfLine(c.alignToBottom);
        f->setY(100);
        f->setAutoScale(true);
        stage->addChild(f);
        (void)frame();
        EXPECT_EQ(f->fontSize(), c.size);
        // The height the line loses by shrinking. A field aligned to the bottom moves down by this
        // much, and the second frame must not add it again.
        const double lost = platform::FontResolver::instance().measure(text, "Verdana", 12, false).height -
                            platform::FontResolver::instance().measure(text, "Verdana", c.size, false).height;
        EXPECT_DOUBLE_EQ(f->y(), 100 + (c.alignToBottom ? std::fabs(lost) : 0));
        (void)frame();
        EXPECT_DOUBLE_EQ(f->y(), 100 + (c.alignToBottom ? std::fabs(lost) : 0)) << "shrunk once per change";
        stage->removeChildren();
        f->dispose();
    }
    // One pixel is far too narrow for the text, so an unchanged size of 12 proves that shrinking
    // is off unless asked for.
    auto off = std::make_shared<TextFieldGPU>(1, 40, text);
    stage->addChild(off);
    (void)frame();
    EXPECT_EQ(off->fontSize(), 12) << "nothing switches it on by default";
    stage->removeChildren();
    off->dispose();
}
