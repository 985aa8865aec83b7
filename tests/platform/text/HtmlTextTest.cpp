/*
 * Parses short markup strings into styled text and checks both the plain characters and the format
 * each one ends up with. Well-formed input comes first, then broken input that must still give
 * readable text, then a round trip in which parsed text is written out and parsed again. The
 * parser takes a base format that supplies whatever the markup leaves unsaid, so expected values
 * combine the two. The last test sends the same round trip through a text field, with fixed
 * metrics in place of the installed fonts.
 */
#include "platform/text/HtmlText.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/MetricsDouble.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// The format under all markup in these tests. Relative sizes count from its 12, and characters
// without a valid colour or size of their own are expected to show its values.
TextFormat base() {
    TextFormat f = TextFormat::defaults();
    f.font = "Verdana";
    f.size = 12;
    return f;
}

// Each character as "c:face/size/#colour/biu/align", so that a difference names its character.
std::vector<std::string> describe(const StyledText& t) {
    std::vector<std::string> out;
    for (int i = 0; i < t.length(); ++i) {
        const auto& f = t.formatAt(i);
        // Room for six hex digits and the terminator. An unset colour prints as 000000, the same
        // as black.
        char color[8];
        std::snprintf(color, sizeof color, "%06X", f.color.value_or(0));
        // An unset flag prints like one set to false, so this text can't tell the two apart.
        std::string flags = std::string(f.bold.value_or(false) ? "b" : "") +
                            (f.italic.value_or(false) ? "i" : "") + (f.underline.value_or(false) ? "u" : "");
        // The character goes out as its number, which keeps breaks, tabs and non-Latin text
        // readable in a failure: a bold "A" starts with "65:" and has "b" among its flags.
        out.push_back(std::to_string(unsigned(t.text()[std::size_t(i)])) + ":" + f.font.value_or("?") + "/" +
                      std::to_string(f.size.value_or(0)) + "/#" + color + "/" + flags + "/" +
                      f.align.value_or("?"));
    }
    return out;
}

TEST(HtmlText, ReadsTheMarkupTheGameWrites) {
    auto t =
        HtmlText::parse("<font face='Museo Slab 700' size='20' color='#ff00'>Hi <b>there</b></font>", base());
    EXPECT_EQ(t.utf8(), "Hi there");
    const auto& hi = t.formatAt(0);
    EXPECT_EQ(hi.font, "Museo Slab 700");
    EXPECT_EQ(hi.size, 20);
    EXPECT_EQ(hi.color, 0x00FF00u) << "colour digits without leading zeros";
    EXPECT_EQ(hi.bold, false);
    // "Hi " takes indices 0 to 2, so 3 is the "t" inside the bold tag.
    EXPECT_EQ(t.formatAt(3).bold, true);
    EXPECT_EQ(t.formatAt(3).font, "Museo Slab 700") << "nested tags inherit";

    // The console's paragraph line.
    auto p = HtmlText::parse(
        "old<p><font size=\"11\" color=\"#FF0000\"><b>&lt;cmd&gt; &amp; &apos;x&quot;</b></font></p>",
        base());
    // The paragraph puts a break before itself because text is already there, but adds none after
    // itself at the end. The break is index 3 and "<" is 4, so index 5 below is the "c" of "cmd".
    EXPECT_EQ(p.utf8(), "old\n<cmd> & 'x\"");
    EXPECT_EQ(p.formatAt(5).color, 0xFF0000u);
    EXPECT_EQ(p.formatAt(5).size, 11);

    // A signed size counts from the enclosing tag, not from the base: 12 + 4 = 16, then 16 - 2 =
    // 14.
    auto rel = HtmlText::parse("<font size='+4'>a<font size='-2'>b</font></font>", base());
    EXPECT_EQ(rel.formatAt(0).size, 16);
    EXPECT_EQ(rel.formatAt(1).size, 14);

    auto align = HtmlText::parse("<p align='center'>a</p><p align=\"RIGHT\">b</p><br/>c\td", base());
    // A paragraph end followed by another paragraph, or by a br, makes one break and not two. That
    // puts "a" at 0 and "b" at 2. Alignment values are read without regard to case.
    EXPECT_EQ(align.utf8(), "a\nb\nc\td");
    EXPECT_EQ(align.formatAt(0).align, "center");
    EXPECT_EQ(align.formatAt(2).align, "right");
}

