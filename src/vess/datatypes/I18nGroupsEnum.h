/*
 * Names the groups in which texts are looked up; a lookup pairs one of them with a key, such as
 * those of I18nKeysEnum. The struct extends the framework's default groups, so their names can be
 * reached through it too. ALL holds the 29 groups declared here and one inherited group, which
 * makes 30. A new group needs its constant, an entry in ALL before VIRAL_TYPE and a larger array
 * size.
 */
#pragma once

#include <array>

#include "r51core/managers/I18nDefaultGroupsEnum.h"

namespace vess::datatypes {

// The game's text groups. Static-data records look up their own key with a fixed suffix in their
// group ("_title", "_desc", ...); the lookup ignores case, so "Credits" and "credits" are one group.
struct I18nGroupsEnum : r51core::managers::I18nDefaultGroupsEnum {
    static constexpr const char* STRUCTURE = "structure";
    static constexpr const char* ISLAND = "island";
    static constexpr const char* INVENTORY = "inventory";
    static constexpr const char* GENERIC = "generic";
    static constexpr const char* UPGRADE = "upgrade";
    static constexpr const char* RESEARCH = "research";
    // I18nKeysEnum has a CREDITS as well, which is a key. Both are plain C strings, so the
    // compiler does not notice a swap.
    static constexpr const char* CREDITS = "Credits";
    // One word without underscore, unlike "quest_type"; ignoring case does not make
    // "user_settings" match it.
    static constexpr const char* USERSETTINGS = "userSettings";
    static constexpr const char* MATERIAL = "material";
    static constexpr const char* QUEST_TYPE = "quest_type";
    static constexpr const char* MACRO_QUEST_TYPE = "macro_quest_type";
    static constexpr const char* ACHIEVEMENT_TYPE = "achievement_type";
    static constexpr const char* MACRO_ACHIEVEMENT_TYPE = "macro_achievement_type";
    static constexpr const char* SCENES = "scenes";
    static constexpr const char* SCENE_OBJECTS = "scene_objects";
    static constexpr const char* CRAFTING = "crafting";
    static constexpr const char* TRADING = "trading";
    static constexpr const char* NOTIFICATIONS = "notifications";
    static constexpr const char* PROMOS = "promos";
    static constexpr const char* SOCIAL = "social";
    // Not to be confused with QUEST_TYPE, "quest_type", which is a separate group.
    static constexpr const char* QUEST_TEXT = "quest_text";
    static constexpr const char* SCENE_TEXT = "scene_text";
    static constexpr const char* TUTORIAL_DIALOGUES = "tutorial_dialogues";
    static constexpr const char* TOOLTIP = "tooltip";
    static constexpr const char* DAVAVE_BUILDING = "davave_building";
    static constexpr const char* DAVAVE_HOUSE = "davave_house";
    static constexpr const char* NEWSPAPER = "newspaper";
    // Separate from the inherited VIRAL_TYPE, which closes ALL.
    static constexpr const char* VIRAL = "viral";
    static constexpr const char* THEATER = "theater";

    // Every group in table order, the framework's VIRAL_TYPE last.
    static constexpr std::array<const char*, 30> ALL{
        STRUCTURE,
        ISLAND,
        INVENTORY,
        GENERIC,
        UPGRADE,
        RESEARCH,
        CREDITS,
        USERSETTINGS,
        MATERIAL,
        QUEST_TYPE,
        MACRO_QUEST_TYPE,
        ACHIEVEMENT_TYPE,
        MACRO_ACHIEVEMENT_TYPE,
        SCENES,
        SCENE_OBJECTS,
        CRAFTING,
        TRADING,
        NOTIFICATIONS,
        PROMOS,
        SOCIAL,
        QUEST_TEXT,
        SCENE_TEXT,
        TUTORIAL_DIALOGUES,
        TOOLTIP,
        DAVAVE_BUILDING,
        DAVAVE_HOUSE,
        NEWSPAPER,
        VIRAL,
        THEATER,
        VIRAL_TYPE,
    };
};

} // namespace vess::datatypes
