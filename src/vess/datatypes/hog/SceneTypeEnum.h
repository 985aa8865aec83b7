#pragma once

#include <cstdint>

namespace vess::datatypes::hog {

// The kinds of a scene record (`kind`), two of its tiers (`sceneTier`) and the revisit theme.
struct SceneTypeEnum {
    static constexpr const char* REGULAR = "regular";
    static constexpr const char* LSD_KEYWORD = "lsd_keyword";
    static constexpr const char* LSD_TIMED = "lsd_timed";
    static constexpr const char* LSD_COMBO_TRIGGER = "lsd_combo_trigger";
    static constexpr const char* STD = "std";
    static constexpr const char* INKLING = "inkling";
    static constexpr const char* REVISIT = "revisit";
    static constexpr std::int32_t TIER1 = 1;
    static constexpr std::int32_t TIER3 = 3;
};

} // namespace vess::datatypes::hog
