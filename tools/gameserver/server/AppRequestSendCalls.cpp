/*
 * Sends a player's requests to friends and, for some types, to other players, and reports who has
 * already had today's. sendRequestCall checks the arguments, resolves each id to a Receiver,
 * stores the request in the shared AppRequestBook and logs it; answerAsFriend then replies for
 * generated friends and community players. SentRequestLog counts by sender, receiver, type and
 * day, and dailyRequestLimit caps both the player and those who answer. The calls reach the server
 * only through AppRequestSendHost, which appRequestSendCall implements over the GameServer state.
 */
#include "AppRequestSendCalls.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "AppRequestCalls.h"
#include "CommunityCalls.h"
#include "FriendRoster.h"
#include "GameServerImpl.h"

namespace gameserver {

using toolamf::Value;

namespace {

// The network names a client passes in the call; resolve finds nobody for any other name.
constexpr const char* MOCK = "mock";
constexpr const char* FACEBOOK_SHORT = "fb";

// At most 18 digits pass, which fit a signed 64-bit integer, so std::stoll in resolve cannot
// overflow.
bool allDigits(const std::string& text) {
    return !text.empty() && text.size() < 19 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Empty pieces are dropped, so "7,,9," gives 7 and 9. After a trailing comma start equals the
// size, and substr then gives an empty string instead of throwing. Repeated ids are kept.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        std::string id = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!id.empty()) {
            ids.push_back(std::move(id));
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return ids;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// One receiver the server knows: its user id and, when it is a generated friend or a community
// player, who answers for it.
struct Receiver {
    // Both pointers refer into the host's lists, which must stay unchanged while a Receiver is in
    // use. Both are null for a real player, who answers without the server's help.
    std::int64_t userId = 0;
    std::string snfId;
    const RosterFriend* rosterFriend = nullptr;
    const CommunityPlayer* stranger = nullptr;
};

// Finds who an id stands for on the given network, or nothing when the player may not send there.
// With anyPlayer false only generated friends are found; with it true, community players and then
// stored players are tried as well.
std::optional<Receiver> resolve(AppRequestSendHost& host, const std::string& network, const std::string& id,
                                bool anyPlayer) {
    Receiver receiver;
    receiver.snfId = id;
    if (network == FACEBOOK_SHORT) {
        // A Facebook id is no user id, so it has to be matched against the roster, and anyPlayer
        // makes no difference on this path.
        for (const auto& f : host.friends().generated()) {
            if (f.snfType == FACEBOOK_SHORT && f.snfId == id) {
                receiver.userId = f.userId;
                receiver.rosterFriend = &f;
                return receiver;
            }
        }
        return std::nullopt;
    }
    if (network != MOCK || !allDigits(id)) {
        return std::nullopt;
    }
    // On the community network the social id is the user id itself, so it converts directly.
    receiver.userId = std::stoll(id);
    // Players cannot send to themselves.
    if (receiver.userId == host.userId()) {
        return std::nullopt;
    }
    if (const auto* f = host.friends().find(receiver.userId)) {
        receiver.rosterFriend = f;
        return receiver;
    }
    if (!anyPlayer) {
        return std::nullopt;
    }
    for (const auto& player : host.community()) {
        if (player.userId == receiver.userId) {
            receiver.stranger = &player;
            return receiver;
        }
    }
    // Asked last, so that a generated friend or community player is returned with the pointer that
    // makes the server answer.
    if (host.isPlayer(receiver.userId)) {
        return receiver;
    }
    return std::nullopt;
}

// The same seed draws the same gift: with four gifts, seed 1005 gives 1005 % 4 = 1, the second
// entry. An empty list gives an empty string, which the callers check for.
std::string drawReward(const RequestContent& content, std::int64_t seed) {
    if (content.reverseGifts.empty()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(seed < 0 ? -seed : seed) % content.reverseGifts.size();
    return content.reverseGifts[index];
}

// The friend's client accepting the player's request and answering it, within the friend's own
// limits towards the player.
void answerAsFriend(AppRequestSendHost& host, const Receiver& from, int type, const std::string& param) {
    // The switch chooses the answer for each type, and the params chosen here decide what grantOf
    // gives the player on accepting it.
    int answerType = 0;
    std::string answerParam;
    std::string viral;
    switch (type) {
    case RequestType::GIFT:
        answerType = RequestType::GIFT;
        // The friend sends the same material back.
        answerParam = param;
        viral = "Gift";
        break;
    case RequestType::INVITE:
        answerType = RequestType::HELPNOTIF;
        answerParam = "invite_accepted";
        viral = "invite_accepted";
        break;
    case RequestType::MATERIAL:
        answerType = RequestType::HELPNOTIF;
        // The notice carries the material's key, so accepting it gives one piece of what the
        // player asked for.
        answerParam = param;
        viral = "rev_help_material";
        break;
    case RequestType::SPEEDUP:
        answerType = RequestType::HELPNOTIF;
        // Accepting this notice gives no item, unlike "help_ink" below, which gives one
        // "ink_social".
        answerParam = "help_craft";
        viral = "rev_help_speedup";
        break;
    case RequestType::INKHELP:
        answerType = RequestType::HELPNOTIF;
        answerParam = "help_ink";
        viral = "rev_help_socialink";
        break;
    default:
        // Help notices and gifts in return are thanks: a client sends nothing back for them here,
        // so two players never thank each other without end.
        return;
    }
    const std::string player = std::to_string(host.userId());
    auto& log = host.sentLog();
    const std::int64_t now = host.now();
    // The answer counts against the friend's own limit towards the player. Notices share one
    // count: after answers to an invitation, a material and a speed-up on one day, an ink request
    // gets no answer.
    if (log.countToday(from.userId, answerType, player, now) >= dailyRequestLimit(answerType)) {
        if (answerType != RequestType::GIFT) {
            return;
        }
        // As a client does for a sender it may not gift again today: a gift in return instead.
        answerType = RequestType::REVGIFT;
        // The time is part of the seed, so the gift varies from one answer to the next.
        answerParam = drawReward(host.requestContent(), from.userId + now);
        viral = "reverse_gift";
        if (answerParam.empty() ||
            log.countToday(from.userId, answerType, player, now) >= dailyRequestLimit(answerType)) {
            return;
        }
    }
    AppRequest answer;
    answer.key = viral;
    answer.senderUserId = from.userId;
    answer.senderSnfId = std::to_string(from.userId);
    answer.senderSnfType = MOCK;
    // The caller passes only receivers with one of the two pointers set; the empty string covers
    // the remaining case.
    answer.senderPlayId = from.rosterFriend ? from.rosterFriend->playId
                                            : (from.stranger ? from.stranger->playId : std::string());
    answer.params = answerParam;
    answer.type = answerType;
    answer.sentAt = now;
    // The answer lands in the player's own list and shows in the next listing of pending requests.
    host.book().add(host.userId(), std::move(answer));
    // Logged under the friend as sender and the player's user id as receiver, the same pair
    // countToday was asked for above.
    log.record(from.userId, answerType, player, now);
}

// Lets a client pass ids and params as text or as numbers: 42.0 becomes "42". A missing argument
// or one of another kind gives an empty string, which the caller's checks then handle.
std::string argText(const std::vector<Value>& args, std::size_t index) {
    if (index >= args.size()) {
        return {};
    }
    if (args[index].isString()) {
        return args[index].asString();
    }
    if (args[index].isNumber()) {
        return std::to_string(static_cast<std::int64_t>(args[index].asNumber()));
    }
    return {};
}

// The types with a daily limit above 0; one added to dailyRequestLimit belongs here too, or
// requestExcludeIdsCall leaves it out.
constexpr int SENT_TYPES[] = {RequestType::INVITE,  RequestType::GIFT,    RequestType::MATERIAL,
                              RequestType::SPEEDUP, RequestType::INKHELP, RequestType::HELPNOTIF,
                              RequestType::REVGIFT};

} // namespace

void SentRequestLog::record(std::int64_t sender, int type, const std::string& receiverSnfId,
                            std::int64_t now) {
    // Stores the number of the day and not the time, so the counts start again when now /
    // DAY_SECONDS moves on, not a full day after the send.
    sent_[sender].push_back({type, receiverSnfId, now / DAY_SECONDS});
}

int SentRequestLog::countToday(std::int64_t sender, int type, const std::string& receiverSnfId,
                               std::int64_t now) const {
    const auto it = sent_.find(sender);
    if (it == sent_.end()) {
        return 0;
    }
    const std::int64_t day = now / DAY_SECONDS;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [&](const Entry& e) {
        return e.type == type && e.day == day && e.receiver == receiverSnfId;
    }));
}

// Lists receivers in the order of sending, one entry for each send, so someone who got two notices
// today appears twice.
std::vector<std::string> SentRequestLog::receiversToday(std::int64_t sender, int type,
                                                        std::int64_t now) const {
    std::vector<std::string> out;
    const auto it = sent_.find(sender);
    if (it == sent_.end()) {
        return out;
    }
    const std::int64_t day = now / DAY_SECONDS;
    for (const auto& e : it->second) {
        if (e.type == type && e.day == day) {
            out.push_back(e.receiver);
        }
    }
    return out;
}

// The limit holds for one sender, one receiver and one type. 0 also marks an unknown type, which
// sendRequestCall relies on to refuse it.
int dailyRequestLimit(int type) {
    switch (type) {
    case RequestType::INVITE:
    case RequestType::GIFT:
    case RequestType::MATERIAL:
    case RequestType::SPEEDUP:
    case RequestType::INKHELP:
    case RequestType::REVGIFT:
        return 1;
    case RequestType::HELPNOTIF:
        // One notice for each kind of help a friend may give in a day.
        return 3;
    default:
        return 0;
    }
}

// The checks on type, params and ids come before the first store, so a call they refuse changes
// nothing. The sender is taken from the host, and args[1] is not read.
void sendRequestCall(AppRequestSendHost& host, Value& payload, const std::vector<Value>& args) {
    if (args.size() < 5 || !args[0].isNumber()) {
        throw RequestCallError{400, "appRequest.sendRequest takes (type, sender, network, ids, param, ...)"};
    }
    const int type = static_cast<int>(args[0].asNumber());
    if (dailyRequestLimit(type) == 0) {
        throw RequestCallError{400, "appRequest.sendRequest: no request of type " + std::to_string(type)};
    }
    const std::string network = argText(args, 2);
    const std::vector<std::string> ids = splitIds(argText(args, 3));
    std::string param = argText(args, 4);
    const auto& content = host.requestContent();
    if (type == RequestType::GIFT && !contains(content.giftMaterials, param)) {
        throw RequestCallError{400, "appRequest.sendRequest: " + param + " is not a gift material"};
    }
    if (type == RequestType::REVGIFT) {
        if (param.empty()) {
            // A client may leave the choice of gift to the server. If there are no gifts to draw
            // from, the param stays empty and the check below refuses it.
            param = drawReward(content, host.userId() + host.now());
        }
        if (!contains(content.reverseGifts, param)) {
            throw RequestCallError{400, "appRequest.sendRequest: " + param + " is not a gift in return"};
        }
    }
    if (ids.empty()) {
        throw RequestCallError{400, "appRequest.sendRequest: no receivers"};
    }
    const std::int64_t now = host.now();
    auto& log = host.sentLog();
    std::vector<Receiver> stored;
    // Holds only the latest reason, and is reported only when no receiver at all could be served;
    // otherwise the refused ids are passed over.
    std::string refusal;
    for (const auto& id : ids) {
        // An invitation, and the notice that one was accepted, may reach a player who is no friend yet.
        const bool anyPlayer =
            type == RequestType::INVITE || (type == RequestType::HELPNOTIF && param == "invite_accepted");
        const auto receiver = resolve(host, network, id, anyPlayer);
        if (!receiver) {
            refusal = id + " is not a friend";
            continue;
        }
        // The log is updated inside this loop, so an id repeated in one call is refused the second
        // time when the limit is 1.
        if (log.countToday(host.userId(), type, id, now) >= dailyRequestLimit(type)) {
            refusal = id + " has had today's requests of type " + std::to_string(type);
            continue;
        }
        AppRequest request;
        request.key = argText(args, 5);
        request.senderUserId = host.userId();
        request.senderSnfId = std::to_string(host.userId());
        request.senderSnfType = network == FACEBOOK_SHORT ? "facebook" : MOCK;
        request.senderPlayId = host.playId();
        request.params = param;
        request.type = type;
        request.sentAt = now;
        // add returns a reference into the receiver's list, used here before another add can move
        // it; it already carries the assigned id.
        host.recordSent(receiver->userId, host.book().add(receiver->userId, std::move(request)));
        // Logged under the id as the client wrote it, since excludeIds hands the same text back.
        log.record(host.userId(), type, id, now);
        stored.push_back(*receiver);
    }
    if (stored.empty()) {
        throw RequestCallError{400, "appRequest.sendRequest: " + refusal};
    }
    // The answers wait until the whole list has been handled. A real player is skipped here and
    // finds the request in their own pending list.
    for (const auto& receiver : stored) {
        if (receiver.rosterFriend || receiver.stranger) {
            answerAsFriend(host, receiver, type, param);
        }
    }
    Value excludes = Value::array();
    // Read after the loop, so the receivers just served are included along with the earlier ones
    // of the day.
    for (const auto& id : log.receiversToday(host.userId(), type, now)) {
        excludes.push(Value::string(id));
    }
    payload.set("excludeIds", std::move(excludes));
}

// Here excludeIds is an object keyed by type and not an array as in sendRequestCall. After gifts
// to 42 and 57 it holds "42,57" under "11", and maxLimit holds 1 there. A type not sent today has
// an empty string.
void requestExcludeIdsCall(AppRequestSendHost& host, Value& payload) {
    Value excludes = Value::object();
    Value limits = Value::object();
    for (const int type : SENT_TYPES) {
        std::string ids;
        for (const auto& id : host.sentLog().receiversToday(host.userId(), type, host.now())) {
            ids += (ids.empty() ? "" : ",") + id;
        }
        excludes.set(std::to_string(type), Value::string(ids));
        limits.set(std::to_string(type), Value::number(dailyRequestLimit(type)));
    }
    payload.set("excludeIds", std::move(excludes));
    payload.set("maxLimit", std::move(limits));
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addAppRequestSendCalls(CallTable& table) {
    // These join the same call table as the listing and accepting calls, under their own handler.
    table.add({"appRequest.sendRequest", "appRequest.getRequestExcludeIds"},
              [](Call& c) { c.server.appRequestSendCall(c.ctx, c.payload, c.cmd, c.args); });
}

// "appRequest.sendRequest" and "appRequest.getRequestExcludeIds" (AppRequestSendCalls.cpp).
void GameServer::Impl::appRequestSendCall(CallContext& ctx, Value& payload, const std::string& cmd,
                                          const std::vector<Value>& a) {
    // Adapts the server to the interface the free functions work with. It lives on the stack for
    // one call and holds references, so nothing may keep it afterwards.
    struct Host final : AppRequestSendHost {
        Impl& s;
        CallContext& ctx;
        // Built once for each call, so requestContent can return a reference that stays valid and
        // the checks and draws use the same lists.
        RequestContent content;
        Host(Impl& server, CallContext& c) : s(server), ctx(c), content(server.requestContent()) {}
        std::int64_t userId() const override { return ctx.player.user_id; }
        std::string playId() const override { return ctx.player.play_id; }
        AppRequestBook& book() override { return s.requests; }
        SentRequestLog& sentLog() override { return s.sentRequests; }
        const FriendRoster& friends() const override { return s.friends; }
        const std::vector<CommunityPlayer>& community() const override { return s.community.players(); }
        const RequestContent& requestContent() const override { return content; }
        bool isPlayer(std::int64_t id) override { return s.store.player(id).has_value(); }
        std::int64_t now() const override { return s.nowWhole(); }
        // Writes a note of the send through the server's record; storing the request itself is the
        // book's work.
        void recordSent(std::int64_t receiver, const AppRequest& r) override {
            s.record({{"kind", "sentRequest"},
                      {"from", r.senderUserId},
                      {"to", receiver},
                      {"type", r.type},
                      {"params", r.params},
                      {"key", r.key}});
        }
    } host(*this, ctx);
    try {
        if (cmd == "appRequest.sendRequest")
            sendRequestCall(host, payload, a);
        else
            requestExcludeIdsCall(host, payload);
    } catch (const RequestCallError& e) {
        // Keeps the code and text of the refusal in the error type that appRequestCall throws too.
        throw CallError{e.code, e.message};
    }
}

} // namespace gameserver
