/*
 * Chooses objects at random under percentages that rules set for the player's mastery. Both
 * choices follow one path: sort the candidates into three lists by difficulty, turn the level into
 * a tier name, read that tier's shares, and draw with selectRandomFromList, which removes what it
 * picks so no group is drawn twice. Hidden objects are counted out per difficulty up front and
 * move in namesake groups; special objects roll a difficulty for each pick and stand alone. The
 * draws come from the shared random source, so their order is part of the result.
 */
#include "vess/managers/hog/RandomObjectSelector.h"

#include <cmath>
#include <map>

#include "platform/core/DebugOutput.h"
#include "platform/core/IntConversion.h"
#include "platform/core/Random.h"
#include "vess/datatypes/hog/HogEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"

namespace vess::managers::hog {

using backend::VO::textOf;
using datatypes::hog::HogEnum;

namespace {

constexpr const char* MISSION_MASTERY = "mission_mastery";
constexpr const char* LSD_OBJECT = "lsd_object";

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return out;
        }
        from = at + 1;
    }
}

// The whole part of an item's number; text that is no number reads as 0.
std::int32_t wholeOf(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The number must fill the text: "30.5" gives 30, but "30%" gives 0.
    return end == text.c_str() + text.size() ? platform::toInt32(value) : 0;
}

// The first three values index the difficulty lists and Shares; NONE lies past their end, so it
// must be sorted out before any lookup.
enum Difficulty { EASY = 0, MEDIUM = 1, HARD = 2, NONE = 3 };

Difficulty difficultyOf(const backend::VO::Text& difficulty) {
    const std::string& d = textOf(difficulty);
    if (d == HogEnum::DIFFICULTY_EASY) {
        return EASY;
    }
    if (d == HogEnum::DIFFICULTY_MEDIUM) {
        return MEDIUM;
    }
    if (d == HogEnum::DIFFICULTY_HARD) {
        return HARD;
    }
    return NONE;
}

std::int32_t countObjects(const RandomObjectSelector::GroupList& groups) {
    std::size_t n = 0;
    for (const auto& g : groups) {
        n += g.size();
    }
    return static_cast<std::int32_t>(n);
}

} // namespace

RandomObjectSelector::Shares RandomObjectSelector::readShares(const std::string& group,
                                                              const std::string& tier) {
    Shares shares{0, 0, 0};
    const auto rule = RuleManager::instance().getRule(group, tier);
    if (!rule) {
        return shares;
    }
    // "SI_EASY=60,SI_MEDIUM=30,SI_HARD=10" becomes {60, 30, 10}. Names must match exactly, so a
    // space after a comma drops that item; nothing checks that the sum is 100.
    for (const auto& item : split(*rule, ',')) {
        const auto parts = split(item, '=');
        if (parts.size() < 2) {
            continue;
        }
        if (parts[0] == "SI_EASY") {
            shares[EASY] = wholeOf(parts[1]);
        } else if (parts[0] == "SI_MEDIUM") {
            shares[MEDIUM] = wholeOf(parts[1]);
        } else if (parts[0] == "SI_HARD") {
            shares[HARD] = wholeOf(parts[1]);
        }
    }
    return shares;
}

// Appends to result and may overshoot: with 2 wanted, a group of 3 adds all 3 and ends the loop at
// -1. With wanted at 0 or less it takes no draw from the random source.
void RandomObjectSelector::selectRandomFromList(GroupList& list, std::int32_t wanted,
                                                SceneObjectList& result) {
    auto& random = platform::Random::instance();
    while (wanted > 0 && !list.empty()) {
        const double m = static_cast<double>(list.size());
        // The index stays inside the list only while next() is below 1: with 4 groups, 0.6 gives
        // floor(2.4) = 2.
        const std::size_t i = platform::toUint32(std::floor(m * random.next()));
        for (const auto& object : list[i]) {
            result.push_back(object);
            --wanted;
        }
        list[i] = std::move(list.back());
        list.pop_back();
    }
}

