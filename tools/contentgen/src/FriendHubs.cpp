// The generated friends as every player's friends: their player data and their stored hubs, which
// the local server answers a visit from.
#include <string>
#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

// Every few friends has no craft running, so that a visit without the craft help is there too.
constexpr int FRIEND_WITHOUT_CRAFT_EVERY = 5;

} // namespace

void addFriendHubs(std::vector<GeneratedFriend>& friends, const std::vector<std::string>& hubBases) {
    for (std::size_t i = 0; i < friends.size(); ++i) {
        auto& f = friends[i];
        const int n = static_cast<int>(i);
        f.userId = f.serverId;
        // The last friend never chose a play id, as a real player may not have: it is named by its
        // user id.
        f.playId = i + 1 == friends.size() ? "" : "g" + std::to_string(700000 + n * 13);
        f.level = 3 + (n * 7) % 40;
        // Levels 1 to 4, shifted by building: friends differ from each other and from a new player.
        for (std::size_t b = 0; b < hubBases.size(); ++b)
            f.hubLevels[hubBases[b]] = 1 + (n + static_cast<int>(b)) % 4;
        // Anywhere on the meter (levels 50, 100 and 150), a full one now and then.
        f.socialInk = (n * 13) % 151;
        if (n % FRIEND_WITHOUT_CRAFT_EVERY != FRIEND_WITHOUT_CRAFT_EVERY - 1) {
            f.craftRecipe = "recipe_general";
            f.craftType = "general";
            f.craftStartedSecondsAgo = 60 + (n * 37) % 3000;
        }
    }
}

} // namespace contentgen
