// The local game server's crafting: a new player's slots and ingredients, starts, collects and
// finishes now on the server's clock with their refusals, gold starts and gold upgrades that finish
// the slots their meta names, slot purchases, and the "craft_item" tasks a collect counts.
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerCrafting = ServerFixture;
using toolamf::B;

nlohmann::json worldJson() {
    std::ifstream in(sharedContent() / "server/world.json");
    return nlohmann::json::parse(in);
}

// One call in its own batch; its record.
struct Caller {
    explicit Caller(Launch& launch) : l(launch) {}
    Launch& l;
    double seq = 1;
    Value last;
    Value call(const std::string& command, std::vector<Value> args) {
        last = l.batch(seq++, {{command, std::move(args)}});
        return last.get("rets")->items()[0];
    }
    // The player's gold, from the last batch's stats.
    [[nodiscard]] double gold() const { return last.get("userStatsVO")->num("real_cash"); }
    [[nodiscard]] Value p1() { return payloadOf(call("user.getP1Data", {})); }
};

Value meta(std::vector<double> slotIds) {
    Value list = Value::array();
    for (double id : slotIds) {
        Value v = Value::object("com.tovrin.backend.VO.IntermediateCraftVO");
        v.set("slotId", N(id));
        v.set("realCash", N(0));
        list.push(v);
    }
    Value m = Value::object("com.tovrin.backend.VO.CraftMetaVO");
    m.set("intermediateCraftVOList", list);
    return m;
}

std::map<std::string, double> heldOf(Value p1) {
    std::map<std::string, double> out;
    for (const auto& i : p1.get("userInventory")->get("inventory")->items())
        out[i.str("item_type_key")] = i.num("amount");
    return out;
}

TEST_F(GameServerCrafting, ANewPlayerHasTwoIdleSlotsAndTheFirstCraftsIngredients) {
    Launch l(port_, "dev-craft-new");
    Caller c{l};
    Value p1 = c.p1();
    const auto& slots = p1.get("userCraftingSlots")->get("craftingSlotVOList")->items();
    ASSERT_EQ(slots.size(), 2U);
    for (const auto& s : slots)
        EXPECT_EQ(s.num("crafting_state"), 0);
    const auto held = heldOf(p1);
    EXPECT_GE(held.count("craft_thread") ? held.at("craft_thread") : 0, 1);
    EXPECT_GE(held.count("craft_wax") ? held.at("craft_wax") : 0, 3);
}

// The script's flow, by calls: two starts, a busy slot, a collect too early, an underpriced finish
// now, the price, and a third slot.
TEST_F(GameServerCrafting, StartsCollectsAndFinishesNowOnTheServersClock) {
    Launch l(port_, "dev-craft-flow");
    Caller c{l};
    Value quick = c.call("crafting.startCraft", {N(1), S("craft_quick"), S("general"), N(1)});
    ASSERT_EQ(errorCodeOf(quick), 0) << quick.get("errorVO")->str("message");
    EXPECT_EQ(payloadOf(quick).get("modifiedSlotVO")->num("crafting_state"), 1);
    EXPECT_TRUE(c.last.get("modifiedInventoryVOList")) << "the thread taken";

    Value busy = c.call("crafting.startCraft", {N(1), S("craft_long"), S("general"), N(1)});
    EXPECT_EQ(errorCodeOf(busy), 212) << "a plain start into a running slot";
    Value wrongType = c.call("crafting.startCraft", {N(1), S("craft_long"), S("kingdom_unlock"), N(2)});
    EXPECT_EQ(errorCodeOf(wrongType), 400);
    Value early = c.call("crafting.collectCraft", {N(1), N(1)});
    EXPECT_EQ(errorCodeOf(early), 212) << "2 s have not passed";

    ASSERT_EQ(errorCodeOf(c.call("crafting.startCraft", {N(1), S("craft_long"), S("general"), N(2)})), 0);
    const double before = c.gold();
    Value under = c.call("crafting.speedupAndCollect", {N(1), N(2), N(1), B(false)});
    EXPECT_EQ(errorCodeOf(under), 211) << "about 600 s cost 2";
    Value paid = c.call("crafting.speedupAndCollect", {N(1), N(2), N(2), B(false)});
    ASSERT_EQ(errorCodeOf(paid), 0) << paid.get("errorVO")->str("message");
    EXPECT_EQ(payloadOf(paid).get("modifiedSlotVO")->num("crafting_state"), 0);
    EXPECT_EQ(c.gold(), before - 2);
    EXPECT_EQ(heldOf(c.p1()).at("craft_ribbon"), 1) << "the output given";

    Value bought = c.call("crafting.purchaseSlot", {N(1)});
    ASSERT_EQ(errorCodeOf(bought), 0) << bought.get("errorVO")->str("message");
    EXPECT_EQ(payloadOf(bought).get("craftingSlotVOList")->items().size(), 3U);
    EXPECT_EQ(c.gold(), before - 2 - 36) << "the third slot's price";
}

