/*
 * Answers the friend and social-help calls by turning wire arguments into FriendRoster queries and
 * the results into reply records. Two free functions build the details and status lists, and the
 * Impl methods around them supply the player, the time and the store. The roster decides who may
 * help whom, while the ink that results is written to the player's inventory here. Refusals from
 * the roster are rethrown as CallError, the type the batch code answers with an error code.
 */
#include "FriendsCalls.h"

#include <cmath>
#include <map>

#include "FriendRoster.h"
#include "GameServerImpl.h"

namespace gameserver {

using toolamf::B;
using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

// The short name the client files a record under, from the full name the call sends.
std::string shortNameOf(const std::string& full) {
    static const std::map<std::string, std::string> names = {
        {"facebook", "fb"}, {"gamecenter", "gc"}, {"mock", "mock"},     {"iOS", "ios"},
        {"android", "and"}, {"tovrin", "tv"},     {"googleplus", "gp"},
    };
    const auto it = names.find(full);
    // An unknown name is refused rather than passed on, so the caller can tell a misspelt network
    // from one on which no friend was found.
    if (it == names.end())
        throw FriendCallError{400, "friends.getFriendsDetails: unknown network " + full};
    return it->second;
}

// An id as the client sends it: text, or a whole number.
std::string idText(const Value& v) {
    // Text is returned as it came, even when empty or not numeric, so a caller that needs digits
    // has to check for them itself.
    if (v.isString())
        return v.asString();
    if (v.isNumber() && std::isfinite(v.asNumber()) && v.asNumber() == std::trunc(v.asNumber()) &&
        std::fabs(v.asNumber()) < 1e15)
        return std::to_string(static_cast<long long>(v.asNumber()));
    throw FriendCallError{400, "bad id in the friends' list"};
}

// The network and id are echoed as the caller asked for them, not read from the friend, because on
// the "mock" network the id is the user id and not the friend's own snfId. The xp is derived from
// the level: level 7 gives 700.
Value recordOf(const RosterFriend& f, const std::string& snfType, const std::string& snfId,
               std::int64_t now) {
    Value v = Value::object("com.tovrin.backend.VO.VessUserServerInfoForNeighborsVO");
    v.set("snfType", S(snfType));
    v.set("snfId", S(snfId));
    v.set("userId", N(static_cast<double>(f.userId)));
    v.set("serverId", N(static_cast<double>(f.userId)));
    v.set("createDate", N(0));
    v.set("level", N(f.level));
    v.set("xp", N(f.level * 100.0));
    v.set("energy", N(0));
    v.set("lastUpdateDate", N(static_cast<double>(now)));
    return v;
}

} // namespace

Value friendsDetails(const FriendRoster& friends, const std::vector<Value>& args, std::int64_t now) {
    if (args.size() != 2 || !args[0].isString() || !args[1].isArray())
        throw FriendCallError{400, "bad arguments for friends.getFriendsDetails: network, [ids]"};
    const std::string network = shortNameOf(args[0].asString());
    Value list = Value::array();
    // Records follow the order of the request. An id that matches nobody is left out without an
    // error, and an id sent twice is answered twice.
    for (const auto& value : args[1].items()) {
        const std::string id = idText(value);
        for (const auto& f : friends.generated()) {
            // On "mock" any generated friend can be named by user id, whatever network the friend
            // is on. Elsewhere both the friend's network and the id there must match, since the
            // same id may occur on two networks.
            const bool named =
                network == "mock" ? std::to_string(f.userId) == id : f.snfType == network && f.snfId == id;
            if (named) {
                list.push(recordOf(f, network, id, now));
                break;
            }
        }
    }
    return list;
}

