/*
 * Feeds small XML texts to the tutorial parser and checks the table that comes out, then checks
 * the tag list, device rule and progress masks that go with it. Most parser tests go through one
 * helper that parses and hands back the table; the failure test holds its own parser, because it
 * has to look at the table after the throw. The screen settings are process-wide, so the test that
 * changes them resets them at its end.
 */
#include "vess/tutorial/TutorialXmlParser.h"

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"
#include "platform/core/Error.h"
#include "platform/display/Capabilities.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/tutorial/datatypes/TutorialXMLTagsEnum.h"

namespace {

using vess::tutorial::TutorialXmlParser;
using vess::tutorial::datatypes::StepsVO;
using vess::tutorial::datatypes::TutorialEnum;
using vess::tutorial::datatypes::TutorialXMLTagsEnum;

// The table is returned by value, so it outlives the local parser. An error thrown while parsing
// passes straight through to the calling test.
TutorialXmlParser::TutorialTable parsed(const std::string& xml) {
    TutorialXmlParser parser;
    parser.parse(platform::Xml::parse(xml));
    return parser.getTutorialData();
}

TEST(TutorialXmlParser, ReadsTutorialsStepsAndActionData) {
    const auto table = parsed(R"(<tutorials>
        <!-- a comment between tutorials -->
        <t key="first" saveState="1" nextTutorial="second" tutorialType="1" simulateClick="1">
            <s label="start"><type>wait</type><action_type>ink</action_type></s>
            <any><type>show_popup</type><device>small</device><name>a</name><name>b</name></any>
            <s/>
        </t>
        <t key="second"/>
    </tutorials>)");
    ASSERT_EQ(table.size(), 2U);
    const auto& first = table.at("first");
    EXPECT_EQ(first.key, "first");
    EXPECT_EQ(first.status_to_be_saved, 1);
    EXPECT_EQ(first.nextTutorialToStart, "second");
    EXPECT_EQ(first.tutorialType, 1);
    // The `<any>` element counts as a step too: a child's position makes it a step, not its
    // element name.
    ASSERT_EQ(first.steps.size(), 3U);

    const auto& wait = first.steps.at(0);
    EXPECT_EQ(wait.step_no, 0);
    // The field action_type is filled from the `<type>` child. The child that is itself called
    // `<action_type>` ("ink") ends up only in action_data.
    EXPECT_EQ(wait.action_type, "wait");
    EXPECT_EQ(wait.label, "start");
    EXPECT_EQ(wait.device, "");
    EXPECT_EQ(wait.action_data,
              (std::map<std::string, std::string>{{"type", "wait"}, {"action_type", "ink"}}));

    const auto& popup = first.steps.at(1);
    EXPECT_EQ(popup.step_no, 1);
    EXPECT_EQ(popup.device, "small");
    EXPECT_EQ(popup.label, "");
    EXPECT_EQ(popup.data("name"), "b") << "a later child of one tag wins";
    EXPECT_EQ(popup.data("device"), "small") << "the device stays in the action data";

    // An empty `<s/>` still takes a place in the list, so it is not dropped and later steps would
    // not move up.
    const auto& bare = first.steps.at(2);
    EXPECT_EQ(bare.action_type, "") << "a step without a type has the empty one";
    EXPECT_TRUE(bare.action_data.empty());

    const auto& second = table.at("second");
    EXPECT_TRUE(second.steps.empty());
    EXPECT_EQ(second.status_to_be_saved, 0);
    EXPECT_EQ(second.nextTutorialToStart, "");
    EXPECT_EQ(second.tutorialType, 0);
}

TEST(TutorialXmlParser, IntegerAttributesFollowTheRuntimesNumberRule) {
    struct Case {
        const char* attribute;
        std::int32_t expected;
    };
    // Text that is no number, an empty value and a missing attribute all give 0, and fractions are
    // cut off. Larger values wrap modulo 2^32: 4294967297 is 2^32 + 1 and gives 1, while
    // 2147483648 is 2^31 and lands on the smallest int32, written as a subtraction because its
    // positive half does not fit the type.
    const Case cases[] = {
        {R"(saveState="1")", 1},
        {R"(saveState="0")", 0},
        {R"(saveState="2")", 2},
        {R"(saveState="yes")", 0},
        {"", 0},
        {R"(saveState="")", 0},
        {R"(saveState=" 1 ")", 1},
        {R"(saveState="1.9")", 1},
        {R"(saveState="2147483648")", -2147483647 - 1},
        {R"(saveState="4294967297")", 1},
    };
    for (const auto& c : cases) {
        const auto table = parsed(std::string("<r><t key=\"k\" ") + c.attribute + "/></r>");
        EXPECT_EQ(table.at("k").status_to_be_saved, c.expected) << c.attribute;
    }
}

// Replacement is whole, not a merge: the result has one step rather than three, and saveState
// falls back to 0 because the later element lacks it.
TEST(TutorialXmlParser, ALaterTutorialOfTheSameKeyReplacesTheEarlier) {
    const auto table = parsed(R"(<r><t key="k" saveState="1"><s/><s/></t><t key="k"><s/></t></r>)");
    ASSERT_EQ(table.size(), 1U);
    EXPECT_EQ(table.at("k").steps.size(), 1U);
    EXPECT_EQ(table.at("k").status_to_be_saved, 0);
}

TEST(TutorialXmlParser, StructuredActionDataKeepsItsMarkup) {
    const auto table = parsed(R"(<r><t key="k"><s><name><a x="1">b &amp; c</a><d/></name></s></t></r>)");
    // A child with elements inside is kept as markup including its own `<name>` tag, unlike a
    // plain text child, which yields just its text. The ampersand has to be escaped again in that
    // markup for the second parse to read "b & c".
    const auto markup = table.at("k").steps.at(0).data("name");
    // What the step keeps reads back as the same structure.
    const auto back = platform::Xml::parse(markup);
    EXPECT_EQ(back.name(), "name");
    ASSERT_EQ(back.elements().size(), 2U);
    EXPECT_EQ(back.elements()[0]->attribute("x"), "1");
    EXPECT_EQ(back.elements()[0]->text(), "b & c");
}

// Tutorials are stored in document order, each only once its steps have been read, so the failing
// one leaves no partial entry and the one behind it is never reached.
TEST(TutorialXmlParser, AnInvalidTagStopsTheParseKeepingEarlierTutorials) {
    TutorialXmlParser parser;
    const auto doc = platform::Xml::parse(R"(<r>
        <t key="good"><s><type>wait</type></s></t>
        <t key="bad"><s><Type>wait</Type></s></t>
        <t key="after"/>
    </r>)");
    try {
        parser.parse(doc);
        // FAIL returns from the test at once, so the table checks below run only after the
        // expected throw.
        FAIL() << "the parse went through an invalid tag";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Error->Type is not a valid action data type");
    }
    EXPECT_EQ(parser.getTutorialData().count("good"), 1U);
    EXPECT_EQ(parser.getTutorialData().count("bad"), 0U);
    EXPECT_EQ(parser.getTutorialData().count("after"), 0U);
}

TEST(TutorialXmlTags, AreCaseSensitiveAndClosed) {
    EXPECT_TRUE(TutorialXMLTagsEnum::isValidTag("Dialogue"));
    EXPECT_TRUE(TutorialXMLTagsEnum::isValidTag("tabName"));
    EXPECT_TRUE(TutorialXMLTagsEnum::isValidTag("showOverUI"));
    EXPECT_FALSE(TutorialXMLTagsEnum::isValidTag("dialogue"));
    EXPECT_FALSE(TutorialXMLTagsEnum::isValidTag("Type"));
    EXPECT_FALSE(TutorialXMLTagsEnum::isValidTag("QUEST_KEY"));
    EXPECT_FALSE(TutorialXMLTagsEnum::isValidTag(""));
}

TEST(TutorialSteps, RunOnTheirDeviceClassOnly) {
    struct Case {
        int height;
        double dpi;
        std::optional<std::string> device;
        bool valid;
    };
    // The class follows height divided by dpi, with the border at 5 inches: 1000 / 200 = 5.0 is
    // big, 999 / 200 = 4.995 is small. A dpi of 0 counts as big. An empty device runs on both
    // classes, whereas an absent one is not valid, so the two must not be confused.
    const Case cases[] = {
        {960, 326, "small", true},       {960, 326, "big", false},    {960, 326, "", true},
        {2048, 264, "big", true},        {2048, 264, "small", false}, {1000, 200, "big", true},
        {999, 200, "small", true},       {2048, 264, "web", false},   {960, 326, "web", false},
        {960, 326, std::nullopt, false}, {1024, 0, "big", true},
    };
    for (const auto& c : cases) {
        platform::Capabilities::setScreenResolution(768, c.height);
        platform::Capabilities::setScreenDPI(c.dpi);
        StepsVO step;
        step.device = c.device;
        EXPECT_EQ(step.isStepValid(), c.valid)
            << c.height << "px at " << c.dpi << " dpi, device " << c.device.value_or("(absent)");
    }
    // The loop uses EXPECT, which does not return on failure, so this reset is still reached after
    // a failed case.
    platform::Capabilities::reset();
}

TEST(TutorialEnum, MasksAreTheKeysProgressBits) {
    struct Case {
        std::string_view key;
        std::int32_t mask;
    };
    // Each known key here has a single bit, up to bit 31, which makes the signed mask negative. A
    // key without a bit gives 0.
    const Case cases[] = {
        {"revisit_lantern_tutorial", 1},
        {"nuf_part_1", 2},
        {"nuf_part_2", 4},
        {"qel_kingdom_quest_2", 8},
        {"revisit_first_quest_object", 256},
        {"lsd_scene_tutorial", 1024},
        {"social_meter", 32768},
        {"rate_this_app", 1073741824},
        {"fb_connect", -2147483647 - 1},
        {"highlight_qel_key", 0},
        {"new_user_part1", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TutorialEnum::getTutorialMask(c.key), c.mask) << c.key;
    }
}

} // namespace
