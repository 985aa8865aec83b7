// The trading post, the shop and the energy of the local server: "trading.*" trades recipes,
// "inventory.*" lists, buys and takes the player's items, and energy regenerates by the client's rule
// before every stats record.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameServerImpl.h"
#include "ItemNotation.h"

namespace gameserver {

void GameServer::Impl::addTradingCalls(CallTable& table) {
    table.add({"inventory.getInventory"},
              [](Call& c) { c.payload.set("inventory_list", c.server.inventoryList(c.ctx.player.user_id)); });
    table.add({"inventory.addItem"},
              [](Call& c) { c.server.addInventoryItem(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"inventory.addMultipleItems"},
              [](Call& c) { c.server.addMultipleInventoryItems(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"inventory.removeItem"}, [](Call& c) { c.server.removeInventoryItem(c.ctx, c.cmd, c.args); });
    table.add({"trading.makeTrade", "trading.makeTradeWithGold"},
              [](Call& c) { c.server.makeTrade(c.ctx, c.args, c.cmd == "trading.makeTradeWithGold"); });
}

void GameServer::Impl::addInventoryItem(CallContext& ctx, Value& payload, const std::string& cmd,
                                        const std::vector<Value>& a) {
    std::string type = argString(a, 0, cmd);
    std::string key = argString(a, 1, cmd);
    payload.set("modifiedInventoryVOList", buyMaterials(ctx, type, {{key, argCount(a, 2, cmd)}}, cmd));
}

void GameServer::Impl::addMultipleInventoryItems(CallContext& ctx, Value& payload, const std::string& cmd,
                                                 const std::vector<Value>& a) {
    std::string type = argString(a, 0, cmd);
    auto keys = splitComma(argString(a, 1, cmd));
    auto counts = splitComma(argString(a, 2, cmd));
    if (keys.empty() || keys.size() != counts.size())
        throw CallError{ERR_BAD_ARGUMENTS, "key and count lists differ in length for " + cmd};
    std::vector<std::pair<std::string, double>> items;
    for (std::size_t i = 0; i < keys.size(); ++i)
        items.emplace_back(keys[i], argCount({S(counts[i])}, 0, cmd));
    payload.set("modifiedInventoryVOList", buyMaterials(ctx, type, items, cmd));
}

void GameServer::Impl::removeInventoryItem(CallContext& ctx, const std::string& cmd,
                                           const std::vector<Value>& a) {
    const std::int64_t uid = ctx.player.user_id;
    std::string type =
        a.size() > 0 && a[0].isString() && !a[0].asString().empty() ? a[0].asString() : "material";
    std::string key = argString(a, 1, cmd);
    double amount = argCount(a, 2, cmd);
    std::optional<InventoryItem> item = store.inventoryItem(uid, type, key);
    if (!item || item->amount < amount)
        throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough " + key};
    item->amount -= amount;
    item->unviewed_amount = std::min(item->unviewed_amount, item->amount);
    store.setInventoryItem(uid, *item);
    addModified(ctx, *item);
}

// The client's own regeneration rule: whole intervals between the whole seconds of the stamp
// and now, A units each up to the maximum; the stamp moves to now, dropping the part of an
// interval already elapsed. Rules that are missing or not positive regenerate nothing.
void GameServer::Impl::regenerateEnergy(std::int64_t uid, Stats& s) {
    const EnergyRules& rules = content.energyRules();
    const auto interval = static_cast<std::int64_t>(rules.interval);
    if (rules.maximum <= 0 || rules.amount <= 0 || interval <= 0)
        return;
    const double now = nowSeconds();
    const std::int64_t elapsed =
        (static_cast<std::int64_t>(now) - static_cast<std::int64_t>(s.last_energy_regen_timestamp)) /
        interval;
    if (elapsed <= 0)
        return;
    s.last_energy_regen_timestamp = now;
    if (s.energy < rules.maximum)
        s.energy =
            std::min(s.energy + static_cast<double>(elapsed) * rules.amount, std::floor(rules.maximum));
    store.setStats(uid, s);
}

// Buys `count` of each material at the server's own price, all or nothing. The changed records
// go to the batch's top level and are returned for the call's own payload too: the client's
// purchase tracking reads them from the call's reply.
Value GameServer::Impl::buyMaterials(CallContext& ctx, const std::string& type,
                                     const std::vector<std::pair<std::string, double>>& items,
                                     const std::string& call) {
    if (type != "material")
        throw CallError{ERR_BAD_ARGUMENTS, "only materials can be bought: " + call};
    Stats st = store.stats(ctx.player.user_id);
    double cost = 0;
    std::vector<InventoryItem> changed;
    for (const auto& [key, count] : items) {
        const MaterialRow* m = content.material(key);
        if (!m)
            throw CallError{ERR_BAD_ARGUMENTS, "unknown material " + key};
        cost += m->real_cash_cost * count;
        InventoryItem item = store.inventoryItem(ctx.player.user_id, type, key)
                                 .value_or(InventoryItem{type, key, 0, 0, "purchase"});
        item.amount += count;
        item.unviewed_amount += count;
        if (m->max_limit > 0 && item.amount > m->max_limit)
            throw CallError{ERR_LIMIT, "inventory limit reached for " + key};
        changed.push_back(item);
    }
    if (cost > st.real_cash)
        throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
    st.real_cash -= cost;
    store.setStats(ctx.player.user_id, st);
    Value records = Value::array();
    for (const auto& item : changed) {
        store.setInventoryItem(ctx.player.user_id, item);
        addModified(ctx, item);
        records.push(inventoryVO(item));
    }
    ctx.topLevel.set("userStatsVO", statsVO(ctx.player.user_id));
    return records;
}

// The gold the last missing unit of `material` costs: the finish-now price of a slot already
// making it (nothing for a done one), else the material's own price, as the client's
// ingredient tile prices it.
double GameServer::Impl::lastUnitPrice(std::int64_t uid, const std::string& material, double unit) {
    for (const auto& slot : store.craftingSlots(uid)) {
        if (slot.crafting_state == 0)
            continue;
        const CraftingRecipeRow* r =
            craftingContent.recipe(slot.crafting_type_enum_key, slot.crafting_recipe_type_key);
        if (!r)
            continue;
        const auto out = notationItems(r->crafting_output);
        if (out.empty() || out.front().first != material)
            continue;
        const double left = r->crafting_time - (nowSeconds() - static_cast<double>(slot.crafting_start_time));
        return slot.crafting_state == 2 || left <= 0 ? 0 : craftingContent.speedupCost(left);
    }
    return unit;
}

// "trading.makeTrade" (recipe key) and "trading.makeTradeWithGold" (recipe key, gold): the
// recipe's ingredients are taken (gold and silver from the stats, materials from the
// inventory) and its outputs given. Short gold is refused with 211, short items with 213, an
// output material at its limit with 212, energy past the most an item may bring with 101003.
// With gold, the missing material units are bought at the price the client shows for them,
// and a trade costing more than the gold sent is refused. All or nothing.
void GameServer::Impl::makeTrade(CallContext& ctx, const std::vector<Value>& a, bool withGold) {
    const std::string cmd = withGold ? "trading.makeTradeWithGold" : "trading.makeTrade";
    const std::string key = argString(a, 0, cmd);
    const TradingRecipeRow* recipe = content.tradingRecipe(key);
    if (!recipe)
        throw CallError{ERR_BAD_ARGUMENTS, "unknown trade " + key};
    double sent = 0;
    if (withGold) {
        if (a.size() < 2 || !a[1].isNumber() || !std::isfinite(a[1].asNumber()) || !(a[1].asNumber() >= 0) ||
            a[1].asNumber() != std::floor(a[1].asNumber()))
            throw CallError{ERR_BAD_ARGUMENTS, "bad gold for " + cmd};
        sent = a[1].asNumber();
    }
    const auto uid = ctx.player.user_id;
    Stats st = store.stats(uid);
    regenerateEnergy(uid, st);
    std::map<std::string, InventoryItem> changed;
    auto itemOf = [&](const std::string& material) -> InventoryItem& {
        auto it = changed.find(material);
        if (it == changed.end())
            it = changed
                     .emplace(material, store.inventoryItem(uid, "material", material)
                                            .value_or(InventoryItem{"material", material, 0, 0, "trade"}))
                     .first;
        return it->second;
    };
    double gold = 0;
    double boughtGold = 0;
    for (const auto& [item, amount] : notationItems(recipe->ingredients_list)) {
        if (item == "real_cash") {
            gold += amount;
        } else if (item == "silver") {
            if (st.ingame_cash < amount)
                throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough silver for " + key};
            st.ingame_cash -= amount;
        } else if (item == "energy") {
            if (st.energy < amount)
                throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough energy for " + key};
            st.energy -= amount;
        } else if (const MaterialRow* m = content.material(item)) {
            InventoryItem& held = itemOf(item);
            const double have = std::min(held.amount, amount);
            if (have < amount) {
                if (!withGold)
                    throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough " + item + " for " + key};
                const double unit = std::max(1.0, std::ceil(m->real_cash_cost));
                boughtGold += (amount - have - 1) * unit + lastUnitPrice(uid, item, unit);
            }
            held.amount -= have;
            held.unviewed_amount = std::min(held.unviewed_amount, held.amount);
        } else {
            throw CallError{ERR_BAD_ARGUMENTS, "trade " + key + " asks for unknown " + item};
        }
    }
    gold += boughtGold;
    if (withGold && gold > sent)
        throw CallError{ERR_NOT_ENOUGH_GOLD,
                        "trade " + key + " costs " + std::to_string(static_cast<std::int64_t>(gold)) +
                            ", more than the " + std::to_string(static_cast<std::int64_t>(sent)) + " sent"};
    if (gold > st.real_cash)
        throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold for " + key};
    st.real_cash -= gold;
    double energy = 0;
    for (const auto& [item, amount] : notationItems(recipe->trade_output)) {
        if (item == "energy") {
            energy += amount;
        } else if (item == "silver") {
            st.ingame_cash += amount;
        } else if (item == "real_cash") {
            st.real_cash += amount;
        } else if (const MaterialRow* m = content.material(item)) {
            InventoryItem& held = itemOf(item);
            if (m->max_limit > 0 && held.amount + amount > m->max_limit)
                throw CallError{ERR_LIMIT, "inventory limit reached for " + item};
            held.amount += amount;
            held.unviewed_amount += amount;
        } else {
            throw CallError{ERR_BAD_ARGUMENTS, "trade " + key + " gives unknown " + item};
        }
    }
    const double maximum = content.energyByItemMax();
    if (energy > 0 && maximum > 0 && st.energy + energy > maximum)
        throw CallError{ERR_ENERGY_BY_ITEM_MAX, "the energy of " + key + " would pass the most by an item"};
    st.energy += energy;
    store.setStats(uid, st);
    for (const auto& [material, item] : changed) {
        store.setInventoryItem(uid, item);
        addModified(ctx, item);
    }
    ctx.topLevel.set("userStatsVO", statsVO(uid));
}

} // namespace gameserver
