// The crafting slots on the real data manager and gateway over the fake transport, with the virtual
// clock: loading, time left, starts with their slot choice and refusals, intermediates, collects,
// purchases, the countdowns and the poll, friends' records and the soft restart.
#include "vess/crafts/managers/CraftSlotManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/CraftingRecipeIslandVO.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "vess/UserState.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/events/CraftingEvent.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/ui/popups/PopupsUp.h"
#include "vess/ui/popups/UnlockPopupQueue.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/managers/notifications/RecordingNotificationService.h"

namespace {

using gamedata2::SentCall;
using platform::amf::Value;
using vess::crafts::managers::CraftManager;
using vess::crafts::managers::CraftSlotManager;
using Lines = std::vector<std::string>;

// Builds one recipe row with all values as text. Ingredients and output are written as key*amount
// and joined by commas, so "cloth*1,ribbon*1" asks for two things. The type T decides which recipe
// table the row can go into.
template <class T>
std::shared_ptr<T> recipe(const std::string& key, const std::string& in, const std::string& out,
                          const std::string& seconds) {
    auto r = std::make_shared<T>();
    r->key = key;
    r->ingredients_list = in;
    r->crafting_output = out;
    r->crafting_time = seconds;
    r->kingdom = "qel";
    return r;
}

// A slot as the server sends it, made by the record's own toValue so that its field names match
// what the manager reads back. State 0 is idle, 1 running and 2 complete; start is in server
// seconds, so NOW - 10 means ten seconds into the craft. An idle slot may still carry the key of
// its last recipe.
Value slotRecord(std::int32_t id, std::uint32_t state, const std::string& key = "", std::uint32_t start = 0,
                 const std::string& type = "general") {
    backend::VO::CraftingSlotVO s;
    s.slot_id = id;
    s.crafting_state = state;
    s.crafting_recipe_type_key = key;
    s.crafting_type_enum_key = type;
    s.crafting_start_time = start;
    return s.toValue();
}

// The item type is "material" for every key, also for those whose MaterialTypeVO says "craft", in
// step with the TransactionItemTypeVO rows that SetUp puts in.
Value inventoryRecord(const std::string& key, double amount) {
    Value v = Value::object();
    v.set("item_type", Value("material"));
    v.set("item_type_key", Value(key));
    v.set("amount", Value(amount));
    return v;
}

// Replies carry the server time 2000: a craft begun at 1900 has run 100 s when its reply is in.
constexpr std::uint32_t NOW = 2000;

// Recipes: "quick" (thread -> cloth, 2 s), "long" (wax -> ribbon, 600 s), "charm" (cloth -> charm,
// 30 s), "cape" (cloth and ribbon -> cape, 30 s), "map" (kingdom, one-time: charm -> map, 600 s),
// "big" (thread -> boulder, whose limit is full). Cloth and ribbon are craftable materials.
class CraftSlots : public gamedata2::GameDataFixture {
protected:
    // The manager is a singleton that outlives each test, so whatever a test loads stays in it
    // until reset() is called.
    CraftSlotManager& slots = CraftSlotManager::instance();
    std::shared_ptr<vess::test::RecordingNotificationService> notifications =
        std::make_shared<vess::test::RecordingNotificationService>();
    crafttest::WorkshopRequests workshop;
    // The item-limit alerts the game root's opener was asked for.
    Lines limits;
    // The labels of the note() callbacks that ran, in the order they ran.
    Lines callbacks;

