/*
 * Keeps the in-memory links between social-network ids, accounts and devices, and answers the
 * gateway's calls that change them or a play id. accountCall turns the arguments into a network
 * and id pair, and AccountBook then decides whether the account may have it. A conflicting add
 * leaves an offer for the device; chooseOther takes that offer up, while stay drops it, and either
 * choice sets which account the device loads by that id. Play ids go to the player store instead,
 * after checks of their form and of who has them.
 */
#include "AccountCalls.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "GameServerImpl.h"

namespace gameserver {

// Leaving shared_ matters once the holder removes the id: the next add() then makes its caller the
// sole holder, which it does not do for a shared id.
void AccountBook::claim(const NetworkId& id, std::int64_t userId) {
    shared_.erase(id);
    holders_[id] = userId;
    registered_[userId].insert(id);
}

std::optional<std::int64_t> AccountBook::holder(const NetworkId& id) const {
    auto it = holders_.find(id);
    if (it == holders_.end())
        return std::nullopt;
    return it->second;
}

// Compares the full network name only, so one registered id of the network is enough, whatever the
// id is.
bool AccountBook::hasNetwork(std::int64_t userId, const std::string& network) const {
    const auto it = registered_.find(userId);
    return it != registered_.end() && std::any_of(it->second.begin(), it->second.end(),
                                                  [&](const NetworkId& id) { return id.first == network; });
}

// If account 1 adds an unshared id and account 2 then adds it, the second call returns 1. With a
// shared id both calls return nothing and both accounts are registered.
std::optional<std::int64_t> AccountBook::add(const std::string& device, std::int64_t userId,
                                             const NetworkId& id) {
    // Comes before every write, so a conflict changes nothing. An account that adds its own id
    // again passes.
    if (auto h = holder(id); h && *h != userId)
        return h;
    // A shared id gets no holder, or the next account to add it would meet a conflict.
    if (!shared_.count(id))
        holders_[id] = userId;
    registered_[userId].insert(id);
    loadable_[device][id] = userId;
    return std::nullopt;
}

bool AccountBook::remove(const std::string& device, std::int64_t userId, const NetworkId& id) {
    auto& mine = registered_[userId];
    if (!mine.erase(id))
        return false;
    // The account may have registered the id while it was shared and another may have claimed it
    // since; that holder must stay.
    if (auto h = holder(id); h && *h == userId)
        holders_.erase(id);
    // Only the calling device loses its entry.
    loadable_[device].erase(id);
    return true;
}

// A later conflict over the same id replaces the earlier offer on that device.
void AccountBook::offer(const std::string& device, const NetworkId& id, std::int64_t holderId) {
    offers_[device][id] = holderId;
}

bool AccountBook::chooseOther(const std::string& device, const NetworkId& id) {
    auto& offers = offers_[device];
    auto it = offers.find(id);
    if (it == offers.end())
        return false;
    loadable_[device][id] = it->second;
    // An offer can be taken once; a second call returns false until a new conflict offers the id
    // again.
    offers.erase(it);
    return true;
}

// Touches neither holders_ nor registered_: the choice affects what this device loads, not who
// owns the id.
void AccountBook::stay(const std::string& device, std::int64_t userId, const NetworkId& id) {
    offers_[device].erase(id);
    loadable_[device][id] = userId;
}

// Uses find() at both levels, since operator[] would add empty entries and is not available on a
// const map.
std::optional<std::int64_t> AccountBook::accountFor(const std::string& device, const NetworkId& id) const {
    auto d = loadable_.find(device);
    if (d == loadable_.end())
        return std::nullopt;
    auto it = d->second.find(id);
    if (it == d->second.end())
        return std::nullopt;
    return it->second;
}

// "Xx_Admin" has an allowed length and allowed characters but is refused, because its lower-case
// form "xx_admin" contains "admin".
bool acceptablePlayId(const std::string& playId) {
    if (playId.size() < 3 || playId.size() > 16)
        return false;
    std::string lower;
    for (char c : playId) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes above 127.
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '_')
            return false;
        lower += static_cast<char>(std::tolower(u));
    }
    static const std::array<const char*, 5> BANNED = {"admin", "moderator", "tovrin", "support", "staff"};
    return std::none_of(BANNED.begin(), BANNED.end(),
                        [&](const char* word) { return lower.find(word) != std::string::npos; });
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addAccountCalls(CallTable& table) {
    // All five names share one handler, which picks its branch by the command name.
    table.add({"user.addSocialNetwork", "user.removeSocialNetwork", "user.chooseSocialNetwork",
               "user.chooseOtherSocialNetwork", "user.changePlayId"},
              [](Call& c) { c.server.accountCall(c.ctx, c.payload, c.cmd, c.args); });
}

// The device recorded for the session's token comes first; the player's own device_id serves when
// there is none.
std::string GameServer::Impl::deviceOf(const CallContext& ctx) const {
    auto it = sessionDevice.find(ctx.session.token);
    return it == sessionDevice.end() ? ctx.player.device_id : it->second;
}

// A network's full name as the calls send it; anything else is refused.
std::string GameServer::Impl::fullNetworkName(const std::string& name, const std::string& cmd) {
    for (const auto& [full, shortName] : NETWORKS)
        if (name == full || name == shortName)
            return full;
    // "gp" and "googleplus" both become "googleplus". AccountBook compares network names as plain
    // text, so each spelling has to end as one name or the same id would be kept twice.
    if (name == "googleplus" || name == "gp")
        return "googleplus";
    throw CallError{ERR_BAD_ARGUMENTS, "unknown network for " + cmd + ": " + name};
}

