#pragma once
// The scene-complete screen's and the scene selector's art and data: the reward tile, the
// leaderboard rows and badges, the congratulation popup, the result view, the selector's
// view and kingdom tile; the generated friends with their best scores and photos; the ink
// materials; the texts.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"

namespace contentgen {

// One friend of every generated player.
struct GeneratedFriend {
    int serverId = 0;
    std::string network;  // the network's short name: "fb" or "gc"
    std::string socialId; // the id on that network
    std::string name;
    // Below the content root ("" for the friend without a picture); the broken one's bytes are no
    // picture.
    std::string picture;
    std::map<std::string, int> bestScores; // scene name -> best score
    // The friend as every player's friend (FriendHubs.cpp): the user id is the server id.
    int userId = 0;
    std::string playId;
    int level = 1;
    std::map<std::string, int> hubLevels; // hub building base key -> level from 1
    int socialInk = 0;
    std::string craftRecipe; // "" for a friend without a running craft
    std::string craftType;
    int craftStartedSecondsAgo = 0;
};

// Gives each friend its player data and its stored hub: user and play ids, level, a level for
// each of `hubBases`, social ink and, for most, a running craft.
void addFriendHubs(std::vector<GeneratedFriend>& friends, const std::vector<std::string>& hubBases);

inline constexpr int FRIEND_COUNT = 120;
inline constexpr int FIRST_FRIEND_SERVER_ID = 5000;
// The friend without a picture and the one whose picture does not decode, by index.
inline constexpr int FRIEND_WITHOUT_PICTURE = 7;
inline constexpr int FRIEND_WITH_BROKEN_PICTURE = 13;

// The friends, their best scores for every scene of `scenes` (many equal: scores run in steps of
// 50 over 40 values), deterministic.
[[nodiscard]] std::vector<GeneratedFriend> generatedFriends(const std::vector<std::string>& scenes);
// Writes "server/friends.json" (what the local server answers from) and the friends' photos.
void writeFriends(const std::filesystem::path& out, const std::vector<GeneratedFriend>& friends);

// Two materials of the category "ink", which the first scene of every location lists among its
// rewards (never drawn: probability 0, so the runs' draws stay as they were).
[[nodiscard]] const std::vector<std::string>& inkMaterials();

// The texts these screens look up, by group.
void addResultTexts(std::map<std::string, std::map<std::string, std::string>>& texts);

// The designed symbols: "sceneFinishRewardTile", "highScoreTile", "highScoreTile2", "gold",
// "silver", "bronze", "FinalModal", "SceneSelectorView".
[[nodiscard]] std::optional<ClipSymbolSpec> resultArtSymbol(const std::string& name);
// The symbols the designed ones nest, added to a library that holds one of them.
// Adds the helper symbols a library's designed symbols nest, once, to a library that holds one of
// `designed`; a helper the library already has stays as it is.
void addHelperSymbols(ClipLibrarySpec& spec, const std::vector<std::string>& designed,
                      std::vector<ClipSymbolSpec> helpers);
void addResultArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