    // Order matters here. The material, item and rule tables are put in before their managers are
    // initialized, while the recipe tables follow CraftManager's initialize. Only then does the
    // assertion check that the recipes were taken in, which stops a test early instead of letting
    // it fail on missing recipes.
    void SetUp() override {
        GameDataFixture::SetUp();
        vess::test::startNotificationsOn(notifications, {"crafting_complete"});
        // Drops whatever starting the service recorded, so that tests can compare the whole list
        // with their own lines.
        notifications->lines.clear();
        workshop.install();
        slots.setItemLimitPopupOpener([this](const std::string& key) { limits.push_back(key); });
        std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
        std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>> items;
        for (const char* key : {"thread", "wax", "cloth", "ribbon", "charm", "cape", "map", "boulder"}) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = key;
            const std::string k = key;
            // Cloth, ribbon and charm are both the output of one recipe and an ingredient of
            // another, which is what the tests of intermediates need. Thread and wax come from no
            // recipe, so a start that uses them has to find them in the inventory or pay.
            m->item_type = k == "cloth" || k == "ribbon" || k == "charm" ? "craft" : "material";
            m->real_cash_cost = "3";
            // One boulder in the inventory already fills its limit of 1, so the "big" recipe is
            // refused; no test comes near 99 of anything else.
            m->max_limit = k == "boulder" ? "1" : "99";
            materials.push_back(m);
            auto i = std::make_shared<backend::VO::TransactionItemTypeVO>();
            i->key = key;
            i->item_type = "material";
            items.push_back(i);
        }
        putTable("MaterialTypeVO", materials);
        putTable("TransactionItemTypeVO", items);
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        for (const auto& [group, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"speedup", "zero_cost_barrier", "1"},
                 {"speedup", "speedup_conversion_rate", "5"},
                 {"crafting", "slot_variable_cost", "12;24;36;48"}}) {
            auto row = std::make_shared<backend::VO::RuleVO>();
            row->group = group;
            row->key = key;
            row->value = value;
            rules.push_back(row);
        }
        putTable("RuleVO", rules);
        vess::managers::RuleManager::instance().initialize();
        CraftManager::instance().initialize();
        using General = backend::VO::CraftingRecipeGeneralVO;
        // The character and quest tables are put in empty, so that all four recipe tables have
        // been delivered before craftDataInited is asked.
        putTable("CraftingRecipeCharacterVO",
                 std::vector<std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>>{});
        putTable("CraftingRecipeQuestVO", std::vector<std::shared_ptr<backend::VO::CraftingRecipeQuestVO>>{});
        putTable("CraftingRecipeIslandVO",
                 std::vector<std::shared_ptr<backend::VO::CraftingRecipeIslandVO>>{
                     recipe<backend::VO::CraftingRecipeIslandVO>("map", "charm*1", "map*1", "600")});
        putTable("CraftingRecipeGeneralVO", std::vector<std::shared_ptr<General>>{
                                                recipe<General>("quick", "thread*1", "cloth*1", "2"),
                                                recipe<General>("long", "wax*1", "ribbon*1", "600"),
                                                recipe<General>("charm", "cloth*1", "charm*1", "30"),
                                                recipe<General>("cape", "cloth*1,ribbon*1", "cape*1", "30"),
                                                recipe<General>("big", "thread*1", "boulder*1", "30")});
        ASSERT_TRUE(CraftManager::instance().craftDataInited());
        // The city id is the first argument of every crafting call, hence the leading 7 in the
        // expected argument texts.
        vess::UserState::instance().curCityID = 7;
        // Enough for the small prices the tests pay, but short of the 90 asked in the "gold short"
        // case.
        vess::UserState::instance().gold(50);
        // These names are recorded in the events list. The per-second countdown event is not among
        // them, so the tests that count ticks add a listener of their own.
        listen({"craftSlotUpdate", "craftCollected", "craftRefresh", "craftSlotPurchased", "craftingStarted",
                "craft_button_click"});
    }
    // The opener's lambda holds this fixture's address and the manager lives on, so it has to be
    // taken out before the fixture goes. The slots are reset while the base fixture's services are
    // still up.
    void TearDown() override {
        workshop.uninstall();
        slots.setItemLimitPopupOpener(nullptr);
        slots.reset();
        GameDataFixture::TearDown();
    }

    // The start: the slots and the inventory of P1.
    void startWith(std::vector<Value> slotList, std::vector<Value> inventory = {}) {
        // All three managers are initialized before the flush, so that they are ready when the
        // start data they share is answered.
        vess::managers::UserInitialDataManager::instance().initialize();
        vess::managers::UserInventoryManager::instance().initialize();
        slots.initialize();
        flush();
        Value payload = Value::object();
        // Each part the start call asks for gets an empty object first; the slots and the
        // inventory are then set over theirs.
        for (const char* key : vess::managers::UserInitialDataManager::P1Call) {
            payload.set(key, Value::object());
        }
        Value uc = Value::object();
        uc.set("craftingSlotVOList", Value::array(std::move(slotList)));
        payload.set("userCraftingSlots", uc);
        Value inv = Value::object();
        inv.set("inventory", Value::array(std::move(inventory)));
        payload.set("userInventory", inv);
        // Other calls may have gone out as well, so the start call is looked up by its command and
        // only the first match is answered.
        for (const auto& call : sent()) {
            if (call.command == "user.getP1Data") {
                answer(call, payload);
                break;
            }
        }
        // With the start's calls forgotten, only() counts just what the test itself causes.
        forgetCalls();
    }

    // Makes a callback that records its label and ignores the reply. The label is copied into the
    // lambda, because the callback may run long after note() has returned.
    CraftSlotManager::ReplyCallback note(const std::string& what) {
        return [this, what](const CraftSlotManager::Reply&) { callbacks.push_back(what); };
    }

    // Flushes first, since a call may still be queued. The count is an EXPECT because a function
    // that returns a value can't use ASSERT; with no call at all the test goes on with an empty
    // SentCall, and with several it gets the last one.
    [[nodiscard]] SentCall only() {
        flush();
        const auto calls = sent();
        EXPECT_EQ(calls.size(), 1U) << "exactly one call";
        return calls.empty() ? SentCall{} : calls.back();
    }

    // The arguments of a call, as text: numbers as integers, records by their slot ids.
    static std::string argsOf(const SentCall& call) {
        std::string out;
        for (std::size_t i = 0; i < call.args.size(); ++i) {
            const Value a = call.args.at(i);
            std::string word;
            // The cast cuts off fractions, so 5 and 5.9 would read the same in the expected text.
            if (a.isNumber()) {
                word = std::to_string(static_cast<long long>(a.asNumber()));
            } else if (a.isString()) {
                word = a.asString();
            } else if (a.isBoolean()) {
                word = a.asBool() ? "true" : "false";
            } else if (a.isObject()) {
                // The intermediates of a gold start are written as slot id and price: meta[6:0
                // 5:2] is slot 6 for nothing and slot 5 for 2. The order of the list is kept, so
                // the tests check that too.
                word = "meta[";
                const Value list = a.get("intermediateCraftVOList");
                for (std::size_t j = 0; j < list.size(); ++j) {
                    word += (j ? " " : "") +
                            std::to_string(static_cast<int>(list.at(j).get("slotId").asNumber())) + ":" +
                            std::to_string(static_cast<int>(list.at(j).get("realCash").asNumber()));
                }
                word += "]";
            }
            out += (out.empty() ? "" : " ") + word;
        }
        return out;
    }

    // The reply to a start: the slot the craft went into and, only if there are some, the
    // intermediate slots that were used up. Without any the list is left out altogether and not
    // sent empty.
    static Value startReply(Value slot, std::vector<Value> completed = {}) {
        Value payload = Value::object();
        payload.set("modifiedSlotVO", std::move(slot));
        if (!completed.empty()) {
            payload.set("completedCraftSlotVOList", Value::array(std::move(completed)));
        }
        return payload;
    }
};

