/*
 * Checks the queries that set a record against the player's inventory and the material and
 * transaction tables: counts, filters, daily rewards, and the gold prices of crafting and
 * unlocking. A price needs two lookups, from the item key to a transaction item and from there to
 * a material record, and then counts only what the player lacks. The managers are shared
 * singletons, so the fixture empties them and fills in the same small world before each test.
 * Tests that need other holdings replace them during the run.
 */
#include "vess/managers/records/RecordQueries.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/InventoryVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "platform/core/Error.h"
#include "vess/UserState.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::testing {
namespace {

using backend::VO::IslandTypeVO;
using backend::VO::MaterialTypeVO;
using backend::VO::TransactionItemTypeVO;
using platform::amf::Value;
using vess::managers::records::RecordQueries;
using vess::util::common::ItemNotationParser;

// The price goes in as text, which lets ink cost a fraction, "2.1".
std::shared_ptr<MaterialTypeVO> material(const char* key, const char* price) {
    auto m = std::make_shared<MaterialTypeVO>();
    m->key = key;
    m->real_cash_cost = price;
    return m;
}

std::shared_ptr<TransactionItemTypeVO> item(const char* key, const char* type) {
    auto t = std::make_shared<TransactionItemTypeVO>();
    t->key = key;
    t->item_type = type;
    return t;
}

// The material and transaction tables of a small world and an inventory that holds 3 wood (in two
// records), no ink (a record of 0) and nothing else; the managers are reset around each test.
class RecordQueriesTest : public ::testing::Test {
protected:
    // Resetting first as well as in TearDown keeps out whatever ran earlier in the same process.
    void SetUp() override {
        resetAll();
        managers::ItemTransactionManager::instance().onData(
            {item("energy", "server_stat"), item("real_cash", "user_stat"), item("wood", "material"),
             item("ink", "material"), item("amber", "material"), item("isle", "island"),
             item("lost", "material")}); // "lost" has no material record
        // "gem" is the reverse of "lost": it has a material record but no transaction item. With
        // both, each of the two lookups can fail on its own.
        managers::MaterialManager::instance().onMaterialData(
            {material("wood", "4"), material("ink", "2.1"), material("amber", "6"), material("gem", "9")});
        hold("wood", {1, 2});
        hold("ink", {0});
    }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        managers::UserInventoryManager::instance().reset();
        managers::MaterialManager::instance().reset();
        managers::ItemTransactionManager::instance().reset();
    }

    // Replaces what the player holds of a material with records of the given amounts.
    static void hold(const char* key, std::vector<std::uint32_t> amounts) {
        // Makes one record per amount, so {1, 2} gives two wood records that count as 3, and {0}
        // gives a record that exists but holds nothing.
        managers::UserInventoryManager::RecordList records;
        for (auto amount : amounts) {
            auto r = std::make_shared<backend::VO::InventoryVO>();
            r->item_type = "material";
            r->item_type_key = key;
            r->amount = amount;
            records.push_back(r);
        }
        managers::UserInventoryManager::instance().addInventory(records);
    }

    // Hands out the manager's own record, so the comparisons with it below check that a query
    // returns that same object and not an equal copy.
    static std::shared_ptr<MaterialTypeVO> known(const char* key) {
        return managers::MaterialManager::instance().getMaterialTypeVOByKey(key);
    }
};

TEST_F(RecordQueriesTest, MaterialCountsAndInventoryFilters) {
    struct Case {
        const char* key;
        std::int64_t count;
        bool inventoried;
    };
    const Case cases[] = {
        {"wood", 3, true},   // the sum over the key's records
        {"ink", 0, false},   // a record of 0 units holds nothing
        {"amber", 0, false}, // no record at all
    };
    // In the same order as the cases, since one index reads both.
    const RecordQueries::MaterialList list{known("wood"), known("ink"), known("amber")};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.key);
        EXPECT_EQ(RecordQueries::getInventoryCount(*list[i]), c.count);
        EXPECT_EQ(RecordQueries::filterMaterialsInventoried(list[i], i, list), c.inventoried);
        EXPECT_EQ(RecordQueries::filterMaterialsNotInventoried(list[i], i, list), !c.inventoried);
    }
    // For a real material the two filters are opposites, but a null entry passes neither of them,
    // so one cannot be written as the plain negation of the other.
    EXPECT_FALSE(RecordQueries::filterMaterialsInventoried(nullptr, 0, list));
    EXPECT_FALSE(RecordQueries::filterMaterialsNotInventoried(nullptr, 0, list));
}

