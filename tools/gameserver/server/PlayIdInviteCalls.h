#pragma once
// Inviting a player by the play id the player typed: "appRequest.sendRequestToPlayIds" stores an
// invitation for each id that names another player (a stored player, a generated friend or a
// community player; ids compared without case, as the server's own play-id look-up does) and
// answers whether any did.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../amf0/ToolAmf.h"

namespace gameserver {

class AppRequestBook;
class FriendRoster;
struct CommunityPlayer;

// What the call may touch, handed in by the gateway.
class PlayIdInviteHost {
public:
    virtual ~PlayIdInviteHost() = default;
    [[nodiscard]] virtual std::int64_t userId() const = 0;
    [[nodiscard]] virtual std::string playId() const = 0;
    [[nodiscard]] virtual AppRequestBook& book() = 0;
    [[nodiscard]] virtual const FriendRoster& friends() const = 0;
    [[nodiscard]] virtual const std::vector<CommunityPlayer>& community() const = 0;
    // The user id of the stored player with that play id (any case), if any.
    [[nodiscard]] virtual std::optional<std::int64_t> playerByPlayId(const std::string& playId) = 0;
    [[nodiscard]] virtual std::int64_t now() const = 0;
};

// "appRequest.sendRequestToPlayIds" (10, own play id, network short name, [play id, ...]) → `success`
// (a boolean): true when at least one id named another player, whose invitation is then stored.
// Malformed arguments throw RequestCallError.
void sendRequestToPlayIdsCall(PlayIdInviteHost& host, toolamf::Value& payload,
                              const std::vector<toolamf::Value>& args);

} // namespace gameserver