// Covers the three ways a loaded slot can go: overdue, still running and idle. The ids come
// unsorted on purpose, so that an order sorted by id would fail the first check.
TEST_F(CraftSlots, LoadingKeepsTheOrderCompletesTheOverdueAndArmsOnlyTheRunning) {
    // Slot 12 began 10 s ago on a 2 s recipe; slot 9 runs the 600 s one since 100 s.
    startWith({slotRecord(12, 1, "quick", NOW - 10), slotRecord(9, 1, "long", NOW - 100), slotRecord(3, 0)});
    EXPECT_EQ(slots.slotOrder(), (std::vector<std::int32_t>{12, 9, 3}));
    EXPECT_TRUE(slots.isInited);
    EXPECT_TRUE(slots.getSlotById(12)->isComplete());
    EXPECT_FALSE(slots.hasTimerForSlot(12));
    EXPECT_TRUE(slots.hasTimerForSlot(9));
    // The reply's 2000, and the fixture's millisecond since it: 499.999 left, cut to 499.
    EXPECT_EQ(slots.getTimeRemainingByGameSlotID(1), 499);
    EXPECT_EQ(events, (Lines{"craftSlotUpdate", "craftRefresh"}))
        << "the overdue slot's update, then the refresh";
    // 2 is the number of the complete state, given here with one slot complete, one running and
    // one idle.
    EXPECT_EQ(slots.getGlobalCraftStatus(), 2U);
    // An unknown id gives null. An index past the end gives -1, here index 3 of three slots, so
    // looking up a slot by the id of a missing index ends in null too.
    EXPECT_EQ(slots.getSlotById(-1), nullptr);
    EXPECT_EQ(slots.getSlotIdByIndex(3), -1);
}