TEST_F(RecordQueriesTest, TransactionItemFiltersAndTheirMaterials) {
    // The null entry checks that a filter rejects it without reading it. The "gem" item is in no
    // transaction table and is still kept below, as the filter goes by the item's own type.
    const RecordQueries::TransactionItemList list{item("wood", "material"), item("energy", "server_stat"),
                                                  nullptr, item("isle", "island"), item("gem", "material")};
    // Calls the filter with the element, its index and the whole list, and joins the kept keys in
    // list order. A key is read only after the filter has accepted the item, so a filter that let
    // the null through would crash here.
    auto keep = [&](const RecordQueries::TransactionItemFilter& filter) {
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (filter(list[i], i, list)) {
                out += *list[i]->key + ";";
            }
        }
        return out;
    };
    EXPECT_EQ(keep(RecordQueries::getFilterForItemType("material")), "wood;gem;");
    EXPECT_EQ(keep(RecordQueries::getFilterForItemType("server_stat")), "energy;");
    EXPECT_EQ(keep(RecordQueries::getFilterForItemType("island")), "isle;");
    // "unlock" is a valid type that no item in the list has, so the result is empty; "gems" below
    // is no type at all.
    EXPECT_EQ(keep(RecordQueries::getFilterForItemType("unlock")), "");
    EXPECT_EQ(keep(RecordQueries::filterMaterials), "wood;gem;");
    // The error comes from asking for the filter, before any item is tested, so a wrong type shows
    // up even with an empty list.
    try {
        (void)RecordQueries::getFilterForItemType("gems");
        ADD_FAILURE() << "an unknown type must be refused";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Invalid ItemTransactionEnum value gems");
    }

    EXPECT_EQ(RecordQueries::getMaterial(*item("wood", "material")), known("wood"));
    EXPECT_EQ(RecordQueries::getMaterial(*item("energy", "server_stat")), nullptr);
    EXPECT_EQ(RecordQueries::getMaterial(TransactionItemTypeVO{}), nullptr); // no key
}

TEST_F(RecordQueriesTest, DailyRewardsTakeTheirMaterialWhenBuilt) {
    auto wood = RecordQueries::makeDailyReward("wood");
    EXPECT_EQ(wood->materialTypeVO, known("wood"));
    EXPECT_EQ(wood->reward_quantity, 1);
    // An unknown key still gives a reward, with a null material and the default quantity of 1, so
    // users of the reward must expect the null.
    auto unknown = RecordQueries::makeDailyReward("no_such_material");
    EXPECT_EQ(unknown->materialTypeVO, nullptr);
    EXPECT_EQ(unknown->reward_quantity, 1);
    // The quantity may come as text, as a rule holds it: "3" becomes 3.
    auto fromRule = RecordQueries::makeDailyReward("ink", Value("3"));
    EXPECT_EQ(fromRule->materialTypeVO, known("ink"));
    EXPECT_EQ(fromRule->reward_quantity, 3);
}

TEST_F(RecordQueriesTest, CraftNowCostPricesOnlyTheMissingMaterialUnits) {
    struct Case {
        const char* requirements;
        std::int32_t cost;
    };
    // Wood: 3 held, 4 gold each. Ink: none held, 2.1 gold rounds up to 3.
    const Case cases[] = {
        {"wood*5,energy*10", 8}, // 2 missing x 4; energy is no material
        {"wood*3", 0},           // held exactly
        {"wood*1", 0},           // more held than needed: nothing, not a refund
        {"wood*4,ink*2", 10},    // 4 + 2 x 3
        {"wood*4.9", 4},         // 1.9 missing counts 1 whole unit
        {"wood*x", 0},           // an amount that is no number prices nothing
        {"mystery*4", 0},        // no transaction item
        {"lost*4", 0},           // a transaction item without a material record
        {"isle*1,real_cash*5", 0},
        {"", 0},
    };
    // The unit price is rounded up before it is multiplied. For "wood*4,ink*2" one wood is missing
    // (4) and two ink cost 2 x 3 = 6, together 10; rounding the ink total of 4.2 instead would
    // give 5 and a sum of 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requirements);
        EXPECT_EQ(RecordQueries::craftNowCost(ItemNotationParser::parse(std::string_view(c.requirements))),
                  c.cost);
    }

    // Through the record: a recipe's ingredients, a building level's upgrade cost.
    backend::VO::CraftingRecipeGeneralVO recipe;
    recipe.ingredients_list = "wood*5,energy*10";
    EXPECT_EQ(RecordQueries::craftNowCost(recipe), 8);
    // Now 5 wood are held, which covers the recipe. For the level below, one ink costs 3 and one
    // wood of six is missing, at 4. If hold added to the earlier 3 wood, nothing would be missing
    // there.
    hold("wood", {5});
    EXPECT_EQ(RecordQueries::craftNowCost(recipe), 0);
    backend::VO::StructureTypeVO level;
    level.upgrade_requirements = "ink*1,wood*6";
    EXPECT_EQ(RecordQueries::craftNowCost(level), 3 + 4);
}

