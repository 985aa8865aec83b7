/*
 * Exercises how text fields are created and how they react to input: default formatting, HTML
 * text, style records with scaling, replacing an authored field, input restrictions, the error
 * background and the placeholder. The fixture sets the two default fonts before each test, and the
 * font expectations rest on that. Sparse styles go to the field factory either directly or through
 * a prepared record, while a fully configured authored field is the source for replacements. The
 * input tests drive a field with typed text or dispatched events and then read back its text,
 * visibility flags or callback counts.
 */
#include "r51core/ui/base/text/CustomTextField.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/GlowFilter.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/ui/UITestSupport.h"
#include "r51core/ui/base/text/InputTextField.h"

using r51core::ui::CustomTextField;
using r51core::ui::CustomTextFieldParams;
using r51core::ui::DefaultInputController;
using r51core::ui::InputTextField;
using Value = platform::amf::Value;

namespace {

constexpr const char* READABLE = "Museo Slab 500";
constexpr const char* THEMED = "Museo Slab 700";

class CustomTextFieldTest : public texttest::WithMetricsDouble {
protected:
    void SetUp() override {
        // This override hides the base version, so the base preparation runs only through this
        // explicit call.
        WithMetricsDouble::SetUp();
        CustomTextField::setDefaultFonts(READABLE, THEMED);
    }

    // Only the size is set, so anything else read from the record is a default, such as the line
    // spacing of 5.
    static Value style(int size) {
        Value s = Value::object();
        s.set("textSize", Value::integer(size));
        return s;
    }

    // An authored field as the art brings it: a face, a size, bold, leading, its own settings.
    static std::shared_ptr<platform::TextField> authored(const std::string& face,
                                                         const std::string& text = "Play") {
        auto tf = std::make_shared<platform::TextField>();
        // Size 20, centred alignment and leading 3 all differ from the defaults of a new field
        // (14, left, 5), so a value that was not carried over shows up in the replacement test.
        platform::TextFormat f(face, 20, 0x336699, true, false, false, "center", 3);
        tf->setDefaultTextFormat(f);
        tf->setText(text);
        // Both flags are switched on so that a replacement reporting false proves they were
        // overridden, not copied.
        tf->setSelectable(true);
        tf->setMouseEnabled(true);
        tf->setMaxChars(12);
        tf->setName("label_tf");
        tf->setX(11);
        tf->setY(7);
        tf->setWidth(120);
        tf->setHeight(30);
        tf->setFilters({std::make_shared<platform::GlowFilter>(0xFFFFFF, 1, 8, 8)});
        return tf;
    }
};

TEST_F(CustomTextFieldTest, DefaultsOfANewField) {
    auto tf = CustomTextField::createTextField();
    EXPECT_EQ(tf->text(), "no text");
    auto f = tf->getTextFormat();
    EXPECT_EQ(f.size, 14);
    EXPECT_EQ(f.color, 0x000000u);
    EXPECT_EQ(f.align, "left");
    EXPECT_EQ(f.font, THEMED);
    EXPECT_EQ(f.leading, 5);
    EXPECT_EQ(f.letterSpacing, -0.1);
    EXPECT_EQ(tf->autoSize(), "left");
    EXPECT_TRUE(tf->embedFonts());
    EXPECT_FALSE(tf->selectable());
    EXPECT_EQ(tf->thickness(), 120);
    EXPECT_EQ(tf->antiAliasType(), "advanced");
    EXPECT_EQ(tf->sharpness(), 60);
    EXPECT_EQ(tf->gridFitType(), "none");
}

TEST_F(CustomTextFieldTest, BoldIsAHeavierStrokeOfTheSameFace) {
    // Weight changes the thickness from 120 to 200 and leaves the format's bold flag false. An
    // unknown weight such as "heavy" is no error and gets the regular 120.
    auto bold = CustomTextField::createTextField("x", 14, 0, "bold");
    EXPECT_EQ(bold->thickness(), 200);
    EXPECT_EQ(bold->getTextFormat().font, THEMED);
    EXPECT_EQ(bold->getTextFormat().bold, false);
    EXPECT_EQ(CustomTextField::createTextField("x", 14, 0, "heavy")->thickness(), 120);
}

TEST_F(CustomTextFieldTest, TheFontTagPutsFaceColourAndSizeInThatOrder) {
    auto tf = CustomTextField::createTextField();
    // Colour and size are passed as strings and come back parsed, "#ff0000" as 0xFF0000 and "30"
    // as 30. Swapping two arguments would still compile, so the three format checks guard the
    // order.
    tf->setHTMLViaProperties("<b>Hi</b>", "Arial", "#ff0000", "30");
    EXPECT_EQ(tf->text(), "Hi");
    auto f = tf->getTextFormat();
    EXPECT_EQ(f.font, "Arial");
    EXPECT_EQ(f.color, 0xFF0000u);
    EXPECT_EQ(f.size, 30);
    EXPECT_EQ(f.bold, true); // the text goes in as HTML, unescaped
}

TEST_F(CustomTextFieldTest, OutlinedFieldsGetTheFrameworkOutline) {
    auto tf = CustomTextField::createTextField("x", 14, 0, "regular", "left", true);
    // Stops the test here if the list is empty, before element 0 is read below.
    ASSERT_EQ(tf->filterList().size(), 1u);
    auto* glow = dynamic_cast<platform::GlowFilter*>(tf->filterList()[0].get());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, 0x000000u);
    EXPECT_EQ(glow->blurX, 3);
    EXPECT_EQ(glow->strength, 4);
}

