#pragma once
// The hub buildings' scores as the server counts them, so that "structure.upgradeSpecialStructure"
// upgrades a hub building only to the level the player has earned, whatever the client claims:
// the village by the kingdoms unlocked, the house by the mastery of every scene played, the social
// building by the player's friends, the messages by the comebacks, the theatre by the timed scenes
// played and the trophy by the player's level. The levels follow the building's threshold ranges
// as the client's hub manager reads them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gameserver {

// The level a score reaches in a threshold range text ("lo-hi,lo-hi,..."): level 1 at or below the
// first low end, else the first range holding it (lo to hi - 1), else the highest range whose low
// end it reaches.
[[nodiscard]] int eligibleHubLevel(const std::string& thresholdRange, double score);

// A scene's mastery level (0 up to `cap`, fractional between two steps) for its total score over
// the step scores of its mastery rule group.
[[nodiscard]] double sceneMasteryLevel(std::vector<double> steps, double totalScore, double cap);

// The mastery rule group of a scene by its kind and location: "mastery_social", "mastery_lsd",
// "mastery_t3" or "mastery".
[[nodiscard]] std::string masteryGroupOf(const std::string& kind, const std::string& location);

} // namespace gameserver
