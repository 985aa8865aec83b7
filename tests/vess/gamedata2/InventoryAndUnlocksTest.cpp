/*
 * Checks how the inventory and unlock managers take in server data, with hand-built replies pushed
 * through the fake gateway. The fixture registers a small material table and starts the managers,
 * which leaves a P1 request queued; a test then answers it and asserts on the managers' counts.
 * Later changes arrive as batch-level keys, as payloads of ordinary replies or through direct
 * calls. The managers are singletons shared by the tests, so the order in SetUp matters, and P1
 * has to be answered before the inventory holds anything.
 */
#include "GameDataFixture.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/ProcessManager.h"
#include "platform/core/Error.h"
#include "vess/datatypes/InventoryItemTypeEnum.h"
#include "vess/events/InventoryUpdateEvent.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/UserUnlocksManager.h"

namespace gamedata2 {
namespace {

using backend::VO::MaterialTypeVO;
using vess::managers::MaterialManager;
using vess::managers::UserInitialDataManager;
using vess::managers::UserInventoryManager;
using vess::managers::UserUnlocksManager;

// A null type or key leaves that property out of the record altogether, which is how the tests
// build malformed records.
Value inv(const char* type, const char* key, int amount, int unviewed = 0) {
    Value v = Value::object();
    if (type) {
        v.set("item_type", type);
    }
    if (key) {
        v.set("item_type_key", key);
    }
    v.set("amount", amount);
    v.set("unviewed_amount", unviewed);
    return v;
}

// The limit is passed as text, as the static table holds it. A non-zero hidden flag exempts the
// material from the limit check.
std::shared_ptr<MaterialTypeVO> material(const char* key, const char* limit, const char* category = "tools",
                                         const char* sub = "general", int hidden = 0) {
    auto m = std::make_shared<MaterialTypeVO>();
    m->key = key;
    m->max_limit = limit;
    m->inventory_category = category;
    m->inventory_subcategory = sub;
    m->hide_from_inventory = hidden;
    return m;
}

// Fills each key of the P1 call with an empty object first, so the reply has an entry for every
// part, then overwrites the inventory and unlock parts with the given lists.
Value p1With(Value inventory, Value unlocks) {
    Value payload = Value::object();
    for (const char* key : UserInitialDataManager::P1Call) {
        payload.set(key, Value::object());
    }
    Value invData = Value::object();
    invData.set("inventory", inventory);
    payload.set("userInventory", invData);
    Value unlockData = Value::object();
    unlockData.set("unlockedItems", unlocks);
    payload.set("userUnlockedItemList", unlockData);
    return payload;
}

// An unlock is looked up by kind and key together: "attic" stored under kind 2 is not unlocked
// under kind 1. The numeric id serves for sorting.
Value unlock(int kind, const char* key, int id) {
    Value v = Value::object();
    v.set("item_type_enum_id", kind);
    v.set("item_type_key", key);
    v.set("item_type_key_id", id);
    return v;
}

class InventoryTest : public GameDataFixture {
protected:
    UserInventoryManager& inventory = UserInventoryManager::instance();

    void SetUp() override {
        // The base set-up comes first because it opens the gateway and initializes the static-data
        // registry that putTable writes to.
        GameDataFixture::SetUp();
        MaterialManager::instance().initialize();
        // putTable stores the rows and then calls the type's listeners, so the material manager is
        // initialized before it.
        putTable("MaterialTypeVO",
                 std::vector<std::shared_ptr<MaterialTypeVO>>{
                     material("wood", "10"), material("ink_red", "5", "ink;", "red"),
                     material("ghost", "", "tools", "general", 1), material("nolimit", "")});
        // P1 registrations are made after the P1 manager starts, which drops earlier ones.
        UserInitialDataManager::instance().initialize();
        inventory.initialize();
        UserUnlocksManager::instance().initialize();
    }