// Slot 1 has 600 - 100.5 s left, which reads as 499, and the 2 s craft reads 1 after half a
// second. Slot 3 is idle but keeps a recipe key, which shows that the state and not the key
// decides whether time is left.
TEST_F(CraftSlots, TimeLeftIsCutTowardZeroFromTheServerTimeWithItsFraction) {
    startWith({slotRecord(1, 1, "long", NOW - 100), slotRecord(2, 1, "quick", NOW), slotRecord(3, 0, "long"),
               slotRecord(4, 1, "gone", NOW)});
    time.advance(500); // 100.5 s into the 600 s craft
    EXPECT_EQ(slots.getTimeRemainingByGameSlotID(0), 499);
    EXPECT_EQ(slots.getSpeedupCostByGameSlot(0), 2);
    EXPECT_EQ(slots.getTimeRemainingByGameSlotID(1), 1);
    EXPECT_EQ(slots.getTimeRemainingByGameSlotID(2), 0) << "an idle slot";
    time.advance(1100); // 0.4 s left on the 2 s craft: 0, and the next check completes it
    EXPECT_EQ(slots.getTimeRemainingByGameSlotID(1), 0);
    // The time left already reads 0, yet the slot still counts as running: reading the time
    // changes no state. It takes the updateSlotStatus call below to complete it.
    EXPECT_TRUE(slots.getSlotById(2)->isInProgress());
    EXPECT_EQ(slots.updateSlotStatus(slots.getSlotById(2)), 1);
    EXPECT_TRUE(slots.getSlotById(2)->isComplete());
    EXPECT_TRUE(slots.getSlotById(4)->isComplete()) << "a recipe no table holds counts 0 s left";
}

// All four slots carry the charm recipe, the idle one included. Slot 3 has 10 s left and slot 2
// has 30 s, and the ids are laid out so that the expected order is the exact reverse of the loaded
// one.
TEST_F(CraftSlots, SlotsOfARecipeComeCompleteThenSoonestThenIdle) {
    startWith({slotRecord(1, 0, "charm"), slotRecord(2, 1, "charm", NOW), slotRecord(3, 1, "charm", NOW - 20),
               slotRecord(4, 2, "charm", NOW - 40)});
    const auto charm = CraftManager::instance().getCraftRecipeVOByKey("charm");
    std::vector<std::int32_t> order;
    for (const auto& s : slots.getSortedCraftSlotsVOForRecipe(charm)) {
        order.push_back(s->slot_id);
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{4, 3, 2, 1}));
}

TEST_F(CraftSlots, StartsSendTheirCallsWithTheSlotAndGoldTheyChoose) {
    struct Case {
        const char* name;
        std::int32_t gold; // -2: a plain start
        const char* call;
        const char* args;
    };
    // A gold of -1 leaves the price to the manager, which sends 10 here. A gold of 0 falls back to
    // the plain call, without the gold argument.
    for (const Case& c : std::vector<Case>{
             {"plain", -2, "crafting.startCraft", "7 quick general 12"},
             {"with gold", 5, "crafting.startCraftWithGold", "7 quick general 12 5"},
             {"with gold and no cost", -1, "crafting.startCraftWithGold", "7 quick general 12 10"},
             {"with a cost of 0", 0, "crafting.startCraft", "7 quick general 12"},
         }) {
        SCOPED_TRACE(c.name);
        // Ids 12 and 9: the free slot goes by the ids as text.
        startWith({slotRecord(9, 0), slotRecord(12, 0)}, {inventoryRecord("thread", 1)});
        const bool sent = c.gold == -2 ? slots.startCrafting("quick", "general")
                                       : slots.startCraftingWithGold("quick", "general", c.gold);
        EXPECT_TRUE(sent);
        const auto call = only();
        EXPECT_EQ(call.command, c.call);
        EXPECT_EQ(argsOf(call), c.args);
        // Each case loads its own slots into the same singleton, so the state of this one has to
        // go first, with its start still unanswered.
        slots.reset();
    }
}

