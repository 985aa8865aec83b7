/*
 * Checks what the player can pay for and buy, on small tables of items and materials set up afresh
 * for each test. The requirement check compares a list of needs with the player's stats and
 * inventory and changes neither. The item and material managers turn table rows into copies, icon
 * addresses, titles, lists and whole prices. Buying looks at the gold before it sends a server
 * call, and reports a failure through the caller's callback. The managers and the player's state
 * are singletons, so the set-up fills them before each test of the fixture.
 */
#include <cmath>

#include "GameDataFixture.h"
#include "platform/core/Error.h"
#include "vess/datatypes/ItemTransactionEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"

namespace gamedata2 {
namespace {

using backend::VO::MaterialTypeVO;
using backend::VO::TransactionItemTypeVO;
using vess::UserState;
using vess::managers::ItemTransactionManager;
using vess::managers::MaterialManager;
using vess::managers::UserInventoryManager;
using vess::util::common::ItemAmount;

std::shared_ptr<TransactionItemTypeVO> item(const char* key, const char* type) {
    auto t = std::make_shared<TransactionItemTypeVO>();
    t->key = key;
    t->item_type = type;
    return t;
}

// The price is text, as in the table, so a test can also give "0" or an empty one. Type and gift
// flag are separate: a material may be a drop, a gift, both or neither.
std::shared_ptr<MaterialTypeVO> material(const char* key, const char* price, const char* type = "craft",
                                         int gift = 0) {
    auto m = std::make_shared<MaterialTypeVO>();
    m->key = key;
    m->real_cash_cost = price;
    m->item_type = type;
    m->is_gift = gift;
    m->image_path = key;
    return m;
}

// The one amount fills all three number arguments of ItemAmount, so a need has no range and the
// result does not depend on which of them the check reads.
ItemAmount::List needs(std::initializer_list<std::pair<const char*, double>> entries) {
    ItemAmount::List list;
    for (const auto& [key, amount] : entries) {
        list.push_back(std::make_shared<ItemAmount>(key, amount, amount, amount));
    }
    return list;
}

// The stock is chosen so that the tests can stand right on the limit: 5 energy, no xp, 2 gold, 100
// coins and 3 wood.
class CostCheckTest : public GameDataFixture {
protected:
    ItemTransactionManager& items = ItemTransactionManager::instance();