// A gold start names a running and a finished slot: both are finished and collected, the new craft
// takes one of them, and the price is the running one's finish plus what is still short.
TEST_F(GameServerCrafting, AGoldStartFinishesTheTwoSlotsItsMetaNames) {
    Launch l(port_, "dev-craft-gold");
    Caller c{l};
    ASSERT_EQ(errorCodeOf(c.call("crafting.startCraft", {N(1), S("craft_quick"), S("general"), N(1)})), 0);
    ASSERT_EQ(errorCodeOf(c.call("crafting.startCraft", {N(1), S("craft_long"), S("general"), N(2)})), 0);
    const double before = c.gold();
    // "craft_medium" takes cloth (slot 1 makes it) and a paper tool, which the player lacks.
    Value under = c.call("crafting.startCraftWithGold",
                         {N(1), S("craft_medium"), S("general"), N(1), N(2), meta({1, 2})});
    EXPECT_EQ(errorCodeOf(under), 211) << "the long craft's 2 and the paper's price are more than 2";
    Value r = c.call("crafting.startCraftWithGold",
                     {N(1), S("craft_medium"), S("general"), N(1), N(40), meta({1, 2})});
    ASSERT_EQ(errorCodeOf(r), 0) << r.get("errorVO")->str("message");
    const auto& done = payloadOf(r).get("completedCraftSlotVOList")->items();
    ASSERT_EQ(done.size(), 2U);
    for (const auto& s : done)
        EXPECT_EQ(s.num("crafting_state"), 0);
    EXPECT_EQ(payloadOf(r).get("modifiedSlotVO")->num("slot_id"), 1);
    EXPECT_EQ(payloadOf(r).get("modifiedSlotVO")->str("crafting_recipe_type_key"), "craft_medium");
    EXPECT_LT(c.gold(), before - 2) << "the finish and the paper charged";
    EXPECT_GT(c.gold(), before - 40) << "only the price, not all that was sent";
    EXPECT_EQ(heldOf(c.p1()).at("craft_ribbon"), 1) << "the long craft collected on the way";
}

TEST_F(GameServerCrafting, AGoldUpgradeFinishesTheSlotItsMetaNames) {
    Launch l(port_, "dev-craft-upgrade");
    Caller c{l};
    Value p1 = c.p1();
    double building = -1;
    for (const auto& s : p1.get("userStructures")->get("structure_list")->items())
        if (s.str("structure_type_key").back() == '0')
            building = s.num("structure_id");
    ASSERT_GE(building, 0);
    ASSERT_EQ(errorCodeOf(c.call("crafting.startCraft", {N(1), S("craft_long"), S("general"), N(2)})), 0);
    Value r = c.call("structure.upgradeWithRealCash", {N(1), N(building), N(40), meta({2})});
    ASSERT_EQ(errorCodeOf(r), 0) << r.get("errorVO")->str("message");
    const auto& done = payloadOf(r).get("completedCraftSlotVOList")->items();
    ASSERT_EQ(done.size(), 1U);
    EXPECT_EQ(done[0].num("slot_id"), 2);
    EXPECT_EQ(done[0].num("crafting_state"), 0);
    Value idle = c.call("structure.upgradeWithRealCash", {N(1), N(building), N(40), meta({2})});
    EXPECT_EQ(errorCodeOf(idle), 400) << "slot 2 crafts nothing now";
}

