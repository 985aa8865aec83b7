/*
 * Keeps the requests waiting for each player in an AppRequestBook, settles them when the player
 * accepts or ignores them, and builds the reply payloads. A player enters through seePlayer, which
 * sends round 0, and actRound sends the later rounds to players already seen. New requests pass
 * through add, which fills in a missing id, and wait in pending_ until process matches both id and
 * type. appRequestCall joins this to the gateway: it lists or processes, applies the returned
 * grants to the stored stats and turns refusals into CallError.
 */
#include "AppRequestCalls.h"

#include <algorithm>
#include <sstream>

#include "CommunityCalls.h"
#include "FriendRoster.h"
#include "GameServerImpl.h"

namespace gameserver {

using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {

constexpr const char* REQUEST_ALIAS = "com.tovrin.backend.VO.RequestVO";
constexpr const char* NEIGHBOUR_ALIAS = "com.tovrin.backend.VO.VessUserServerInfoForNeighborsVO";
// Requests in each of the friends' rounds: two gifts, a gift in return, asks for a material, a
// speed-up and ink, a help notice, and an invitation from a stranger.
constexpr int FRIENDS_PER_ROUND = 7;

// Empty pieces are dropped: "a,,b," gives a and b, and "," gives an empty list, which process
// refuses.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ','))
        if (!part.empty())
            out.push_back(part);
    return out;
}

bool allDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Takes the type as a number or as digits in a string, so 11 and "11" both give 11. A fraction
// such as 11.5, or a string of four digits or more, gives 0, which knownType refuses. The length
// limit also keeps std::stoi from throwing on overflow.
int typeArgument(const Value& v) {
    if (v.isNumber() && v.asNumber() == static_cast<double>(static_cast<int>(v.asNumber())))
        return static_cast<int>(v.asNumber());
    if (v.isString() && allDigits(v.asString()) && v.asString().size() < 4)
        return std::stoi(v.asString());
    return 0;
}

// A new type needs a case here before process takes it, and one in grantOf if accepting it gives
// an item.
bool knownType(int type) {
    switch (type) {
    case RequestType::INVITE:
    case RequestType::GIFT:
    case RequestType::MATERIAL:
    case RequestType::SPEEDUP:
    case RequestType::INKHELP:
    case RequestType::HELPNOTIF:
    case RequestType::REVGIFT:
        return true;
    default:
        return false;
    }
}

// What accepting one request gives the player; an invitation gives a friend instead.
std::optional<std::string> grantOf(const AppRequest& r) {
    switch (r.type) {
    case RequestType::GIFT:
        // The params are a bare material key here, so the count is added: "amber" becomes
        // "amber*1".
        return r.params + "*1";
    case RequestType::REVGIFT:
        // Drawn from a list that is already in item notation, so it passes unchanged.
        return r.params;
    case RequestType::HELPNOTIF:
        if (r.params == "help_ink")
            return std::string("ink_social*1");
        // These notices carry news and no item. Other params are read as a material key and give
        // one piece, so a new kind of notice must be listed here or it is granted as an item.
        if (r.params == "help_craft" || r.params == "invite_accepted" || r.params.empty())
            return std::nullopt;
        return r.params + "*1";
    // process handles invitations before it gets here, and a request for a material, a speed-up or
    // ink gives the accepting player nothing.
    default:
        return std::nullopt;
    }
}

// Wraps around the list, so a growing round number keeps cycling: index 7 in a list of 3 gives
// entry 1. The static string lets the empty case return a reference that outlives the call. The
// index must not be negative.
const std::string& pick(const std::vector<std::string>& from, int index) {
    static const std::string none;
    return from.empty() ? none : from[static_cast<std::size_t>(index) % from.size()];
}

} // namespace

// The returned reference points into the receiver's vector, so it holds only until that list next
// changes.
const AppRequest& AppRequestBook::add(std::int64_t receiver, AppRequest request) {
    if (request.externalId.empty()) {
        // One counter serves both forms of id: a community request stored first gets "mock1", and
        // a Facebook one stored next gets "1000002".
        const auto id = nextId_++;
        request.externalId =
            request.senderSnfType == "mock" ? "mock" + std::to_string(id) : std::to_string(1000000 + id);
    }
    auto& list = pending_[receiver];
    list.push_back(std::move(request));
    return list.back();
}

