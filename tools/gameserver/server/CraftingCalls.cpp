/*
 * Answers the crafting calls from the server's own records: starting, collecting, speeding up and
 * cancelling crafts, and buying slots. The gateway handler wraps the server and the call's context
 * in a host, craftingCall picks a function by command, and that function works on an Account, its
 * copy of the player's slots and stats. Slots and items go to the store as they change, while
 * gold, silver and xp stay in the copy until one write near the end. A slot in state 0 is empty
 * and in state 1 is crafting; state 2 counts as done, and collect returns it to 0.
 */
#include "CraftingCalls.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameServerImpl.h"
#include "ItemNotation.h"

namespace gameserver {

using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

// The refusal codes past the game's own (see GameServerImpl.h): gold, a limit or a busy slot, items.
constexpr int ERR_BAD_ARGUMENTS = 400;
constexpr int ERR_NOT_ENOUGH_GOLD = 211;
constexpr int ERR_LIMIT = 212;
constexpr int ERR_NOT_ENOUGH_ITEMS = 213;

using Items = std::vector<std::pair<std::string, double>>;

// Ends the call by throwing, so code after a failed check can use the checked pointer or argument
// without testing it again.
[[noreturn]] void refuse(int code, const std::string& message) {
    throw CraftingRefusal{code, message};
}

// Refuses a missing, non-text or empty argument. The length test has to come first, since reading
// a[i] past the end is undefined.
std::string textArg(const std::vector<Value>& a, std::size_t i, const std::string& call) {
    if (i >= a.size() || !a[i].isString() || a[i].asString().empty())
        refuse(ERR_BAD_ARGUMENTS, "bad arguments for " + call);
    return a[i].asString();
}

// NaN and infinity are refused as well: NaN compares false with everything, so later tests such as
// sent < 0 or gold > sent would let it through.
double numberArg(const std::vector<Value>& a, std::size_t i, const std::string& call) {
    if (i >= a.size() || !a[i].isNumber() || !std::isfinite(a[i].asNumber()))
        refuse(ERR_BAD_ARGUMENTS, "bad arguments for " + call);
    return a[i].asNumber();
}

// The types whose recipe may occupy just one slot at a time; startCraft checks this against the
// player's other slots.
bool oneTime(const std::string& type) {
    return type == "kingdom_unlock" || type == "character_unlock";
}

// The server's own price of a material unit, as a building upgrade charges it.
double unitPrice(const MaterialRow& material) {
    // Rounds up and never goes below 1 gold: a cost of 0.4 gives 1, and 2.3 gives 3.
    return std::max(1.0, std::ceil(material.real_cash_cost));
}

// The player's slots and stats as one call reads and changes them.
struct Account {
    CraftingHost& host;
    // Both copies are read once, when the Account is built. A second Account made during the same
    // call would not see stats that this one has yet to write.
    std::vector<CraftingSlot> slots = host.store().craftingSlots(host.userId());
    Stats stats = host.store().stats(host.userId());

