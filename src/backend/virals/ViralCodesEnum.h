/*
 * Plain string constants with no state; the interface controller compares the launch name with the
 * network ones by exact, case-sensitive text to choose a controller.
 */
#pragma once

namespace backend::virals {

// The launch parameter "socialNetwork"'s network names, and the newsfeed virals' codes.
struct ViralCodesEnum {
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* TWITTER = "twitter";
    static constexpr const char* MOCK = "mock";
    // Mixed case matters: a launch name of "ios" would match no branch in the interface
    // controller, and its virals would be dropped.
    static constexpr const char* IOS = "iOS";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* GOOGLE_PLUS = "googleplus";
    static constexpr const char* TOVRIN = "tovrin";

    static constexpr const char* LEVELUP = "level_up";
    static constexpr const char* T3_SCENE = "t3_scene";
    static constexpr const char* BONUS_LEVELUP = "bonus_levelup";
    static constexpr const char* DAILY_BONUS = "bonus_dailyBonus";
    static constexpr const char* XP_SCORE = "xp_score";
    static constexpr const char* TEST_NEWSFEED = "test_newsfeed";
};

} // namespace backend::virals
