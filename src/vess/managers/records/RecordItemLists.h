#pragma once

#include <string>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MacroQuestTypeVO.h"
#include "backend/VO/OutputBaseVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::managers::records {

using ::vess::util::common::ItemAmount;

// The item lists of the static-data records that are read from their notation columns, some with a
// rule's rewards appended. The records sit below the game data and cannot hold item lists
// themselves; the managers that own each table build the lists here, once per record.
class RecordItemLists {
public:
    // What starting the scene needs: its `requirements` parsed (a new list on every call).
    [[nodiscard]] static ItemAmount::List sceneRequirementList(const backend::VO::SceneVO& scene);
    // The energy of the scene's requirements: the amount of the last "energy" entry, 0 without one.
    [[nodiscard]] static double sceneRequirementEnergy(const backend::VO::SceneVO& scene);

    // What unlocks the kingdom: `unlock_requirements` parsed.
    [[nodiscard]] static ItemAmount::List islandRequirements(const backend::VO::IslandTypeVO& island);
    [[nodiscard]] static bool islandRequiresItem(const backend::VO::IslandTypeVO& island,
                                                 const std::string& key);

    // The quest line's rewards: `reward_key` parsed.
    [[nodiscard]] static ItemAmount::List macroQuestRewards(const backend::VO::MacroQuestTypeVO& quest);

    // A recipe's ingredients (`ingredients_list`) and outputs (`crafting_output`); a character
    // recipe's outputs are followed by the rule "character_complete_reward" of group "game".
    [[nodiscard]] static ItemAmount::List recipeRequirements(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static ItemAmount::List recipeRewards(const backend::VO::CraftingRecipeBaseVO& recipe,
                                                        bool isCharacterRecipe);

    // A building level's upgrade cost (`upgrade_requirements`) and rewards (`upgrade_rewards`), the
    // rewards followed by the rule "upgrade_reward" of group "game" for a level above 0 whose key does
    // not contain "character".
    [[nodiscard]] static ItemAmount::List
    structureLevelRequirements(const backend::VO::StructureTypeVO& level);
    [[nodiscard]] static ItemAmount::List structureLevelRewards(const backend::VO::StructureTypeVO& level);

    // The inputs and outputs of any record that turns one into the other: a recipe's lists or a
    // building level's, by the record's kind (a character recipe with its rule rewards); empty lists
    // for a record of no kind that has notation columns.
    [[nodiscard]] static ItemAmount::List requirements(const backend::VO::OutputBaseVO& record);
    [[nodiscard]] static ItemAmount::List rewards(const backend::VO::OutputBaseVO& record);
};

} // namespace vess::managers::records
