/*
 * Checks how a player's A/B test values rewrite game records, first by calling the rewrite helper
 * on hand-built tables, then by running the start-up over a data file. In the start-up cases the
 * file carries the test, mapping and target rows, while the player's values are set separately on
 * the core A/B manager. The registry's ready callback starts the static data A/B manager, and the
 * results are read back through the registry. These managers are singletons, so a second load
 * within one test needs a reset first.
 */
#include "vess/managers/StaticDataABTestManager.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/VO/RuleVO.h"
#include "platform/core/Error.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/util/UpdateStaticVOForABTestHelper.h"

namespace vess::testing {
namespace {

using managers::StaticDataABTestManager;
using managers::util::UpdateStaticVOForABTestHelper;
using Registry = managers::VessXmlStaticDataManager;

// A test definition. A mapping takes effect only if its ab_tests_key matches the key of such a
// row.
Value abTest(const std::string& key) {
    return row("ABTestsVO", {{"key", Value(key)}, {"abtest_key", Value("")}});
}

// Tells which column a test rewrites and how. Leaving out the filter arguments applies the mapping
// to the whole column; with them, only records whose filter column holds the given value are
// chosen.
Value mapping(const std::string& test, const std::string& op, const std::string& table,
              const std::string& column, const std::string& filterName = "",
              const std::string& filterValue = "") {
    return row("StaticDataABTestMappingVO", {{"ab_tests_key", Value(test)},
                                             {"table_name", Value(table)},
                                             {"column_name", Value(column)},
                                             {"row_filter_column_name", Value(filterName)},
                                             {"row_filter_column_value", Value(filterValue)},
                                             {"operation", Value(op)}});
}

// The player's values by test key. A value may be a number or text, so both Value(2) and
// Value("5") are used.
Value shards(std::initializer_list<std::pair<const char*, Value>> values) {
    Value v = Value::object();
    for (const auto& [k, x] : values) {
        v.set(k, x);
    }
    return v;
}

class ABRewrite : public StaticDataFixture {
protected:
    // Loads the static data and starts the A/B manager with the player's values.
    void loadWith(std::vector<std::uint8_t> file, Value playerValues) {
        serveMeta("data.binary");
        serve("data.binary", std::move(file));
        // Set before the start, because the ready callback below starts the A/B manager, which
        // works from these values.
        r51core::managers::ABTestManager::instance().setAbTestShardList(std::move(playerValues));
        start([this] {
            StaticDataABTestManager::instance().initialize([this] { ++abReady; });
            registry().updateStaticData();
        });
        settle();
        ASSERT_EQ(1, readyCount);
    }
    // Reads one rule back as the registry now holds it. The callback writes to a local by
    // reference, so it has to run before this returns; "<missing>" means that no record with the
    // key was seen, "<null>" that the record has no value. With duplicate keys the last record
    // wins.
    std::string ruleValue(const std::string& key) {
        std::string out = "<missing>";
        (void)registry().giveMe("RuleVO", [&](const Registry::RecordListPtr& rows) {
            for (const auto& r : *rows) {
                if (r->getField("key").asString() == key) {
                    auto v = r->getField("value");
                    out = v.isNull() ? "<null>" : v.asString();
                }
            }
        });
        return out;
    }
    // A count and not a flag, so that a callback arriving twice would fail the tests as well as
    // one that never comes.
    int abReady = 0;
};

// The three operations on one cell of two records, the first passing the row filter.
TEST_F(ABRewrite, OperationsRewriteChosenRecordsOnly) {
    // The load is here for the player's values and the test definitions; the records being
    // rewritten are built by hand for each case. ghost_test has a definition but no player value,
    // while "nosuch" in the table has neither.
    loadWith(dataFile({{"ABTestsVO", {abTest("energy_cost"), abTest("energy\ncost"), abTest("ghost_test")}}}),
             shards({{"energy_cost", Value(2)}, {"energy\ncost", Value("5")}}));
    ASSERT_EQ(1, abReady);
    // One rewrite and the cell of each record before and after it. For example, "multiply rounds
    // up" takes 5 x 1.5 = 7.5 to 8, and the second record keeps its 5 because its key is not
    // "target". A negative or non-numeric factor leaves the cell alone, but 0 is a valid factor
    // and gives "0".
    struct Case {
        const char* name;
        const char* op;
        const char* filterName;
        const char* filterValue;
        const char* value; // the player's value (replace, multiply)
        const char* chosenBefore;
        const char* otherBefore;
        const char* chosenAfter; // "<null>" for null
        const char* otherAfter;
    } cases[] = {
        {"replace", "replace", "key", "target", "25", "5", "5", "25", "5"},
        {"replace with empty value", "replace", "key", "target", "", "5", "5", "5", "5"},
        {"replace without filter", "replace", "", "", "7", "5", "6", "7", "7"},
        {"filter field without value", "replace", "key", "", "7", "5", "6", "5", "6"},
        {"multiply rounds up", "multiply", "key", "target", "1.5", "5", "5", "8", "5"},
        {"multiply by 1", "multiply", "key", "target", "1", "5", "5", "5", "5"},
        {"multiply by negative", "multiply", "key", "target", "-2", "5", "5", "5", "5"},
        {"multiply by 0", "multiply", "key", "target", "0", "5", "5", "0", "5"},
        {"multiply by not-a-number", "multiply", "key", "target", "x", "5", "5", "5", "5"},
        {"multiply skips a non-number cell", "multiply", "", "", "2", "abc", "3", "abc", "6"},
        {"notation with the player's value", "vessnotation", "key", "target", "",
         "amber*@ab_tests=energy_cost@*4", "amber*@ab_tests=energy_cost@*4", "amber*8", "amber*4"},
        {"notation keeps digits of a key", "vessnotation", "key", "target", "",
         "mat2*@ab_tests=energy_cost@*4", "mat2*3", "mat2*8", "mat2*3"},
        {"notation multiplies a numeric cell whole", "vessnotation", "", "", "", "5*@ab_tests=energy_cost@",
         "3*4", "10", "12"},
        {"notation per entry", "vessnotation", "", "", "", "a*@ab_tests=energy_cost@*2,b3*2*2,c", "x",
         "a*4,b3*4,c", "x"},
        {"notation range", "vessnotation", "", "", "", "a*1:@ab_tests=energy_cost@*3", "", "a*1:6", "<null>"},
        {"marker key with a line break", "vessnotation", "", "", "", "x*@ab_tests=energy\ncost@", "", "x*5",
         "<null>"},
        {"marker of an unknown test", "vessnotation", "", "", "", "x*@ab_tests=nosuch@*3", "", "x*3",
         "<null>"},
        {"test without a player value", "vessnotation", "", "", "", "x*@ab_tests=ghost_test@*3", "", "x*3",
         "<null>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh records for each case, since the rewrite changes them in place.
        auto chosen = std::make_shared<backend::VO::RuleVO>();
        chosen->key = "target";
        chosen->value = c.chosenBefore;
        auto other = std::make_shared<backend::VO::RuleVO>();
        other->key = "other";
        other->value = c.otherBefore;
        Registry::Tables tables;
        // The table shares these two records with the test, which is why the outcome can be read
        // from chosen and other afterwards.
        tables["RuleVO"] = std::make_shared<Registry::RecordList>(Registry::RecordList{chosen, other});
        backend::VO::StaticDataABTestMappingVO m;
        // Markers name their test themselves, so this key does not decide their value: the marker
        // with the line break gets 5, not the 2 of energy_cost.
        m.ab_tests_key = "energy_cost";
        m.table_name = "RuleVO";
        m.column_name = "value";
        m.row_filter_column_name = c.filterName;
        m.row_filter_column_value = c.filterValue;
        m.operation = c.op;
        UpdateStaticVOForABTestHelper helper;
        std::string op = c.op;
        if (op == "replace") {
            helper.applyForReplace(m, c.value, tables);
        } else if (op == "multiply") {
            // The text goes through the helper's own conversion, so the "x" case covers a factor
            // that is no number.
            helper.applyForMultiply(m, UpdateStaticVOForABTestHelper::numberOf(Value(c.value)), tables);
        } else {
            // Takes all the player's values, as a cell can name any test. With energy_cost at 2,
            // "amber*@ab_tests=energy_cost@*4" becomes amber*8 in the chosen record. A record
            // outside the filter still loses its marker but without the factor, which leaves
            // amber*4.
            helper.applyForVessNotation(m, StaticDataABTestManager::playerValues(), tables);
        }
        // The field is optional; the placeholder lets a null be compared as text. The notation
        // cases expect an empty cell to end as null.
        EXPECT_EQ(c.chosenAfter, chosen->value.value_or("<null>"));
        EXPECT_EQ(c.otherAfter, other->value.value_or("<null>"));
    }
    // The log gathers lines over the whole table of cases, so it is searched once after the loop.
    EXPECT_TRUE(logger->contains("multiply skipped"));
    EXPECT_TRUE(logger->contains("\"nosuch\""));
    EXPECT_TRUE(logger->contains("\"ghost_test\""));
}

TEST_F(ABRewrite, MappingWithoutTableOrColumnChangesNothing) {
    auto r = std::make_shared<backend::VO::RuleVO>();
    r->value = "5";
    Registry::Tables tables;
    tables["RuleVO"] = std::make_shared<Registry::RecordList>(Registry::RecordList{r});
    backend::VO::StaticDataABTestMappingVO m;
    // Names a table but no column yet, so the replace has nothing to write to. The second call has
    // a column but a table that is not in the map. A 9 or a 15 in the record would show that one
    // of them was applied after all.
    m.table_name = "RuleVO";
    UpdateStaticVOForABTestHelper().applyForReplace(m, "9", tables);
    m.table_name = "NoSuchVO";
    m.column_name = "value";
    UpdateStaticVOForABTestHelper().applyForMultiply(m, 3, tables);
    EXPECT_EQ("5", r->value.value_or(""));
}

TEST_F(ABRewrite, StartUpRewritesTheLoadedTablesBeforeTheRulesRead) {
    // Four mappings: two that apply, one with an unknown operation and one whose test has no
    // definition row. The last two must not stop the others from being applied.
    loadWith(dataFile({{"ABTestsVO", {abTest("max_energy_mobile"), abTest("energy_cost")}},
                       {"StaticDataABTestMappingVO",
                        {mapping("max_energy_mobile", "replace", "RuleVO", "value", "key",
                                 "maximum_energy_mobile"),
                         mapping("energy_cost", "vessnotation", "RuleVO", "value", "key", "upgrade_reward"),
                         mapping("energy_cost", "teleport", "RuleVO", "value"),
                         mapping("not_a_test", "replace", "RuleVO", "value")}},
                       {"RuleVO",
                        {rule("game", "maximum_energy_mobile", Value("20")),
                         rule("game", "maximum_energy_fb", Value("20")),
                         rule("game", "upgrade_reward", Value("xp*@ab_tests=energy_cost@*5"))}}}),
             shards({{"max_energy_mobile", Value(35)}, {"energy_cost", Value("1.5")}}));
    EXPECT_EQ(1, abReady);
    EXPECT_TRUE(traced("Error->Unknown ABTest operation"));
    EXPECT_EQ("35", ruleValue("maximum_energy_mobile"));
    // The neighbouring rule keeps its 20 because the mapping's filter names only the mobile key.
    EXPECT_EQ("20", ruleValue("maximum_energy_fb"));
    // 1.5 x 5 stays 7.5 here: the notation keeps a fraction, where multiply would round it up.
    EXPECT_EQ("xp*7.5", ruleValue("upgrade_reward"));
    const auto* grouped = StaticDataABTestManager::instance().staticVOsToUpdateMap();
    ASSERT_NE(nullptr, grouped);
    EXPECT_EQ(0u, grouped->count("not_a_test")) << "a mapping without a test record is skipped";
    // The mapping with the unknown operation is grouped under its test like the valid one; it is
    // turned down only when the operation is applied.
    EXPECT_EQ(2u, grouped->at("energy_cost").size());

    // Started only after the rewrite, so the rules are read from the changed records: 35, where
    // the file says 20.
    managers::RuleManager::instance().initialize();
    EXPECT_EQ(35, managers::RuleManager::instance().getMaximumEnergy());
}

TEST_F(ABRewrite, RewrittenTextIsConvertedToTheTypeOfANumberColumn) {
    // Leaves inventory_sort out, so that column reads as 0 for both records.
    auto priced = [](const char* key, int price) {
        return row("MaterialTypeVO", {{"key", Value(key)}, {"soft_currency_sale_value", Value(price)}});
    };
    // Both mappings belong to one test, but each has its own column and record. Amber shows the
    // multiply and quill the notation, and the fields not aimed at show that neither touches the
    // other's record.
    loadWith(dataFile({{"ABTestsVO", {abTest("material_cash_cost")}},
                       {"StaticDataABTestMappingVO",
                        {mapping("material_cash_cost", "multiply", "MaterialTypeVO",
                                 "soft_currency_sale_value", "key", "amber"),
                         mapping("material_cash_cost", "vessnotation", "MaterialTypeVO", "inventory_sort",
                                 "key", "quill")}},
                       {"MaterialTypeVO", {priced("amber", 5), priced("quill", 5)}}}),
             shards({{"material_cash_cost", Value(1.5)}}));
    std::map<std::string, std::pair<int, int>> got;
    (void)registry().giveMe("MaterialTypeVO", [&](const Registry::RecordListPtr& rows) {
        for (const auto& r : *rows) {
            got[r->getField("key").asString()] = {r->getField("soft_currency_sale_value").asInt(),
                                                  r->getField("inventory_sort").asInt()};
        }
    });
    EXPECT_EQ((std::pair<int, int>{8, 0}), got["amber"]) << "ceil(5 x 1.5)";
    EXPECT_EQ((std::pair<int, int>{5, 0}), got["quill"]) << "an integer 0 rewrites to itself";
}

TEST_F(ABRewrite, PlayerInNoTestGoesOnAtOnceAndNothingChanges) {
    // The mapping has no filter and would hit the rule if it were applied, so the unchanged 5
    // comes from the player having no values.
    loadWith(dataFile({{"ABTestsVO", {abTest("energy_cost")}},
                       {"StaticDataABTestMappingVO", {mapping("energy_cost", "replace", "RuleVO", "value")}},
                       {"RuleVO", {rule("game", "k", Value("5"))}}}),
             shards({}));
    EXPECT_EQ(1, abReady);
    EXPECT_FALSE(StaticDataABTestManager::instance().isABTestEnabled());
    EXPECT_EQ("5", ruleValue("k"));
}

TEST_F(ABRewrite, PlayerInATestWithoutTestOrMappingRowsGoesOnWithoutTheRewrite) {
    for (bool withTests : {false, true}) {
        SCOPED_TRACE(withTests ? "tests, no mappings" : "no tests");
        // The earlier pass left the singletons started, and a second initialize of the A/B manager
        // throws. The loader and the aliases are handed over again after the reset.
        resetAll();
        registry().setLoader(loader);
        registry().setAliasRegistry(&aliases);
        // loadWith expects exactly one ready callback, so the counts start from zero in each pass.
        // The log is emptied too, or the message of the first pass would satisfy the check in the
        // second.
        readyCount = 0;
        abReady = 0;
        logger->lines.clear();
        if (withTests) {
            loadWith(dataFile({{"ABTestsVO", {abTest("energy_cost")}},
                               {"RuleVO", {rule("game", "k", Value("5"))}}}),
                     shards({{"energy_cost", Value(2)}}));
        } else {
            loadWith(dataFile({{"RuleVO", {rule("game", "k", Value("5"))}}}),
                     shards({{"energy_cost", Value(2)}}));
        }
        EXPECT_EQ(1, abReady);
        EXPECT_TRUE(StaticDataABTestManager::instance().isInited());
        EXPECT_TRUE(logger->contains("A/B rewrite skipped"));
        EXPECT_EQ("5", ruleValue("k"));
    }
}

TEST_F(ABRewrite, SecondInitializeWithoutResetIsAnErrorAndResetForgetsTheTests) {
    // This load already initializes the A/B manager once, so the call in the try block is the
    // second.
    loadWith(
        dataFile({{"ABTestsVO", {abTest("energy_cost")}},
                  {"StaticDataABTestMappingVO", {mapping("energy_cost", "replace", "RuleVO", "value")}}}),
        shards({{"energy_cost", Value(2)}}));
    auto& ab = StaticDataABTestManager::instance();
    EXPECT_NE(nullptr, ab.getABTestVO("energy_cost"));
    try {
        ab.initialize([] {});
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ("StaticDataABTestManager is already initialized!!!", e.what());
    }
    ab.reset();
    EXPECT_FALSE(ab.isInited());
    EXPECT_EQ(nullptr, ab.getABTestVO("energy_cost"));
    // Emptied so that the trace looked for below can only come from the call made after the reset.
    traces.clear();
    EXPECT_EQ(nullptr, ab.staticVOsToUpdateMap());
    EXPECT_TRUE(traced("StaticDataABTestManager is not initialized!!"));
}

} // namespace
} // namespace vess::testing