TEST_F(CustomTextFieldTest, RecordsTakeKnownKeysAndLogTheOthers) {
    // Capture has to start before the record is built, because the constructor is what logs the
    // unsupported key.
    auto log = uitest::captureLog();
    Value s = style(15);
    s.set("padding", Value::integer(4));
    s.set("textColor", Value::number(0x4C2418));
    // The style names no face, so the second argument supplies it. The unknown padding key is
    // skipped without disturbing the known ones.
    CustomTextFieldParams p(s, "Face");
    EXPECT_EQ(p.textSize, 15);
    EXPECT_EQ(p.textColor, 0x4C2418u);
    EXPECT_EQ(p.fontName, "Face");
    EXPECT_EQ(p.lineSpacing, 5);
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0], "!!! unsupported text field param: padding");
}

TEST_F(CustomTextFieldTest, TheScaleArgumentAppliesToStylesOnly) {
    // 15 x 2 gives 30. The last case is 15 x 1.5 = 22.5, where rounding up would give 23 and the
    // expected 22 shows the fraction is dropped.
    EXPECT_EQ(CustomTextField::createTextFieldParams(" ", style(15), 2)->getTextFormat().size, 30);
    CustomTextFieldParams prepared(style(15));
    EXPECT_EQ(CustomTextField::createTextFieldParams(" ", prepared)->getTextFormat().size, 15);
    // A fractional product keeps its whole part.
    EXPECT_EQ(CustomTextField::createTextFieldParams(" ", style(15), 1.5)->getTextFormat().size, 22);
}

TEST_F(CustomTextFieldTest, TheTextScaleScalesSizesAndTheLineSpacingOfRecords) {
    // With a text scale of 2 the size goes from 10 to 20 and the default line spacing from 5 to
    // 10.
    CustomTextField::init(2);
    auto tf = CustomTextField::createTextFieldParams("x", style(10));
    EXPECT_EQ(tf->getTextFormat().size, 20);
    EXPECT_EQ(tf->getTextFormat().leading, 10);
    // The text scale is still 2 here, yet with these arguments the size of 10 stays as given.
    EXPECT_EQ(CustomTextField::createTextField("x", 10, 0, "regular", "left", false, 5, false, false, "",
                                               false, "left", true, false)
                  ->getTextFormat()
                  .size,
              10);
}

TEST_F(CustomTextFieldTest, AReplacementTakesTheAuthoredPlaceAndSettings) {
    auto parent = std::make_shared<platform::Sprite>();
    // One sibling before and one after put the authored field at index 1. A replacement merely
    // appended to the parent would end up at index 2.
    parent->addChild(std::make_shared<platform::Sprite>());
    auto tf = authored("Some Face");
    parent->addChild(tf);
    parent->addChild(std::make_shared<platform::Sprite>());

    auto made = CustomTextField::createFromTextField(tf);
    ASSERT_TRUE(made);
    EXPECT_EQ(parent->getChildIndex(made.get()), 1);
    EXPECT_EQ(tf->parent(), nullptr);
    EXPECT_EQ(made->text(), "Play");
    EXPECT_EQ(made->name(), "label_tf");
    EXPECT_EQ(made->x(), 11);
    EXPECT_EQ(made->y(), 7);
    EXPECT_EQ(made->width(), 120);
    EXPECT_EQ(made->height(), 30);
    EXPECT_EQ(made->maxChars(), 12);
    EXPECT_EQ(made->filterList().size(), 1u);
    // The authored bold flag arrives as the heavier stroke of 200, not as a different face.
    EXPECT_EQ(made->thickness(), 200);
    auto f = made->getTextFormat();
    EXPECT_EQ(f.size, 20);
    EXPECT_EQ(f.color, 0x336699u);
    EXPECT_EQ(f.align, "center");
    EXPECT_EQ(f.leading, 3);
    // Never selectable or a pointer target, whatever the art said.
    EXPECT_FALSE(made->selectable());
    EXPECT_FALSE(made->mouseEnabled());
}

