#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/VO/CraftingRecipeIslandVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"

namespace vess::managers::records {

// The computed properties of the records that read the islands, the structure static data and the
// player's buildings. The records sit below those managers, so they are answered here, each named
// after the record's own property.
class StructureRecordQueries {
public:
    // --- StructureTypeVO
    [[nodiscard]] static std::shared_ptr<backend::VO::StructureBaseTypeVO>
    getBaseVO(const backend::VO::StructureTypeVO& level);
    // 1 for a character building, else 4 (also without a base type).
    [[nodiscard]] static std::uint32_t maxLevels(const backend::VO::StructureTypeVO& level);
    [[nodiscard]] static bool isFullyUpgraded(const backend::VO::StructureTypeVO& level);
    // The picture of the next level below the top, else the level's own.
    [[nodiscard]] static std::string upgradeImagePath(const backend::VO::StructureTypeVO& level);
    // False without a base type.
    [[nodiscard]] static bool isRevisitCharacter(const backend::VO::StructureTypeVO& level);

    // --- VessMacroQuestTypeVO: its first "upgrade_location" task names a level of a character.
    [[nodiscard]] static bool isCharacterQuest(const backend::VO::VessMacroQuestTypeVO& quest);

    // --- SceneVO: the energy of its requirements less one for each level of the hosting building
    // above 1 (no reduction without the location or the building).
    [[nodiscard]] static double getEnergyRequirements(const backend::VO::SceneVO& scene);

    // --- CraftingRecipeIslandVO: the `sort` of the kingdom it unlocks when the kingdom is known.
    [[nodiscard]] static std::int32_t order(const backend::VO::CraftingRecipeIslandVO& recipe);
};

} // namespace vess::managers::records