// Returns a copy, which later accepts do not change, and looks up with find so that asking creates
// no entry.
std::vector<AppRequest> AppRequestBook::pendingFor(std::int64_t receiver) const {
    auto it = pending_.find(receiver);
    return it == pending_.end() ? std::vector<AppRequest>{} : it->second;
}

// The arguments are all checked before the list is touched, so a refused call leaves the book as
// it was. After that each id is settled on its own, and an unknown one does not stop the rest.
ProcessOutcome AppRequestBook::process(std::int64_t receiver, const std::vector<Value>& args) {
    if (args.size() != 4 || !args[0].isString() || args[0].asString() != "ACCEPT_SEND_ALL" ||
        !args[1].isString() || !args[3].isString())
        throw RequestCallError{400,
                               "bad arguments for appRequest.processRequest: action, sub-action, type, ids"};
    const std::string& sub = args[1].asString();
    if (sub != "ACCEPT" && sub != "IGNORE")
        throw RequestCallError{400, "appRequest.processRequest: no sub-action " + sub};
    const int type = typeArgument(args[2]);
    if (!knownType(type))
        throw RequestCallError{400, "appRequest.processRequest: no request type " + std::to_string(type)};
    const auto ids = splitIds(args[3].asString());
    if (ids.empty())
        throw RequestCallError{400, "appRequest.processRequest: no request ids"};
    ProcessOutcome out;
    auto& list = pending_[receiver];
    for (const auto& id : ids) {
        // Naming a waiting gift under the type for materials leaves it in place and reports it as
        // unknown. An id given twice is settled once: the first pass erases the request, and the
        // second finds nothing.
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const AppRequest& r) { return r.externalId == id && r.type == type; });
        if (it == list.end()) {
            out.unknownIds.push_back(id);
            continue;
        }
        // IGNORE skips this block, so the request goes away and gives nothing.
        if (sub == "ACCEPT") {
            if (it->type == RequestType::INVITE)
                out.newFriends.push_back(*it);
            else if (auto grant = grantOf(*it))
                out.grants.push_back(*grant);
        }
        // Erased last, because the block above still reads the element through the iterator.
        list.erase(it);
    }
    return out;
}