// Accepts 1 to 128 bytes.
std::string GameServer::Impl::nonEmptyArg(const std::vector<Value>& a, std::size_t i,
                                          const std::string& cmd) {
    std::string s = argString(a, i, cmd);
    if (s.empty() || s.size() > 128)
        throw CallError{ERR_BAD_ARGUMENTS, "bad arguments for " + cmd};
    return s;
}

// Generated friends are looked up in their own list, ignoring case, so "Anna" is taken when a
// friend is called "anna".
bool GameServer::Impl::generatedPlayIdTaken(const std::string& id) const {
    auto lower = [](std::string t) {
        for (char& c : t)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    for (const auto& f : friends.generated())
        if (lower(f.playId) == lower(id))
            return true;
    return false;
}

// "user.addSocialNetwork" (id, full name), "user.removeSocialNetwork" (id, full name),
// "user.chooseSocialNetwork" and "user.chooseOtherSocialNetwork" (snfId, snfType),
// "user.changePlayId" (id). False for any other call.
bool GameServer::Impl::accountCall(CallContext& ctx, Value& payload, const std::string& cmd,
                                   const std::vector<Value>& a) {
    const std::int64_t uid = ctx.player.user_id;
    const std::string device = deviceOf(ctx);
    if (cmd == "user.addSocialNetwork") {
        const std::string id = nonEmptyArg(a, 0, cmd);
        const std::string network = fullNetworkName(argString(a, 1, cmd), cmd);
        if (auto other = accounts.add(device, uid, {network, id})) {
            // The holder is looked up before the offer is recorded, so an id whose holder has no
            // player record is never offered.
            std::optional<Player> holder = store.player(*other);
            if (!holder)
                throw CallError{ERR_SERVER, "the holder of " + network + " id " + id + " is gone"};
            accounts.offer(device, {network, id}, *other);
            Value conflict = Value::object();
            conflict.set("snfId", S(id));
            conflict.set("snfType", S(network));
            Value holderVO = Value::object();
            // AMF0 numbers are doubles, which hold whole numbers exactly up to 2^53.
            holderVO.set("user_id", N(static_cast<double>(holder->user_id)));
            holderVO.set("user_sn", S(network));
            holderVO.set("playId", S(holder->play_id));
            const Stats st = store.stats(holder->user_id);
            Value stats = Value::object();
            stats.set("level", N(st.level));
            stats.set("xp", N(st.xp));
            stats.set("real_cash", N(st.real_cash));
            // set() takes its value by copy here, so the stats must be complete before they go
            // into holderVO, and holderVO before it goes into the conflict.
            holderVO.set("userStatsVO", stats);
            conflict.set("userVO", holderVO);
            // The conflict travels inside the error, and the payload stays as it was.
            throw CallError{ERR_SNF_CONFLICT, network + " id " + id + " belongs to another account",
                            conflict};
        }
        payload.set("snfType", S(network));
        payload.set("snfId", S(id));
    } else if (cmd == "user.removeSocialNetwork") {
        const std::string id = nonEmptyArg(a, 0, cmd);
        const std::string network = fullNetworkName(argString(a, 1, cmd), cmd);
        if (!accounts.remove(device, uid, {network, id}))
            throw CallError{ERR_BAD_ARGUMENTS, network + " id " + id + " is not this account's"};
        payload.set("snfType", S(network));
        payload.set("snfId", S(id));
    } else if (cmd == "user.chooseOtherSocialNetwork") {
        const std::string id = nonEmptyArg(a, 0, cmd);
        const std::string network = fullNetworkName(argString(a, 1, cmd), cmd);
        if (!accounts.chooseOther(device, {network, id}))
            throw CallError{ERR_BAD_ARGUMENTS, network + " id " + id + " was never offered to this device"};
        record({{"kind", "chooseOther"}, {"device_id", device}, {"snfType", network}, {"snfId", id}});
    } else if (cmd == "user.chooseSocialNetwork") {
        const std::string id = nonEmptyArg(a, 0, cmd);
        const std::string network = fullNetworkName(argString(a, 1, cmd), cmd);
        accounts.stay(device, uid, {network, id});
        Value mapping = Value::object();
        // Sends the short name where the network has one, otherwise the full name.
        mapping.set("snf_type", S(shortNameOf(network).empty() ? network : shortNameOf(network)));
        mapping.set("snf_id", S(id));
        payload.set("UserCommunityMapping", mapping);
        ctx.topLevel.set("snfType", S(shortNameOf(network).empty() ? network : shortNameOf(network)));
    } else if (cmd == "user.changePlayId") {
        const std::string id = argString(a, 0, cmd);
        // The form is checked first, so a malformed id is never looked up in the store.
        std::optional<Player> taken = acceptablePlayId(id) ? store.findByPlayId(id) : std::nullopt;
        // The player's own current id counts as free, so sending it again succeeds.
        const bool ok =
            acceptablePlayId(id) && (!taken || taken->user_id == uid) && !generatedPlayIdTaken(id);
        if (ok)
            store.setPlayId(uid, id);
        // A refused play id is a normal answer with success false, not an error.
        payload.set("success", B(ok));
    } else {
        return false;
    }
    return true;
}

} // namespace gameserver