// The notification's code is made of the slot id and the start time, and its moment is start plus
// recipe time: 2000 + 600 = 2600. A cancel of the same code comes before each schedule, so a
// repeated start can't leave two of them.
TEST_F(CraftSlots, AStartReplyStoresTheSlotArmsItsTimerAndSchedulesItsNotification) {
    startWith({slotRecord(1, 0), slotRecord(2, 0)},
              {inventoryRecord("thread", 1), inventoryRecord("wax", 1)});
    ASSERT_TRUE(slots.startCrafting("long", "general", note("ok"), note("failed")));
    events.clear();
    answer(only(), startReply(slotRecord(1, 1, "long", NOW)));
    EXPECT_EQ(callbacks, Lines{"ok"});
    EXPECT_EQ(events, (Lines{"craftingStarted", "craftSlotUpdate", "craftSlotUpdate", "craft_button_click"}));
    EXPECT_TRUE(slots.hasTimerForSlot(1));
    EXPECT_TRUE(slots.isPolling());
    EXPECT_EQ(notifications->lines, (Lines{"cancel crafting_1_2000", "schedule crafting_1_2000 2600"}));

    // Collected and started again later in the same slot: a new code, from the new start time.
    forgetCalls();
    // Takes the slot's index, 0, and not its id, 1. The collect is what cancels crafting_1_2000
    // for the second time in the list below.
    slots.speedUpAndCollectCrafting(0, 2, note("collected"));
    Value collected = Value::object();
    collected.set("modifiedSlotVO", slotRecord(1, 0, "long"));
    answer(only(), collected);
    forgetCalls();
    ASSERT_TRUE(slots.startCrafting("quick", "general"));
    // The new craft begins 50 s later and takes 2 s, so its code ends in 2050 and its moment is
    // 2052. With the start time in the code, one craft's cancel can't hit another craft of the
    // same slot.
    answer(only(), startReply(slotRecord(1, 1, "quick", NOW + 50)));
    EXPECT_EQ(notifications->lines,
              (Lines{"cancel crafting_1_2000", "schedule crafting_1_2000 2600", "cancel crafting_1_2000",
                     "cancel crafting_1_2050", "schedule crafting_1_2050 2052"}));
}

// An ingredient that is being crafted in a slot need not be in the inventory: the start names that
// slot and what finishing it costs. The inventory stays empty throughout this test.
TEST_F(CraftSlots, AGoldStartFinishesTheIntermediatesItNames) {
    // Cloth waits complete in slot 2 (index 1); a cape needs cloth and ribbon.
    startWith({slotRecord(1, 0), slotRecord(2, 2, "quick", NOW - 10), slotRecord(3, 1, "long", NOW - 10)});
    const auto charm = CraftManager::instance().getCraftRecipeVOByKey("charm");
    ASSERT_TRUE(slots.startCraftingWithGold("charm", "general", 0));
    const auto call = only();
    EXPECT_EQ(call.command, "crafting.startCraftWithGold") << "a complete intermediate makes it a gold start";
    EXPECT_EQ(argsOf(call), "7 charm general 2 0 meta[2:0]") << "into the intermediate's own slot";
    events.clear();
    // Both records name slot 2: emptied as the intermediate, then running as the new craft. The
    // order of handling therefore matters, because applying the emptied record last would leave
    // the new craft's slot idle.
    answer(call, startReply(slotRecord(2, 1, "charm", NOW), {slotRecord(2, 0, "quick")}));
    EXPECT_EQ(events, (Lines{"craftingStarted", "craftSlotUpdate", "craftCollected", "craftSlotUpdate",
                             "craftSlotUpdate", "craft_button_click"}))
        << "the intermediate is collected before the new craft's update";

    // Both ingredients crafted, one still running: not all complete, so the cost decides; the craft
    // goes to the lower index of the two.
    forgetCalls();
    startWith({slotRecord(5, 1, "long", NOW - 10), slotRecord(6, 2, "quick", NOW - 10), slotRecord(7, 0)});
    // The list follows the recipe's ingredients: cloth from the complete slot 6 costs 0, ribbon
    // from the running slot 5 costs 2. The craft takes slot 5, at index 0, although slot 7 is
    // free.
    ASSERT_TRUE(slots.startCraftingWithGold("cape", "general", 4));
    EXPECT_FALSE(slots.intermediateCraftCompleted);
    EXPECT_EQ(argsOf(only()), "7 cape general 5 4 meta[6:0 5:2]");
}