RandomObjectSelector::SceneObjectList
RandomObjectSelector::getRandomObjects(const backend::VO::SceneVO& sceneVO,
                                       const datatypes::hog::SceneRun& run, double masteryLevel) {
    SceneObjectList result;
    const std::int32_t n = sceneVO.hidden_items_amount_int();
    const auto* records = HogStaticDataManager::instance().getSceneObjectsForScene(textOf(sceneVO.name));

    // Namesake groups in first-appearance order, so that a seed reproduces the picks.
    std::array<GroupList, 3> lists;
    if (records) {
        // Title to difficulty and position in that list. A position stays valid when the list
        // grows, where a pointer to the group might not.
        std::map<std::string, std::pair<Difficulty, std::size_t>> groupOf;
        for (const auto& object : *records) {
            if (!object || textOf(object->difficulty) == HogEnum::DIFFICULTY_NEVER) {
                continue;
            }
            const std::string title = object->title();
            auto it = groupOf.find(title);
            if (it == groupOf.end()) {
                // The group takes the difficulty of its first record.
                const Difficulty d = difficultyOf(object->difficulty);
                if (d == NONE) {
                    // The title is remembered with NONE, so later namesakes are left out too,
                    // whatever their own difficulty.
                    groupOf.emplace(title, std::make_pair(NONE, 0));
                    continue;
                }
                groupOf.emplace(title, std::make_pair(d, lists[d].size()));
                lists[d].push_back({object});
            } else if (it->second.first != NONE) {
                lists[it->second.first][it->second.second].push_back(object);
            }
        }
    }
    const std::int32_t M = countObjects(lists[MEDIUM]);
    const std::int32_t H = countObjects(lists[HARD]);

    double level = masteryLevel;
    const auto first = run.getSceneVOAt(0);
    if (first && first->isLsdScene()) {
        level = HogMasteryManager::instance().getSceneMasteryLevel(textOf(first->name));
    } else if (masteryLevel == -1) {
        level = HogMasteryManager::instance().getSceneMasteryLevel(textOf(sceneVO.name));
    }
    const std::int32_t whole = platform::toInt32(level);

    std::int32_t e = 0;
    std::int32_t m = 0;
    std::int32_t h = 0;
    // A level outside 0 to 5 matches no branch below, so all three counts stay 0 and nothing is
    // chosen.
    static const std::map<std::int32_t, const char*> tiers = {
        {2, "bronze"}, {3, "silver"}, {4, "gold"}, {5, "platinum"}};
    if (whole == 0 || whole == 1) {
        e = n;
    } else if (const auto tier = tiers.find(whole); tier != tiers.end()) {
        // With n = 12 and shares of 30 medium and 10 hard, from level 3 on m is 3, h is 1 and e
        // the remaining 8. If only 2 medium objects exist, m drops to 2 and e rises to 9; the easy
        // share itself is not used.
        const Shares shares = readShares(MISSION_MASTERY, tier->second);
        // Whole numbers: the runtime's floor of a share of n.
        m = std::min(platform::toInt32(std::floor(shares[MEDIUM] * static_cast<double>(n) / 100)), M);
        if (whole >= 3) {
            h = std::min(platform::toInt32(std::floor(shares[HARD] * static_cast<double>(n) / 100)), H);
        }
        e = n - (h + m);
    }

    // e is not capped, so a scene short of easy objects can end up with fewer than n.
    selectRandomFromList(lists[EASY], e, result);
    if (m > 0) {
        selectRandomFromList(lists[MEDIUM], m, result);
    }
    if (h > 0) {
        selectRandomFromList(lists[HARD], h, result);
    }
    platform::trace("RandomObjectSelector: " + std::to_string(result.size()) + " objects chosen for " +
                    textOf(sceneVO.name));
    return result;
}

RandomObjectSelector::SceneObjectList RandomObjectSelector::getSpecialObjects(
    const std::string& sceneName, const SceneObjectList& eligibleObjectMap, std::int32_t numSpecialObjects) {
    std::array<GroupList, 3> lists;
    for (const auto& object : eligibleObjectMap) {
        if (!object) {
            continue;
        }
        const Difficulty d = difficultyOf(object->difficulty);
        if (d != NONE) {
            // Each object is a group of its own, so one draw yields exactly one.
            lists[d].push_back({object});
        }
    }
    // One step lower than the object choice: a scene at level 1 already has a tier.
    static const std::map<std::int32_t, const char*> tiers = {
        {1, "bronze"}, {2, "silver"}, {3, "gold"}, {4, "platinum"}, {5, "platinum"}};
    const std::int32_t whole =
        platform::toInt32(HogMasteryManager::instance().getSceneMasteryLevel(sceneName));
    const auto tier = tiers.find(whole);
    const Shares shares = readShares(LSD_OBJECT, tier == tiers.end() ? "none" : tier->second);
    // Running bounds: shares of 60 and 30 give a = 60 and b = 90, so a roll up to 60 is easy, up
    // to 90 medium, above that hard.
    const std::int32_t a = shares[EASY];
    const std::int32_t b = shares[EASY] + shares[MEDIUM];

    SceneObjectList result;
    auto& random = platform::Random::instance();
    for (std::int32_t k = 0; k < numSpecialObjects; ++k) {
        const std::int32_t roll = platform::toInt32(std::ceil(100 * random.next()));
        // The hard share is never read: a hard object is whatever lies above easy plus medium.
        Difficulty asked = roll > b ? HARD : (roll > a ? MEDIUM : EASY);
        // The order of the two checks lets a hard roll slide through medium to easy. It never
        // moves up: with no easy objects left, an easy draw adds nothing.
        if (asked == HARD && lists[HARD].empty()) {
            asked = MEDIUM;
        }
        if (asked == MEDIUM && lists[MEDIUM].empty()) {
            asked = EASY;
        }
        selectRandomFromList(lists[asked], 1, result);
    }
    return result;
}

} // namespace vess::managers::hog