    // The P1 request must still be the first call recorded, so don't use forgetCalls() before
    // this. A failed ASSERT here leaves only the helper; the test body carries on.
    void deliverP1(Value items, Value unlocks = Value::array()) {
        flush();
        ASSERT_EQ(sent().at(0).command, "user.getP1Data");
        answer(sent()[0], p1With(items, unlocks));
    }
    // The list may also be a null value, which the managers must take as no change.
    static Value modifiedInventory(Value list) {
        Value data = Value::object();
        data.set("modifiedInventoryVOList", std::move(list));
        return data;
    }
};

TEST_F(InventoryTest, P1FillsCountsAcrossRecordsAndSkipsBadOnes) {
    listen({"inventory_data_received"});
    EXPECT_EQ(inventory.getMaterialCountInInventory("wood"), 0) << "before P1";
    // Wood is split over two records, 2 and 3, and must read 5. The two records lacking a type or
    // key are traced and skipped without stopping the ones after them.
    deliverP1(Value::array({inv("material", "wood", 2), inv(nullptr, "x", 1), inv("material", nullptr, 1),
                            inv("material", "wood", 3), inv("structure", "hut", 1)}));
    EXPECT_TRUE(inventory.isInited());
    EXPECT_EQ(inventory.getMaterialCountInInventory("wood"), 5);
    EXPECT_EQ(inventory.getCountInInventory("structure", "hut"), 1);
    EXPECT_EQ(inventory.getCountInInventory("consumable", "hut"), 0);
    EXPECT_TRUE(sawTrace("inventoryVO.itemType is null"));
    EXPECT_TRUE(sawTrace("inventoryVO.itemTypeKey is null"));
    // One event for the whole delivery, not one per record.
    EXPECT_EQ(events, std::vector<std::string>{"inventory_data_received"});
}

TEST_F(InventoryTest, ChangedListReplacesTheNamedKeysWhole) {
    deliverP1(Value::array(
        {inv("material", "wood", 2), inv("material", "wood", 3), inv("material", "ink_red", 1)}));
    std::vector<std::string> updates;
    listeners_.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
        "inventory_update", [&](platform::Event& e) {
            // The cast is unchecked, so it relies on "inventory_update" being dispatched only with
            // this event class.
            auto& u = static_cast<vess::events::InventoryUpdateEvent&>(e);
            updates.push_back(u.inventoryItemType + "/" + u.inventoryItemTypeKey);
        }));
    // The list comes at the top of a batch reply, or in the payload of a call's reply.
    pushBatchData(modifiedInventory(Value::array({inv("material", "wood", 4)})));
    // The single new record replaces both old ones: 4, not 2 + 3 + 4 = 9. Ink isn't named in the
    // list and keeps its count.
    EXPECT_EQ(inventory.getMaterialCountInInventory("wood"), 4);
    EXPECT_EQ(inventory.getInventoryByTypeAndItemType("material", "wood")->size(), 1u);
    EXPECT_EQ(inventory.getMaterialCountInInventory("ink_red"), 1);
    EXPECT_EQ(updates, std::vector<std::string>{"material/wood"});
    inventory.removeItemFromInventory("ink_red", nullptr, nullptr);
    flush();
    ASSERT_EQ(sent().back().command, "inventory.removeItem");
    answer(sent().back(), modifiedInventory(Value::array({inv("material", "ink_red", 0)})));
    EXPECT_EQ(inventory.getMaterialCountInInventory("ink_red"), 0);
    EXPECT_EQ(updates, (std::vector<std::string>{"material/wood", "material/ink_red"}));
    // A null list must leave the earlier counts standing.
    pushBatchData(modifiedInventory(Value::null()));
    EXPECT_EQ(inventory.getMaterialCountInInventory("wood"), 4);
}