Value friendsHelpStatus(const FriendRoster& friends, std::int64_t player, const std::vector<Value>& args,
                        std::int64_t now) {
    if (args.size() != 1 || !args[0].isArray())
        throw FriendCallError{400, "bad arguments for friends.fetchHelpStatus: [user ids]"};
    Value statuses = Value::object();
    for (const auto& value : args[0].items()) {
        const std::string id = idText(value);
        // Digits only and at most 15 of them, so stoll below can neither fail nor overflow. A
        // negative number arrives here as text with a minus sign and is refused too.
        if (id.empty() || id.size() > 15 || id.find_first_not_of("0123456789") != std::string::npos)
            throw FriendCallError{400, "bad user id for friends.fetchHelpStatus"};
        const RosterFriend* f = friends.find(std::stoll(id));
        // A well-formed id that is no friend is skipped, unlike a malformed one, which refuses the
        // whole call. The reply can hold fewer entries than were asked for.
        if (!f)
            continue;
        Value entry = Value::object();
        entry.set("canAssistCraft", B(friends.canAssistCraft(player, *f, now)));
        entry.set("canAssistMeter", B(friends.canHelpMeter(player, f->userId, now)));
        entry.set("friendLongestActiveCraft", friends.longestCraftOf(*f, now));
        statuses.set(id, entry);
    }
    return statuses;
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addFriendsCalls(CallTable& table) {
    table.add({"friends.getFriendsDetails", "friends.fetchHelpStatus"},
              [](Call& c) { c.server.friendsCall(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"davaveIsland.getFriendDetails"},
              [](Call& c) { c.server.friendDetails(c.ctx, c.payload, c.args); });
    table.add({"socialHelp.helpMeter", "socialHelp.helpCraft", "socialHelp.resetMeterHelpers",
               "socialHelp.resetCraftHelpers", "socialHelp.rewardMeter"},
              [](Call& c) { c.server.socialHelp(c.ctx, c.payload, c.cmd, c.args); });
}

void GameServer::Impl::friendsCall(CallContext& ctx, Value& payload, const std::string& cmd,
                                   const std::vector<Value>& a) {
    const std::int64_t uid = ctx.player.user_id;
    // FriendCallError does not derive from std::exception, so neither catch in batchReply would
    // take it. Each call into the roster that can refuse is therefore wrapped and its error
    // translated here.
    try {
        if (cmd == "friends.getFriendsDetails")
            payload.set("friends", friendsDetails(friends, a, nowWhole()));
        else
            payload.set("friendStatusList", friendsHelpStatus(friends, uid, a, nowWhole()));
    } catch (const FriendCallError& e) {
        throw CallError{e.code, e.message};
    }
}

// The ink the friends' round poured into the player's meter, into the inventory once a round;
// listed among the modified items when the reply does not carry the whole inventory.
void GameServer::Impl::pourFriendsInk(CallContext& ctx, std::int64_t uid, bool listModified) {
    // The last level's ink is the amount a full round should reach. Without levels it is 0, which
    // makes the share 0, and the method then leaves the inventory alone.
    const auto& levels = content.meterLevels();
    const double ink = friends.takeMeterInk(uid, levels.empty() ? 0 : levels.back().ink);
    if (ink <= 0)
        return;
    // A player who owns none yet starts from a new item at zero, so the additions below work the
    // same in both cases. The amount and the unviewed amount grow together, and the item is stored
    // before it is listed as modified.
    InventoryItem item = store.inventoryItem(uid, "material", "ink_social")
                             .value_or(InventoryItem{"material", "ink_social", 0, 0, "social_help"});
    item.amount += ink;
    item.unviewed_amount += ink;
    store.setInventoryItem(uid, item);
    if (listModified)
        addModified(ctx, item);
}

// "davaveIsland.getFriendDetails": a friend's stored hub (FriendRoster.cpp).
void GameServer::Impl::friendDetails(CallContext& ctx, Value& payload, const std::vector<Value>& a) {
    FriendRoster::FriendHub hub;
    try {
        hub = friends.friendDetails(ctx.player.user_id, a, content, nowWhole());
    } catch (const FriendCallError& e) {
        throw CallError{e.code, e.message};
    }
    Value list = Value::array();
    for (const auto& s : hub.structures)
        list.push(structureVO(s));
    payload.set("davaveStructures", list);
    payload.set("canAssistMeter", B(hub.canAssistMeter));
    payload.set("canAssistCraft", B(hub.canAssistCraft));
    payload.set("friendLongestActiveCraft", hub.longestCraft);
}

// The "socialHelp" calls. The meter's ink is the player's "ink_social"; a friend is generated
// from the id the call names, with one craft running for a minute.
void GameServer::Impl::socialHelp(CallContext& ctx, Value& payload, const std::string& cmd,
                                  const std::vector<Value>& a) {
    const auto uid = ctx.player.user_id;
    if (cmd == "socialHelp.resetCraftHelpers" || cmd == "socialHelp.resetMeterHelpers") {
        if (!a.empty())
            throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
        // The second argument chooses the list to empty: true for the meter's helpers, false for
        // the craft's. The other list is untouched.
        friends.clearHelpers(uid, cmd == "socialHelp.resetMeterHelpers");
        payload.set("status", B(true));
    } else if (cmd == "socialHelp.rewardMeter") {
        if (!a.empty())
            throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
        const double ink =
            store.inventoryItem(uid, "material", "ink_social").value_or(InventoryItem{}).amount;
        // The mark is the ink at the last payment, and a player without one starts at 0. With
        // levels at 10, 20 and 30, a mark of 10 and 25 ink, only the level at 20 pays and the mark
        // becomes 25. Reaching 30 later pays the last level alone.
        const double paid = meterPaid.count(uid) ? meterPaid.at(uid) : 0;
        Value rewards = Value::array();
        Stats st = store.stats(uid);
        for (const auto& level : content.meterLevels()) {
            if (level.ink > paid && level.ink <= ink) {
                rewards.push(S(level.reward));
                grantReward(ctx, st, level.reward);
            }
        }
        const bool pays = !rewards.items().empty();
        payload.set("status", B(pays));
        payload.set("lastPercentage", N(pays ? ink : paid));
        payload.set("rewardList", rewards);
        // The stats are stored before statsVO is built, because it is given only the player id and
        // not the local copy. When no level pays, neither the stats nor the mark is written.
        if (pays) {
            store.setStats(uid, st);
            ctx.topLevel.set("userStatsVO", statsVO(uid));
            meterPaid[uid] = ink;
        }
    } else if (cmd == "socialHelp.helpCraft" || cmd == "socialHelp.helpMeter") {
        FriendRoster::HelpOutcome outcome;
        try {
            outcome = friends.help(uid, cmd, a, nowWhole());
        } catch (const FriendCallError& e) {
            throw CallError{e.code, e.message};
        }
        Value notHelped = Value::array();
        for (const auto id : outcome.notHelped)
            notHelped.push(N(static_cast<double>(id)));
        payload.set("notHelpedList", notHelped);
        // Whom each help reached: a test of a lesson's speed-craft tells the friend it asked for.
        nlohmann::json helpedIds = nlohmann::json::array();
        for (const auto* f : outcome.helped)
            helpedIds.push_back(f->userId);
        // Both lists are recorded, so a request that helped nobody still leaves a trace of the ids
        // it asked for.
        record({{"kind", "help"},
                {"command", cmd},
                {"user_id", uid},
                {"helped", helpedIds},
                {"notHelped", outcome.notHelped}});
        // hubRecordOf counts a craft's start back from the time it is given, so passing a time 60
        // seconds earlier moves the start back by a minute. At 1000, a craft begun 300 seconds ago
        // is reported as started at 640 instead of 700.
        if (cmd == "socialHelp.helpCraft") {
            // The help takes a minute off the friend's craft; one friend helped alone hears
            // where that craft stands now.
            if (outcome.helped.size() == 1)
                payload.set("friendCraftingSlotVO",
                            friends.longestCraftOf(*outcome.helped.front(), nowWhole() - 60));
            payload.set("userCraftList", craftingSlotList(uid));
            return;
        }
        // Filling a friend's meter gives the helper one ink of their own, each friend helped.
        Value changed = Value::array();
        // The helper gains one ink for each friend actually helped: three ids with one refused
        // give 2. If nobody was helped the item is not touched and the reply carries an empty
        // list.
        if (!outcome.helped.empty()) {
            InventoryItem item = store.inventoryItem(uid, "material", "ink_social")
                                     .value_or(InventoryItem{"material", "ink_social", 0, 0, "social_help"});
            item.amount += static_cast<double>(outcome.helped.size());
            item.unviewed_amount += static_cast<double>(outcome.helped.size());
            store.setInventoryItem(uid, item);
            addModified(ctx, item);
            changed.push(inventoryVO(item));
        }
        payload.set("userInventoryVOList", changed);
    } else {
        throw CallError{ERR_NOT_IMPLEMENTED, "the local game server does not implement " + cmd + " yet"};
    }
}

} // namespace gameserver