// The popups are the player's, whether the slots or the managers below them ask for them.
TEST_F(CraftSlots, RefusedStartsSendNothing) {
    unlocktest::PopupQueueOnLayer queue;
    vess::managers::PopupQueue::install(&vess::ui::popups::GamePopupQueue::instance());
    popuptest::popupArtNeverComes();
    struct Case {
        const char* name;
        std::vector<Value> slots;
        std::vector<Value> inventory;
        const char* key;
        const char* type;
        std::int32_t gold; // -2: plain
        Lines popups;
        // How often the workshop was asked for its slots popup, which is counted apart from the
        // popups on the layer.
        int slotsPopups;
        Lines limits;
    };
    const std::string busy = CraftSlotManager::ALREADY_CRAFTING_MESSAGE;
    // Each row is set up so that only the refusal it names can apply. The one-time recipe still
    // has a free slot beside it, and the boulder case has both its thread and a slot. The gold
    // case lacks its ingredient too, but is told about gold, as 90 is more than the 50 held. With
    // three busy slots the slots popup is asked for; with four there is only a message.
    for (const Case& c : std::vector<Case>{
             {"missing ingredients",
              {slotRecord(1, 0)},
              {},
              "quick",
              "general",
              -2,
              {"small Missing ingredients"},
              0,
              {}},
             {"gold short", {slotRecord(1, 0)}, {}, "quick", "general", 90, {"buy more gold"}, 0, {}},
             {"a one-time recipe already done",
              {slotRecord(1, 2, "map", NOW, "kingdom_unlock"), slotRecord(2, 0)},
              {inventoryRecord("charm", 1)},
              "map",
              "kingdom_unlock",
              -2,
              {"small " + busy},
              0,
              {}},
             {"the output at its limit",
              {slotRecord(1, 0)},
              {inventoryRecord("thread", 1), inventoryRecord("boulder", 1)},
              "big",
              "general",
              -2,
              {},
              0,
              {"boulder"}},
             {"no slot of three",
              {slotRecord(1, 1, "long", NOW), slotRecord(2, 1, "long", NOW), slotRecord(3, 2, "charm", NOW)},
              {inventoryRecord("thread", 1)},
              "quick",
              "general",
              -2,
              {},
              1,
              {}},
             {"no slot of four",
              {slotRecord(1, 1, "long", NOW), slotRecord(2, 1, "long", NOW), slotRecord(3, 2, "charm", NOW),
               slotRecord(4, 2, "charm", NOW)},
              {inventoryRecord("thread", 1)},
              "quick",
              "general",
              -2,
              {"small " /* the fixture has no text of NO_SLOTS_CRAFTING */},
              0,
              {}},
         }) {
        SCOPED_TRACE(c.name);
        // Popups of the previous case would otherwise still be up and be counted for this one.
        r51core::popups::PopupManager::instance().killAll();
        popuptest::popupArtNeverComes();
        workshop.slotsPopups = 0;
        limits.clear();
        callbacks.clear();
        startWith(c.slots, c.inventory);
        const bool went =
            c.gold == -2 ? slots.startCrafting(c.key, c.type, note("ok"), note("failed"))
                         : slots.startCraftingWithGold(c.key, c.type, c.gold, note("ok"), note("failed"));
        EXPECT_FALSE(went);
        // A call that was wrongly queued would only show up after the flush.
        flush();
        EXPECT_EQ(sent().size(), 0U);
        EXPECT_EQ(popuptest::popupsUp(), c.popups);
        EXPECT_EQ(workshop.slotsPopups, c.slotsPopups);
        EXPECT_EQ(limits, c.limits);
        // A refusal is told by the return value alone; the failure callback is kept for calls that
        // the server turns down.
        EXPECT_EQ(callbacks, Lines{}) << "neither callback";
        slots.reset();
    }
}

