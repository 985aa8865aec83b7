#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"

namespace vess::crafts::helpers {

// Where a character recipe stands in its kingdom's chain, worked out afresh from the player's
// buildings: a character's building stands at level 0 until it is crafted and at level 1 after,
// and the characters of a kingdom unlock one after another in the order of their recipes.
class CraftingRecipeCharacterHelper {
public:
    // CollectionStateEnum: locked without an entity map of the kingdom; redeemed once the building
    // stands at the recipe's level-1 type; unlocked while a character of the previous order or a
    // later one has been crafted (order 1 always).
    [[nodiscard]] static std::uint32_t
    getCharacterStatus(const backend::VO::CraftingRecipeCharacterVO& recipe);
    // The player's current level of the character's building, else the recipe's own type; null
    // when the static data has none.
    [[nodiscard]] static std::shared_ptr<backend::VO::StructureTypeVO>
    getCharacterStructureTypeVO(const backend::VO::CraftingRecipeCharacterVO& recipe);
    // The first recipe of the kingdom's chain whose character has not been crafted; "" for none.
    [[nodiscard]] static std::string getNextUnlockedCharacterRecipeKey(const std::string& kingdom);
    [[nodiscard]] static bool isRevisitCharacter(const backend::VO::StructureBaseTypeVO& baseType);

private:
    using SortedList = std::vector<std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>>;
    [[nodiscard]] static std::int32_t getCharacterRecipeOrder(const std::string& baseKey,
                                                              const SortedList& sortedList);
};

} // namespace vess::crafts::helpers