TEST_F(RecordQueriesTest, HasEnoughRequirementsAsksTheCostCheckOverTheRecordsInputs) {
    auto& user = UserState::instance();
    // The fixture does not reset the user state, so the test keeps the gold and puts it back at
    // the end. Failed EXPECT checks do not leave the test, so the last line still runs after them.
    const auto gold = user.gold();
    user.gold(2);
    struct Case {
        const char* ingredients;
        bool enough;
    };
    // The real_cash entries are measured against the 2 gold set above: 2 is enough and 3 is not.
    // The material entries are measured against the inventory, where 3 wood and no ink are held.
    const Case cases[] = {
        {"wood*3", true}, {"wood*4", false}, {"wood*1,real_cash*2", true}, {"wood*1,real_cash*3", false},
        {"ink*1", false}, {"", true}, // nothing needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ingredients);
        backend::VO::CraftingRecipeGeneralVO recipe;
        recipe.ingredients_list = c.ingredients;
        EXPECT_EQ(RecordQueries::hasEnoughRequirements(recipe), c.enough);
    }
    backend::VO::StructureTypeVO level;
    level.upgrade_requirements = "wood*2";
    EXPECT_TRUE(RecordQueries::hasEnoughRequirements(level));
    user.gold(gold);
}

TEST_F(RecordQueriesTest, KingdomUnlockMaterialAndPrice) {
    struct Case {
        const char* name;
        // Optional text, so that a missing column and an empty one are separate cases; both end
        // without a material.
        backend::VO::Text unlock;
        const char* stored; // the requirement the island manager set, if any
        const char* material;
        bool hasRequirements;
        std::int32_t cost;
    };
    // Only the first entry counts: "real_cash*5,wood*1" finds no material although wood is held.
    // Without a material the price is 10, whatever the text asks for. With one it is 0 when held,
    // else the unit price rounded up, so ink at 2.1 costs 3.
    const Case cases[] = {
        {"held material pays", "wood*1,real_cash*5", nullptr, "wood", true, 0},
        {"material not held: its price", "amber*1", nullptr, "amber", false, 6},
        {"a record of 0 units is not held", "ink*1", nullptr, "ink", false, 3},
        {"first entry not a material", "real_cash*5,wood*1", nullptr, nullptr, false, 10},
        {"first entry no transaction item", "gem*1", nullptr, nullptr, false, 10},
        {"transaction item without a material record", "lost*1", nullptr, nullptr, false, 10},
        {"no requirements", std::nullopt, nullptr, nullptr, false, 10},
        {"empty requirements", "", nullptr, nullptr, false, 10},
        {"the stored requirement answers", "amber*1", "wood", "wood", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IslandTypeVO island;
        island.unlock_requirements = c.unlock;
        // A requirement already set on the island wins over its text: the text names amber, which
        // is not held and would cost 6, but the stored wood is held and makes the unlock free.
        if (c.stored) {
            island.requirement = known(c.stored);
        }
        EXPECT_EQ(RecordQueries::requirement(island), c.material ? known(c.material) : nullptr);
        EXPECT_EQ(RecordQueries::hasRequirements(island), c.hasRequirements);
        EXPECT_EQ(RecordQueries::unlockCost(island), c.cost);
    }
}

} // namespace
} // namespace vess::testing
