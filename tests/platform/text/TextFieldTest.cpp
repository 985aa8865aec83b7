/*
 * Checks a text field's measuring, wrapping, scrolling, formatting, typing and hit testing with
 * plain arithmetic. Fixed metrics replace the installed fonts for each test, so expected sizes
 * follow from character counts, and a gutter of 2 pixels on each side explains the recurring 4.
 * Most tests build a field, set its box or mode, then set text and read the layout back. The
 * typing tests feed input to the field directly or through a focused stage, and count the change
 * events.
 */
#include "platform/text/TextField.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/MetricsDouble.h"

using namespace platform;

namespace {

class TextFieldTest : public texttest::WithMetricsDouble {
protected:
    // A field in the double's metrics at size 10: 5 px a Latin character, 10 a CJK one, lines 10
    // high before leading.
    std::shared_ptr<TextField> field(double leading = 0) {
        auto tf = std::make_shared<TextField>();
        TextFormat f("Verdana", 10);
        f.leading = leading;
        tf->setDefaultTextFormat(f);
        return tf;
    }
    // Collects the laid-out lines for comparison. Spaces that hang at a line's end are part of its
    // text, while the break character is not.
    static std::vector<std::string> lines(const TextField& tf) {
        std::vector<std::string> out;
        for (int i = 0; i < tf.numLines(); ++i) {
            out.push_back(tf.getLineText(i));
        }
        return out;
    }
};

TEST_F(TextFieldTest, MeasuresWithTheGutterAndLeading) {
    struct Case {
        const char* what;
        const char* text;
        double leading;
        double letterSpacing;
        bool kerning;
        double textWidth, textHeight, width, height;
        int lines;
    };
    // Box sizes are the text sizes plus 4 for the gutters. Leading counts on every line, the last
    // included: two lines at 5 give 2 x 15 = 30, and at -4 they give 2 x 6 = 12. Letter spacing
    // also follows the last character, so 4 x (5 + 1) = 24. In "AVA" only the pair "AV" kerns,
    // hence 15 - 1 = 14.
    const Case cases[] = {
        {"one line", "abcd", 0, 0, false, 20, 10, 24, 14, 1},
        {"a line's height includes its leading", "abcd", 5, 0, false, 20, 15, 24, 19, 1},
        {"two lines each with leading", "ab\nabcd", 5, 0, false, 20, 30, 24, 34, 2},
        {"negative leading pulls lines together", "ab\nabcd", -4, 0, false, 20, 12, 24, 16, 2},
        {"letter spacing after each character", "abcd", 0, 1, false, 24, 10, 28, 14, 1},
        {"kerning only when asked", "AVA", 0, 0, false, 15, 10, 19, 14, 1},
        {"kerning", "AVA", 0, 0, true, 14, 10, 18, 14, 1},
        {"a trailing break starts an empty line", "ab\n", 0, 0, false, 10, 20, 14, 24, 2},
        {"empty text", "", 0, 0, false, 0, 0, 4, 4, 1},
        {"wide characters", "日本", 0, 0, false, 20, 10, 24, 14, 1},
        {"trailing spaces hang", "ab  ", 0, 0, false, 10, 10, 14, 14, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tf = field(c.leading);
        // Holds only the two members under test. Setting it as the default leaves the font, size
        // and leading from the helper in place.
        TextFormat f;
        f.letterSpacing = c.letterSpacing;
        f.kerning = c.kerning;
        tf->setDefaultTextFormat(f);
        // Without auto-sizing the box would keep its own width and height, whatever the text
        // measured.
        tf->setAutoSize("left");
        tf->setText(c.text);
        EXPECT_DOUBLE_EQ(tf->textWidth(), c.textWidth);
        EXPECT_DOUBLE_EQ(tf->textHeight(), c.textHeight);
        EXPECT_DOUBLE_EQ(tf->width(), c.width);
        EXPECT_DOUBLE_EQ(tf->height(), c.height);
        EXPECT_EQ(tf->numLines(), c.lines);
    }
}

TEST_F(TextFieldTest, AutoSizeKeepsItsEdgeOrCentre) {
    struct Case {
        const char* mode;
        double x, width;
    };
    // The box starts 100 wide at x 100; "abcd" needs 24.
    const Case cases[] = {{"none", 100, 100}, {"left", 100, 24}, {"center", 138, 24}, {"right", 176, 24}};
    // The old box spans 100 to 200. Centring keeps its middle at 150, so x is 150 - 12 = 138;
    // sizing to the right keeps 200, so x is 200 - 24 = 176.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto tf = field();
        tf->setX(100);
        tf->setAutoSize(c.mode);
        tf->setText("abcd");
        EXPECT_DOUBLE_EQ(tf->x(), c.x);
        EXPECT_DOUBLE_EQ(tf->width(), c.width);
        EXPECT_DOUBLE_EQ(tf->y(), 0) << "the top stays";
    }
    // With word wrap the width stays and the height follows the lines.
    auto tf = field();
    tf->setWordWrap(true);
    // 24 less the gutters leaves 20, exactly one "abcd". The spaces hang, so there are three lines
    // and the height is 30 + 4. The mode "right" moves nothing here because the width is fixed.
    tf->setWidth(24);
    tf->setX(100);
    tf->setAutoSize("right");
    tf->setText("abcd abcd abcd");
    EXPECT_DOUBLE_EQ(tf->x(), 100);
    EXPECT_DOUBLE_EQ(tf->width(), 24);
    EXPECT_DOUBLE_EQ(tf->height(), 34);
}

TEST_F(TextFieldTest, WordWrapBreaksByScript) {
    struct Case {
        const char* what;
        const char* text;
        double wrapWidth; // the box less the gutters
        std::vector<std::string> lines;
    };
    // At 35 a line holds seven Latin characters or three CJK ones. In the closing punctuation row
    // "日本語" would fit, but the full stop would then start the next line, so the break moves back
    // before "語". In the bracket row "日本「" would fit, but it would end on the opening bracket. In
    // the bullet row "ab 日" fits in 25, yet the bullet may not be parted from its neighbours, so
    // the line breaks at the space.
    const std::vector<Case> cases = {
        {"at spaces, which hang at the line's end", "aaa bbb ccc", 35, {"aaa bbb ", "ccc"}},
        {"inside a word wider than the line", "abcdefghij", 35, {"abcdefg", "hij"}},
        {"breaks stay where the text has them", "ab\ncd ef", 100, {"ab", "cd ef"}},
        {"Japanese between characters", "日本語です。", 35, {"日本語", "です。"}},
        {"no closing punctuation at a line's start", "日本語。です", 35, {"日本", "語。で", "す"}},
        {"no opening bracket at a line's end", "日本「語」", 35, {"日本", "「語」"}},
        {"Chinese between characters", "繁體中文測試", 45, {"繁體中文", "測試"}},
        {"Korean at spaces only", "가나 다라마바", 45, {"가나 ", "다라마바"}},
        {"a no-break space never breaks", "aaa\u00A0bbb", 25, {"aaa\u00A0b", "bb"}},
        {"a bullet never breaks", "ab 日\u2022本", 25, {"ab ", "日\u2022本"}},
        {"Latin next to CJK breaks there", "ab日本", 25, {"ab日", "本"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto tf = field();
        tf->setWordWrap(true);
        // The table gives the room for text, so the gutters are added back to get the box.
        tf->setWidth(c.wrapWidth + 4);
        tf->setText(c.text);
        EXPECT_EQ(lines(*tf), c.lines);
    }
}

TEST_F(TextFieldTest, LineMetricsAndAlignment) {
    auto tf = field(3);
    tf->setWidth(104);
    tf->setText("abcd\nab");
    TextFormat center;
    center.align = "center";
    // "abcd" is 0 to 3 and the break is 4, so this range is exactly the second line; the first
    // keeps its left alignment.
    tf->setTextFormat(center, 5, 7);
    auto m0 = tf->getLineMetrics(0);
    EXPECT_DOUBLE_EQ(m0.x, 2);
    EXPECT_DOUBLE_EQ(m0.width, 20);
    // Ascent 8, descent 2 and leading 3 together.
    EXPECT_DOUBLE_EQ(m0.height, 13);
    EXPECT_DOUBLE_EQ(m0.ascent, 8);
    EXPECT_DOUBLE_EQ(m0.descent, 2);
    EXPECT_DOUBLE_EQ(m0.leading, 3);
    // The box leaves 100 for text and the line needs 10, so half of the spare 90 goes before it,
    // after the gutter: 2 + 45 = 47.
    EXPECT_DOUBLE_EQ(tf->getLineMetrics(1).x, 2 + (100 - 10) / 2.0);
    EXPECT_THROW(static_cast<void>(tf->getLineMetrics(2)), RangeError);
    EXPECT_THROW(tf->setAutoSize("top"), ArgumentError);
}

TEST_F(TextFieldTest, ScrollsByLine) {
    auto tf = field();
    tf->setHeight(34); // three lines of 10 in the box less the gutters
    tf->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    EXPECT_EQ(tf->scrollV(), 1);
    EXPECT_EQ(tf->bottomScrollV(), 3);
    // Scroll positions count from 1, and the last one still fills the box: 10 - 3 + 1 = 8.
    EXPECT_EQ(tf->maxScrollV(), 8);
    tf->setScrollV(20);
    EXPECT_EQ(tf->scrollV(), 8) << "clamped to the last page";
    EXPECT_EQ(tf->bottomScrollV(), 10);
    // Here lines count from 0, so 7 is the eighth line. It is the first visible one at scroll
    // position 8 and sits right under the top gutter.
    EXPECT_DOUBLE_EQ(tf->lineTop(7), 2);
    tf->setScrollV(0);
    EXPECT_EQ(tf->scrollV(), 1);
    // Text that shrinks pulls the scroll position back.
    tf->setScrollV(8);
    tf->setText("1\n2\n3\n4");
    // Four lines leave 4 - 3 + 1 = 2 as the furthest position, so the old 8 can't stand.
    EXPECT_EQ(tf->scrollV(), 2);
    tf->setText("one");
    EXPECT_EQ(tf->maxScrollV(), 1);
}

TEST_F(TextFieldTest, FormatsApplyToRangesAndMixedReadsAsNull) {
    auto tf = field();
    tf->setText("abcdef");
    TextFormat bold;
    bold.bold = true;
    bold.color = 0xFF0000;
    // The end index is exclusive: characters 2 and 3 change. Members unset in the format, such as
    // the font, leave the characters as they were.
    tf->setTextFormat(bold, 2, 4);
    EXPECT_EQ(tf->getTextFormat(2, 4).bold, true);
    EXPECT_EQ(tf->getTextFormat(2, 4).color, 0xFF0000u);
    // Without arguments the whole text is read. Bold and colour differ between its characters, so
    // they come back without a value.
    auto mixed = tf->getTextFormat();
    EXPECT_FALSE(mixed.bold.has_value());
    EXPECT_FALSE(mixed.color.has_value());
    EXPECT_EQ(mixed.font, "Verdana") << "fields alike over the range stay";
    EXPECT_EQ(tf->getTextFormat(0, 2).bold, false);
    // A begin index alone is one character.
    TextFormat under;
    under.underline = true;
    tf->setTextFormat(under, 5);
    EXPECT_EQ(tf->getTextFormat(5).underline, true);
    EXPECT_EQ(tf->getTextFormat(2).bold, true) << "a begin index alone reads one character";
    EXPECT_EQ(tf->getTextFormat(4, 5).underline, false);
    // The text has six characters, so an end of 9 is an error and isn't cut down to fit.
    EXPECT_THROW(tf->setTextFormat(under, 3, 9), RangeError);
    // The default format is for text set from now on.
    TextFormat big;
    big.size = 20;
    tf->setDefaultTextFormat(big);
    EXPECT_EQ(tf->getTextFormat(0, 1).size, 10);
    tf->appendText("g");
    EXPECT_EQ(tf->getTextFormat(6, 7).size, 10) << "appended text takes the last character's format";
    // Replacing the text drops the old characters along with their formats, and the new ones take
    // the default of 20.
    tf->setText("new");
    EXPECT_EQ(tf->getTextFormat().size, 20);
}

TEST_F(TextFieldTest, InputHonoursRestrictionAndMaximumLength) {
    struct Case {
        std::optional<std::string> restrict;
        int maxChars;
        const char* typed;
        const char* text;
    };
    // No restriction admits everything, and a maximum of 0 means no limit. A caret at the start
    // admits all but what follows; one in the middle begins the exceptions, so "a-z^m" is every
    // small letter but m. A backslash makes the dash an ordinary character. The limit counts
    // accepted characters only: "a1b2c3" with digits and 2 gives "12". In the last row the break
    // is dropped because the field has a single line.
    const std::vector<Case> cases = {
        {std::nullopt, 0, "any thing", "any thing"},
        {"0-9", 0, "a1b2", "12"},
        {"a-z0-9_", 0, "Ab_9!", "b_9"},
        {"^`", 0, "a`b", "ab"},
        {"^a-z", 0, "Ab1", "A1"},
        {"a-z^m", 0, "amz", "az"},
        {"a\\-z", 0, "a-bz", "a-z"},
        {"", 0, "abc", ""},
        {std::nullopt, 3, "abcdef", "abc"},
        {"0-9", 2, "a1b2c3", "12"},
        {std::nullopt, 0, "a\nb", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto tf = field();
        // A field takes typing only once it has this type.
        tf->setType("input");
        tf->setRestrict(c.restrict);
        tf->setMaxChars(c.maxChars);
        tf->handleTextInput(c.typed);
        EXPECT_EQ(tf->text(), c.text);
    }
}

TEST_F(TextFieldTest, TypingDispatchesChangeAndCodeDoesNot) {
    auto tf = field();
    int changes = 0;
    // The listener writes to the local counter, and the handle is declared after it, so the handle
    // is destroyed first.
    platform::ScopedListener handle = tf->addEventListener("change", [&](Event&) { ++changes; });
    tf->handleTextInput("abc");
    EXPECT_EQ(tf->text(), "") << "a dynamic field takes no typing";
    tf->setType("input");
    tf->setMaxChars(4);
    tf->setText("toolong"); // code is not limited
    EXPECT_EQ(changes, 0);
    tf->setText("ab");
    // Two places are left of the four, so "cd" goes in and "e" is lost. The whole input makes one
    // event, not one for each character.
    tf->handleTextInput("cde");
    EXPECT_EQ(tf->text(), "abcd");
    EXPECT_EQ(changes, 1);
    // The field is full, so the input adds nothing and no event is sent.
    tf->handleTextInput("x");
    EXPECT_EQ(changes, 1) << "nothing typed, nothing changed";
    tf->handleKeyDown(Keyboard::BACKSPACE);
    EXPECT_EQ(tf->text(), "abc");
    tf->handleKeyDown(Keyboard::ENTER);
    EXPECT_EQ(tf->text(), "abc") << "Enter types a break only in a multi-line field";
    tf->setMultiline(true);
    tf->handleKeyDown(Keyboard::ENTER);
    EXPECT_EQ(tf->text(), "abc\n");
    // The typed text, the Backspace and the accepted Enter make three. The Enter refused by the
    // single-line field isn't counted.
    EXPECT_EQ(changes, 3);
}

TEST_F(TextFieldTest, KeysReachingTheFocusedInputFieldType) {
    auto stage = std::make_shared<Stage>(200, 100);
    auto tf = field();
    stage->addChild(tf);
    tf->setType("input");
    tf->setRestrict("a-z");
    stage->setFocus(tf);
    // The first argument tells a press from a release. The release that follows must not type the
    // letter a second time.
    stage->handleKey(true, 65, 'a');
    stage->handleKey(false, 65, 'a');
    // The restriction holds for keys as well, so the digit is dropped; "b" is typed and then
    // removed by Backspace, which leaves "ac".
    stage->handleKey(true, 49, '1');
    stage->handleKey(true, 66, 'b');
    stage->handleKey(true, Keyboard::BACKSPACE, 8);
    stage->handleKey(true, 67, 'c');
    EXPECT_EQ(tf->text(), "ac");
    // Without a focus the stage has no field to pass the key to, so the text stays.
    stage->setFocus(nullptr);
    stage->handleKey(true, 68, 'd');
    EXPECT_EQ(tf->text(), "ac") << "only the focus types";
}

TEST_F(TextFieldTest, IsHitByItsBox) {
    auto parent = std::make_shared<Sprite>();
    auto tf = field();
    parent->addChild(tf);
    tf->setX(10);
    tf->setY(20);
    tf->setWidth(50);
    tf->setHeight(30);
    tf->setText("a"); // the glyphs cover a corner only
    // The box covers 10 to 60 across and 20 to 50 down. The point is far from the single letter
    // but inside the box, and 61 is just past its right edge.
    EXPECT_TRUE(tf->hitTestPoint(55, 45, true));
    EXPECT_FALSE(tf->hitTestPoint(61, 45, true));
    auto b = tf->getBounds(parent.get());
    EXPECT_DOUBLE_EQ(b.x, 10);
    EXPECT_DOUBLE_EQ(b.width, 50);
    EXPECT_DOUBLE_EQ(b.height, 30);
    // Setting the size sizes the box, not the scale.
    tf->setWidth(80);
    // The scale stays 1, so a wider box gives the text more room and doesn't stretch its glyphs.
    EXPECT_DOUBLE_EQ(tf->scaleX(), 1);
    EXPECT_DOUBLE_EQ(tf->boxWidth(), 80);
}

} // namespace
