#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gameserver {

// The ink drops a new player's first plays of three early scenes give in place of a draw, as the
// client's table has them: (item key, amount) in the table's order; none for any other scene or
// play count. `playCount` is the player's count of the scene before this play.
std::vector<std::pair<std::string, int>> fixedInkDrops(const std::string& sceneName, int playCount);

} // namespace gameserver
