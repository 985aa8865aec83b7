#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "backend/VO/SceneVO.h"

namespace vess::managers::hog {

// The settings of a special scene, read once from its record's `lsd_info` by the scene's kind.
// The string is outside input (static data), so the readers never fail: what they cannot read is
// simply absent from the table, and the special-scene controller treats absence as its defaults.
class LSDSceneHelper {
public:
    // A number setting keeps its digits as text; the time list keeps its items as untrimmed texts.
    using Parameter = std::variant<std::string, std::vector<std::string>>;
    using Parameters = std::map<std::string, Parameter, std::less<>>;

    LSDSceneHelper(std::string info, std::string_view sceneType);

    std::string lsd_info;
    Parameters lsd_parameters;

    // The number setting as the runtime's int() reads its digits; none when absent or a list.
    [[nodiscard]] std::optional<std::int32_t> numberParameter(std::string_view key) const;
    // The items of the time list scaled by `factor`, each cut toward zero and kept at least 1 s: a
    // limit of 0 s would fail the module before the player has seen the tile. Empty without a list.
    [[nodiscard]] std::vector<std::int32_t> timeLimits(double factor) const;

    // The time factor of the player's mastery of `sceneVO`: the whole part of the level picks the
    // "lsd_time" rule. 1 when that rule is missing or no number, so limits keep their written length.
    [[nodiscard]] static double lsdTimerFactor(const backend::VO::SceneVO& sceneVO);
    // The rule key of a mastery level (exposed for the table of levels).
    [[nodiscard]] static std::string_view timerFactorKey(double masteryLevel);

    // The readers, open for the fuzz target and the tables of strings.
    static void parseNumberSettings(std::string_view info, Parameters& into);
    static void parseTimeList(std::string_view info, Parameters& into);
};

} // namespace vess::managers::hog
