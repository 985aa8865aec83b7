/*
 * Stores an invitation for each typed play id that resolves to another player and answers whether
 * any id did. The gateway routes the call by name to playIdInviteCall, which wraps the server and
 * the call's context in a host object and runs sendRequestToPlayIdsCall on it. That function
 * checks the arguments, has receiverOf turn each id into a user id and adds a request to the
 * host's book. A RequestCallError raised on the way leaves as a CallError with the same code and
 * message.
 */
#include "PlayIdInviteCalls.h"

#include <algorithm>
#include <cctype>

#include "AppRequestCalls.h"
#include "CommunityCalls.h"
#include "FriendRoster.h"
#include "GameServerImpl.h"

namespace gameserver {

using toolamf::Value;

namespace {

constexpr int INVITE = 10;

std::string lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Asks the generated friends, then the community, then the store; the first match gives the user
// id. An empty id or the player's own gives nothing.
std::optional<std::int64_t> receiverOf(PlayIdInviteHost& host, const std::string& typed) {
    const std::string wanted = lower(typed);
    if (wanted.empty() || wanted == lower(host.playId())) {
        return std::nullopt;
    }
    for (const auto& f : host.friends().generated()) {
        if (!f.playId.empty() && lower(f.playId) == wanted) {
            return f.userId;
        }
    }
    for (const auto& p : host.community()) {
        if (!p.playId.empty() && lower(p.playId) == wanted) {
            return p.userId;
        }
    }
    const auto stored = host.playerByPlayId(typed);
    // A second guard against inviting oneself, by user id rather than by name.
    if (stored && *stored != host.userId()) {
        return stored;
    }
    return std::nullopt;
}

} // namespace

void sendRequestToPlayIdsCall(PlayIdInviteHost& host, Value& payload, const std::vector<Value>& args) {
    // The second and third arguments are not read: the sender always comes from the host, whatever
    // the client wrote there.
    if (args.size() < 4 || !args[0].isNumber() || !args[3].isArray()) {
        throw RequestCallError{
            400, "appRequest.sendRequestToPlayIds takes (type, own play id, network, [play ids])"};
    }
    if (static_cast<int>(args[0].asNumber()) != INVITE) {
        throw RequestCallError{400, "appRequest.sendRequestToPlayIds sends invitations (type 10) only"};
    }
    bool any = false;
    for (const auto& item : args[3].items()) {
        // Entries that are no string, like ids that match nobody, are skipped without failing the
        // call. One good id among several bad ones still answers true.
        if (!item.isString()) {
            continue;
        }
        const auto receiver = receiverOf(host, item.asString());
        if (!receiver) {
            continue;
        }
        AppRequest request;
        request.key = "invite";
        request.senderUserId = host.userId();
        request.senderSnfId = std::to_string(host.userId());
        request.senderSnfType = "mock";
        request.senderPlayId = host.playId();
        request.type = INVITE;
        request.sentAt = host.now();
        host.book().add(*receiver, std::move(request));
        any = true;
    }
    payload.set("success", Value::boolean(any));
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addPlayIdInviteCalls(CallTable& table) {
    table.add({"appRequest.sendRequestToPlayIds"},
              [](Call& c) { c.server.playIdInviteCall(c.ctx, c.payload, c.args); });
}

// "appRequest.sendRequestToPlayIds" (PlayIdInviteCalls.cpp).
void GameServer::Impl::playIdInviteCall(CallContext& ctx, Value& payload, const std::vector<Value>& a) {
    struct Host final : PlayIdInviteHost {
        Impl& s;
        CallContext& ctx;
        Host(Impl& server, CallContext& c) : s(server), ctx(c) {}
        std::int64_t userId() const override { return ctx.player.user_id; }
        std::string playId() const override { return ctx.player.play_id; }
        AppRequestBook& book() override { return s.requests; }
        const FriendRoster& friends() const override { return s.friends; }
        const std::vector<CommunityPlayer>& community() const override { return s.community.players(); }
        std::optional<std::int64_t> playerByPlayId(const std::string& id) override {
            const auto p = s.store.findByPlayId(id);
            return p ? std::optional<std::int64_t>(p->user_id) : std::nullopt;
        }
        std::int64_t now() const override { return s.nowWhole(); }
    } host(*this, ctx);
    try {
        sendRequestToPlayIdsCall(host, payload, a);
    } catch (const RequestCallError& e) {
        throw CallError{e.code, e.message};
    }
}

} // namespace gameserver
