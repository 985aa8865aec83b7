/*
 * Fills a class alias registry with the game's record types, so that typed AMF objects can be
 * turned into C++ records and back. The two register functions write to the registry they are
 * given, and toRecord only reads from one, so registration has to come first and on the same
 * registry. The class keeps no state of its own. The long include list is needed because each
 * registration calls a static function of the record class, which requires its full definition.
 */
#include "backend/VO/VessValueObjects.h"

#include <string>

#include "backend/VO/ABTestsVO.h"
#include "backend/VO/AchievementTypeVO.h"
#include "backend/VO/AnimationTypeVO.h"
#include "backend/VO/BannedWordsTypeVO.h"
#include "backend/VO/BurstlyInfoVO.h"
#include "backend/VO/CityAdditionalInfoVO.h"
#include "backend/VO/CityLayoutTypeVO.h"
#include "backend/VO/CityVO.h"
#include "backend/VO/ContractsVO.h"
#include "backend/VO/CraftMetaVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/CraftingRecipeIslandVO.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/DavaveBuildingVO.h"
#include "backend/VO/DeviceNotificationsVO.h"
#include "backend/VO/IdlePopupVO.h"
#include "backend/VO/IntermediateCraftVO.h"
#include "backend/VO/InventoryVO.h"
#include "backend/VO/IslandSectionVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/LevelTypeVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/MacroAchievementTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/NewspaperVO.h"
#include "backend/VO/PromotionalEventVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/RequestVO.h"
#include "backend/VO/RuleVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StaticDataABTestMappingVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureMetaVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/SubtitleVO.h"
#include "backend/VO/T3SceneVO.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VO/UnlockedItemVO.h"
#include "backend/VO/UserABTestShardVO.h"
#include "backend/VO/UserAchievementProgressVO.h"
#include "backend/VO/UserAchievementVO.h"
#include "backend/VO/UserMacroAchievementVO.h"
#include "backend/VO/UserProfileVO.h"
#include "backend/VO/UserQuestProgressVO.h"
#include "backend/VO/UserQuestVO.h"
#include "backend/VO/UserSceneVO.h"
#include "backend/VO/UserStatsVO.h"
#include "backend/VO/UserVO.h"
#include "backend/VO/VazViralVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "backend/VO/VessViralTemplateVO.h"
#include "backend/VO/xmlMetaVO.h"

namespace backend::VO {

// Makes 60 bindings: one registerAlias call for each of 59 record types, plus the second alias of
// PromotionalEventVO. GAME_ALIAS_COUNT in the header is a separate constant, so a new record needs
// its include, its line here and a higher count. The ad-zone record is left to registerAdZoneAlias
// and is not part of the 60.
void VessValueObjects::registerGameAliases(platform::amf::ClassAliasRegistry& registry) {
    // quests and achievements
    UserQuestVO::registerAlias(registry);
    UserQuestProgressVO::registerAlias(registry);
    // The derived quest line is what gets bound; its base MacroQuestTypeVO has no line here, and
    // its fields travel in the derived record's table.
    VessMacroQuestTypeVO::registerAlias(registry);
    QuestTypeVO::registerAlias(registry);
    AchievementTypeVO::registerAlias(registry);
    MacroAchievementTypeVO::registerAlias(registry);
    UserAchievementVO::registerAlias(registry);
    UserAchievementProgressVO::registerAlias(registry);
    UserMacroAchievementVO::registerAlias(registry);
    // items, rules, A/B tests and small rows
    TransactionItemTypeVO::registerAlias(registry);
    xmlMetaVO::registerAlias(registry);
    BannedWordsTypeVO::registerAlias(registry);
    InventoryVO::registerAlias(registry);
    UnlockedItemVO::registerAlias(registry);
    IdlePopupVO::registerAlias(registry);
    // The older alias first, so the record's own alias is the one it is encoded under.
    registry.registerClassAlias<PromotionalEventVO>(std::string(PromotionalEventVO::SECOND_ALIAS));
    PromotionalEventVO::registerAlias(registry);
    RuleVO::registerAlias(registry);
    MaterialTypeVO::registerAlias(registry);
    LevelTypeVO::registerAlias(registry);
    NewspaperVO::registerAlias(registry);
    RequestVO::registerAlias(registry);
    // Not the same record as VessViralTemplateVO at the end of the list: the two have different
    // aliases and different fields, such as `title_text` here and `track_code` there.
    VazViralVO::registerAlias(registry);
    DeviceNotificationsVO::registerAlias(registry);
    UserABTestShardVO::registerAlias(registry);
    ABTestsVO::registerAlias(registry);
    StaticDataABTestMappingVO::registerAlias(registry);
    // scenes and locations
    SubtitleVO::registerAlias(registry);
    SceneRewardVO::registerAlias(registry);
    SceneObjectVO::registerAlias(registry);
    UserSceneVO::registerAlias(registry);
    SceneResultVO::registerAlias(registry);
    SceneVO::registerAlias(registry);
    T3SceneVO::registerAlias(registry);
    LocationVO::registerAlias(registry);
    AnimationTypeVO::registerAlias(registry);
    // crafting and trading
    CraftingRecipeCharacterVO::registerAlias(registry);
    CraftingRecipeQuestVO::registerAlias(registry);
    CraftingRecipeIslandVO::registerAlias(registry);
    CraftingSlotVO::registerAlias(registry);
    IntermediateCraftVO::registerAlias(registry);
    CraftMetaVO::registerAlias(registry);
    StructureMetaVO::registerAlias(registry);
    TradingRecipeVO::registerAlias(registry);
    CraftingRecipeGeneralVO::registerAlias(registry);
    // player, cities, islands and structures
    UserProfileVO::registerAlias(registry);
    UserStatsVO::registerAlias(registry);
    UserVO::registerAlias(registry);
    // The alias repeats the class name in full,
    // "com.tovrin.backend.VO.VessUserServerInfoForNeighborsVO", so renaming the class must not
    // change its ALIAS text.
    VessUserServerInfoForNeighborsVO::registerAlias(registry);
    StructureBaseTypeVO::registerAlias(registry);
    CityAdditionalInfoVO::registerAlias(registry);
    StructureTypeVO::registerAlias(registry);
    StructureVO::registerAlias(registry);
    ContractsVO::registerAlias(registry);
    IslandTypeVO::registerAlias(registry);
    CityVO::registerAlias(registry);
    IslandSectionVO::registerAlias(registry);
    CityLayoutTypeVO::registerAlias(registry);
    DavaveBuildingVO::registerAlias(registry);
    // social
    VessViralTemplateVO::registerAlias(registry);
}

// Kept apart from the game's table so that the two sets can be registered by different owners;
// calling registerGameAliases alone leaves this record unbound.
void VessValueObjects::registerAdZoneAlias(platform::amf::ClassAliasRegistry& registry) {
    BurstlyInfoVO::registerAlias(registry);
}

// Passes the lookup straight to the given registry, so the result depends on what was registered
// there. Callers that leave out the second argument use the shared ClassAliasRegistry::instance();
// callers that pass their own registry must fill it themselves first. The result can be null and
// has to be tested before use.
std::shared_ptr<platform::amf::AmfRecord>
VessValueObjects::toRecord(const platform::amf::Value& value,
                           const platform::amf::ClassAliasRegistry& registry) {
    return registry.toRecord(value);
}

} // namespace backend::VO
