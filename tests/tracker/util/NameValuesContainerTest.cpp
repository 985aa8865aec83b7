/*
 * Checks how a container of name and value pairs is filled, changed and rendered as query text. A
 * table pairs builder functions with the exact text toString must give, so dropped pairs, order
 * and percent encoding are all settled by one comparison. Separate tests cover the text of numbers
 * and the shared instance, which getInstance refills in place.
 */
#include "tracker/util/NameValuesContainer.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::amf::Value;
using tracker::util::NameValuesContainer;

// What a line shows of each way of filling a container.
TEST(NameValuesContainerTest, RendersWrittenPairsOnceInOrderAndEncoded) {
    struct Case {
        const char* name;
        // Runs inside the loop under the case's trace, so a failed check within a builder also
        // names its case.
        std::function<NameValuesContainer()> build;
        std::string rendered;
    };
    const std::vector<Case> cases = {
        {"empty text dropped, the next pair written once",
         [] {
             // The dropped text takes its name with it; b still starts a new pair and is not read
             // as a's value.
             return NameValuesContainer({"a", "", "b", "2"});
         },
         "b=2"},
        {"a numeric zero is empty, the text 0 is not",
         [] {
             NameValuesContainer c({"exp", 0.0, "level", 3.0});
             c.addPair("engaged", "0");
             return c;
         },
         "level=3&engaged=0"},
        {"addPair refuses an empty value and keeps a null one",
         [] {
             NameValuesContainer c;
             EXPECT_FALSE(c.addPair("gone", ""));
             EXPECT_FALSE(c.addPair("", "x"));
             EXPECT_TRUE(c.addPair("kept", std::nullopt));
             EXPECT_EQ(c.length(), 1u);
             return c;
         },
         "kept=null"},
        {"the constructor skips a pair with a missing part, and goes on",
         [] {
             // Read two at a time: a with null, a default Value with x, then c with 3. Only the
             // last pair is whole.
             return NameValuesContainer({"a", Value(nullptr), Value(), "x", "c", "3"});
         },
         "c=3"},
        {"a space, & and = can neither split a pair nor add one",
         [] {
             // The é becomes %C3%A9, one escape for each UTF-8 byte, while ~ - . _ pass unchanged.
             return NameValuesContainer({"m e", "a b&c=d", "u", "é~-._"});
         },
         "m%20e=a%20b%26c%3Dd&u=%C3%A9~-._"},
        {"nothing qualifies",
         [] {
             return NameValuesContainer({"a", "", "b", 0.0});
         },
         "NVC is empty"},
        {"modifyNVC replaces the first pair of a name in place and appends a new one",
         [] {
             NameValuesContainer c({"app", "vess", "user_id", "7", "app", "second"});
             // log_app is new and goes to the end; app overwrites only the first app, so the later
             // one keeps "second".
             c.modifyNVC(NameValuesContainer({"log_app", "vess", "app", "click_track"}));
             return c;
         },
         "app=click_track&user_id=7&app=second&log_app=vess"},
        {"flattening keeps numbers and texts, nested records lose their key",
         [] {
             Value record = Value::object();
             Value a = Value::object();
             a.set("b", 5);
             record.set("a", a);
             record.set("c", true);
             record.set("d", "");
             record.set("e", 0);
             record.set("f", "x");
             record.set("g", Value(nullptr));
             NameValuesContainer c;
             // Only 5 and "x" survive: true, the empty text, 0 and null are dropped, and b appears
             // without its parent key a.
             c.addObject(record);
             return c;
         },
         "b=5&f=x"},
        {"a title prefixes each level with one more underscore",
         [] {
             Value record = Value::object();
             Value inner = Value::object();
             inner.set("y", "2");
             record.set("x", "1");
             record.set("in", inner);
             NameValuesContainer c;
             // The nested record is walked under the title plus an underscore, so y becomes t__y
             // and the key "in" disappears.
             c.addObject(record, "t");
             return c;
         },
         "t_x=1&t__y=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.build().toString(), c.rendered);
    }
}

TEST(NameValuesContainerTest, NumbersAreTheShortestTextThatReadsBack) {
    // 1e20 must come out in full digits, with no exponent.
    const std::vector<std::pair<double, std::string>> cases = {
        {1234, "1234"},
        {-1, "-1"},
        {4294967295.0, "4294967295"},
        {0.1, "0.1"},
        {1000.9999999999999, "1000.9999999999999"},
        {1.0 / 3, "0.3333333333333333"},
        {1e20, "100000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(NameValuesContainer::numberText(number), text);
        // NaN never equals itself, so the read-back comparison would fail for it.
        if (!std::isnan(number)) {
            EXPECT_EQ(std::stod(text), number) << text << " reads back";
        }
    }
    EXPECT_EQ(NameValuesContainer({"n", std::numeric_limits<double>::quiet_NaN()}).toString(), "n=NaN")
        << "NaN is no zero";
}

TEST(NameValuesContainerTest, TheSharedInstanceStartsAfreshOnEachCall) {
    auto& first = NameValuesContainer::getInstance({"fps", "60.00", "gone", ""});
    // The empty "gone" counts here, whereas the constructor would have dropped it.
    EXPECT_EQ(first.length(), 2u) << "no presence test";
    auto& second = NameValuesContainer::getInstance({"fps", "30.00"});
    // One object serves both calls, so the second call also changes what first shows.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.toString(), "fps=30.00");
    EXPECT_EQ(second.getValueByName("fps"), "30.00");
    // An absent name reads as empty text.
    EXPECT_EQ(second.getValueByName("none"), "");
}

} // namespace