void AppRequestBook::sendRound(std::int64_t player, int round, const FriendRoster& friends,
                               const std::vector<CommunityPlayer>& strangers, const RequestContent& content,
                               std::int64_t now, bool onFacebook) {
    const auto& roster = friends.generated();
    // Without generated friends nothing goes out, not even the stranger's invitation below, and
    // friendAt could not take a remainder by zero. The callers count the round all the same.
    if (roster.empty())
        return;
    // Each round takes the next seven places of the roster and wraps at its end: with 10 friends,
    // slot 4 of round 1 is (7 + 4) % 10 = 1. With fewer than seven friends, one friend fills
    // several slots of a round.
    const auto friendAt = [&](int slot) -> const RosterFriend& {
        return roster[static_cast<std::size_t>(round * FRIENDS_PER_ROUND + slot) % roster.size()];
    };
    const auto fromFriend = [&](int slot, int type, const std::string& key, const std::string& params) {
        const RosterFriend& f = friendAt(slot);
        AppRequest r;
        r.type = type;
        r.key = key;
        r.params = params;
        r.senderUserId = f.userId;
        r.senderPlayId = f.playId;
        // A friend on the desktop's built-in Facebook list sends the first gift through Facebook to a
        // player on Facebook; the others, and to a player off it, through the community network,
        // where their social id is their user id.
        if (slot == 0 && onFacebook && f.snfType == "fb" && allDigits(f.snfId)) {
            r.senderSnfType = "fb";
            r.senderSnfId = f.snfId;
        } else {
            r.senderSnfType = "mock";
            r.senderSnfId = std::to_string(f.userId);
        }
        r.sentAt = now;
        // The externalId is still empty, so add assigns one in the form that fits the network
        // chosen above.
        add(player, std::move(r));
    };
    if (!content.giftMaterials.empty()) {
        fromFriend(0, RequestType::GIFT, "Gift", pick(content.giftMaterials, round));
        // Taking the next entry makes the two gifts differ, unless the list holds a single
        // material.
        fromFriend(1, RequestType::GIFT, "Gift", pick(content.giftMaterials, round + 1));
    }
    if (!content.reverseGifts.empty())
        fromFriend(2, RequestType::REVGIFT, "reverse_gift", pick(content.reverseGifts, round));
    if (!content.askMaterials.empty())
        fromFriend(3, RequestType::MATERIAL, "material", pick(content.askMaterials, round));
    // These three have fixed params and need no content list, so they are part of each round that
    // has a roster.
    fromFriend(4, RequestType::SPEEDUP, "speedup", "social_speedup");
    fromFriend(5, RequestType::INKHELP, "meter_help", "ink_social");
    fromFriend(6, RequestType::HELPNOTIF, "rev_help_speedup", "help_craft");
    // The player and existing friends are filtered out before the choice, since an invitation from
    // them would make no sense. The pointers refer into strangers and last only for this call. In
    // round 5 with four candidates, 5 % 4 picks the second.
    std::vector<const CommunityPlayer*> others;
    for (const auto& s : strangers)
        if (s.userId != player && friends.find(s.userId) == nullptr)
            others.push_back(&s);
    if (!others.empty()) {
        const CommunityPlayer& s = *others[static_cast<std::size_t>(round) % others.size()];
        AppRequest r;
        r.type = RequestType::INVITE;
        r.key = "invite";
        r.senderUserId = s.userId;
        r.senderPlayId = s.playId;
        r.senderSnfType = "mock";
        r.senderSnfId = std::to_string(s.userId);
        r.sentAt = now;
        add(player, std::move(r));
    }
}

void AppRequestBook::seePlayer(std::int64_t player, const FriendRoster& friends,
                               const std::vector<CommunityPlayer>& strangers, const RequestContent& content,
                               std::int64_t now, const OnFacebook& onFacebook) {
    // A player already counted, here or through restore, gets nothing more, so this can be called
    // on each listing.
    if (rounds_.count(player) != 0)
        return;
    // The stored count is also the index of the next round: 0 goes out now, and actRound continues
    // with 1.
    rounds_[player] = 1;
    // An empty onFacebook means no; calling an empty std::function would throw.
    sendRound(player, 0, friends, strangers, content, now, onFacebook && onFacebook(player));
}

void AppRequestBook::actRound(const FriendRoster& friends, const std::vector<CommunityPlayer>& strangers,
                              const RequestContent& content, std::int64_t now, const OnFacebook& onFacebook) {
    // Passes the old count as the round and stores the next one. sendRound changes pending_ and
    // nextId_ but not rounds_, so the loop stays valid.
    for (auto& [player, rounds] : rounds_)
        sendRound(player, rounds++, friends, strangers, content, now, onFacebook && onFacebook(player));
}

// JSON object keys are strings, so the ids are written as text and restore parses them back. The
// field names must match the ones restore asks for.
nlohmann::json AppRequestBook::state() const {
    nlohmann::json pending = nlohmann::json::object();
    for (const auto& [receiver, list] : pending_) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& r : list)
            rows.push_back({{"externalId", r.externalId},
                            {"key", r.key},
                            {"senderUserId", r.senderUserId},
                            {"senderSnfId", r.senderSnfId},
                            {"senderSnfType", r.senderSnfType},
                            {"senderPlayId", r.senderPlayId},
                            {"params", r.params},
                            {"type", r.type},
                            {"sentAt", r.sentAt}});
        pending[std::to_string(receiver)] = rows;
    }
    nlohmann::json rounds = nlohmann::json::object();
    for (const auto& [player, count] : rounds_)
        rounds[std::to_string(player)] = count;
    // The counter is saved with the lists so that new ids do not repeat those still waiting, which
    // process could not tell apart within a type.
    return {{"pending", pending}, {"rounds", rounds}, {"nextId", nextId_}};
}

