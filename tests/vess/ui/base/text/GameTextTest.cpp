/*
 * Checks how text fields are made from authored ones, how their filters scale, and how text is
 * shrunk, scaled and aligned to fit a width, a height or a rectangle. A metrics double replaces
 * real font measuring, so the expected sizes follow from simple sums instead of installed fonts.
 * Most tests build a field with `line`, run one fitting call and read the size back with `size`.
 * The same width shrinking is checked on a GPU field, and the shared style records and the colour
 * text close the file. Some settings, such as the scale factor and the filter switch, are static
 * and apply to all fields at once.
 */
#include "vess/ui/base/text/GameText.h"

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/IntConversion.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/R51Colors.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/ui/base/text/GameTextGPU.h"
#include "vess/ui/consts/FontStyles.h"

using r51core::ui::CustomTextField;
using vess::ui::FontStyles;
using vess::ui::GameText;

namespace {

class GameTextTest : public texttest::WithMetricsDouble {
protected:
    void SetUp() override {
        WithMetricsDouble::SetUp();
        // Two made-up names. The style test at the end expects a body field to come out with the
        // second one.
        CustomTextField::setDefaultFonts("Readable", "Themed");
    }

    // One line at `size` in a fixed box; the double makes every character half the size wide.
    static std::shared_ptr<CustomTextField> line(const std::string& text, int size, double width = 200,
                                                 double height = 100) {
        // The 5 is the leading that the height sums below count on. The final "none" is the
        // auto-size mode, which keeps the box at the width and height set next.
        auto tf = CustomTextField::createTextField(text, size, 0, "regular", "left", false, 5, false, false,
                                                   "", false, "none");
        tf->setWidth(width);
        tf->setHeight(height);
        return tf;
    }
    // A format without a size gives -1, which no case expects, so a missing size fails the
    // comparison instead of passing unseen.
    static double size(const platform::TextField& tf) { return tf.getTextFormat().size.value_or(-1); }
};

TEST_F(GameTextTest, CreateFromChildFindsOnlyNamedTextFields) {
    auto parent = std::make_shared<platform::Sprite>();
    // Has the right name but the wrong type. The lookup must return null and leave the sprite in
    // its parent, which the getChildAt check confirms.
    auto notText = std::make_shared<platform::Sprite>();
    notText->setName("label_tf");
    parent->addChild(notText);
    EXPECT_EQ(GameText::createFromChild(parent.get(), "label_tf"), nullptr);
    EXPECT_EQ(GameText::createFromChild(parent.get(), "missing"), nullptr);
    EXPECT_EQ(GameText::createFromChild(parent.get(), ""), nullptr);
    EXPECT_EQ(GameText::createFromChild(nullptr, "label_tf"), nullptr);
    EXPECT_EQ(parent->getChildAt(0), notText);

    auto authored = std::make_shared<platform::TextField>();
    authored->setName("title_tf");
    authored->setText("old");
    parent->addChild(authored);
    // The given text wins over the authored "old", and the new field takes over the name in the
    // parent, so a later lookup by name finds it.
    auto made = GameText::createFromChild(parent.get(), "title_tf", std::string("new"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->text(), "new");
    EXPECT_EQ(parent->getChildByName("title_tf"), made);
}

TEST_F(GameTextTest, AHalfScaleFieldKeepsItsOnScreenBox) {
    auto parent = std::make_shared<platform::Sprite>();
    auto authored = std::make_shared<platform::TextField>();
    authored->setWidth(120);
    authored->setHeight(40);
    authored->setScaleX(0.5);
    authored->setScaleY(0.5);
    parent->addChild(authored);
    auto made = GameText::createFromTextField(authored);
    EXPECT_EQ(made->scaleX(), 0.5);
    EXPECT_EQ(made->scaleY(), 0.5);
    // The box is in the field's own units and the width is what shows on screen: 120 x 0.5 = 60
    // and 40 x 0.5 = 20. Applying the scale to the box as well would shrink the field twice.
    EXPECT_DOUBLE_EQ(made->boxWidth(), 120);
    EXPECT_DOUBLE_EQ(made->boxHeight(), 40);
    EXPECT_DOUBLE_EQ(made->width(), 60);
    EXPECT_DOUBLE_EQ(made->height(), 20);
}

TEST_F(GameTextTest, FiltersFollowTheContentOverUiScaleOnce) {
    r51core::managers::DeviceConfigManager::instance().setUIScaleFactor(2); // content 1 on the desktop
    auto authored = std::make_shared<platform::TextField>();
    authored->setFilters({std::make_shared<platform::GlowFilter>(0xFFFFFF, 1, 8, 8)});
    // The UI scale has to be set before this call. Content 1 over UI scale 2 gives a factor of
    // 0.5, which turns the authored blur of 8 into 4.
    auto made = GameText::createFromTextField(authored, "", false);
    EXPECT_EQ(GameText::scaleFactor, 0.5);
    auto* glow = dynamic_cast<platform::GlowFilter*>(made->filterList().at(0).get());
    EXPECT_EQ(glow->blurX, 4);
    EXPECT_EQ(glow->blurY, 4);
    // Already a framework field: returned as it is, not rescaled again.
    EXPECT_EQ(GameText::createFromTextField(made), made);
    EXPECT_EQ(dynamic_cast<platform::GlowFilter*>(made->filterList().at(0).get())->blurX, 4);
}

TEST_F(GameTextTest, AdjustFiltersScalesBlursAndDistances) {
    auto tf = line("x", 10);
    tf->setFilters({std::make_shared<platform::GlowFilter>(0, 1, 8, 8),
                    std::make_shared<platform::BlurFilter>(4, 6),
                    std::make_shared<platform::DropShadowFilter>(4, 45, 0, 1, 2, 2)});
    // With 0.25 the glow goes from 8 to 2, the blur from 6 to 1.5, and the shadow's distance from
    // 4 to 1 and its blur from 2 to 0.5.
    GameText::adjustFilters(tf.get(), 0.25);
    const auto& f = tf->filterList();
    EXPECT_EQ(dynamic_cast<platform::GlowFilter*>(f[0].get())->blurX, 2);
    EXPECT_EQ(dynamic_cast<platform::BlurFilter*>(f[1].get())->blurY, 1.5);
    auto* shadow = dynamic_cast<platform::DropShadowFilter*>(f[2].get());
    EXPECT_EQ(shadow->distance, 1);
    EXPECT_EQ(shadow->blurX, 0.5);
    // With the switch off the call must leave the filters alone: the glow stays at 2, where a
    // factor of 0.5 would have made it 1.
    GameText::readjustFilters = false;
    GameText::adjustFilters(tf.get(), 0.5);
    EXPECT_EQ(dynamic_cast<platform::GlowFilter*>(tf->filterList()[0].get())->blurX, 2);
}

TEST_F(GameTextTest, WidthShrinkSteps) {
    // Starting at 20 with a limit of 95, the ten characters take about 100 and don't fit. One step
    // of 2 gives 18, where they take about 90 and fit even with the gutters.
    struct Case {
        const char* name;
        int start;
        double maxWidth;
        // The minimum is compared before a step, not after it. From 9 with a minimum of 8 one more
        // step is allowed and ends at 7, while a start at 8 takes none. A step of 12 from 9 would
        // give -3 and is held at 0.
        unsigned step, minSize;
        // The expected return value, which tells whether the size changed and not whether the text
        // now fits. At 7 the text is still wider than the limit of 20.
        bool changed;
        double end;
    };
    // Ten characters are 5 x size wide, less the letter spacing, plus the 4-pixel gutters.
    const Case cases[] = {
        {"fits at the start", 20, 1000, 2, 8, false, 20},
        {"one step", 20, 95, 2, 8, true, 18},
        {"last step passes the minimum", 9, 20, 2, 8, true, 7},
        {"a step beyond the size stops at 0", 9, 20, 12, 8, true, 0},
        {"starts at the minimum", 8, 20, 2, 8, false, 8},
        {"a fractional limit is cut", 20, 95.9, 2, 8, true, 18},
    };
    for (const auto& c : cases) {
        // A fresh field for each case, since the call changes size and box for good.
        auto tf = line("WWWWWWWWWW", c.start);
        EXPECT_EQ(GameText::shrinkTextSizeToWidth(*tf, c.maxWidth, c.step, c.minSize), c.changed) << c.name;
        EXPECT_EQ(size(*tf), c.end) << c.name;
        // The default format has to follow too, or text set later would come back at the old size.
        EXPECT_EQ(tf->defaultTextFormat().size, c.end) << c.name;
        // Always, whatever the loop did; the auto-size mode comes back.
        EXPECT_EQ(tf->boxWidth(), platform::toUint32(c.maxWidth)) << c.name;
        EXPECT_EQ(tf->autoSize(), "none") << c.name;
    }
}

TEST_F(GameTextTest, TheBottomOfTheLineStaysWhereItWas) {
    auto tf = line("WWWWWWWWWW", 20);
    // Here the height has to follow the text. In a fixed box nothing would shrink and there would
    // be no movement to check.
    tf->setAutoSize("left");
    tf->setY(50);
    // Read after the auto-size mode is set and before the shrink, because y must grow by exactly
    // the height lost from here on. Losing 4 pixels would move the field from 50 to 54.
    double before = tf->height();
    ASSERT_TRUE(GameText::shrinkTextSizeToWidth(*tf, 80, 4, 8, true));
    EXPECT_DOUBLE_EQ(tf->y(), 50 + (before - tf->height()));
}

TEST_F(GameTextTest, HeightFitsMeasureTheBoxOrTheText) {
    // A fixed box never follows the text: the box fit runs down to the minimum.
    auto fixed = line("x", 20, 200, 100);
    // Returns true because the size changed, although the box is still 100 high and never came
    // down to 50.
    EXPECT_TRUE(GameText::shrinkTextSizeToHeight(*fixed, 50));
    EXPECT_EQ(size(*fixed), 8);
    // One line is the size (ascent and descent) plus the leading of 5.
    auto text = line("x", 20, 200, 100);
    // At 16 the line is 16 + 5 = 21 high and too tall for 20. At 14 it is 19 and fits.
    EXPECT_TRUE(GameText::shrinkTextSizeToTextHeight(*text, 20));
    EXPECT_EQ(size(*text), 14);
    auto own = line("x", 40, 200, 30);
    EXPECT_TRUE(GameText::autoSizeHeight(*own));
    EXPECT_EQ(size(*own), 21); // 21 + 5 fits in 30 - 4
    // A size of 10 needs 15 of the 26 available, so nothing changes and the result is false.
    EXPECT_FALSE(GameText::autoSizeHeight(*line("x", 10, 200, 30)));
}

TEST_F(GameTextTest, RectangleFitsWithoutBoundsUseTheFieldsOwnBox) {
    auto parent = std::make_shared<platform::Sprite>();
    auto tf = line("x", 40, 200, 30);
    parent->addChild(tf);
    EXPECT_TRUE(GameText::shrinkHeightToRect(tf.get()));
    EXPECT_EQ(size(*tf), 21); // 2 off every side: 26 high
    // A null field is accepted and reported as unchanged, so callers may pass on the result of a
    // failed lookup.
    EXPECT_FALSE(GameText::shrinkHeightToRect(nullptr));
    EXPECT_FALSE(GameText::shrinkWidthToRect(nullptr));

    // A shrunk one-line field with leading 5 is made as high as its text less 1.
    auto wide = line("WWWWWWWWWW", 20, 60, 40);
    parent->addChild(wide);
    EXPECT_TRUE(GameText::shrinkWidthToRect(wide.get()));
    // The box is 60 wide, and 2 off each side leaves 56. At the starting size the text takes about
    // 100.
    EXPECT_LE(wide->textWidth(), 56);
    EXPECT_DOUBLE_EQ(wide->boxHeight(), wide->textHeight() - 1);
}

TEST_F(GameTextTest, RectangleFitsAlignInTheirBounds) {
    auto parent = std::make_shared<platform::Sprite>();
    auto tf = line("WW", 10, 30, 20);
    // Makes the field as wide as its text. Two characters fit easily in 100, so only the alignment
    // moves it, to the centre at 100 + 100 / 2 = 150.
    tf->setAutoSize("left");
    parent->addChild(tf);
    GameText::shrinkWidthToRect(tf.get(), platform::Rectangle(100, 0, 100, 50),
                                r51core::ui::Align::CENTER_X2);
    EXPECT_DOUBLE_EQ(tf->x() + tf->width() / 2, 150);
}

TEST_F(GameTextTest, ScaleWidthToRectFillsTheWidthAndCentres) {
    auto parent = std::make_shared<platform::Sprite>();
    auto tf = line("WWWW", 10, 300, 20);
    parent->addChild(tf);
    // Measured before the call, while the scale is still 1, because the expected box and factor
    // are both built from it.
    double text = tf->textWidth();
    // Ignored: the alignment is always the centre.
    GameText::scaleWidthToRect(tf.get(), platform::Rectangle(50, 10, 200, 100), r51core::ui::Align::LEFT,
                               "none");
    EXPECT_DOUBLE_EQ(tf->boxWidth(), text + 4);
    // The whole width at scale 1 gives the factor.
    EXPECT_DOUBLE_EQ(tf->scaleX(), 200.0 / std::floor(text + 4));
    // One factor serves both directions, which keeps the letters in proportion. If the whole width
    // were 24, it would be 200 / 24, or about 8.33.
    EXPECT_DOUBLE_EQ(tf->scaleY(), tf->scaleX());
    // The rectangle starts at 50, 10 and measures 200 by 100, so its centre is at 150, 60.
    // Alignment has to come after scaling, since the scaled size decides where the field starts.
    EXPECT_DOUBLE_EQ(tf->x() + tf->width() / 2, 150);
    EXPECT_DOUBLE_EQ(tf->y() + tf->height() / 2, 60);
}

TEST_F(GameTextTest, GpuFieldsShrinkByTheRuler) {
    // In a box of 60 the characters alone take 60 at size 12 and the gutters push them over, so it
    // ends at 10. With a limit of 80 the same happens at 16, which gives 14. A limit of 0 stands
    // for the field's own box width.
    struct Case {
        const char* name;
        double boxWidth, maxWidth;
        bool changed;
        double size;
    };
    // Ten characters at 20 are 100 wide and more with the gutters.
    const Case cases[] = {
        {"fits", 300, -1, false, 20},
        {"its own width", 60, 0, true, 10},
        {"a given width", 300, 80, true, 14},
        {"stops at the minimum", 300, 10, true, 8},
    };
    for (const auto& c : cases) {
        platform::gpu::TextField gpu(c.boxWidth, 40, "WWWWWWWWWW", "Verdana", 20);
        gpu.setY(100);
        EXPECT_EQ(vess::ui::GameTextGPU::shrinkTextSizeToWidth(gpu, c.maxWidth, 2, 8, true), c.changed)
            << c.name;
        EXPECT_EQ(gpu.fontSize(), c.size) << c.name;
        // A field that already fits must keep its box height and position. Only a real shrink may
        // resize the box and move it.
        if (!c.changed) {
            EXPECT_EQ(gpu.boxHeight(), 40) << c.name;
            EXPECT_EQ(gpu.y(), 100) << c.name;
        } else {
            // The move is the absolute difference in height, so y can only grow. A box going from
            // 40 to 24 would put the field at 116.
            EXPECT_DOUBLE_EQ(gpu.y(), 100 + std::abs(40 - gpu.boxHeight())) << c.name;
        }
    }
}

TEST_F(GameTextTest, StylesAreSharedRecordsAndCopies) {
    // Callers get one shared record, so writing to it would change the style for the others. Use
    // getStyleAsCopy before altering a value.
    auto tooltip = FontStyles::getStyle(FontStyles::TOOLTIP_LABEL);
    EXPECT_EQ(tooltip.get("textColor").asUint(), 0x4C2418u);
    EXPECT_EQ(tooltip.get("textSize").asInt(), 15);
    EXPECT_EQ(tooltip.get("textAlignment").asString(), "center");
    EXPECT_EQ(FontStyles::getStyle(FontStyles::TOOLTIP_LABEL), tooltip); // the same record
    auto input = FontStyles::getStyle(FontStyles::INPUT);
    EXPECT_EQ(input.get("autoSizeText").asString(), "none");
    EXPECT_TRUE(input.get("selectableText").asBool());

    auto copy = FontStyles::getStyleAsCopy(FontStyles::TOOLTIP_LABEL);
    // The change to 99 must stay in the copy, and the shared record still has to say 15.
    copy.set("textSize", platform::amf::Value::integer(99));
    EXPECT_EQ(FontStyles::getStyle(FontStyles::TOOLTIP_LABEL).get("textSize").asInt(), 15);
    // An unknown name gives null here but an empty object as a copy, so only the copy can be
    // filled in without a check.
    EXPECT_TRUE(FontStyles::getStyle("no_such_style").isNull());
    EXPECT_EQ(FontStyles::getStyleAsCopy("no_such_style").propertyCount(), 0u);

    // A style through the factory: the left-out keys take the record's defaults.
    auto body = CustomTextField::createTextFieldParams("x", FontStyles::getStyle(FontStyles::GENERIC_BODY));
    EXPECT_TRUE(body->wordWrap());
    EXPECT_TRUE(body->multiline());
    EXPECT_EQ(body->getTextFormat().leading, 0);
    EXPECT_EQ(body->getTextFormat().font, "Themed");
}

TEST_F(GameTextTest, ColoursAsText) {
    // The hex digits are not padded: blue comes out as "#ff" and not "#0000ff". Code that needs
    // six digits can't take this text as it is.
    EXPECT_EQ(r51core::ui::R51Colors::getColorAsString(0x0000FF), "#ff");
    EXPECT_EQ(r51core::ui::R51Colors::getColorAsString(0x00FF00), "#ff00");
    EXPECT_EQ(r51core::ui::R51Colors::getColorAsString(0), "#0");
}

} // namespace
