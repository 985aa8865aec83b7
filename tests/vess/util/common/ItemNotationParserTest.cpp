/*
 * Checks the parser that turns text such as "wood*2:5,ink" into a list of keyed amounts, together
 * with the look-ups and reward rows that build on it. One table pins the notation down: commas
 * part the entries, a star parts a key from its amount, and a colon parts the minimum from the
 * maximum. The look-up test hands a parsed list to ItemAmount, and the last test sends whole rows
 * through processSceneRewardVO, where the same notation comes out as integers.
 */
#include "vess/util/common/ItemNotationParser.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/util/common/ItemAmount.h"

namespace vess::util::common {
namespace {

struct Entry {
    std::string key;
    double amount, minAmount, maxAmount; // NaN compares as NaN
};

struct NotationCase {
    const char* text;
    std::vector<Entry> entries;
};

// NaN is unequal to itself, so EXPECT_DOUBLE_EQ would fail for "a*x" even when the parser is
// right; that case goes through isnan instead.
void expectSame(double expected, double actual, const std::string& what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what;
    } else {
        EXPECT_DOUBLE_EQ(expected, actual) << what;
    }
}

TEST(ItemNotationParser, ParsesEachFormOfTheNotation) {
    const double NaN = std::nan("");
    // With a range the amount is its upper end: "wood*2:5" gives amount 5, min 2, max 5. A missing
    // number counts as 0 ("a*", or the lower end of "a*:7"), a missing star as 1, and parts beyond
    // the second are dropped, so "a*1:2:3" ends at 2. Spaces are ignored around a number but stay
    // in a key, as in " b".
    const NotationCase cases[] = {
        {"", {}},
        {"wood", {{"wood", 1, 1, 1}}},
        {"wood*3", {{"wood", 3, 3, 3}}},
        {"wood*2:5", {{"wood", 5, 2, 5}}},
        {"real_cash*2.5", {{"real_cash", 2.5, 2.5, 2.5}}},
        {"a*2,b", {{"a", 2, 2, 2}, {"b", 1, 1, 1}}},
        {"a,,b", {{"a", 1, 1, 1}, {"", 1, 1, 1}, {"b", 1, 1, 1}}},
        {"a,", {{"a", 1, 1, 1}, {"", 1, 1, 1}}},
        {"a*", {{"a", 0, 0, 0}}},
        {"a*x", {{"a", NaN, NaN, NaN}}},
        {"a*1*2", {{"a", 1, 1, 1}}},
        {"a*1:2:3", {{"a", 2, 1, 2}}},
        {"a* 4 ", {{"a", 4, 4, 4}}},
        {"a, b", {{"a", 1, 1, 1}, {" b", 1, 1, 1}}},
        {"a*2,a*3", {{"a", 2, 2, 2}, {"a", 3, 3, 3}}},
        {"a*:7", {{"a", 7, 0, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto list = ItemNotationParser::parse(std::string_view(c.text));
        // Stops the test here on a wrong count, because the loop below indexes c.entries by the
        // size of the parsed list.
        ASSERT_EQ(c.entries.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(c.entries[i].key, list[i]->itemKey);
            expectSame(c.entries[i].amount, list[i]->amount, "amount");
            expectSame(c.entries[i].minAmount, list[i]->minAmount, "min");
            expectSame(c.entries[i].maxAmount, list[i]->maxAmount, "max");
        }
    }
    EXPECT_TRUE(ItemNotationParser::parse(std::optional<std::string>()).empty());
}

TEST(ItemNotationParser, LookUpByKeyFindsTheFirstEntryAndSkipsNulls) {
    auto list = ItemNotationParser::parse(std::string_view("a*2,b,a*3"));
    // A null at the front shows that the search steps over it before it reaches the first "a",
    // whose amount is 2 and not the later 3.
    list.insert(list.begin(), nullptr);
    auto found = ItemAmount::getItemWithKey("a", list);
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(2, found->amount);
    EXPECT_TRUE(ItemAmount::keyIsPresent("b", list));
    EXPECT_FALSE(ItemAmount::keyIsPresent("c", list));
    EXPECT_EQ(nullptr, ItemAmount::getItemWithKey(nullptr, list));
    EXPECT_EQ(nullptr, ItemAmount::getItemWithKey("a", {}));
}

TEST(ItemNotationParser, SceneRewardRowsExpandPerEntryWithIntegerAmounts) {
    auto row = std::make_shared<backend::VO::SceneRewardVO>();
    row->scene = "harbour_1";
    row->rewardTypeKey = "gem*2.5,ink*1:3,bad*x";
    row->probability = "0.5";
    auto second = std::make_shared<backend::VO::SceneRewardVO>();
    second->scene = "mill_2";
    second->rewardTypeKey = "xp";
    second->probability = "1";

    auto out = ItemNotationParser::processSceneRewardVO({row, second});
    ASSERT_EQ(4u, out.size());
    // The row fields are integers: 2.5 is cut to 2, and the NaN of "bad*x" becomes 0 rather than
    // dropping the entry. Scene and probability are copied to every entry of their row.
    struct Want {
        const char* key;
        int amount, minAmount, maxAmount;
        const char* scene;
        const char* probability;
    } want[] = {{"gem", 2, 2, 2, "harbour_1", "0.5"},
                {"ink", 3, 1, 3, "harbour_1", "0.5"},
                {"bad", 0, 0, 0, "harbour_1", "0.5"},
                {"xp", 1, 1, 1, "mill_2", "1"}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(want[i].key);
        EXPECT_EQ(want[i].key, out[i]->rewardTypeKey.value_or("?"));
        EXPECT_EQ(want[i].amount, out[i]->amount);
        EXPECT_EQ(want[i].minAmount, out[i]->min_amount);
        EXPECT_EQ(want[i].maxAmount, out[i]->max_amount);
        EXPECT_EQ(want[i].scene, out[i]->scene.value_or("?"));
        EXPECT_EQ(want[i].probability, out[i]->probability.value_or("?"));
    }
    // The source rows are left as they were.
    EXPECT_EQ("gem*2.5,ink*1:3,bad*x", row->rewardTypeKey.value_or(""));
}

} // namespace
} // namespace vess::util::common
