/*
 * Ties each tutorial's text key to a single bit of a saved 32-bit progress field, so that many
 * played marks fit in one integer. The keys are matched against the `key` attribute that
 * TutorialXmlParser stores in TutorialsVO::key and uses to index its table. The masks follow in
 * the same order as the keys, and getTutorialMask leads from one to the other. Since the bits are
 * saved on the server, a mask must keep its value: giving it another bit would make progress
 * already saved read as a different tutorial's.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace vess::tutorial::datatypes {

// The tutorials' keys and the progress bit each is saved under. The server keeps two signed 32-bit
// fields (the new-user flow's and the interactive one); a key's definition picks the field, this
// table the bit. Bits 9, 13 and 14 are unused, and a key that is not here ("highlight_qel_key"
// among them) has no bit: it counts as played only once saved in the same run.
struct TutorialEnum {
    static constexpr std::string_view REVISIT_LANTERN_TUTORIAL = "revisit_lantern_tutorial";
    static constexpr std::string_view NUF_PART_1_KEY = "nuf_part_1";
    static constexpr std::string_view NUF_PART_2_KEY = "nuf_part_2";
    // This key and the next are quest-like texts that share no wording with their constants; their
    // masks are the two INTERACTIVE ones, 8 and 16.
    static constexpr std::string_view CRAFTING_TUTORIAL_KEY = "qel_kingdom_quest_2";
    static constexpr std::string_view UNLOCK_TUTORIAL_KEY = "qel_kingdom_quest_3";
    static constexpr std::string_view BLACK_INK_TUTORIAL_KEY = "black_ink_tutorial_key";
    static constexpr std::string_view UPGRADE_BTN_TUTORIAL = "upgrade_btn_highlight";
    // "social_meter" further down is a key of its own with its own bit (32768 against 128 here),
    // so keys have to be compared whole.
    static constexpr std::string_view SOCIAL_METER_TUTORIAL1 = "social_meter_tutorial1";
    static constexpr std::string_view REVISIT_FIRST_QUEST_OBJECT = "revisit_first_quest_object";
    static constexpr std::string_view LSD_SCENE_TUTORIAL_KEY = "lsd_scene_tutorial";
    static constexpr std::string_view CHAR_CRAFTING_KEY = "character_tutorial";
    static constexpr std::string_view STD_SCENE_TUTORIAL_KEY = "std_scene_tutorial";
    static constexpr std::string_view SOCIAL_METER = "social_meter";
    static constexpr std::string_view UPGRADE_TUTORIAL = "upgrade_building_tutorial";
    static constexpr std::string_view CRAFTING_SLOT_TUTORIAL = "crafting_slot_tutorial";
    static constexpr std::string_view DAVAVE_ISLAND_ACHIEVEMENTS = "davave_island_achievements";
    static constexpr std::string_view DAVAVE_ISLAND_MOVIE_THEATER = "davave_island_movie_theater";
    static constexpr std::string_view DAVAVE_ISLAND_CRAFTING = "davave_island_crafting";
    static constexpr std::string_view DAVAVE_HOUSE = "davave_house";
    static constexpr std::string_view PAPER_HOUSE_TUTORIAL = "paper_house_tutorial";
    static constexpr std::string_view COMPLEX_CRAFTING_TUTORIAL = "complex_crafting_tutorial";
    static constexpr std::string_view PLAY_BUTTON_TUTORIAL_KEY = "play_button_tutorial";
    static constexpr std::string_view DAVAVE_ISLAND_TUTORIAL = "davave_island_tutorial";
    static constexpr std::string_view OSTREL_CART_CRAFT_TUTORIAL = "ostrel_cart_craft";
    static constexpr std::string_view DAVAVE_NEWSPAPER_TUTORIAL = "davave_island_newspaper";
    static constexpr std::string_view ACTIVATE_HINT_ARROW = "activate_hint_arrow";
    static constexpr std::string_view LSD_SCENE_END_TUTORIAL_KEY = "lsd_scene_end_tutorial";
    static constexpr std::string_view RATE_THIS_APP = "rate_this_app";
    static constexpr std::string_view FACEBOOK_CONNECT_REWARD = "fb_connect";
    // Has no mask below. With a mask of 0, `field | 0` leaves the field as it was and `field & 0`
    // is 0, so saved progress cannot record this key.
    static constexpr std::string_view HIGHLIGHT_QEL = "highlight_qel_key";

    // Each mask is one power of two, so marks combine with OR and are tested with AND: a field
    // with both NUF parts played holds 2 | 4 = 6, and 6 & 4 = 4 shows the second part as played.
    static constexpr std::int32_t REVISIT_LANTERN_TUTORIAL_MASK = 1;
    static constexpr std::int32_t NUF_PART_1_MASK = 2;
    static constexpr std::int32_t NUF_PART_2_MASK = 4;
    static constexpr std::int32_t INTERACTIVE_CRAFTING_TUTORIAL_MASK = 8;
    static constexpr std::int32_t INTERACTIVE_UNLOCK_TUTORIAL_MASK = 16;
    static constexpr std::int32_t BLACK_INK_TUTORIAL_KEY_MASK = 32;
    static constexpr std::int32_t UPGRADE_BTN_TUTORIAL_MASK = 64;
    static constexpr std::int32_t SOCIAL_METER_TUTORIAL1_MASK = 128;
    static constexpr std::int32_t REVISIT_FIRST_QUEST_OBJECT_MASK = 256;
    // Steps from bit 8 (256) to bit 10 (1024), passing over 512, which is bit 9.
    static constexpr std::int32_t LSD_SCENE_TUTORIAL_MASK = 1024;
    static constexpr std::int32_t CHAR_CRAFTING_TUTORIAL_MASK = 2048;
    static constexpr std::int32_t STD_SCENE_TUTORIAL_MASK = 4096;
    // Steps from bit 12 (4096) to bit 15, passing over 8192 and 16384.
    static constexpr std::int32_t SOCIAL_METER_MASK = 32768;
    static constexpr std::int32_t UPGRADE_TUTORIAL_MASK = 65536;
    static constexpr std::int32_t CRAFT_SLOT_TUTORIAL_MASK = 131072;
    static constexpr std::int32_t DAVAVE_ISLAND_ACHIEVEMENTS_MASK = 262144;
    static constexpr std::int32_t DAVAVE_ISLAND_MOVIE_THEATER_MASK = 524288;
    static constexpr std::int32_t DAVAVE_ISLAND_CRAFTING_MASK = 1048576;
    static constexpr std::int32_t DAVAVE_HOUSE_MASK = 2097152;
    static constexpr std::int32_t PAPER_HOUSE_TUTORIAL_MASK = 4194304;
    static constexpr std::int32_t COMPLEX_CRAFTING_TUTORIAL_MASK = 8388608;
    static constexpr std::int32_t PLAY_BUTTON_TUTORIAL_MASK = 16777216;
    static constexpr std::int32_t DAVAVE_ISLAND_TUTORIAL_MASK = 33554432;
    static constexpr std::int32_t OSTREL_CART_CRAFT_TUTORIAL_MASK = 67108864;
    static constexpr std::int32_t DAVAVE_NEWSPAPER_TUTORIAL_MASK = 134217728;
    static constexpr std::int32_t ACTIVATE_HINT_ARROW_MASK = 268435456;
    static constexpr std::int32_t LSD_SCENE_END_TUTORIAL_MASK = 536870912;
    static constexpr std::int32_t RATE_THIS_APP_TUTORIAL_MASK = 1073741824;
    // 2147483648 is one more than a signed 32-bit integer can hold, so the bit is written as the
    // lowest value. A field with this bit set is negative: with bit 0 also set it is -2147483647.
    // Test the masked result with `!= 0`, since `> 0` would miss this bit.
    static constexpr std::int32_t FACEBOOK_CONNECT_REWARD_MASK = INT32_MIN; // bit 31, the sign bit

    // The key's bit, 0 for a key with none.
    [[nodiscard]] static std::int32_t getTutorialMask(std::string_view key);
};

} // namespace vess::tutorial::datatypes