// A missing or mistyped field, or a key that is no number, throws inside the try block and ends in
// false.
bool AppRequestBook::restore(const nlohmann::json& state) {
    pending_.clear();
    rounds_.clear();
    nextId_ = 1;
    try {
        std::map<std::int64_t, std::vector<AppRequest>> pending;
        for (const auto& [receiver, rows] : state.at("pending").items())
            for (const auto& row : rows) {
                AppRequest r;
                r.externalId = row.at("externalId").get<std::string>();
                r.key = row.at("key").get<std::string>();
                r.senderUserId = row.at("senderUserId").get<std::int64_t>();
                r.senderSnfId = row.at("senderSnfId").get<std::string>();
                r.senderSnfType = row.at("senderSnfType").get<std::string>();
                r.senderPlayId = row.at("senderPlayId").get<std::string>();
                r.params = row.at("params").get<std::string>();
                r.type = row.at("type").get<int>();
                r.sentAt = row.at("sentAt").get<std::int64_t>();
                // A receiver saved with an empty list gets no entry here, which pendingFor answers
                // in the same way.
                pending[std::stoll(receiver)].push_back(std::move(r));
            }
        std::map<std::int64_t, int> rounds;
        for (const auto& [player, count] : state.at("rounds").items())
            rounds[std::stoll(player)] = count.get<int>();
        pending_ = std::move(pending);
        rounds_ = std::move(rounds);
        nextId_ = state.at("nextId").get<std::int64_t>();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// 0 means the player has not been seen, as seePlayer stores 1 at once.
int AppRequestBook::roundsOf(std::int64_t player) const {
    auto it = rounds_.find(player);
    return it == rounds_.end() ? 0 : it->second;
}

void pendingRequestsPayload(Value& payload, const std::vector<AppRequest>& requests) {
    Value list = Value::array();
    Value snf = Value::array();
    Value players = Value::array();
    std::vector<std::int64_t> senders;
    for (const auto& r : requests) {
        Value v = Value::object(REQUEST_ALIAS);
        v.set("external_request_id", S(r.externalId));
        v.set("request_key", S(r.key));
        // User ids go out as text in this payload, while newFriendsPayload writes them as numbers.
        v.set("sender_user_id", S(std::to_string(r.senderUserId)));
        v.set("sender_snf_id", S(r.senderSnfId));
        v.set("request_params", S(r.params));
        v.set("request_type", N(r.type));
        v.set("sent_timestamp", S(std::to_string(r.sentAt)));
        list.push(std::move(v));
        // The detail records come from the sender's first request in the list. If that one came
        // through Facebook and a later one through the community network, the Facebook id is
        // shown.
        if (std::find(senders.begin(), senders.end(), r.senderUserId) != senders.end())
            continue;
        senders.push_back(r.senderUserId);
        Value s = Value::object();
        s.set("user_id", S(std::to_string(r.senderUserId)));
        s.set("snf_id", S(r.senderSnfId));
        s.set("snf_type", S(r.senderSnfType));
        snf.push(std::move(s));
        Value p = Value::object();
        p.set("user_id", S(std::to_string(r.senderUserId)));
        p.set("play_id", S(r.senderPlayId));
        players.push(std::move(p));
    }
    payload.set("requestEntityList", std::move(list));
    payload.set("senderSnfDetailsList", std::move(snf));
    payload.set("senderPlayerDetailsList", std::move(players));
}

// An invitation says nothing of its sender's progress, so fixed starting values go out: level 1,
// no xp, no energy. Senders are not merged, so two accepted invitations from one user give two
// rows.
void newFriendsPayload(Value& payload, const std::vector<AppRequest>& senders, std::int64_t now) {
    Value neighbours = Value::array();
    Value players = Value::array();
    for (const auto& r : senders) {
        Value v = Value::object(NEIGHBOUR_ALIAS);
        v.set("snfType", S("mock"));
        v.set("snfId", S(std::to_string(r.senderUserId)));
        v.set("userId", N(static_cast<double>(r.senderUserId)));
        v.set("serverId", N(static_cast<double>(r.senderUserId)));
        v.set("createDate", N(0));
        v.set("level", N(1));
        v.set("xp", N(0));
        v.set("energy", N(0));
        v.set("lastUpdateDate", N(static_cast<double>(now)));
        neighbours.push(std::move(v));
        Value p = Value::object();
        p.set("user_id", N(static_cast<double>(r.senderUserId)));
        p.set("play_id", S(r.senderPlayId));
        players.push(std::move(p));
    }
    payload.set("userServerInfoForNeighborsVOList", std::move(neighbours));
    payload.set("userPlayerDetailsList", std::move(players));
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addAppRequestCalls(CallTable& table) {
    // Both names share one handler, which chooses by cmd.
    table.add({"appRequest.getAllPendingRequests", "appRequest.processRequest"},
              [](Call& c) { c.server.appRequestCall(c.ctx, c.payload, c.cmd, c.args); });
    table.add({"appRequest.getRandomCommunityUsers"}, [](Call& c) {
        c.payload.set("RandomCommunityPlayerDetailsList",
                      c.server.community.randomCommunityUsers(c.ctx.player.user_id, c.server.friends));
    });
}

// What the friends' requests draw on, from the content.
RequestContent GameServer::Impl::requestContent() const {
    RequestContent c;
    for (const auto& m : content.materials()) {
        // A giftable material goes to the gift list alone, so the friends' rounds do not ask for
        // it. Of the others, keys that begin with "ink" go to neither list; rfind with position 0
        // tests just the beginning.
        if (m.is_gift)
            c.giftMaterials.push_back(m.key);
        else if (m.key.rfind("ink", 0) != 0)
            c.askMaterials.push_back(m.key);
    }
    for (const auto& entry : splitComma(content.reverseGiftList()))
        if (!entry.empty())
            c.reverseGifts.push_back(entry);
    return c;
}

// Which players the friends may reach through Facebook: every player of a Facebook game, and
// elsewhere those whose account registered a Facebook id.
AppRequestBook::OnFacebook GameServer::Impl::onFacebook() const {
    // The lambda holds this, so it must not outlive the server object.
    return [this](std::int64_t player) {
        return opt.socialNetwork == "facebook" || accounts.hasNetwork(player, "facebook");
    };
}

// "appRequest.getAllPendingRequests" and "appRequest.processRequest" (AppRequestCalls.cpp);
// false for another call of the service.
bool GameServer::Impl::appRequestCall(CallContext& ctx, Value& payload, const std::string& cmd,
                                      const std::vector<Value>& a) {
    const auto uid = ctx.player.user_id;
    if (cmd == "appRequest.getAllPendingRequests") {
        if (!a.empty())
            throw CallError{ERR_BAD_ARGUMENTS, cmd + " takes no arguments"};
        // Runs before the list is read, so a new player's first listing already holds round 0.
        requests.seePlayer(uid, friends, community.players(), requestContent(), nowWhole(), onFacebook());
        pendingRequestsPayload(payload, requests.pendingFor(uid));
        return true;
    }
    if (cmd != "appRequest.processRequest")
        return false;
    ProcessOutcome out;
    try {
        out = requests.process(uid, a);
    } catch (const RequestCallError& e) {
        // The book has its own error type, so the refusal is passed on as a CallError with the
        // same code and text, before any grant is made.
        throw CallError{e.code, e.message};
    }
    // The grants all work on this one copy, which is stored once after the last of them.
    Stats st = store.stats(uid);
    for (const auto& grant : out.grants)
        grantReward(ctx, st, grant);
    store.setStats(uid, st);
    if (!out.newFriends.empty())
        newFriendsPayload(payload, out.newFriends, nowWhole());
    // statsVO is given the id and not st, so setStats has to come first for the reply to show the
    // new figures.
    ctx.topLevel.set("userStatsVO", statsVO(uid));
    return true;
}

} // namespace gameserver