TEST_F(InventoryTest, DeductionRunsAcrossTheKeysRecordsAndNeverWraps) {
    deliverP1(Value::array(
        {inv("material", "wood", 3, 3), inv("material", "wood", 4, 1), inv("material", "ink_red", 2)}));
    // Taking 5 wood empties the first record (3) and takes the other 2 from the second, 4 - 2 = 2.
    // Asking for 9 ink with 2 held stops at 0, since the unsigned amounts would otherwise wrap,
    // and the unknown key is ignored.
    inventory.deductInventoryByDict({{"wood", 5}, {"ink_red", 9}, {"unknown", 1}});
    EXPECT_EQ(inventory.getMaterialCountInInventory("wood"), 2);
    EXPECT_EQ(inventory.getMaterialCountInInventory("ink_red"), 0);
    const auto& wood = *inventory.getInventoryByTypeAndItemType("material", "wood");
    EXPECT_EQ(wood[0]->amount, 0u);
    EXPECT_EQ(wood[1]->amount, 2u);
    // The unviewed amounts shrink with the deduction and also stop at 0: the second record had 1
    // unviewed but loses 2 items.
    EXPECT_EQ(wood[0]->unviewed_amount + wood[1]->unviewed_amount, 0u);
}

TEST_F(InventoryTest, RoomUnderTheLimit) {
    deliverP1(Value::array(
        {inv("material", "wood", 9), inv("material", "ink_red", 5), inv("material", "ghost", 99)}));
    // Room means the total is strictly below the limit: 9 of 10 wood leaves room, 5 of 5 ink does
    // not.
    EXPECT_TRUE(inventory.hasRoomForItem("wood"));
    EXPECT_FALSE(inventory.hasRoomForItem("ink_red"));
    EXPECT_TRUE(inventory.hasRoomForItem("ghost")) << "hidden materials have no limit";
    EXPECT_FALSE(inventory.hasRoomForItem("nolimit")) << "a missing limit reads 0";
    // Keys with no material row count as having room.
    EXPECT_TRUE(inventory.hasRoomForItem("no_such_material"));
    EXPECT_TRUE(inventory.hasRoomForItem(""));
    pushBatchData(modifiedInventory(Value::array({inv("material", "wood", 10)})));
    EXPECT_FALSE(inventory.hasRoomForItem("wood"));
}

TEST_F(InventoryTest, CategorisedViewCarriesTheKeysTotal) {
    deliverP1(Value::array(
        {inv("material", "ink_red", 2), inv("material", "ink_red", 3), inv("structure", "hut", 1)}));
    const auto view = inventory.getCategorizedUserInventory();
    // Only the ink category appears; the structure is left out of the view.
    ASSERT_EQ(view.size(), 1u);
    EXPECT_EQ(view.at("ink;").at("red").at("ink_red")->amount, 5u);
    // Had the view written its total of 5 into the first stored record, this would read 5 + 3 = 8.
    EXPECT_EQ(inventory.getMaterialCountInInventory("ink_red"), 5) << "the view does not change the records";
}