    // Points into this copy, so a change is visible through p at once but reaches the store only
    // through save. The pointer stays valid because no call here adds to or removes from slots.
    CraftingSlot* slot(std::int64_t id) {
        for (auto& s : slots)
            if (s.slot_id == id)
                return &s;
        return nullptr;
    }
    // Reads the store and not a copy, so it already counts what addItem wrote earlier in the same
    // call. A material without a record counts as 0.
    double held(const std::string& key) {
        const auto item = host.store().inventoryItem(host.userId(), "material", key);
        return item ? item->amount : 0;
    }
    void addItem(const std::string& key, double amount, const std::string& origin) {
        // A new record starts at zero with the given origin; an existing record keeps the origin
        // it has.
        InventoryItem item = host.store()
                                 .inventoryItem(host.userId(), "material", key)
                                 .value_or(InventoryItem{"material", key, 0, 0, origin});
        item.amount += amount;
        // Only gains count as unviewed. A negative amount takes items away, and the cap below then
        // keeps unviewed within what is left: 5 held with 3 unviewed, less 4, leaves 1 and 1.
        if (amount > 0)
            item.unviewed_amount += amount;
        item.unviewed_amount = std::min(item.unviewed_amount, item.amount);
        host.store().setInventoryItem(host.userId(), item);
        host.inventoryChanged(item);
    }
    void save(const CraftingSlot& s) { host.store().setCraftingSlot(host.userId(), s); }
    // Has to run after the last charge or collect of a call, because those alter only the copy.
    void saveStats() {
        host.store().setStats(host.userId(), stats);
        host.statsChanged();
    }
    // Takes gold from the copy alone, so nothing is paid in the store until saveStats. A price
    // equal to the balance is accepted.
    void charge(double gold) {
        if (gold > stats.real_cash)
            refuse(ERR_NOT_ENOUGH_GOLD, "not enough gold");
        stats.real_cash -= gold;
    }
};

const CraftingRecipeRow* recipeOf(const CraftingHost& host, const CraftingSlot& slot) {
    return host.crafting().recipe(slot.crafting_type_enum_key, slot.crafting_recipe_type_key);
}

// Time left by the server's clock, zero or negative once the time is up. A slot whose recipe is
// not in the content gives 0, so finished treats it as done and it can still be emptied.
double secondsLeft(const CraftingHost& host, const CraftingSlot& slot) {
    const auto* recipe = recipeOf(host, slot);
    return recipe ? recipe->crafting_time - (host.now() - static_cast<double>(slot.crafting_start_time)) : 0;
}

bool finished(const CraftingHost& host, const CraftingSlot& slot) {
    return slot.crafting_state == 2 || (slot.crafting_state == 1 && secondsLeft(host, slot) <= 0);
}

// Gives the slot's outputs, moves a character's building on, counts the player's "craft_item"
// tasks and empties the slot. Answers the upgraded building's record, or null.
Value collect(Account& p, CraftingSlot& slot, bool stored = true) {
    Value upgraded = Value::null();
    // Without a recipe nothing is given, but the slot is still emptied below.
    if (const auto* recipe = recipeOf(p.host, slot)) {
        for (const auto& [key, amount] : notationItems(recipe->crafting_output)) {
            // Silver and xp are stats, not inventory, and stay in the copy until the caller writes
            // the stats. A key that is none of these three kinds adds nothing to the player, yet
            // itemCrafted is still told of it.
            if (key == "silver") {
                p.stats.ingame_cash += amount;
            } else if (key == "xp") {
                p.stats.xp += amount;
            } else if (p.host.content().material(key)) {
                p.addItem(key, amount, "crafting");
            }
            p.host.itemCrafted(key, amount);
        }
        if (!recipe->character.empty()) {
            const auto now = static_cast<std::int64_t>(p.host.now());
            const auto* type = p.host.content().structureType(recipe->character);
            bool owned = false;
            for (auto building : p.host.store().structures(p.host.userId())) {
                const auto* held = p.host.content().structureType(building.structure_type_key);
                // Compares the base, so a building of the same family at any level counts as owned
                // and blocks the new building further down.
                owned = owned || (held && type && held->base == type->base);
                if (building.structure_type_key != recipe->character || !type || type->upgrade_to.empty())
                    continue;
                // Only a building still at the recipe's own type moves on, and only the first one,
                // because of the break. That building has already set owned, so leaving the loop
                // early cannot lead to a second one being added.
                p.host.store().setStructureType(p.host.userId(), building.structure_id, type->upgrade_to,
                                                now);
                // The loop variable is a copy, so it gets the same changes as the store before the
                // reply's record is made from it.
                building.structure_type_key = type->upgrade_to;
                building.last_action_timestamp = now;
                upgraded = p.host.structureRecord(building);
                break;
            }
            // A character the player has never had (a revisit's) is built at its first level.
            if (!owned && type && !type->upgrade_to.empty()) {
                // The new building goes to the player's first city, or to city 0 when there is
                // none.
                const auto cities = p.host.store().cities(p.host.userId());
                const std::int64_t city = cities.empty() ? 0 : cities.front().city_id;
                upgraded = p.host.structureRecord(
                    p.host.store().addStructure(p.host.userId(), city, type->upgrade_to, now));
            }
            if (!upgraded.isNull() && type)
                p.host.structureUpgraded(type->upgrade_to);
        }
    }
    // Only the state is reset: the recipe key, type and start time remain, so the slot's record
    // still names the last craft.
    slot.crafting_state = 0;
    // A caller passes false for a slot that exists only in memory, which must not be written to
    // the store.
    if (stored)
        p.save(slot);
    return upgraded;
}

// The intermediates of a meta record: each named slot must be the player's and crafting or done;
// it is finished at its price now and collected.
void finishNamed(Account& p, const Value* meta, double& gold, Value& records) {
    // No meta, or a meta without a list, simply means no intermediates; a malformed entry inside
    // the list is refused.
    const Value* list = meta && meta->isObject() ? meta->get("intermediateCraftVOList") : nullptr;
    if (!list || !list->isArray())
        return;
    for (const auto& entry : list->items()) {
        const Value* id = entry.isObject() ? entry.get("slotId") : nullptr;
        if (!id || !id->isNumber())
            refuse(ERR_BAD_ARGUMENTS, "an intermediate craft without a slot id");
        // A slot named twice is refused the second time, because collect has set this same copy to
        // state 0.
        CraftingSlot* slot = p.slot(static_cast<std::int64_t>(id->asNumber()));
        if (!slot || slot->crafting_state == 0)
            refuse(ERR_BAD_ARGUMENTS,
                   "slot " + std::to_string(static_cast<std::int64_t>(id->asNumber())) + " crafts nothing");
        // The price must be taken before collect, which clears the state that it depends on.
        gold += finished(p.host, *slot) ? 0 : p.host.crafting().speedupCost(secondsLeft(p.host, *slot));
        collect(p, *slot);
        records.push(craftingSlotVO(*slot));
    }
}

// Checks the recipe and its limits, finishes named intermediates, takes the ingredients, charges
// the gold and then fills the slot. Without gold, missing items refuse the call; with gold, they
// are bought at unitPrice.
void startCraft(CraftingHost& host, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
    const bool withGold = cmd == "crafting.startCraftWithGold";
    const std::string key = textArg(a, 1, cmd);
    const std::string type = textArg(a, 2, cmd);
    const CraftingRecipeRow* recipe = host.crafting().recipe(type, key);
    if (!recipe)
        refuse(ERR_BAD_ARGUMENTS, "no " + type + " recipe " + key);
    Account p{host};
    if (oneTime(type))
        for (const auto& s : p.slots)
            if (s.crafting_recipe_type_key == key && s.crafting_state != 0)
                refuse(ERR_LIMIT, key + " is already crafting or done");
    const Items outputs = notationItems(recipe->crafting_output);
    // Only the first output is held to its limit, and a max_limit of 0 or less means no limit.
    // With a limit of 10 and an output of 2, holding 8 passes and holding 9 is refused.
    if (!outputs.empty())
        if (const MaterialRow* m = host.content().material(outputs.front().first))
            if (m->max_limit > 0 && p.held(m->key) + outputs.front().second > m->max_limit)
                refuse(ERR_LIMIT, "no room for " + m->key);
    // The slot may be left out or null only for a character recipe, which is then collected at
    // once.
    const bool noSlot = a.size() <= 3 || a[3].isNull();
    if (noSlot && type != "character_unlock")
        refuse(ERR_BAD_ARGUMENTS, "bad arguments for " + cmd);
    // A character is collected once: a building of it past its first record means it stands.
    if (type == "character_unlock" && !recipe->character.empty())
        if (const auto* wanted = host.content().structureType(recipe->character))
            for (const auto& building : host.store().structures(host.userId()))
                if (const auto* held = host.content().structureType(building.structure_type_key))
                    if (held->base == wanted->base && held->key != wanted->key)
                        refuse(ERR_LIMIT, key + " is collected already");
    // Stays 0 for a plain start. There every ingredient must be held in full, so gold stays 0 too
    // and the comparison below passes.
    double sent = 0;
    if (withGold) {
        sent = numberArg(a, 4, cmd);
        if (sent < 0)
            refuse(ERR_BAD_ARGUMENTS, "bad gold for " + cmd);
    }
    // Named intermediates are finished first: what they make counts as held.
    double gold = 0;
    Value completed = Value::array();
    if (withGold)
        finishNamed(p, a.size() > 5 ? &a[5] : nullptr, gold, completed);
    CraftingSlot* slot = nullptr;
    if (!noSlot) {
        // Looked up after the intermediates are finished, so a slot they have just freed can take
        // the new craft.
        slot = p.slot(static_cast<std::int64_t>(numberArg(a, 3, cmd)));
        if (!slot)
            refuse(ERR_BAD_ARGUMENTS,
                   "no slot " + std::to_string(static_cast<std::int64_t>(a[3].asNumber())));
        if (slot->crafting_state != 0)
            refuse(ERR_LIMIT, "slot " + std::to_string(slot->slot_id) + " is busy");
    }
    for (const auto& [item, amount] : notationItems(recipe->ingredients_list)) {
        const MaterialRow* m = host.content().material(item);
        if (!m)
            refuse(ERR_BAD_ARGUMENTS, "unknown ingredient " + item);
        const double have = p.held(item);
        if (have < amount && !withGold)
            refuse(ERR_NOT_ENOUGH_ITEMS, "not enough " + item);
        // Only the missing part is paid for: 5 needed, 3 held and a unit price of 3 add 6 gold,
        // and the 3 held are used up.
        gold += std::max(0.0, amount - have) * unitPrice(*m);
        if (have > 0)
            p.addItem(item, -std::min(have, amount), "crafting");
    }
    // The amount sent is a ceiling, not the price: the player pays the server's figure even when
    // more was sent. Intermediates and missing ingredients are both part of it.
    if (gold > sent)
        refuse(ERR_NOT_ENOUGH_GOLD, "the start costs " + std::to_string(static_cast<std::int64_t>(gold)) +
                                        ", more than the " + std::to_string(static_cast<std::int64_t>(sent)) +
                                        " sent");
    p.charge(gold);
    if (slot) {
        slot->crafting_recipe_type_key = key;
        slot->crafting_type_enum_key = type;
        slot->crafting_state = 1;
        // The fraction is dropped, so a craft can end up to a second early: started at 100.9, it
        // is stored as 100, and 60 seconds are up at 160.
        slot->crafting_start_time = static_cast<std::int64_t>(host.now());
        p.save(*slot);
        payload.set("modifiedSlotVO", craftingSlotVO(*slot));
    } else {
        // A revisit's character is collected at once, without a slot.
        CraftingSlot none{0, 0, key, type, 1, 0};
        // The temporary slot has id 0 and is not the player's, hence false, which keeps collect
        // from saving it.
        const Value upgraded = collect(p, none, false);
        if (!upgraded.isNull())
            payload.set("upgradedStructureVO", upgraded);
    }
    // Set for a plain start as well, as an empty list.
    payload.set("completedCraftSlotVOList", completed);
    p.saveStats();
}

// Serves both collecting a finished craft and finishing one early; they differ only in the check
// or payment before the shared collect.
void collectCraft(CraftingHost& host, Value& payload, const std::string& cmd, const std::vector<Value>& a) {
    Account p{host};
    CraftingSlot* slot = p.slot(static_cast<std::int64_t>(numberArg(a, 1, cmd)));
    if (!slot)
        refuse(ERR_BAD_ARGUMENTS, "no slot " + std::to_string(static_cast<std::int64_t>(a[1].asNumber())));
    if (slot->crafting_state == 0)
        refuse(ERR_BAD_ARGUMENTS, "slot " + std::to_string(slot->slot_id) + " crafts nothing");
    if (cmd == "crafting.collectCraft") {
        if (!finished(host, *slot))
            refuse(ERR_LIMIT, "slot " + std::to_string(slot->slot_id) + " is not done yet");
    } else {
        const double sent = numberArg(a, 2, cmd);
        const bool askedFree = a.size() > 3 && a[3].isBool() && a[3].asBool();
        bool free = false;
        // Asking for a free finish is not enough: the player must also have the quest named by the
        // rules with a status below 2.
        if (askedFree && !host.crafting().freeSpeedupQuest().empty())
            for (const auto& q : host.store().quests(host.userId()))
                free = free || (q.macro_quest_type_key == host.crafting().freeSpeedupQuest() && q.status < 2);
        const double price =
            finished(host, *slot) || free ? 0 : host.crafting().speedupCost(secondsLeft(host, *slot));
        // A finished or free craft costs 0, so this refuses it only if a negative amount was sent.
        // At a price of 6, sending 5 is refused and sending 10 still charges 6.
        if (price > sent)
            refuse(ERR_NOT_ENOUGH_GOLD,
                   "finishing now costs " + std::to_string(static_cast<std::int64_t>(price)) +
                       ", more than the " + std::to_string(static_cast<std::int64_t>(std::max(0.0, sent))) +
                       " sent");
        p.charge(price);
    }
    const Value upgraded = collect(p, *slot);
    // Built after collect, so the record shows the slot as empty.
    payload.set("modifiedSlotVO", craftingSlotVO(*slot));
    if (!upgraded.isNull())
        payload.set("upgradedStructureVO", upgraded);
    p.saveStats();
}

void purchaseSlot(CraftingHost& host, Value& payload) {
    Account p{host};
    // The number of slots owned is the index of the next price: with costs 0;0;50 and two slots,
    // the third costs 50, and a fourth is refused.
    const double price = host.crafting().slotCost(p.slots.size());
    if (price < 0)
        refuse(ERR_LIMIT, "every slot is bought");
    p.charge(price);
    CraftingSlot bought;
    bought.city_id = p.slots.empty() ? 0 : p.slots.front().city_id;
    // One more than the highest id, not the count, so gaps cannot cause a clash: slots 1, 2 and 5
    // lead to 6.
    for (const auto& s : p.slots)
        bought.slot_id = std::max(bought.slot_id, s.slot_id);
    ++bought.slot_id;
    p.save(bought);
    // The new slot is not added to p.slots, so the list comes from the host, after the save.
    payload.set("craftingSlotVOList", host.slotRecords());
    p.saveStats();
}

// Empties a slot in state 1 and returns neither ingredients nor gold. No stats change, so none are
// written.
void cancelCraft(CraftingHost& host, const std::string& cmd, const std::vector<Value>& a) {
    Account p{host};
    CraftingSlot* slot = p.slot(static_cast<std::int64_t>(numberArg(a, 1, cmd)));
    if (!slot || slot->crafting_state != 1)
        refuse(ERR_BAD_ARGUMENTS, "no running craft in that slot");
    slot->crafting_state = 0;
    p.save(*slot);
}

} // namespace