// The counterpart of the one-time recipe refused above: a general recipe may have a complete craft
// waiting in slot 1 and still start in slot 2.
TEST_F(CraftSlots, AGeneralRecipeStartsAgainBesideItsCompleteCraft) {
    startWith({slotRecord(1, 2, "quick", NOW - 10), slotRecord(2, 0)}, {inventoryRecord("thread", 1)});
    ASSERT_TRUE(slots.startCrafting("quick", "general"));
    EXPECT_EQ(argsOf(only()), "7 quick general 2");
}

TEST_F(CraftSlots, AGoldStartWaitsForNoUnansweredCallButAPlainStartGoes) {
    startWith({slotRecord(1, 2, "quick", NOW - 10), slotRecord(2, 0)}, {inventoryRecord("thread", 1)});
    // This collect is never answered. forgetCalls below only clears the list the test reads, so
    // the manager goes on waiting for the reply.
    slots.collectCraftingReward(0);
    flush();
    forgetCalls();
    int busy = 0;
    // The last argument is the callback for a start held back by an unanswered call. It runs once
    // and nothing is sent, so the only() below finds just the plain start.
    EXPECT_FALSE(slots.startCraftingWithGold("quick", "general", 3, {}, {}, {}, [&] { ++busy; }));
    EXPECT_EQ(busy, 1);
    EXPECT_TRUE(slots.startCrafting("quick", "general"));
    EXPECT_EQ(only().command, "crafting.startCraft");
}

// When all three slots are taken, the refused start is remembered with its recipe and its gold,
// and goes out by itself once a purchase brings a free slot.
TEST_F(CraftSlots, APendingCraftStartsOnThePurchaseAndARestartForgetsIt) {
    const std::vector<Value> three = {slotRecord(1, 1, "long", NOW), slotRecord(2, 1, "long", NOW),
                                      slotRecord(3, 2, "charm", NOW)};
    startWith(three, {inventoryRecord("thread", 1)});
    EXPECT_FALSE(slots.startCraftingWithGold("quick", "general", 4, note("ok")));
    EXPECT_EQ(slots.pendingCraftRecipeKey(), "quick");
    slots.purchaseSlot(note("bought"));
    const auto purchase = only();
    EXPECT_EQ(argsOf(purchase), "7");
    // Forgotten before the purchase is answered, because that answer sends the pending start,
    // which has to be the only call left to find.
    forgetCalls();
    Value bought = Value::object();
    // The reply holds the player's whole list and not just the new slot. The three old slots keep
    // indices 0 to 2, so slot 8 gets index 3.
    bought.set("craftingSlotVOList", Value::array({three[0], three[1], three[2], slotRecord(8, 0)}));
    answer(purchase, bought);
    EXPECT_EQ(slots.getInGameSlotInitedForSlotId(8), 3) << "the bought slot takes the next index";
    EXPECT_EQ(callbacks, Lines{"bought"}) << "the first attempt's callbacks are not kept";
    // The gold of 4 from the refused attempt is sent along with the new slot's id.
    EXPECT_EQ(argsOf(only()), "7 quick general 8 4");
    EXPECT_EQ(slots.pendingCraftRecipeKey(), "");

    // A soft restart between the attempt and a purchase: the next player's purchase starts nothing.
    slots.reset();
    startWith(three, {inventoryRecord("thread", 1)});
    // A plain start is refused here for want of a slot as well; the reset that follows has to drop
    // it together with the slots.
    EXPECT_FALSE(slots.startCrafting("quick", "general"));
    slots.reset();
    startWith(three, {inventoryRecord("thread", 1)});
    slots.purchaseSlot(note("bought"));
    answer(only(), bought);
    forgetCalls();
    flush();
    EXPECT_EQ(sent().size(), 0U) << "no craft of the earlier start";
}