TEST_F(InventoryTest, RefreshAndPartialReplacement) {
    // The refresh waits through the game-object framework's deferred calls, as after the start-up.
    gantry::Gantry::startup();
    gantry::Gantry::processManager()->schedule(1e9, [] {});
    inventory.refreshCompleteInventory();
    // Advancing the clock gives the deferred wait a chance to run; still only the P1 call may have
    // gone out.
    time.advance(20);
    EXPECT_EQ(commands(), std::vector<std::string>{"user.getP1Data"}) << "waits for the P1 inventory";
    deliverP1(Value::array({inv("material", "wood", 1)}));
    time.advance(20);
    ASSERT_EQ(sent().back().command, "inventory.getInventory");
    Value payload = Value::object();
    payload.set("inventory_list", Value::array({inv("material", "ink_red", 4)}));
    answer(sent().back(), payload);
    // A full refresh replaces the whole map, so wood, absent from the reply, drops to 0.
    EXPECT_EQ(inventory.getMaterialCountInInventory("wood"), 0);
    EXPECT_EQ(inventory.getMaterialCountInInventory("ink_red"), 4);
    inventory.refreshCompleteInventory();
    time.advance(20);
    ASSERT_EQ(commands(), (std::vector<std::string>{"user.getP1Data", "user.getP2Data",
                                                    "inventory.getInventory", "inventory.getInventory"}));
    answerFailure(sent().back());
    EXPECT_EQ(inventory.getMaterialCountInInventory("ink_red"), 4) << "a failure leaves the map";

    // With a type and key given, only that entry is replaced and ink stays at 4.
    inventory.updateInventory("material", "wood",
                              UserInventoryManager::toRecords(Value::array({inv("material", "wood", 7)})));
    EXPECT_EQ(inventory.getMaterialCountInInventory("wood"), 7);
    EXPECT_EQ(inventory.getMaterialCountInInventory("ink_red"), 4);
    // The type "all" swaps the entire inventory for the given records, so wood disappears.
    inventory.updateInventory("all", "",
                              UserInventoryManager::toRecords(Value::array({inv("structure", "hut", 1)})));
    EXPECT_EQ(inventory.getMaterialCountInInventory("wood"), 0);
    EXPECT_EQ(inventory.getCountInInventory("structure", "hut"), 1);
}

TEST(InventoryItemTypeEnumTest, CodesAndNames) {
    using vess::datatypes::InventoryItemTypeEnum;
    EXPECT_EQ(InventoryItemTypeEnum::getItemTypeEnumFromItemType("unlock_item"), 14);
    EXPECT_EQ(InventoryItemTypeEnum::getItemTypeFromItemTypeEnum(11), "material");
    // EXPECT_THROW checks only the exception's type, so the message is checked by catching it;
    // FAIL covers the case where nothing is thrown.
    try {
        (void)InventoryItemTypeEnum::getItemTypeFromItemTypeEnum(13);
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Invalid itemTypeEnum 13");
    }
    EXPECT_THROW((void)InventoryItemTypeEnum::getItemTypeEnumFromItemType("boat"), platform::Error);
}

TEST_F(InventoryTest, UnlocksFollowP1AndNewUnlockedList) {
    auto& unlocks = UserUnlocksManager::instance();
    EXPECT_FALSE(unlocks.isUnlocked(2, "attic"));
    Value early = Value::object();
    early.set("newUnlockedList", Value::array({unlock(1, "isle1", 1)}));
    pushBatchData(early);
    EXPECT_FALSE(unlocks.isUnlocked(1, "isle1")) << "taken only once P1 is in";
    deliverP1(Value::array(), Value::array({unlock(1, "isle9", 9), unlock(2, "attic", 3)}));
    EXPECT_TRUE(unlocks.isReady());
    EXPECT_TRUE(unlocks.isUnlocked(2, "attic"));
    EXPECT_FALSE(unlocks.isUnlocked(1, "attic"));
    Value later = Value::object();
    // Added to the P1 island 9, these arrive out of order, and text sorting would put 10 before 2.
    // The repeated attic must not create a second entry.
    later.set("newUnlockedList",
              Value::array({unlock(1, "isle10", 10), unlock(1, "isle2", 2), unlock(2, "attic", 3)}));
    pushBatchData(later);
    std::vector<int> ids;
    for (const auto& island : unlocks.getSortedUserUnlockedIslands()) {
        ids.push_back(island->item_type_key_id);
    }
    // The absence of id 1 also shows that the early list was dropped rather than kept until P1
    // arrived.
    EXPECT_EQ(ids, (std::vector<int>{2, 9, 10})) << "ids sort as numbers";
    EXPECT_EQ(unlocks.getUserUnlockedItemsByType(2).size(), 1u);
    EXPECT_TRUE(unlocks.getUserUnlockedItemsByType(7).empty());
    unlocks.reset();
    EXPECT_FALSE(unlocks.isUnlocked(2, "attic"));
}

} // namespace
} // namespace gamedata2