TEST(HtmlText, MalformedInputReadsLeniently) {
    struct Case {
        const char* what;
        const char* html;
        const char* text;
    };
    // Markup that can't be completed stays in the text as written, while well-formed but unknown
    // tags go and leave their content. Each of the two invalid bytes becomes one replacement
    // character. Those literals are split before the "b" because a hex escape would otherwise take
    // it in as another digit.
    const Case cases[] = {
        {"a literal ampersand", "fish & chips", "fish & chips"},
        {"an unknown entity", "&nope; &amp", "&nope; &amp"},
        {"numeric entities", "&#65;&#x42;&#0;", "AB&#0;"},
        {"a less-than that is not markup", "1 < 2 and 3 <4", "1 < 2 and 3 <4"},
        {"a tag that never ends", "a <b text", "a <b text"},
        {"an unterminated attribute", "<font color='#FF0000>red", "<font color='#FF0000>red"},
        {"unknown tags are dropped, content kept", "<a href='x'>link</a><img src='y'/><span>s</span>",
         "links"},
        {"a closing tag never opened", "a</b></font>b", "ab"},
        {"unclosed tags close at the end", "<b><i>x", "x"},
        {"crossed tags", "<b>1<i>2</b>3</i>", "123"},
        {"a comment", "a<!-- hidden -->b", "ab"},
        {"an empty tag", "<>", "<>"},
        {"a lone less-than at the end", "x<", "x<"},
        {"raw CR LF is one break", "a\r\nb\rc", "a\nb\nc"},
        {"bad attribute values are ignored", "<font size='big' color='red'>x</font>", "x"},
        {"malformed UTF-8",
         "a\xff\xfe"
         "b",
         "a\xEF\xBF\xBD\xEF\xBF\xBD"
         "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StyledText t;
        // The result is declared outside the macro because the statement inside it has a scope of
        // its own.
        ASSERT_NO_THROW(t = HtmlText::parse(c.html, base()));
        EXPECT_EQ(t.utf8(), c.text);
    }
    // The text alone can't show where a format ends, so the crossed tags are parsed again for
    // their flags. By the time the late closing i arrives nothing is open for it to close, and it
    // is dropped.
    auto crossed = HtmlText::parse("<b>1<i>2</b>3</i>", base());
    EXPECT_EQ(crossed.formatAt(1).italic, true);
    EXPECT_EQ(crossed.formatAt(2).bold, false) << "closing b closes the i opened inside it";
    EXPECT_EQ(crossed.formatAt(2).italic, false);
    auto bad = HtmlText::parse("<font size='big' color='red'>x</font>", base());
    EXPECT_EQ(bad.formatAt(0).size, 12);
    EXPECT_EQ(bad.formatAt(0).color, 0u);
}

TEST(HtmlText, WrittenRunsReadBackTheSame) {
    const char* inputs[] = {
        "plain",
        "<font face='Museo Slab 500' size='18' color='#123456'>one</font> <b>two <i>three "
        "<u>four</u></i></b>",
        "<p align='center'>first</p><p align='right'><font color='#FF0000'>second</font></p>",
        "line\n\nafter an empty line\n",
        "\nstarts with a break",
        "escapes: &lt;tag&gt; &amp; \"quotes\" 'apostrophes'",
        "<font face='He said \"hi\"'>odd face</font>",
        "tab\tand 日本語 and \u00A0 and \u2022",
        "<i>a<p align='center'>b</i>c", // an outer closing tag ends the paragraph and its line (fuzzer
                                        // finding)
        "x<i>&#13;y</i>",               // a carriage-return reference is a break with the format it ends
        "<p><i>a&#xD;&#xd;\rb</i></p>",
        // Fuzzer finding: an empty align, a carriage-return reference inside an open <i>, stray bytes
        // and tags left open.
        "<p align=>a0 ;=>a  ;><p><i>&#xd;\"b\x87\xd0\xc1\x86&#\r\x7f/i><bJ></u>6/i><bJ\xc0",
        // The same finding minimised: a carriage-return reference opening a line inside a format tag.
        "<b>&#xd;",
        "<i>&#13;",
        "<u>&#xD;x</u>",
        "<font color='#FF0000' size='20'>&#13;&#xd;y</font>",
        "",
    };
    // The second parse is compared with the first parse, not with the input, since the first
    // reading may already have tidied the markup. Writing the second result must then give the
    // identical string, so text that is saved and loaded repeatedly doesn't drift.
    for (const char* html : inputs) {
        SCOPED_TRACE(html);
        StyledText once = HtmlText::parse(html, base());
        std::string written = HtmlText::write(once);
        StyledText twice = HtmlText::parse(written, base());
        EXPECT_EQ(twice.utf8(), once.utf8()) << written;
        EXPECT_EQ(describe(twice), describe(once)) << written;
        EXPECT_EQ(HtmlText::write(twice), written) << "writing is stable";
    }
}

class HtmlTextField : public texttest::WithMetricsDouble {};

// The field's default colour has to survive being written as markup and read back, although only
// the middle word "and" relies on it.
TEST_F(HtmlTextField, HtmlTextRoundTripsThroughTheField) {
    auto tf = std::make_shared<TextField>();
    tf->setDefaultTextFormat(TextFormat("Verdana", 11, 0xDDDDDD));
    tf->setHtmlText("<b>bold</b> and <font color='#00FF00'>green</font>");
    // The log viewer appends a paragraph to what the field gives back.
    tf->setHtmlText(tf->htmlText() + "<p><font size='11' color='#FF0000'><b>next &lt;1&gt;</b></font></p>");
    // The first line has 14 characters and its break is index 14, so the appended paragraph starts
    // at 15. Range ends are exclusive: 9 to 14 is "green" and 15 to 19 is "next".
    EXPECT_EQ(tf->text(), "bold and green\nnext <1>");
    EXPECT_EQ(tf->getTextFormat(0, 4).bold, true);
    EXPECT_EQ(tf->getTextFormat(9, 14).color, 0x00FF00u);
    EXPECT_EQ(tf->getTextFormat(5, 8).color, 0xDDDDDDu);
    EXPECT_EQ(tf->getTextFormat(15, 19).color, 0xFF0000u);
    EXPECT_EQ(tf->numLines(), 2);
}

} // namespace
