#pragma once
// The local server's community network: the player's neighbours in P2 ("userNeighbors") and the
// strangers of "appRequest.getRandomCommunityUsers", the generated community players of
// `server/friends.json` ("community") who are not the player's friends.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../amf0/ToolAmf.h"

namespace gameserver {

using toolamf::Value;

class FriendRoster;

struct CommunityPlayer {
    std::int64_t userId = 0;
    std::string playId; // may be empty: the client then names the player by its user id
};

// "userPlayerDetailsList" of P2: every generated friend as {user_id, play_id}.
[[nodiscard]] Value neighbourDetails(const FriendRoster& friends);

class CommunityPlayers {
public:
    static constexpr std::size_t STRANGERS_PER_CALL = 6;

    // A missing or malformed file, or rows without a positive user id, leave none.
    explicit CommunityPlayers(const std::filesystem::path& friendsJson);

    // Up to STRANGERS_PER_CALL players who are neither the player nor a friend, starting at a place
    // that moves with every call, so the suggestions change while the list is longer than a call.
    [[nodiscard]] Value randomCommunityUsers(std::int64_t player, const FriendRoster& friends);

    [[nodiscard]] const std::vector<CommunityPlayer>& players() const { return players_; }

private:
    std::vector<CommunityPlayer> players_;
    std::size_t next_ = 0;
};

} // namespace gameserver
