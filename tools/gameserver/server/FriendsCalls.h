#pragma once
// The friends' game details and help statuses: "friends.getFriendsDetails" (full network name,
// [social ids]) answers a record for each id that names one of the generated players on that
// network (for the community network their user ids, for the others the ids they carry there),
// never the default friend; "friends.fetchHelpStatus" ([user ids]) answers each friend's help
// flags by the once-a-period rule with the friend's longest running craft.

#include <cstdint>
#include <string>
#include <vector>

#include "../amf0/ToolAmf.h"

namespace gameserver {

class FriendRoster;

// Throws FriendCallError for malformed arguments or an unknown network.
[[nodiscard]] toolamf::Value friendsDetails(const FriendRoster& friends,
                                            const std::vector<toolamf::Value>& args, std::int64_t now);
[[nodiscard]] toolamf::Value friendsHelpStatus(const FriendRoster& friends, std::int64_t player,
                                               const std::vector<toolamf::Value>& args, std::int64_t now);

} // namespace gameserver
