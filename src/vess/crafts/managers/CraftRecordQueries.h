#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/CraftingSlotVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/OutputBaseVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::crafts::managers {

using ::vess::util::common::ItemAmount;

// The computed properties of the crafting records: recipes, building levels as records that turn
// inputs into outputs, and the player's crafting slots. The records sit below the recipe and slot
// services, so they are answered here, each named after the record's own property.
class CraftRecordQueries {
public:
    using Material = std::shared_ptr<backend::VO::MaterialTypeVO>;
    using MaterialList = backend::VO::MaterialTypeVO::MaterialList;
    using TransactionItemList = std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>;
    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;
    using Slot = std::shared_ptr<backend::VO::CraftingSlotVO>;
    using SlotList = std::vector<Slot>;

    // --- OutputBaseVO (recipes and building levels)
    // False for a null material; true when the material is among the inputs.
    [[nodiscard]] static bool requiresMaterial(const backend::VO::OutputBaseVO& record,
                                               const backend::VO::MaterialTypeVO* material);
    [[nodiscard]] static bool rewardsMaterial(const backend::VO::OutputBaseVO& record,
                                              const backend::VO::MaterialTypeVO* material);
    // The transaction items of the inputs / outputs in order; entries without one are left out.
    [[nodiscard]] static TransactionItemList getTransactionInput(const backend::VO::OutputBaseVO& record);
    [[nodiscard]] static TransactionItemList getTransactionOutput(const backend::VO::OutputBaseVO& record);
    // The material records of the inputs / outputs that are materials, in order.
    [[nodiscard]] static MaterialList getMaterialsInput(const backend::VO::OutputBaseVO& record);
    [[nodiscard]] static MaterialList getRequiredMaterials(const backend::VO::OutputBaseVO& record);
    [[nodiscard]] static MaterialList getMaterialsOutput(const backend::VO::OutputBaseVO& record);

    // --- CraftingRecipeBaseVO (a character recipe answers its own title and image)
    // The title of the first output's item; "" without an output.
    [[nodiscard]] static std::string text_title(const backend::VO::CraftingRecipeBaseVO& recipe);
    // The picture of the first output's item; none without an output.
    [[nodiscard]] static std::optional<std::string> imageURL(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static std::shared_ptr<ItemAmount>
    getOutputAt(const backend::VO::CraftingRecipeBaseVO& recipe, std::size_t index);
    [[nodiscard]] static std::shared_ptr<ItemAmount>
    getFirstOutputItem(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static std::optional<std::string>
    getFirstOutputKey(const backend::VO::CraftingRecipeBaseVO& recipe);
    // The player's slots holding this recipe, whatever their state; by time left when sorted.
    [[nodiscard]] static SlotList getActiveSlots(const backend::VO::CraftingRecipeBaseVO& recipe,
                                                 bool sortResults = true);
    [[nodiscard]] static bool isCraftingInactive(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static bool isCraftingInProgress(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static bool canBeCollected(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static Slot getSlotAt(const backend::VO::CraftingRecipeBaseVO& recipe, std::size_t index);
    // The recipe's slot with the least time left.
    [[nodiscard]] static Slot getShortestSlot(const backend::VO::CraftingRecipeBaseVO& recipe);
    // -1 (CraftStateEnum::LOCKED) when no slot holds the recipe.
    [[nodiscard]] static std::int32_t shortestCraftingState(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static std::int32_t shortestSlotId(const backend::VO::CraftingRecipeBaseVO& recipe);
    // The first craft type whose table holds the key; "" for none.
    [[nodiscard]] static std::string craftType(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static bool isOneTimeCraftItem(const backend::VO::CraftingRecipeBaseVO& recipe);
    // The special tool form the recipe needs ("dyecut", "paper", "lantern"), none without one.
    [[nodiscard]] static std::optional<std::string>
    isPaperIncluded(const backend::VO::CraftingRecipeBaseVO& recipe);
    [[nodiscard]] static MaterialList getSpecialMaterials(const backend::VO::CraftingRecipeBaseVO& recipe);

    // --- CraftingRecipeCharacterVO
    [[nodiscard]] static std::shared_ptr<backend::VO::StructureTypeVO>
    getStructureTypeVO(const backend::VO::CraftingRecipeCharacterVO& recipe);
    // CollectionStateEnum.
    [[nodiscard]] static std::uint32_t
    getCollectionStatus(const backend::VO::CraftingRecipeCharacterVO& recipe);
    [[nodiscard]] static bool isCollected(const backend::VO::CraftingRecipeCharacterVO& recipe);
    [[nodiscard]] static bool isRevisitCharacter(const backend::VO::CraftingRecipeCharacterVO& recipe);

    // --- CraftingSlotVO
    [[nodiscard]] static Recipe craftingRecipeBase(const backend::VO::CraftingSlotVO& slot);
    // None while the slot is inactive or its recipe is unknown.
    [[nodiscard]] static std::optional<std::string> imageURL(const backend::VO::CraftingSlotVO& slot);
    // Seconds left by the server clock, cut toward zero; negative once overdue; 0 unless crafting.
    [[nodiscard]] static std::int32_t timeRemaining(const backend::VO::CraftingSlotVO& slot);
    [[nodiscard]] static std::int32_t speedupCost(const backend::VO::CraftingSlotVO& slot);
    [[nodiscard]] static double getProgress(const backend::VO::CraftingSlotVO& slot);
    [[nodiscard]] static std::string text_title(const backend::VO::CraftingSlotVO& slot);
};

} // namespace vess::crafts::managers
