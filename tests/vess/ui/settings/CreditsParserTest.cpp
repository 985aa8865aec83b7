/*
 * Feeds small XML documents to the credits parser and compares the two results it keeps: the list
 * of category keys in file order and the table of entries found by key. The cases fix that
 * structure is read by depth, whatever the elements are called: categories, then groups, then
 * entries. Only the key attribute of a category counts.
 */
#include "vess/ui/settings/CreditsParser.h"

#include <gtest/gtest.h>

#include "platform/codec/Xml.h"

namespace {

using vess::ui::settings::CreditsParser;

struct Expected {
    std::string key;
    std::vector<std::string> entries;
};

TEST(CreditsParser, ReadsCategoriesGroupsAndEntriesByPosition) {
    struct Case {
        const char* name;
        const char* xml;
        std::vector<Expected> expected;
    };
    // In a raw string \n is a backslash and an n, and the parser must hand both on unchanged,
    // hence "\\n" in the expected entry.
    const std::vector<Case> cases = {
        {"groups of one category are one run, in document order; names are free",
         R"(<c><a key="About"><g><e>Vess\nGame</e></g></a>)"
         R"(<b key="ART"><g><e>Ada</e><e>Ben</e></g><h><x>Cleo</x></h></b></c>)",
         {{"About", {"Vess\\nGame"}}, {"ART", {"Ada", "Ben", "Cleo"}}}},
        {"file order, never sorted; keys keep their case",
         R"(<c><k key="QA"/><k key="about"><g><e>x</e></g></k><k key="ART"/></c>)",
         {{"QA", {}}, {"about", {"x"}}, {"ART", {}}}},
        {"an entry is its whole text, nested and CDATA parts included; comments are not",
         R"(<c><k key="A"><g><e>one <b>two</b><![CDATA[ three]]><!--no--></e></g></k></c>)",
         {{"A", {"one two three"}}}},
        {"text in odd places and empty elements give no lines",
         R"(<c>stray<k key="A">odd<g>odd too<e/><e>line</e></g></k></c>)",
         {{"A", {"", "line"}}}},
        {"a category without a key is left out",
         R"(<c><k><g><e>lost</e></g></k><k key="B"/></c>)",
         {{"B", {}}}},
        {"an empty document", R"(<c/>)", {}},
        {"other attributes are not read",
         R"(<c><k key="K" count="9"><g key="x"><e key="y">z</e></g></k></c>)",
         {{"K", {"z"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreditsParser parser;
        parser.parseDocument(platform::Xml::parse(c.xml));
        // Fatal, because the loop below indexes the list by the expected size.
        ASSERT_EQ(parser.getSortList().size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(parser.getSortList()[i], c.expected[i].key);
            const auto& table = parser.getCreditsData().at(c.expected[i].key);
            // Groups leave no trace in the result: their entries are joined into one list, and
            // count() follows that list, not a count attribute in the file.
            EXPECT_EQ(table.entries, c.expected[i].entries);
            EXPECT_EQ(table.count(), c.expected[i].entries.size());
        }
    }
}

TEST(CreditsParser, AKeyWrittenTwiceIsListedTwiceWithTheLaterEntries) {
    CreditsParser parser;
    parser.parseDocument(
        platform::Xml::parse(R"(<c><k key="A"><g><e>1</e></g></k><k key="A"><g><e>2</e></g></k></c>)"));
    // The list records each occurrence, but the table has one place per key, so "2" replaces "1"
    // and is not added to it.
    EXPECT_EQ(parser.getSortList(), (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(parser.getCreditsData().at("A").entries, std::vector<std::string>{"2"});
    // A second document replaces the first.
    parser.parseDocument(platform::Xml::parse("<c/>"));
    EXPECT_TRUE(parser.getSortList().empty());
    EXPECT_TRUE(parser.getCreditsData().empty());
}

} // namespace