TEST_F(GameServerCrafting, ACollectCountsTheCraftItemTaskNamingItsOutput) {
    const auto world = worldJson();
    std::string task, macro, item;
    for (const auto& t : world["questTasks"])
        if (t["category"] == "craft_item") {
            task = t["key"].get<std::string>();
            item = t["data"].get<std::string>();
        }
    for (const auto& m : world["questMacros"])
        if (m["tasks"].get<std::string>().find(task) != std::string::npos)
            macro = m["key"].get<std::string>();
    std::string recipe, type;
    for (const auto& r : world["crafting"]["recipes"])
        if (r["crafting_output"].get<std::string>().rfind(item + "*", 0) == 0) {
            recipe = r["key"].get<std::string>();
            type = r["type"].get<std::string>();
        }
    ASSERT_FALSE(task.empty() || macro.empty() || recipe.empty())
        << "a craft_item task and a recipe of its item";

    Launch l(port_, "dev-craft-task");
    Caller c{l};
    ASSERT_EQ(errorCodeOf(c.call("cheats.triggerQuest", {S(macro)})), 0);
    Value started = c.call("crafting.startCraftWithGold", {N(1), S(recipe), S(type), N(1), N(40)});
    ASSERT_EQ(errorCodeOf(started), 0) << started.get("errorVO")->str("message");
    Value collected = c.call("crafting.speedupAndCollect", {N(1), N(1), N(40), B(false)});
    ASSERT_EQ(errorCodeOf(collected), 0) << collected.get("errorVO")->str("message");
    const Value* progress = c.last.get("userQuestProgressVO");
    ASSERT_TRUE(progress);
    bool counted = false;
    for (const auto& q : progress->get("updatedUserQuestVOList")->items())
        counted = counted || (q.str("quest_type_key") == task && q.num("count") >= 1);
    EXPECT_TRUE(counted);
}

// The characters' unlocks: no slot, the ingredients checked and taken at once, the character built
// at its first level (counted for its "upgrade_location" task); refused once an ingredient is
// short and for a character collected already, each leaving the inventory as it was.
TEST_F(GameServerCrafting, ACharacterUnlockTakesItsIngredientsOnceAndIsRefusedWhenShort) {
    std::vector<std::pair<std::string, std::string>> recipes; // key, the character's level-0 type
    const auto world = worldJson();
    // A new player has crafted the chain's first character already: its building stands at level 1.
    std::set<std::string> owned;
    for (const auto& key : world["newPlayer"]["structures"])
        owned.insert(key.get<std::string>());
    for (const auto& r : world["crafting"]["recipes"]) {
        const auto character = r["character"].get<std::string>();
        if (r["type"] == "character_unlock" && r["ingredients_list"] == "craft_thread*1" &&
            !owned.contains(character.substr(0, character.size() - 2) + "_1"))
            recipes.emplace_back(r["key"].get<std::string>(), character);
    }
    ASSERT_GE(recipes.size(), 2U) << "the generated character chain";
    Launch l(port_, "dev-craft-character");
    Caller c{l};
    double held = heldOf(c.p1())["craft_thread"];
    for (const auto& [recipe, character] : recipes) {
        SCOPED_TRACE(recipe);
        Value start = c.call("crafting.startCraft", {N(1), S(recipe), S("character_unlock"), Value::null()});
        if (held < 1) {
            EXPECT_NE(errorCodeOf(start), 0) << "one thread short";
            EXPECT_EQ(heldOf(c.p1())["craft_thread"], 0);
            continue;
        }
        ASSERT_EQ(errorCodeOf(start), 0) << start.get("errorVO")->str("message");
        EXPECT_FALSE(payloadOf(start).get("modifiedSlotVO")) << "no slot is used";
        const Value* built = payloadOf(start).get("upgradedStructureVO");
        ASSERT_TRUE(built);
        EXPECT_EQ(built->str("structure_type_key"), character.substr(0, character.size() - 2) + "_1");
        held -= 1;
        EXPECT_EQ(heldOf(c.p1())["craft_thread"], held);
        Value again = c.call("crafting.startCraft", {N(1), S(recipe), S("character_unlock"), Value::null()});
        EXPECT_NE(errorCodeOf(again), 0) << "collected already";
        EXPECT_EQ(heldOf(c.p1())["craft_thread"], held);
    }
    // A slotless start of any other kind is refused.
    Value slotless = c.call("crafting.startCraft", {N(1), S("craft_quick"), S("general"), Value::null()});
    EXPECT_NE(errorCodeOf(slotless), 0);
}

} // namespace
} // namespace toolstest
