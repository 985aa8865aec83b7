/*
 * Keeps one push registration per player in memory and lets the client set it through a gateway
 * call. The handler passes the platform and token to the ledger, which either stores the pair or
 * throws a PushRefusal, and the handler turns that into the CallError the gateway's calls use.
 */
#include "PushCalls.h"

#include "GameServerImpl.h"

namespace gameserver {

void PushTokenLedger::registerToken(std::int64_t userId, const std::string& platform,
                                    const std::string& token) {
    if (platform != "android" && platform != "ios")
        throw PushRefusal{"unknown push platform " + platform};
    if (token.empty() || token.size() > MAX_TOKEN)
        throw PushRefusal{"a push token of 1 to " + std::to_string(MAX_TOKEN) + " characters is needed"};
    // Reached only after both checks, so a refused call leaves the player's earlier registration
    // as it was.
    tokens_[userId] = {platform, token};
}

// Returns a copy, so a later registration does not change it.
std::optional<PushRegistration> PushTokenLedger::of(std::int64_t userId) const {
    const auto found = tokens_.find(userId);
    if (found == tokens_.end())
        return std::nullopt;
    return found->second;
}

// ---- the gateway's calls of the family ----------------------------------------------------

void GameServer::Impl::addPushCalls(CallTable& table) {
    table.add({"pushnotifications.registerToken"},
              [](Call& c) { c.server.registerPushToken(c.ctx, c.payload, c.cmd, c.args); });
}

void GameServer::Impl::registerPushToken(CallContext& ctx, Value& payload, const std::string& cmd,
                                         const std::vector<Value>& a) {
    try {
        pushTokens.registerToken(ctx.player.user_id, argString(a, 0, cmd), argString(a, 1, cmd));
    } catch (const PushRefusal& r) {
        throw CallError{ERR_BAD_ARGUMENTS, r.message};
    }
    payload = B(true);
}

} // namespace gameserver