CraftingContent::CraftingContent(const std::filesystem::path& contentDir) {
    std::ifstream in(contentDir / "server/world.json");
    if (!in)
        return;
    // The false turns off parse exceptions: bad JSON gives a discarded value, which fails the
    // is_object test and leaves the content empty.
    const auto world = nlohmann::json::parse(in, nullptr, false);
    if (!world.is_object() || !world.contains("crafting") || !world["crafting"].is_object())
        return;
    const auto& crafting = world["crafting"];
    for (const auto& r : crafting.value("recipes", nlohmann::json::array())) {
        // An entry without a text key is skipped; the other fields fall back to empty text or 0
        // when absent.
        if (!r.is_object() || !r.contains("key") || !r["key"].is_string())
            continue;
        recipes_.push_back({r["key"].get<std::string>(), r.value("type", std::string()),
                            r.value("ingredients_list", std::string()),
                            r.value("crafting_output", std::string()), r.value("crafting_time", 0.0),
                            r.value("character", std::string())});
    }
    const auto rules = crafting.value("rules", nlohmann::json::object());
    zeroCostBarrier_ = rules.value("zero_cost_barrier", 0.0);
    conversionRate_ = rules.value("speedup_conversion_rate", 0.0);
    freeSpeedupQuest_ = rules.value("free_speedup_quest", std::string());
    std::stringstream costs(rules.value("slot_variable_cost", std::string()));
    std::string cost;
    while (std::getline(costs, cost, ';')) {
        try {
            slotCosts_.push_back(std::stod(cost));
        } catch (const std::exception&) {
            // An unreadable price still takes its place as -1, which purchaseSlot refuses, so the
            // prices after it keep their index.
            slotCosts_.push_back(-1);
        }
    }
}

