// The world layout as it comes from the CDN: only `element` children, attribute texts through the
// runtime's conversion, a text that is no number read as 0 with a log line, no DTD.
#include "vess/screens/map/WorldLayoutReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"

namespace {

using vess::screens::map::WorldLayoutElement;
using vess::screens::map::WorldLayoutReader;

// Collects the log lines of each test in place of the usual output, so a test can check both the
// value read and whether the reader complained.
class WorldLayoutReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setSink hands back the sink it replaces. The new one captures this fixture, so TearDown
        // has to put the old one back before the fixture is destroyed.
        old_ = platform::DebugOutput::setSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old_)); }
    // Wraps the body in a root element and expects it to parse. A fatal assertion can't be used in
    // a function that returns a value, so a failed parse yields an empty list and the caller's
    // size check stops the test.
    [[nodiscard]] std::vector<WorldLayoutElement> read(const std::string& body) {
        auto elements = WorldLayoutReader::readText("<layout>" + body + "</layout>");
        EXPECT_TRUE(elements);
        return elements ? *elements : std::vector<WorldLayoutElement>{};
    }
    std::vector<std::string> lines;

private:
    platform::DebugOutput::Sink old_;
};

TEST_F(WorldLayoutReaderTest, AttributeTextsReadAsTheRuntimeConvertsThem) {
    struct Case {
        const char* text;
        double x;
        bool logged;
    };
    // Surrounding blanks and exponents are accepted, but the whole text has to be a number: "12px"
    // reads 0, not 12. "NaN" also counts as no number, so it gives a plain 0 and a log line.
    for (const Case& c : {Case{"12", 12, false}, Case{" 12 ", 12, false}, Case{"1.2e1", 12, false},
                          Case{"-7.25", -7.25, false}, Case{"", 0, false}, Case{"12px", 0, true},
                          Case{"abc", 0, true}, Case{"NaN", 0, true}}) {
        SCOPED_TRACE(c.text);
        // The sink gathers over the whole test, so lines of an earlier row would otherwise count
        // for this one.
        lines.clear();
        const auto e = read(std::string("<element name=\"qel\" x=\"") + c.text + "\"/>");
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].x, c.x);
        EXPECT_EQ(!lines.empty(), c.logged);
        if (c.logged) {
            // The line has to name the attribute, so that a bad value can be found in the layout.
            EXPECT_NE(lines.back().find("x=\""), std::string::npos) << lines.back();
        }
    }
}

// Alpha is whole percent (the fraction dropped), layer a whole number; a missing alpha is opaque.
TEST_F(WorldLayoutReaderTest, AlphaAndLayerKeepTheirWholePart) {
    struct Case {
        const char* attributes;
        int alpha;
        int layer;
    };
    // The fraction is cut towards zero, neither rounded nor floored: 50.9 gives 50, 3.7 gives 3
    // and -2.5 gives -2, not -3. An alpha that is present but unreadable, such as "half", gives 0
    // and not the 100 of a missing one.
    for (const Case& c :
         {Case{"alpha=\"50\" layer=\"3\"", 50, 3}, Case{"alpha=\"50.9\" layer=\"3.7\"", 50, 3},
          Case{"alpha=\"-0.5\" layer=\"-2.5\"", 0, -2}, Case{"", 100, 0}, Case{"alpha=\"half\"", 0, 0}}) {
        SCOPED_TRACE(c.attributes);
        const auto e = read(std::string("<element type=\"cloud3\" ") + c.attributes + "/>");
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].alpha, c.alpha);
        EXPECT_EQ(e[0].layer, c.layer);
    }
}

TEST_F(WorldLayoutReaderTest, OnlyElementChildrenOfTheRootCountInDocumentOrder) {
    const auto e =
        read("text<!-- note --><element name=\"document\" width=\"2000\" height=\"900\"/>"
             "<island name=\"ignored\"/><element type=\"cloud7\"><element name=\"nested\"/></element>"
             "<element name=\"comingSoon\" x=\"5\" y=\"6\"/>");
    // Five elements stand below the root, three of them count: "island" has another tag, and
    // "nested" is a grandchild. The text and the comment are passed over. If the reader descended,
    // "nested" would take index 2 from "comingSoon".
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].name, "document");
    EXPECT_EQ(e[0].width, 2000);
    EXPECT_EQ(e[0].height, 900);
    // The second element has a type and no name; the type alone makes it a cloud.
    EXPECT_TRUE(e[1].isCloud());
    EXPECT_EQ(e[2].name, "comingSoon");
    EXPECT_EQ(e[2].y, 6);
}

// The whole type has to match, including case, with a digit from 1 to 7. "cloud11" begins with a
// valid type and is still refused.
TEST_F(WorldLayoutReaderTest, CloudsAreTheSevenCloudTypesOnly) {
    for (const auto& [type, cloud] : std::vector<std::pair<std::string, bool>>{{"cloud1", true},
                                                                               {"cloud7", true},
                                                                               {"cloud0", false},
                                                                               {"cloud8", false},
                                                                               {"cloud", false},
                                                                               {"Cloud1", false},
                                                                               {"cloud11", false},
                                                                               {"", false}}) {
        WorldLayoutElement e;
        e.type = type;
        EXPECT_EQ(e.isCloud(), cloud) << type;
    }
}

TEST_F(WorldLayoutReaderTest, ADocumentWithADtdOrBrokenXmlGivesNothingAndALogLine) {
    // The first text is well-formed, so its DTD alone is the reason for the refusal, and the
    // entity is never expanded into a name. In the second, the root closes while "element" is
    // still open.
    for (const char* text :
         {"<!DOCTYPE layout [<!ENTITY a \"aaaa\">]><layout><element name=\"&a;\"/></layout>",
          "<layout><element name=\"qel\"></layout>", ""}) {
        SCOPED_TRACE(text);
        lines.clear();
        EXPECT_FALSE(WorldLayoutReader::readText(text));
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("WorldLayoutReader"), std::string::npos);
    }
}

} // namespace
