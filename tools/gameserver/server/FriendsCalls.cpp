#include "FriendsCalls.h"

#include <cmath>
#include <map>

#include "FriendRoster.h"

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
    if (it == names.end())
        throw FriendCallError{400, "friends.getFriendsDetails: unknown network " + full};
    return it->second;
}

// An id as the client sends it: text, or a whole number.
std::string idText(const Value& v) {
    if (v.isString())
        return v.asString();
    if (v.isNumber() && std::isfinite(v.asNumber()) && v.asNumber() == std::trunc(v.asNumber()) &&
        std::fabs(v.asNumber()) < 1e15)
        return std::to_string(static_cast<long long>(v.asNumber()));
    throw FriendCallError{400, "bad id in the friends' list"};
}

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
    for (const auto& value : args[1].items()) {
        const std::string id = idText(value);
        for (const auto& f : friends.generated()) {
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
        if (id.empty() || id.size() > 15 || id.find_first_not_of("0123456789") != std::string::npos)
            throw FriendCallError{400, "bad user id for friends.fetchHelpStatus"};
        const RosterFriend* f = friends.find(std::stoll(id));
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

} // namespace gameserver
