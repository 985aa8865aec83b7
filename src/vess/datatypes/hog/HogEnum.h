/*
 * Gathers limits, durations and texts as compile-time constants, without logic or state.
 */
#pragma once

#include <cstdint>

namespace vess::datatypes::hog {

// The constants the scene parts share.
struct HogEnum {
    static constexpr std::int32_t SCENE_TILES_VISIBLE = 4;
    static constexpr std::int32_t SCENE_TILES_VISIBLE_LSD = 4;
    static constexpr std::int32_t SCENE_TILES_VISIBLE_STD = 5;
    // An integer, unlike the ink time below: dividing it by the integer 2 gives 0, where 1.0 gives
    // 0.5.
    static constexpr std::int32_t LOOT_DROP_ANIMATION_TIME_IN_SECS = 1;
    static constexpr double INK_DROP_ANIMATION_TIME_IN_SECS = 1.0;
    static constexpr std::int32_t MAX_HOG_MASTERY_LEVEL = 5;
    static constexpr std::int32_t MAX_T3_HOG_MASTERY_LEVEL = 3;
    // Still holds its macros, which must be expanded before use as a path; the closing slash lets
    // a file name follow directly.
    static constexpr const char* INK_BOTTLE_IMG_URL = "$CATALOG$/img/materials/$UISCALE$/";
    // Plain character pointers: == between two of them compares addresses, so compare through
    // std::string or std::string_view.
    static constexpr const char* DIFFICULTY_NEVER = "never";
    static constexpr const char* DIFFICULTY_EASY = "easy";
    static constexpr const char* DIFFICULTY_MEDIUM = "medium";
    static constexpr const char* DIFFICULTY_HARD = "hard";
    static constexpr const char* INK_METALLIC = "metallic";
    static constexpr const char* INK_GLITTER = "glitter";
    static constexpr const char* BOTTLE_CHILD_NAME = "bottle";
};

} // namespace vess::datatypes::hog