// Both type and key must match, and the first match wins. The pointer leads into recipes_, which
// is filled only in the constructor, so it lives as long as this object.
const CraftingRecipeRow* CraftingContent::recipe(const std::string& type, const std::string& key) const {
    for (const auto& r : recipes_)
        if (r.type == type && r.key == key)
            return &r;
    return nullptr;
}

// Free at or under the barrier, and also when no rate is set, which avoids dividing by zero. With
// a barrier of 5 and a rate of 2, 300 seconds cost 0 and 301 cost ceil(301 / 120) = 3.
double CraftingContent::speedupCost(double secondsLeft) const {
    if (secondsLeft <= 0 || secondsLeft <= zeroCostBarrier_ * 60 || conversionRate_ <= 0)
        return 0;
    return std::ceil(secondsLeft / (conversionRate_ * 60));
}

double CraftingContent::slotCost(std::size_t index) const {
    return index < slotCosts_.size() ? slotCosts_[index] : -1;
}

Value craftingSlotVO(const CraftingSlot& c) {
    Value v = Value::object("com.tovrin.backend.VO.CraftingSlotVO");
    v.set("slot_id", N(static_cast<double>(c.slot_id)));
    v.set("crafting_recipe_type_key", S(c.crafting_recipe_type_key));
    v.set("crafting_type_enum_key", S(c.crafting_type_enum_key));
    v.set("crafting_state", N(static_cast<double>(c.crafting_state)));
    v.set("crafting_start_time", N(static_cast<double>(c.crafting_start_time)));
    v.set("city_id", N(static_cast<double>(c.city_id)));
    // Both numeric ids are sent as 0; the text keys above identify the recipe and its type.
    v.set("crafting_recipe_type_key_id", N(0));
    v.set("crafting_type_enum_id", N(0));
    return v;
}

