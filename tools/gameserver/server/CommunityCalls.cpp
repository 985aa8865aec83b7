/*
 * Builds the player lists, as user id and play id pairs, that show a player's neighbours and
 * strangers to meet. The strangers are loaded once from the "community" array of a JSON file, then
 * handed out in turn from a position kept between calls.
 */
#include "CommunityCalls.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "FriendRoster.h"

namespace gameserver {

using toolamf::N;
using toolamf::S;

namespace {

Value detailsOf(std::int64_t userId, const std::string& playId) {
    Value v = Value::object();
    // AMF0 numbers are doubles, so ids stay exact up to 2^53.
    v.set("user_id", N(static_cast<double>(userId)));
    v.set("play_id", S(playId));
    return v;
}

} // namespace

Value neighbourDetails(const FriendRoster& friends) {
    Value list = Value::array();
    for (const auto& f : friends.generated())
        list.push(detailsOf(f.userId, f.playId));
    return list;
}

CommunityPlayers::CommunityPlayers(const std::filesystem::path& friendsJson) {
    std::ifstream in(friendsJson, std::ios::binary);
    // With exceptions off, a missing or malformed file gives a discarded value, which fails the
    // object check and leaves the list empty.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("community") || !j["community"].is_array())
        return;
    for (const auto& row : j["community"]) {
        if (!row.is_object() || !row.contains("userId") || !row["userId"].is_number_integer())
            continue;
        CommunityPlayer p;
        p.userId = row["userId"].get<std::int64_t>();
        if (p.userId < 1)
            continue;
        if (row.contains("playId") && row["playId"].is_string())
            p.playId = row["playId"].get<std::string>();
        players_.push_back(std::move(p));
    }
}

Value CommunityPlayers::randomCommunityUsers(std::int64_t player, const FriendRoster& friends) {
    Value list = Value::array();
    const std::size_t n = players_.size();
    std::size_t taken = 0;
    // At most one lap, so a call ends even when too few players qualify.
    for (std::size_t k = 0; k < n && taken < STRANGERS_PER_CALL; ++k) {
        const auto& p = players_[(next_ + k) % n];
        if (p.userId == player || friends.find(p.userId) != nullptr)
            continue;
        list.push(detailsOf(p.userId, p.playId));
        ++taken;
    }
    // The guard avoids a modulo by zero. With 10 players and a step of 4, start 8 wraps to 2.
    if (n > 0)
        next_ = (next_ + STRANGERS_PER_CALL) % n;
    return list;
}

} // namespace gameserver
