#pragma once

namespace vess::quests::datatypes {

// The kinds of quest task, as static data and progress records name them. Only "tapped", "ask_gift",
// "play_video" and "play_story" are counted from the client's reports; the server counts the rest.
struct QuestCategoryTypeEnum {
    static constexpr const char* PLAY_SCENE = "play_scene";
    static constexpr const char* PLAY_LOCATION = "play_location";
    static constexpr const char* CRAFT_ITEM = "craft_item";
    static constexpr const char* UNLOCK_KINGDOM = "unlock_kingdom";
    static constexpr const char* UPGRADE_LOCATION = "upgrade_location";
    static constexpr const char* UNLOCK_SCENE = "unlock_scene";
    static constexpr const char* EARN_STARS = "earn_stars";
    static constexpr const char* SEND_VIRALS = "send_virals";
    static constexpr const char* USE_ITEM = "use_item";
    static constexpr const char* COLLECT_ITEM = "collect_item";
    static constexpr const char* COLLECT_DARK_INK = "collect_dark_ink";
    // The data is the kingdom entered, "user_davave" (the own hub) or "friend_davave" (a friend's).
    static constexpr const char* TAPPED = "tapped";
    static constexpr const char* ASK_GIFT = "ask_gift";
    static constexpr const char* MASTERY_1 = "mastery_1";
    static constexpr const char* MASTERY_2 = "mastery_2";
    static constexpr const char* MASTERY_3 = "mastery_3";
    static constexpr const char* MASTERY_4 = "mastery_4";
    static constexpr const char* MASTERY_5 = "mastery_5";
    static constexpr const char* STARS_QUEST = "stars_quest";
    static constexpr const char* PLAY_VIDEO = "play_video";
    static constexpr const char* PLAY_STORY = "play_story";
    static constexpr const char* SEND_GIFT = "send_gift";
    static constexpr const char* RECEIVE_GIFT = "receive_gift";
};

} // namespace vess::quests::datatypes