    void SetUp() override {
        GameDataFixture::SetUp();
        items.initialize();
        // Each of the five item types occurs at least once, because check, icon and title differ
        // by type. The materials gem and bead are left out here and exist only in the material
        // table.
        putTable("TransactionItemTypeVO",
                 std::vector<std::shared_ptr<TransactionItemTypeVO>>{
                     item("energy", "server_stat"), item("xp", "server_stat"), item("silver", "server_stat"),
                     item("real_cash", "user_stat"), item("wood", "material"), item("ink", "material"),
                     item("isle", "island"), item("door", "unlock")});
        MaterialManager::instance().initialize();
        putTable("MaterialTypeVO", std::vector<std::shared_ptr<MaterialTypeVO>>{
                                       material("wood", "2.1"), material("ink", "0", "drop", 1),
                                       material("gem", "", "drop"), material("bead", "3", "basic", 1)});
        UserInventoryManager::instance().initialize();
        Value wood = Value::object();
        wood.set("item_type", "material");
        wood.set("item_type_key", "wood");
        wood.set("amount", 3);
        UserInventoryManager::instance().addInventory(Value::array({wood}));
        auto& user = UserState::instance();
        // The keys in the needs have other names than these: "real_cash" is paid from gold and
        // "silver" from coins.
        user.energy(5);
        user.xp(0);
        user.gold(2);
        user.coins(100);
    }
};

// The energy a location's building takes off is checked with the player's buildings
// (`tests/vess/managers/structures/StructureSeamsTest.cpp`); here no location is known.
TEST_F(CostCheckTest, RequirementTable) {
    // A null location means that none is passed, which differs from a name that is not known: with
    // "nowhere" even 1 energy of 5 fails.
    struct Case {
        const char* name;
        ItemAmount::List list;
        const char* location;
        bool pass;
    };
    // An amount equal to the stock passes and one more fails, as with 5 and 6 energy. Islands and
    // unlocks pass unchecked, but an unknown key fails. The NaN row guards the direction of the
    // comparison: any ordered comparison with NaN is false, so a test for "holds less than needed"
    // would let it through.
    const std::vector<Case> cases = {
        {"empty list", {}, nullptr, true},
        {"energy enough", needs({{"energy", 5}}), nullptr, true},
        {"energy short", needs({{"energy", 6}}), nullptr, false},
        {"location unknown fails", needs({{"energy", 1}}), "nowhere", false},
        {"gold 2 of 2", needs({{"real_cash", 2}}), nullptr, true},
        {"gold 3 of 2", needs({{"real_cash", 3}}), nullptr, false},
        {"silver", needs({{"silver", 101}}), nullptr, false},
        {"xp", needs({{"xp", 1}}), nullptr, false},
        {"material enough", needs({{"wood", 3}}), nullptr, true},
        {"island and unlock untested", needs({{"isle", 50}, {"door", 50}}), nullptr, true},
        {"unknown key fails", needs({{"no_such_item", 1}}), nullptr, false},
        {"NaN amount fails", needs({{"wood", std::nan("")}}), nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string location = c.location ? c.location : "";
        EXPECT_EQ(items.hasEnoughRequirements(c.list, false, c.location ? &location : nullptr), c.pass);
    }
    // Half of the rows fail, yet with false as the second argument the check stays silent.
    EXPECT_TRUE(popupQueue->shown.empty());
    EXPECT_EQ(UserState::instance().energy(), 5) << "the check takes nothing";
}

TEST_F(CostCheckTest, ShortMaterialShowsOnePopupAndStops) {
    EXPECT_FALSE(items.hasEnoughRequirements(needs({{"gold_short", 1}}), true));
    EXPECT_TRUE(popupQueue->shown.empty()) << "only a missing material shows the popup";
    // Both materials are short, wood with 3 of 4 and ink with none of 9. A single popup shows that
    // the check stops at the first one.
    EXPECT_FALSE(items.hasEnoughRequirements(needs({{"wood", 4}, {"ink", 9}}), true));
    EXPECT_EQ(popupQueue->shown, std::vector<std::string>{"small Missing ingredients [Okay]"});
}

TEST_F(CostCheckTest, ItemsAreCopiesWithIconsAndTitles) {
    auto a = items.getTransactionItemTypeVOByKey("wood");
    // Writing to the returned item must not reach the table; the next call for the same key still
    // gives "material".
    a->item_type = "island";
    EXPECT_EQ(*items.getTransactionItemTypeVOByKey("wood")->item_type, "material");
    EXPECT_EQ(items.getTransactionItemTypeVOByKey("nope"), nullptr);
    EXPECT_EQ(items.getTransactionItemImageURL("door"), "$CATALOG$/imgs/rewards/unlock/door.jxr");
    EXPECT_EQ(items.getTransactionItemImageURL("xp"), "$CATALOG$/img/rewards/server_stat/$UISCALE$/xp.jxr");
    EXPECT_EQ(items.getTransactionItemImageURL("real_cash"), "$CATALOG$/img/rewards/user_stat/real_cash.jxr");
    // An island has no icon and no title, but the two calls say so differently: the image gives an
    // empty optional, the title below throws.
    EXPECT_EQ(items.getTransactionItemImageURL("isle"), std::nullopt);
    EXPECT_EQ(items.getTitleFromTransactionItemKey("xp"), "XP");
    EXPECT_THROW((void)items.getTitleFromTransactionItemKey("isle"), platform::Error);
    const std::string silver = "silver";
    // The key is passed by pointer so that it can be missing. A key that is no material and a null
    // pointer give the same empty result.
    EXPECT_EQ(MaterialManager::getMaterialTitleByItemKey(&silver), std::nullopt);
    EXPECT_EQ(MaterialManager::getMaterialTitleByItemKey(nullptr), std::nullopt);
}

TEST_F(CostCheckTest, MaterialListsAndPrices) {
    auto& materials = MaterialManager::instance();
    EXPECT_TRUE(materials.isReady());
    // Loot is picked by the type "drop" and keeps the order of the table. Ink is in this list and
    // among the gifts too, since its gift flag is set.
    EXPECT_EQ(materials.getLootMaterialList(), (std::vector<std::string>{"ink", "gem"}));
    ASSERT_EQ(materials.getGiftMaterials().size(), 2u);
    EXPECT_EQ(*materials.getGiftMaterials()[0]->key, "ink");
    // Prices are rounded up and are at least 1: "2.1" becomes 3, while "0" and the empty text both
    // become 1.
    EXPECT_EQ(materials.getMaterialTypeVOByKey("wood")->real_cash_cost_int(), 3);
    EXPECT_EQ(materials.getMaterialTypeVOByKey("ink")->real_cash_cost_int(), 1);
    EXPECT_EQ(materials.getMaterialTypeVOByKey("gem")->real_cash_cost_int(), 1);
}

// Covers three ways through a purchase: too little gold, a call that goes out, and an item that
// does not exist. The failures counter runs through the whole test, so its numbers add up.
TEST_F(CostCheckTest, BuyingChecksGoldFirst) {
    auto& materials = MaterialManager::instance();
    int failures = 0;
    // wood costs 3, the player holds 2
    materials.addMaterialItem("wood", 1, nullptr, [&](const TransportVOPtr&) { ++failures; });
    flush();
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(popupQueue->shown, std::vector<std::string>{"buy more gold"});
    // The failure is held back while the gold popup is open. The caller hears of it only when the
    // popup closes.
    EXPECT_EQ(failures, 0);
    popupQueue->lastClose();
    EXPECT_EQ(failures, 1);

    materials.addMaterialItem("ink", 4);
    flush();
    ASSERT_EQ(sent().size(), 1u);
    const auto call = sent()[0];
    EXPECT_EQ(call.command, "inventory.addItem");
    EXPECT_EQ(call.args.at(0).asString(), "material");
    EXPECT_EQ(call.args.at(1).asString(), "ink");
    EXPECT_EQ(call.args.at(2).asNumber(), 4);
    EXPECT_EQ(UserState::instance().gold(), 2) << "nothing changes before the reply";

    materials.addItem("material", "no_such", 1, nullptr, [&](const TransportVOPtr&) { ++failures; });
    flush();
    // The unknown key is refused before anything is sent: the count stays at the one call for ink,
    // and the failure comes without a popup having to be closed.
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(failures, 2);
}

TEST(ItemTransactionEnumTest, ValidatesTheFiveTypes) {
    using vess::datatypes::ItemTransactionEnum;
    for (const char* type : {"material", "server_stat", "user_stat", "island", "unlock"}) {
        EXPECT_NO_THROW(ItemTransactionEnum::validate(type));
    }
    // A material's key is not a type, so "gem" must throw. FAIL() ends the test if it does not,
    // and the message has to name the rejected value.
    try {
        ItemTransactionEnum::validate("gem");
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Invalid ItemTransactionEnum value gem");
    }
}

} // namespace
} // namespace gamedata2