TEST_F(CraftSlots, ACollectEmptiesTheSlotAndAFailureChangesNothing) {
    startWith({slotRecord(1, 2, "quick", NOW - 10), slotRecord(2, 1, "long", NOW)});
    // Index 1 is slot 2, which is still running: the manager sends the collect anyway and leaves
    // the refusal to the server.
    slots.collectCraftingReward(1, note("ok"), note("failed"));
    answerFailure(only(), 213);
    EXPECT_EQ(callbacks, Lines{"failed"});
    EXPECT_TRUE(slots.getSlotById(2)->isInProgress());
    // A failure is an answer too. If the count stayed up, the manager would go on as though a call
    // were still open.
    EXPECT_EQ(slots.waitingForServerResponse(), 0);
    forgetCalls();
    events.clear();
    slots.collectCraftingReward(0, note("ok"), note("failed"));
    const auto call = only();
    // The method was given index 0, but the call carries the slot's id, 1.
    EXPECT_EQ(argsOf(call), "7 1");
    Value reply = Value::object();
    reply.set("modifiedSlotVO", slotRecord(1, 0, "quick"));
    answer(call, reply);
    EXPECT_EQ(callbacks, (Lines{"failed", "ok"}));
    EXPECT_TRUE(slots.getSlotById(1)->isInactive());
    EXPECT_EQ(events, (Lines{"craftSlotUpdate", "craftCollected"}));
    // The craft began at 2000 - 10, so its code ends in 1990. This is the only line, so neither
    // loading the running slot 2 nor the failed collect touched a notification.
    EXPECT_EQ(notifications->lines, Lines{"cancel crafting_1_1990"});
    EXPECT_EQ(slots.craftReport().collected, 1);
}

TEST_F(CraftSlots, TheCountdownTicksOnceASecondAndTheCompleteSlotStopsThePoll) {
    startWith({slotRecord(1, 1, "quick", NOW), slotRecord(2, 1, "long", NOW)});
    int ticks = 0;
    auto tick = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT, [&](platform::Event& e) {
            // Slot 2 counts down as well and sends the same event, so only slot 1's ticks are
            // counted.
            ticks += static_cast<vess::events::CraftTimerUpdateEvent&>(e).slotId == 1 ? 1 : 0;
        });
    time.advance(1000);
    EXPECT_EQ(ticks, 1);
    time.advance(1100);
    EXPECT_TRUE(slots.getSlotById(1)->isComplete()) << "completed within a second of its end";
    EXPECT_FALSE(slots.hasTimerForSlot(1));
    // One more second, so that the poll gets to see the complete slot. It stops although slot 2
    // still has nearly ten minutes to run.
    time.advance(1000);
    EXPECT_FALSE(slots.isPolling()) << "a craft waits to be collected";
    EXPECT_TRUE(slots.getSlotById(2)->isInProgress());
    // The listener refers to the local count and the event manager outlives the test, so a later
    // tick would write to a variable that is gone.
    r51core::managers::GlobalEventManager::instance().removeEventListener(tick);
}

TEST_F(CraftSlots, NothingTicksAfterARestart) {
    startWith({slotRecord(1, 1, "long", NOW)});
    // Without a running timer, the count of zero below would prove nothing.
    ASSERT_TRUE(slots.hasTimerForSlot(1));
    int ticks = 0;
    auto tick = r51core::managers::GlobalEventManager::instance().addEventListener(
        vess::events::CraftTimerUpdateEvent::CRAFT_TIME_UPDATE_EVENT, [&](platform::Event&) { ++ticks; });
    slots.reset();
    // Five seconds is long enough for several ticks, had the timer lived through the reset.
    time.advance(5000);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(slots.isPolling());
    EXPECT_EQ(slots.getAllSlots().size(), 0U);
    r51core::managers::GlobalEventManager::instance().removeEventListener(tick);
}

// The records arrive by a global event and not as a reply to a call. Slot 1's new start lies 700 s
// back on a 600 s recipe, so it completes at once; slot 2 turns from idle to running and gets a
// timer.
TEST_F(CraftSlots, FriendsRecordsReplaceTheHeldOnesWithoutTouchingTheOrder) {
    startWith({slotRecord(1, 1, "long", NOW), slotRecord(2, 0)});
    events.clear();
    vess::events::CraftTimerUpdateEvent help(
        vess::events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, 0,
        Value::array({slotRecord(1, 1, "long", NOW - 700), slotRecord(2, 1, "quick", NOW)}));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(help);
    EXPECT_TRUE(slots.getSlotById(1)->isComplete()) << "no time left by its new record";
    EXPECT_TRUE(slots.hasTimerForSlot(2));
    EXPECT_EQ(slots.slotOrder(), (std::vector<std::int32_t>{1, 2}));
}

} // namespace