void craftingCall(CraftingHost& host, Value& payload, const std::string& command,
                  const std::vector<Value>& args) {
    if (command == "crafting.startCraft" || command == "crafting.startCraftWithGold")
        startCraft(host, payload, command, args);
    else if (command == "crafting.collectCraft" || command == "crafting.speedupAndCollect")
        collectCraft(host, payload, command, args);
    else if (command == "crafting.purchaseSlot")
        purchaseSlot(host, payload);
    else if (command == "crafting.cancelCraft")
        cancelCraft(host, command, args);
    else
        refuse(404, "unknown service " + command);
}

// Adds the prices to gold but takes nothing from the player's balance. The stats are written here
// because collect may have added silver or xp, so a caller's copy read earlier would lack them.
void finishIntermediateCrafts(CraftingHost& host, const Value* meta, double& gold,
                              Value& completedCraftSlotVOList) {
    Account p{host};
    finishNamed(p, meta, gold, completedCraftSlotVOList);
    host.store().setStats(host.userId(), p.stats);
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addCraftingCalls(CallTable& table) {
    // These names must match the branches in craftingCall; one registered without a branch there
    // is answered with 404.
    table.add({"crafting.startCraft", "crafting.startCraftWithGold", "crafting.collectCraft",
               "crafting.cancelCraft", "crafting.purchaseSlot", "crafting.speedupAndCollect"},
              [](Call& c) { c.server.crafting(c.ctx, c.payload, c.cmd, c.args); });
}

void GameServer::Impl::crafting(CallContext& ctx, Value& payload, const std::string& cmd,
                                const std::vector<Value>& a) {
    Crafting host(*this, ctx);
    try {
        craftingCall(host, payload, cmd, a);
    } catch (const CraftingRefusal& r) {
        throw CallError{r.code, r.message};
    }
}

} // namespace gameserver
