/*
 * Builds helpers from a settings string and a scene kind, then checks the parsed table, the time
 * limits taken from its list and the timer factor that scales them. The parsing, limit and key
 * tests run from case tables and need no loaded data. The factor tests share a fixture that must
 * first load rules, a location and a scene, and then store a player total before it asks for the
 * factor. That total is turned into a level by the loaded thresholds, and the level picks the rule
 * that holds the factor.
 */
#include "vess/managers/hog/LSDSceneHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HogFixture.h"
#include "vess/managers/hog/HogStaticDataManager.h"

namespace vess::testing {
namespace {

using managers::hog::LSDSceneHelper;
using Items = std::vector<std::string>;

// The table as text, so one comparison shows every key and value at once.
std::string dump(const LSDSceneHelper::Parameters& p) {
    // Entries are written in the table's own order, and the expected strings have their keys
    // sorted, so "times" follows "probability" even where the input names it first. The quotes
    // round each item make a leading space or an empty item visible: "[30,]" gives '30' and then
    // ''.
    std::string out;
    for (const auto& [key, value] : p) {
        out += key + "=";
        // A value holds either the digits as text or a list of items. For anything else std::get
        // below would throw and fail the test.
        if (const auto* digits = std::get_if<std::string>(&value)) {
            out += *digits;
        } else {
            out += "[";
            for (const auto& item : std::get<Items>(value)) {
                out += "'" + item + "'";
            }
            out += "]";
        }
        out += ";";
    }
    return out;
}

// Digits are read from the colon up to the first other character, so "12.5" is stored as 12 and
// the rest makes no entry. Of two numbers with the same key the later one stays. A list without a
// proper pair of brackets still leaves its key in the table, with no items.
TEST(LSDSceneHelper, ReadsTheSettingsStringByKind) {
    struct Case {
        const char* info;
        const char* kind;
        const char* table;
    } cases[] = {
        {"probability:100", "lsd_keyword", "probability=100;"},
        {"probability:12.5", "lsd_keyword", "probability=12;"},
        {"objCount:2,objCount:3", "lsd_keyword", "objCount=3;"},
        {"objCount:2,probability:100", "lsd_keyword", "objCount=2;probability=100;"},
        // Any separator, or none at all between a value and the next key.
        {"combo:3 probability:100", "lsd_combo_trigger", "combo=3;probability=100;"},
        {"combo:3probability:7", "lsd_combo_trigger", "combo=3;probability=7;"},
        // A sign, space or bracket after the colon: no entry.
        {"probability:-5,objCount: 2,combo:[3]", "lsd_keyword", ""},
        {"a:b:5", "lsd_keyword", "b=5;"},
        {"lsd_count:4", "lsd_keyword", "lsd_count=4;"},
        {"times:[30,45];probability:60", "lsd_timed", "probability=60;times=['30''45'];"},
        {"times:[30, 45],probability:60", "lsd_timed", "probability=60;times=['30'' 45'];"},
        {"times:[];probability:60", "lsd_timed", "probability=60;times=[];"},
        {"times:probability:60", "lsd_timed", "probability=60;times=[];"},
        {"times:[30,]", "lsd_timed", "times=['30'''];"},
        {"times:[30,45", "lsd_timed", "times=[];"},
        {"times:]30,45[", "lsd_timed", "times=[];"},
        // The list takes the first key's name; a number of that name then overwrites it.
        {"probability:60;times:[30,45]", "lsd_timed", "probability=60;"},
        // Underscores do not belong to the list's key.
        {"lsd_times:[5]", "lsd_timed", "times=['5'];"},
        {"times[7,8]", "lsd_timed", "times=['7''8'];"},
        {"[1,2]", "lsd_timed", ""},
        {"", "lsd_timed", ""},
        // Other kinds read nothing; the keyword kind reads no list.
        {"probability:100", "regular", ""},
        {"probability:100", "std", ""},
        {"times:[30];probability:60", "lsd_keyword", "probability=60;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.info);
        const LSDSceneHelper helper(c.info, c.kind);
        // The settings string must be kept as it was given, whatever the parser made of it.
        EXPECT_EQ(c.info, helper.lsd_info);
        EXPECT_EQ(c.table, dump(helper.lsd_parameters));
    }
}

TEST(LSDSceneHelper, NumberSettingsAreWholeNumbersAndListsAreNone) {
    // 4294967297 is 2^32 + 1, so after wrapping to 32 bits only the 1 is left.
    const LSDSceneHelper helper("times:[30];combo:3,probability:4294967297", "lsd_timed");
    EXPECT_EQ(3, helper.numberParameter("combo"));
    // The runtime's int() wraps.
    EXPECT_EQ(1, helper.numberParameter("probability"));
    // A list and an absent key give the same nullopt, so a caller can't tell them apart by this
    // method.
    EXPECT_EQ(std::nullopt, helper.numberParameter("times"));
    EXPECT_EQ(std::nullopt, helper.numberParameter("objCount"));
}

// Each item is multiplied by the factor, cut, and then raised to at least 1: 45 x 1.5 = 67.5 gives
// 67, and 20 x 0.66 = 13.2 gives 13. An item that can't be read still takes its place in the
// result as 1, so positions match the written list. Without a list under its key the result is
// empty.
TEST(LSDSceneHelper, LimitsAreScaledCutTowardZeroAndAtLeastOneSecond) {
    struct Case {
        const char* info;
        double factor;
        std::vector<std::int32_t> limits;
    } cases[] = {
        {"times:[30,45];probability:60", 1.5, {45, 67}},
        {"times:[30, 45],probability:60", 1.5, {45, 67}},
        {"times:[10,20]", 0.66, {6, 13}},
        // Unreadable items and a factor of 0 would be an instant failure.
        {"times:[x,,30]", 1, {1, 1, 30}},
        {"times:[30]", 0, {1}},
        {"times:[-4]", 1, {1}},
        {"times:[]", 1, {}},
        {"probability:60", 1, {}},
        {"probability:60;times:[30]", 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info);
        EXPECT_EQ(c.limits, LSDSceneHelper(c.info, "lsd_timed").timeLimits(c.factor));
    }
}

// The key number is the whole part plus one, so 3.5 gives 3 and then level_4. Levels 4 and 5 share
// the last key, while a level outside 0 to 5 falls back to the first.
TEST(LSDSceneHelper, TheWholePartOfTheLevelPicksTheFactorKey) {
    struct Case {
        double level;
        const char* key;
    } cases[] = {
        {0, "level_1_timer_factor"},   {0.99, "level_1_timer_factor"}, {1, "level_2_timer_factor"},
        {1.9, "level_2_timer_factor"}, {2, "level_3_timer_factor"},    {3.5, "level_4_timer_factor"},
        {4, "level_5_timer_factor"},   {5, "level_5_timer_factor"},    {6, "level_1_timer_factor"},
        {-1, "level_1_timer_factor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(c.key, LSDSceneHelper::timerFactorKey(c.level));
    }
}

// Loads one timed scene with thresholds 100 to 500 under "mastery_lsd", so a player total of 190
// lies between levels 1 and 2.
class TimerFactor : public HogFixture {
protected:
    void loadWith(std::vector<Value> factors) {
        std::vector<Value> rules = factors;
        // The thresholds are added after the factors under test, which lets each test pass only
        // its "lsd_time" rules.
        for (const auto& [key, v] : std::vector<std::pair<const char*, const char*>>{{"level_a", "100"},
                                                                                     {"level_b", "200"},
                                                                                     {"level_c", "300"},
                                                                                     {"level_d", "400"},
                                                                                     {"level_e", "500"}})
            rules.push_back(rule("mastery_lsd", key, Value(v)));
        load({{"RuleVO", std::move(rules)},
              {"LocationVO", {location("attic", "house")}},
              {"SceneVO", {scene("timed", {{"kind", Value("lsd_timed")}, {"location", Value("attic")}})}}});
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(data.getSceneVO("timed"));
    }
    // Stores the total before asking, because the factor is worked out from the player's records.
    // The scene is dereferenced, so loadWith must have run.
    double factorAt(std::int32_t total) {
        giveRecords({{"timed", total}});
        return LSDSceneHelper::lsdTimerFactor(*data.getSceneVO("timed"));
    }
};

// A total of 190 has whole level 1 and reads level_2, giving 0.9; 200 already reads level_3.
// Totals past the last threshold, such as 900, keep the level_5 factor.
TEST_F(TimerFactor, FollowsThePlayersMasteryOfTheScene) {
    loadWith({rule("lsd_time", "level_1_timer_factor", Value("1")),
              rule("lsd_time", "level_2_timer_factor", Value("0.9")),
              rule("lsd_time", "level_3_timer_factor", Value("0.8")),
              rule("lsd_time", "level_4_timer_factor", Value("0.7")),
              rule("lsd_time", "level_5_timer_factor", Value("0.6"))});
    struct Case {
        std::int32_t total; // score 100 a level
        double factor;
    } cases[] = {{0, 1}, {190, 0.9}, {200, 0.8}, {399, 0.7}, {450, 0.6}, {900, 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_DOUBLE_EQ(c.factor, factorAt(c.total));
    }
}

TEST_F(TimerFactor, AMissingOrUnreadableRuleLeavesTheLimitsAsWritten) {
    // Level_1 has no rule at all and level_2 holds text that is no number. Both cases give factor
    // 1, but each logs its own message.
    loadWith({rule("lsd_time", "level_2_timer_factor", Value("fast")),
              rule("lsd_time", "level_3_timer_factor", Value("1.5"))});
    EXPECT_DOUBLE_EQ(1, factorAt(0));
    EXPECT_TRUE(logger->contains("lsd_time/level_1_timer_factor is missing"));
    EXPECT_DOUBLE_EQ(1, factorAt(100));
    EXPECT_TRUE(logger->contains("lsd_time/level_2_timer_factor is not a number"));
    // Clearing the earlier messages makes the emptiness check below speak for the next call alone.
    logger->lines.clear();
    // A factor above 1 is accepted as it is and lengthens the limits.
    EXPECT_DOUBLE_EQ(1.5, factorAt(200));
    EXPECT_TRUE(logger->lines.empty());
}

} // namespace
} // namespace vess::testing
