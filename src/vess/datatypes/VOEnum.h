#pragma once

#include <string_view>

namespace vess::datatypes {

// Type keys of the static-data tables: each the record class's name without its package.
struct VOEnum {
    static constexpr std::string_view RULE_TYPE = "RuleVO";
    static constexpr std::string_view AB_TESTS = "ABTestsVO";
    static constexpr std::string_view STATIC_DATA_ABTEST_MAPPING = "StaticDataABTestMappingVO";
    static constexpr std::string_view LEVEL_TYPE = "LevelTypeVO";
    static constexpr std::string_view TRANSACTION_ITEM_TYPE = "TransactionItemTypeVO";
    static constexpr std::string_view MATERIAL_TYPE = "MaterialTypeVO";
    static constexpr std::string_view NEWSPAPER = "NewspaperVO";
    static constexpr std::string_view PROMOTIONAL_EVENT = "PromotionalEventVO";
    static constexpr std::string_view STRUCTURE_TYPE = "StructureTypeVO";
    static constexpr std::string_view STRUCTURE_BASE_TYPE = "StructureBaseTypeVO";
    static constexpr std::string_view DAVAVE_BUILDING = "DavaveBuildingVO";
    static constexpr std::string_view ISLAND_TYPE = "IslandTypeVO";
    static constexpr std::string_view T3_SCENES = "T3SceneVO";
    static constexpr std::string_view SCENES = "SceneVO";
    static constexpr std::string_view LOCATIONS = "LocationVO";
    static constexpr std::string_view SCENE_REWARD = "SceneRewardVO";
    static constexpr std::string_view SCENE_OBJECT = "SceneObjectVO";
    static constexpr std::string_view MACRO_QUEST_TYPE = "VessMacroQuestTypeVO";
    static constexpr std::string_view QUEST_REWARDS_DATA = "VessMacroQuestTypeVO";
    static constexpr std::string_view QUEST_TYPE = "QuestTypeVO";
    static constexpr std::string_view CRAFT_RECIPES_QUEST = "CraftingRecipeQuestVO";
    static constexpr std::string_view CRAFT_RECIPES_ISLAND = "CraftingRecipeIslandVO";
    static constexpr std::string_view CRAFT_RECIPES_CHARACTER = "CraftingRecipeCharacterVO";
    static constexpr std::string_view CRAFT_RECIPES_GENERAL = "CraftingRecipeGeneralVO";
    static constexpr std::string_view TRADING_RECIPE = "TradingRecipeVO";
    static constexpr std::string_view MACRO_ACHIEVEMENT_TYPE = "MacroAchievementTypeVO";
    static constexpr std::string_view ACHIEVEMENT_TYPE = "AchievementTypeVO";
    static constexpr std::string_view NOTIFICATIONS = "DeviceNotificationsVO";
    static constexpr std::string_view BURSTLY = "BurstlyInfoVO";
    static constexpr std::string_view ANIMATION_TYPE = "AnimationTypeVO";
    static constexpr std::string_view VIRALS = "VessViralTemplateVO";
    static constexpr std::string_view VAZ_VIRAL = "VazViralVO";
    static constexpr std::string_view BANNED_WORDS = "BannedWordsTypeVO";
    static constexpr std::string_view META_DATA = "xmlMetaVO";
    static constexpr std::string_view RECIPES = "CraftingRecipeBaseVO";
    static constexpr std::string_view SECTOR_TEMPLATE_TYPE = "SectorTemplateTypeVO";
    static constexpr std::string_view CITY_LAYOUT_TYPE_VO = "CityLayoutTypeVO";
};

} // namespace vess::datatypes
