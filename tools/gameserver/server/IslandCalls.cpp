// The islands and buildings of the local server: "island.unlock*" opens a kingdom, "structure.upgrade*"
// moves a building up a level for its cost, "structure.upgradeSpecialStructure" raises a hub building by
// its score, and "davaveIsland.getDetails" answers the player's hub record.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GameServerImpl.h"
#include "HubScores.h"
#include "ItemNotation.h"

namespace gameserver {

void GameServer::Impl::addIslandCalls(CallTable& table) {
    table.add({"island.unlock", "island.unlockWithRealCash"},
              [](Call& c) { c.server.unlockIsland(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"structure.upgrade", "structure.upgradeWithRealCash"},
              [](Call& c) { c.server.upgradeStructure(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"structure.upgradeSpecialStructure"},
              [](Call& c) { c.server.upgradeSpecialStructure(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"davaveIsland.getDetails"},
              [](Call& c) { c.server.hubDetails(c.ctx, c.payload, c.cmd, c.args); });
}

void GameServer::Impl::hubDetails(CallContext& ctx, Value& payload, const std::string& cmd,
                                  const std::vector<Value>& a) {
    const std::int64_t uid = ctx.player.user_id;
    if (!a.empty())
        throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
    pourFriendsInk(ctx, uid, true);
    // The reply's payload is the hub record itself, as P1 carries it.
    const Value record = davaveDetails(uid);
    for (const auto& [key, value] : record.members())
        payload.set(key, value);
}

// Takes what a cost asks: silver and gold from the stats, materials from the inventory; with
// `goldForMissing` the material units the player lacks are paid in gold at the server's price.
// All or nothing: a shortfall is an error record and nothing is taken.
void GameServer::Impl::payCost(CallContext& ctx, Stats& st, const std::string& notation,
                               bool goldForMissing) {
    double gold = 0;
    std::vector<InventoryItem> changed;
    for (const auto& [key, amount] : notationItems(notation)) {
        if (key == "silver") {
            if (st.ingame_cash < amount)
                throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough silver"};
            st.ingame_cash -= amount;
        } else if (key == "real_cash") {
            gold += amount;
        } else if (const MaterialRow* m = content.material(key)) {
            InventoryItem item = store.inventoryItem(ctx.player.user_id, "material", key)
                                     .value_or(InventoryItem{"material", key, 0, 0, "upgrade"});
            const double held = std::min(item.amount, amount);
            if (held < amount && !goldForMissing)
                throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough " + key};
            gold += (amount - held) * std::max(1.0, std::ceil(m->real_cash_cost));
            item.amount -= held;
            item.unviewed_amount = std::min(item.unviewed_amount, item.amount);
            changed.push_back(item);
        }
    }
    if (gold > st.real_cash)
        throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
    st.real_cash -= gold;
    for (const auto& item : changed) {
        store.setInventoryItem(ctx.player.user_id, item);
        addModified(ctx, item);
    }
}

// "island.unlock" (city, key) pays with one unit of the unlock material, whatever the notation
// asks; "island.unlockWithRealCash" (city, key, gold) pays that material's price, or 10 gold for
// an island without one, and only when the gold sent is that price. The island's buildings come at their
// first level.
void GameServer::Impl::unlockIsland(CallContext& ctx, Value& payload, const std::string& cmd,
                                    const std::vector<Value>& a) {
    const std::string key = argString(a, 1, cmd);
    const IslandRow* island = content.island(key);
    if (!island)
        throw CallError{ERR_BAD_ARGUMENTS, "unknown island " + key};
    const auto uid = ctx.player.user_id;
    for (const auto& u : store.unlocks(uid))
        if (u.item_type_enum_id == 1 && u.item_type_key == key)
            throw CallError{ERR_BAD_ARGUMENTS, "island " + key + " is unlocked already"};
    const auto items = notationItems(island->unlock_requirements);
    const MaterialRow* material = items.empty() ? nullptr : content.material(items.front().first);
    Stats st = store.stats(uid);
    if (island->tier == 4) {
        // A hidden kingdom opens only through its own quest line, for nothing, once the line
        // stands at its reveal.
        if (cmd != "island.unlock" || !revealActive(uid, key))
            throw CallError{ERR_BAD_ARGUMENTS, "kingdom " + key + " is not ready to be revealed"};
    } else if (cmd == "island.unlock") {
        if (!material)
            throw CallError{ERR_BAD_ARGUMENTS, "island " + key + " is unlocked with gold only"};
        InventoryItem item = store.inventoryItem(uid, "material", material->key)
                                 .value_or(InventoryItem{"material", material->key, 0, 0, "unlock"});
        if (item.amount < 1)
            throw CallError{ERR_NOT_ENOUGH_ITEMS, "not enough " + material->key};
        item.amount -= 1;
        item.unviewed_amount = std::min(item.unviewed_amount, item.amount);
        store.setInventoryItem(uid, item);
        addModified(ctx, item);
    } else {
        const double cost = material ? std::max(1.0, std::ceil(material->real_cash_cost)) : 10.0;
        // The client names the price it showed; another one is a stale or forged price.
        if (a.size() < 3 || !a[2].isNumber() || a[2].asNumber() != cost)
            throw CallError{ERR_BAD_ARGUMENTS, "the price sent for " + key + " is not its price " +
                                                   std::to_string(static_cast<long long>(cost))};
        if (cost > st.real_cash)
            throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
        st.real_cash -= cost;
        store.setStats(uid, st);
    }
    store.addUnlock(uid, {1, key});
    advanceQuests(ctx, "unlock_kingdom", key);
    Value unlock = rec("UnlockedItemVO");
    unlock.set("item_type_enum_id", N(1));
    unlock.set("item_type_key", S(key));
    ctx.topLevel.set("newUnlockedList", Value::array({unlock}));
    const auto cities = store.cities(uid);
    const std::int64_t cityId = cities.empty() ? 0 : cities.front().city_id;
    Value structures = Value::array();
    for (const auto& typeKey : content.firstLevelsOfIsland(key))
        structures.push(structureVO(store.addStructure(uid, cityId, typeKey, nowWhole())));
    payload.set("structureVOList", structures);
    ctx.topLevel.set("userStatsVO", statsVO(uid));
}

// The player has an active "unlock_kingdom" task of the kingdom.
bool GameServer::Impl::revealActive(std::int64_t uid, const std::string& key) {
    for (const auto& q : store.quests(uid)) {
        const QuestTaskRow* task = content.questTask(q.quest_type_key);
        if (q.status == 1 && task && task->category == "unlock_kingdom" && task->data == key)
            return true;
    }
    return false;
}

// The player's building named by a call's (city, id) arguments.
std::optional<Structure> GameServer::Impl::calledBuilding(std::int64_t uid, const std::string& cmd,
                                                          const std::vector<Value>& a) {
    if (a.size() < 2 || !a[1].isNumber())
        throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for " + cmd};
    const auto id = static_cast<std::int64_t>(a[1].asNumber());
    for (const auto& s : store.structures(uid))
        if (s.structure_id == id)
            return s;
    throw CallError{ERR_BAD_ARGUMENTS, "no building " + std::to_string(id)};
}

// "structure.upgrade" (city, id) pays the level's cost in items; "structure.upgradeWithRealCash"
// (city, id, gold[, meta]) pays the missing material units in gold. Either grants the rewards of
// the level left behind and moves the building to the next level.
void GameServer::Impl::upgradeStructure(CallContext& ctx, Value& payload, const std::string& cmd,
                                        const std::vector<Value>& a) {
    const auto uid = ctx.player.user_id;
    std::optional<Structure> found = calledBuilding(uid, cmd, a);
    const auto id = found->structure_id;
    const StructureTypeRow* type = content.structureType(found->structure_type_key);
    if (!type || type->upgrade_to.empty())
        throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " cannot be upgraded"};
    // The slots its meta names are finished and collected first: what they make counts as held.
    double craftGold = 0;
    Value completed = Value::array();
    if (cmd == "structure.upgradeWithRealCash") {
        Crafting host(*this, ctx);
        try {
            finishIntermediateCrafts(host, a.size() > 3 ? &a[3] : nullptr, craftGold, completed);
        } catch (const CraftingRefusal& r) {
            throw CallError{r.code, r.message};
        }
    }
    Stats st = store.stats(uid);
    if (craftGold > st.real_cash)
        throw CallError{ERR_NOT_ENOUGH_GOLD, "not enough gold"};
    st.real_cash -= craftGold;
    payCost(ctx, st, type->upgrade_requirements, cmd == "structure.upgradeWithRealCash");
    grantReward(ctx, st, type->upgrade_rewards);
    store.setStats(uid, st);
    const auto now = nowWhole();
    store.setStructureType(uid, id, type->upgrade_to, now);
    advanceQuests(ctx, "upgrade_location", type->upgrade_to);
    found->structure_type_key = type->upgrade_to;
    found->last_action_timestamp = now;
    payload.set("upgradedStructureVO", structureVO(*found));
    payload.set("completedCraftSlotVOList", completed);
    ctx.topLevel.set("userStatsVO", statsVO(uid));
}

// A hub building's score from what the server holds of the player, as the client's hub manager
// counts it (HubScores.h). The social building counts the friends the client names who are
// the player's friends here; the house the whole part of the mastery sum.
double GameServer::Impl::hubScore(std::int64_t uid, const std::string& base, const std::vector<Value>& a) {
    if (base == "davave_village") {
        double kingdoms = 0;
        for (const auto& u : store.unlocks(uid))
            kingdoms += u.item_type_enum_id == 1 && u.item_type_key != "davave" ? 1 : 0;
        return kingdoms;
    }
    if (base == "davave_house" || base == "davave_theater") {
        double mastery = 0, timedPlayed = 0;
        for (const auto& played : store.scenes(uid)) {
            const SceneRow* scene = content.scene(played.scene_name);
            if (!scene)
                continue;
            const std::string group = masteryGroupOf(scene->kind, scene->location);
            mastery += sceneMasteryLevel(content.masterySteps(group), played.total_score,
                                         group == "mastery_t3" ? 3 : 5);
            timedPlayed += group == "mastery_t3" && played.count > 0 ? 1 : 0;
        }
        return base == "davave_house" ? std::floor(mastery) : timedPlayed;
    }
    if (base == "davave_social") {
        std::set<std::int64_t> named;
        for (const Value& id : a[2].items()) {
            const std::string text = id.isNumber() ? std::to_string(static_cast<std::int64_t>(id.asNumber()))
                                                   : (id.isString() ? id.asString() : std::string());
            if (text.empty() || text.size() > 18 ||
                !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
                continue;
            if (friends.find(std::stoll(text)))
                named.insert(std::stoll(text));
        }
        return static_cast<double>(named.size());
    }
    if (base == "davave_messages")
        return static_cast<double>(comebacks.countOf(uid));
    if (base == "davave_trophy")
        return store.stats(uid).level;
    return 0;
}

// "structure.upgradeSpecialStructure" (city, id[, extra]) raises a hub building to the level its
// score has earned, without a cost. The server counts the score itself; the extra argument is
// what the client counted from: the whole mastery sum for the game-progress house, the friends'
// user ids for the social meter, none for any other building. A building that has not earned
// a higher level is refused with an error record and stays as it is.
void GameServer::Impl::upgradeSpecialStructure(CallContext& ctx, Value& payload, const std::string& cmd,
                                               const std::vector<Value>& a) {
    const auto uid = ctx.player.user_id;
    std::optional<Structure> found = calledBuilding(uid, cmd, a);
    const auto id = found->structure_id;
    const StructureTypeRow* type = content.structureType(found->structure_type_key);
    if (!type || type->island != "davave")
        throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " is not a hub building"};
    bool extraOk = a.size() == 2;
    if (type->base == "davave_house") {
        extraOk = a.size() == 3 && a[2].isNumber() &&
                  a[2].asNumber() == static_cast<double>(static_cast<std::int64_t>(a[2].asNumber()));
    } else if (type->base == "davave_social") {
        extraOk = a.size() == 3 && a[2].isArray();
    }
    if (!extraOk)
        throw CallError{ERR_BAD_ARGUMENTS, "bad extra argument for " + cmd + " of " + type->base};
    if (type->upgrade_to.empty())
        throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " cannot be upgraded"};
    const std::string thresholds = content.hubThresholds(type->base);
    if (thresholds.empty())
        throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " has no score to upgrade by"};
    const double score = hubScore(uid, type->base, a);
    const int earned = eligibleHubLevel(thresholds, score);
    if (earned <= type->level)
        throw CallError{ERR_LIMIT, type->base + " has a score of " +
                                       std::to_string(static_cast<long long>(score)) +
                                       ", which earns level " + std::to_string(earned) +
                                       ", not above level " + std::to_string(type->level)};
    const StructureTypeRow* next = type;
    while (next->level < earned && !next->upgrade_to.empty()) {
        const StructureTypeRow* up = content.structureType(next->upgrade_to);
        if (!up || up->level <= next->level)
            break;
        next = up;
    }
    if (next == type)
        throw CallError{ERR_BAD_ARGUMENTS, "building " + std::to_string(id) + " cannot be upgraded"};
    const auto now = nowWhole();
    store.setStructureType(uid, id, next->key, now);
    found->structure_type_key = next->key;
    found->last_action_timestamp = now;
    payload.set("upgradedStructureVO", structureVO(*found));
}

} // namespace gameserver