TEST_F(CustomTextFieldTest, TheReplacementFaceDependsOnTheAuthoredFaceAndTheOverride) {
    // The rows fix an order of precedence. An authored themed face, also with " Italic" after its
    // name, gives the themed font; otherwise a non-empty override is used; with neither, the
    // readable font is the fallback.
    struct Case {
        const char* authoredFace;
        const char* overrideFont;
        const char* expected;
    };
    const Case cases[] = {
        {THEMED, "", THEMED},
        {THEMED, "Other", THEMED}, // the themed face wins over an override
        {"Museo Slab 700 Italic", "", THEMED},
        {"Some Face", "Other", "Other"},
        {"Some Face", "", READABLE},
        {"Some Face", THEMED, THEMED},
    };
    for (const auto& c : cases) {
        auto made = CustomTextField::createFromTextField(authored(c.authoredFace), c.overrideFont, false);
        EXPECT_EQ(made->getTextFormat().font, c.expected) << c.authoredFace << " / " << c.overrideFont;
    }
}

TEST_F(CustomTextFieldTest, AnEmptyAuthoredFieldShowsASpace) {
    // The source field is changed too: its empty text becomes a space along with that of the new
    // field. A null source gives a null result.
    auto tf = authored("Some Face", "");
    auto made = CustomTextField::createFromTextField(tf, "", false);
    EXPECT_EQ(made->text(), " ");
    EXPECT_EQ(tf->text(), " ");
    EXPECT_EQ(CustomTextField::createFromTextField(nullptr), nullptr);
}

TEST_F(CustomTextFieldTest, InputRestrictions) {
    // Without a restriction argument the field takes digits and refuses letters.
    auto digits = InputTextField::create("");
    EXPECT_TRUE(digits->tf->accepts(U'7'));
    EXPECT_FALSE(digits->tf->accepts(U'a'));
    // The arguments before the restriction are filled with null or an empty value just to reach
    // it. Letters here means lower case only, as 'A' is refused.
    auto names = InputTextField::create("", nullptr, nullptr, nullptr, Value(),
                                        InputTextField::LETTERS_NUMBERS_UNDERSCORE_RESTRICTION);
    for (char32_t ok : {U'a', U'z', U'0', U'_'})
        EXPECT_TRUE(names->tf->accepts(ok));
    for (char32_t refused : {U'A', U'-', U' '})
        EXPECT_FALSE(names->tf->accepts(refused));
}

TEST_F(CustomTextFieldTest, TheErrorBackgroundFollowsTheValidityChecker) {
    auto normal = std::make_shared<platform::Sprite>();
    auto error = std::make_shared<platform::Sprite>();
    auto field = InputTextField::create("", nullptr, normal, error);
    EXPECT_FALSE(error->visible());
    int changes = 0;
    // Up to two characters are valid, so "123" fails and "1" passes.
    field->validityChecker = [](const std::string& t) { return t.size() <= 2; };
    field->changeFunc = [&](const std::string&, InputTextField&) { ++changes; };
    // Typed input runs both the checker and changeFunc, which is why the count rises to 1 together
    // with the error background appearing.
    field->tf->handleTextInput("123");
    EXPECT_TRUE(error->visible());
    EXPECT_EQ(changes, 1);
    field->tf->setText("1");
    field->onChange(); // no event: only the look
    EXPECT_FALSE(error->visible());
    EXPECT_EQ(changes, 1);
}

TEST_F(CustomTextFieldTest, ThePlaceholderLeavesOnFocusAndComesBackWhenEmpty) {
    // The field starts empty, so the controller shows the placeholder as soon as it is
    // constructed.
    auto tf = CustomTextField::createTextField("");
    tf->setType("input");
    int enters = 0;
    DefaultInputController controller(tf, "Your name", [&] { ++enters; });
    EXPECT_EQ(tf->text(), "Your name");

    platform::KeyboardEvent enter(platform::KeyboardEvent::KEY_DOWN, true, false, 13, 13);
    tf->dispatchEvent(enter);
    EXPECT_EQ(enters, 0); // Enter counts only while focused

    // Focus clears the placeholder, and since nothing is typed before focus leaves, the text is
    // empty again and the placeholder returns.
    tf->dispatchEvent(platform::Event(DefaultInputController::FOCUS_IN));
    EXPECT_EQ(tf->text(), "");
    tf->dispatchEvent(enter);
    EXPECT_EQ(enters, 1);
    tf->dispatchEvent(platform::Event(DefaultInputController::FOCUS_OUT));
    EXPECT_EQ(tf->text(), "Your name");
    tf->dispatchEvent(enter);
    EXPECT_EQ(enters, 1);

    // A controller without a placeholder must leave existing text alone when focus arrives.
    auto plain = CustomTextField::createTextField("kept");
    plain->setType("input");
    DefaultInputController none(plain);
    plain->dispatchEvent(platform::Event(DefaultInputController::FOCUS_IN));
    EXPECT_EQ(plain->text(), "kept");
}

} // namespace
