/*
 * Answers questions about recipes, characters and crafting slots by chaining look-ups through the
 * managers, and keeps no state of its own. Item lists go from raw entries to transaction items to
 * material records, each step dropping what it cannot resolve. Slot answers first turn the slot's
 * type and key into a recipe, then reuse the recipe answers. Recipe answers about slots go the
 * other way, asking the slot manager for the slots that hold the recipe. Results are worked out
 * again on each call, so they follow the managers' current tables and the server clock.
 */
#include "vess/crafts/managers/CraftRecordQueries.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "vess/crafts/datatypes/CollectionStateEnum.h"
#include "vess/crafts/datatypes/CraftStateEnum.h"
#include "vess/crafts/datatypes/CraftTypeEnum.h"
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/records/RecordQueries.h"
#include "vess/managers/records/StructureRecordQueries.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::crafts::managers {

using backend::VO::textOf;
using crafts::datatypes::CraftTypeEnum;
using crafts::helpers::CraftingRecipeCharacterHelper;
using vess::managers::ItemTransactionManager;
using vess::managers::records::RecordItemLists;
using vess::managers::records::RecordQueries;
using vess::managers::records::StructureRecordQueries;

namespace {

// The runtime's cut of a number into a signed 32-bit integer: toward zero, NaN and infinities to
// 0, the rest modulo 2^32.
std::int32_t toInt32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    const double cut = std::trunc(value);
    // The remainder is taken while the value is still a double, because casting a double too large
    // for the integer type is undefined behaviour in C++.
    const double wrapped = std::fmod(cut, 4294967296.0);
    auto bits = static_cast<std::int64_t>(wrapped);
    // std::fmod keeps the sign of its first argument, so a negative remainder is lifted into the
    // unsigned range before the casts. For example, -5.7 is cut to -5, becomes 4294967291 here and
    // comes back as -5, while 3000000000 needs no lift and comes back as -1294967296.
    if (bits < 0) {
        bits += 4294967296LL;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

ItemAmount::List outputsOf(const backend::VO::CraftingRecipeBaseVO& recipe) {
    return RecordItemLists::rewards(recipe);
}

// Null entries and keys without a transaction item are skipped, so positions may shift: if the
// second of three entries has no item, index 1 of the result belongs to the third entry. Do not
// use a result index to look up the matching entry. The result holds no null pointers, which
// materialsOf relies on when it dereferences.
RecordQueries::TransactionItemList transactionItems(const ItemAmount::List& entries) {
    RecordQueries::TransactionItemList items;
    auto& transactions = ItemTransactionManager::instance();
    for (const auto& entry : entries) {
        if (!entry) {
            continue;
        }
        if (auto item = transactions.getTransactionItemTypeVOByKey(entry->itemKey)) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

CraftRecordQueries::MaterialList materialsOf(const RecordQueries::TransactionItemList& items) {
    CraftRecordQueries::MaterialList materials;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The filter has the element, index and whole list signature of an array callback, so it
        // gets all three. It runs before the material look-up, and an item that passes but has no
        // material record is still left out.
        if (!RecordQueries::filterMaterials(items[i], i, items)) {
            continue;
        }
        if (auto material = RecordQueries::getMaterial(*items[i])) {
            materials.push_back(std::move(material));
        }
    }
    return materials;
}

// Matches in two ways: against the resolved material records, by identity or by equal key, and
// then against the raw entries by key. The second test still finds a material whose entry was
// dropped on the way to a record, for instance because its key has no transaction item.
bool namesMaterial(const CraftRecordQueries::MaterialList& materials, const ItemAmount::List& entries,
                   const backend::VO::MaterialTypeVO* material) {
    if (material == nullptr) {
        return false;
    }
    const bool listed = std::any_of(materials.begin(), materials.end(), [&](const auto& m) {
        return m.get() == material || (m && m->key == material->key);
    });
    return listed || ItemAmount::keyIsPresent(textOf(material->key), entries);
}

} // namespace

// --- OutputBaseVO

bool CraftRecordQueries::requiresMaterial(const backend::VO::OutputBaseVO& record,
                                          const backend::VO::MaterialTypeVO* material) {
    return namesMaterial(getMaterialsInput(record), RecordItemLists::requirements(record), material);
}

bool CraftRecordQueries::rewardsMaterial(const backend::VO::OutputBaseVO& record,
                                         const backend::VO::MaterialTypeVO* material) {
    return namesMaterial(getMaterialsOutput(record), RecordItemLists::rewards(record), material);
}

CraftRecordQueries::TransactionItemList
CraftRecordQueries::getTransactionInput(const backend::VO::OutputBaseVO& record) {
    return transactionItems(RecordItemLists::requirements(record));
}

CraftRecordQueries::TransactionItemList
CraftRecordQueries::getTransactionOutput(const backend::VO::OutputBaseVO& record) {
    return transactionItems(RecordItemLists::rewards(record));
}

CraftRecordQueries::MaterialList
CraftRecordQueries::getMaterialsInput(const backend::VO::OutputBaseVO& record) {
    return materialsOf(getTransactionInput(record));
}

CraftRecordQueries::MaterialList
CraftRecordQueries::getRequiredMaterials(const backend::VO::OutputBaseVO& record) {
    return getMaterialsInput(record);
}

CraftRecordQueries::MaterialList
CraftRecordQueries::getMaterialsOutput(const backend::VO::OutputBaseVO& record) {
    return materialsOf(getTransactionOutput(record));
}

// --- CraftingRecipeBaseVO

std::string CraftRecordQueries::text_title(const backend::VO::CraftingRecipeBaseVO& recipe) {
    // The parameter is the base type, so the cast finds character recipes at run time, even when
    // the caller holds only a base reference. Their title comes from the structure's base type, in
    // two look-ups. If either fails the title is empty, and the outputs are not tried.
    if (const auto* character = dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(&recipe)) {
        auto& structures = vess::managers::structures::StructureStaticDataManager::instance();
        const auto type = getStructureTypeVO(*character);
        const auto base = type ? structures.getStructureBaseTypeByKey(textOf(type->base_structure)) : nullptr;
        return base ? base->text_title_s() : std::string();
    }
    const auto first = getFirstOutputKey(recipe);
    if (!first) {
        return {};
    }
    try {
        // A missing title and a throwing look-up both end as an empty string. The exception is
        // traced and goes no further, so callers need no handler for it.
        return ItemTransactionManager::instance().getTitleFromTransactionItemKey(*first).value_or(
            std::string());
    } catch (const std::exception& error) {
        platform::trace(std::string("CraftRecordQueries: ") + error.what());
        return {};
    }
}

std::optional<std::string> CraftRecordQueries::imageURL(const backend::VO::CraftingRecipeBaseVO& recipe) {
    if (const auto* character = dynamic_cast<const backend::VO::CraftingRecipeCharacterVO*>(&recipe)) {
        // Unlike the title, the image of a character recipe without a known structure type falls
        // through to the first output's picture.
        if (const auto type = getStructureTypeVO(*character)) {
            return type->imagePath();
        }
    }
    const auto first = getFirstOutputKey(recipe);
    if (!first) {
        return std::nullopt;
    }
    return ItemTransactionManager::instance().getTransactionItemImageURL(*first);
}

std::shared_ptr<ItemAmount> CraftRecordQueries::getOutputAt(const backend::VO::CraftingRecipeBaseVO& recipe,
                                                            std::size_t index) {
    // The output list is fetched anew on each call, and an index past its end gives null rather
    // than an error.
    const auto outputs = outputsOf(recipe);
    return index < outputs.size() ? outputs[index] : nullptr;
}

std::shared_ptr<ItemAmount>
CraftRecordQueries::getFirstOutputItem(const backend::VO::CraftingRecipeBaseVO& recipe) {
    return getOutputAt(recipe, 0);
}

std::optional<std::string>
CraftRecordQueries::getFirstOutputKey(const backend::VO::CraftingRecipeBaseVO& recipe) {
    const auto first = getFirstOutputItem(recipe);
    // Looks at the first entry alone: when that is null there is no key, even if later outputs
    // exist.
    return first ? std::optional<std::string>(first->itemKey) : std::nullopt;
}

CraftRecordQueries::SlotList
CraftRecordQueries::getActiveSlots(const backend::VO::CraftingRecipeBaseVO& recipe, bool sortResults) {
    // The slot manager asks by the shared record of the tables; a recipe no table holds is matched
    // by its key all the same.
    auto held = CraftManager::instance().getCraftRecipeVOByKey(textOf(recipe.key));
    if (!held) {
        // The copy holds only the base part of the recipe, so a character recipe loses its own
        // fields here. The key survives, and that is what the match needs.
        held = std::make_shared<backend::VO::CraftingRecipeBaseVO>(recipe);
    }
    return crafts::managers::CraftSlotManager::instance().getActiveSlotsForRecipe(held, sortResults);
}

bool CraftRecordQueries::isCraftingInactive(const backend::VO::CraftingRecipeBaseVO& recipe) {
    // Inactive means that no slot holds the recipe. A finished craft waiting to be collected still
    // occupies a slot, so it makes this false.
    return getActiveSlots(recipe, false).empty();
}

bool CraftRecordQueries::isCraftingInProgress(const backend::VO::CraftingRecipeBaseVO& recipe) {
    const auto slots = getActiveSlots(recipe, false);
    return std::any_of(slots.begin(), slots.end(), [](const Slot& s) { return s->isInProgress(); });
}

bool CraftRecordQueries::canBeCollected(const backend::VO::CraftingRecipeBaseVO& recipe) {
    const auto slots = getActiveSlots(recipe, false);
    // One finished slot is enough. A recipe held by two slots, one finished and one running, is
    // both collectable and in progress. The slot pointers are used unchecked, so the slot
    // manager's list must hold no null.
    return std::any_of(slots.begin(), slots.end(), [](const Slot& s) { return s->isComplete(); });
}

CraftRecordQueries::Slot CraftRecordQueries::getSlotAt(const backend::VO::CraftingRecipeBaseVO& recipe,
                                                       std::size_t index) {
    // Always asks for the sorted list, so the index is a rank by time left and getShortestSlot can
    // simply take index 0.
    const auto slots = getActiveSlots(recipe, true);
    return index < slots.size() ? slots[index] : nullptr;
}

CraftRecordQueries::Slot
CraftRecordQueries::getShortestSlot(const backend::VO::CraftingRecipeBaseVO& recipe) {
    return getSlotAt(recipe, 0);
}

std::int32_t CraftRecordQueries::shortestCraftingState(const backend::VO::CraftingRecipeBaseVO& recipe) {
    const auto slot = getShortestSlot(recipe);
    return slot ? static_cast<std::int32_t>(slot->crafting_state) : crafts::datatypes::CraftStateEnum::LOCKED;
}

std::int32_t CraftRecordQueries::shortestSlotId(const backend::VO::CraftingRecipeBaseVO& recipe) {
    const auto slot = getShortestSlot(recipe);
    // -1 stands for no slot, so callers must test for it before using the result as an id.
    return slot ? slot->slot_id : -1;
}

std::string CraftRecordQueries::craftType(const backend::VO::CraftingRecipeBaseVO& recipe) {
    // Looks up by key alone: if two craft types share a key, the earlier type in the list wins.
    // isOneTimeCraftItem rests on this answer too.
    return CraftManager::instance().getCraftTypeByCraftRecipeKey(textOf(recipe.key));
}

bool CraftRecordQueries::isOneTimeCraftItem(const backend::VO::CraftingRecipeBaseVO& recipe) {
    return CraftTypeEnum::isOneTimeCraftItem(craftType(recipe));
}

std::optional<std::string>
CraftRecordQueries::isPaperIncluded(const backend::VO::CraftingRecipeBaseVO& recipe) {
    return CraftManager::instance().specialFormIncluded(&recipe);
}

CraftRecordQueries::MaterialList
CraftRecordQueries::getSpecialMaterials(const backend::VO::CraftingRecipeBaseVO& recipe) {
    const auto inputs = getMaterialsInput(recipe);
    MaterialList special;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (backend::VO::MaterialTypeVO::filterSpecialMaterials(inputs[i], i, inputs)) {
            special.push_back(inputs[i]);
        }
    }
    return special;
}

// --- CraftingRecipeCharacterVO

std::shared_ptr<backend::VO::StructureTypeVO>
CraftRecordQueries::getStructureTypeVO(const backend::VO::CraftingRecipeCharacterVO& recipe) {
    return vess::managers::structures::StructureStaticDataManager::instance().getStructureTypeByKey(
        textOf(recipe.character));
}

std::uint32_t CraftRecordQueries::getCollectionStatus(const backend::VO::CraftingRecipeCharacterVO& recipe) {
    return CraftingRecipeCharacterHelper::getCharacterStatus(recipe);
}

bool CraftRecordQueries::isCollected(const backend::VO::CraftingRecipeCharacterVO& recipe) {
    // Only the redeemed state counts as collected; every other status gives false.
    return getCollectionStatus(recipe) == crafts::datatypes::CollectionStateEnum::CHARACTER_REDEEMED;
}

bool CraftRecordQueries::isRevisitCharacter(const backend::VO::CraftingRecipeCharacterVO& recipe) {
    const auto type = CraftingRecipeCharacterHelper::getCharacterStructureTypeVO(recipe);
    // A character without a known structure type counts as not a revisit character.
    return type && StructureRecordQueries::isRevisitCharacter(*type);
}

// --- CraftingSlotVO

CraftRecordQueries::Recipe CraftRecordQueries::craftingRecipeBase(const backend::VO::CraftingSlotVO& slot) {
    // The slot stores its craft type beside the recipe key, so the look-up stays exact even when
    // another type has a recipe with the same key.
    return CraftManager::instance().getCraftRecipeVOByTypeAndKey(textOf(slot.crafting_type_enum_key),
                                                                 textOf(slot.crafting_recipe_type_key));
}

std::optional<std::string> CraftRecordQueries::imageURL(const backend::VO::CraftingSlotVO& slot) {
    if (slot.isInactive()) {
        return std::nullopt;
    }
    const auto recipe = craftingRecipeBase(slot);
    return recipe ? imageURL(*recipe) : std::nullopt;
}

std::int32_t CraftRecordQueries::timeRemaining(const backend::VO::CraftingSlotVO& slot) {
    if (!slot.isInProgress()) {
        return 0;
    }
    const auto recipe = craftingRecipeBase(slot);
    // An unknown recipe gives 0, the same as a slot that is not crafting, so 0 alone does not show
    // that a craft has just finished.
    if (!recipe) {
        return 0;
    }
    const double elapsed =
        backend::VessDataManager::instance().serverTime() - static_cast<double>(slot.crafting_start_time);
    // The time left is computed in doubles and cut last. With a 600 second recipe started at 1000
    // and the server at 1250.5, 250.5 seconds have passed, 349.5 remain and the result is 349. At
    // 1700 it is -100.
    return toInt32(static_cast<double>(recipe->crafting_time_int()) - elapsed);
}

std::int32_t CraftRecordQueries::speedupCost(const backend::VO::CraftingSlotVO& slot) {
    return CraftManager::instance().getSpeedupCost(timeRemaining(slot));
}

double CraftRecordQueries::getProgress(const backend::VO::CraftingSlotVO& slot) {
    if (slot.isInactive()) {
        return 0;
    }
    // The state is tested before the recipe is looked up, so a finished slot reports 1 even when
    // its recipe is unknown.
    if (slot.isComplete()) {
        return 1;
    }
    const auto recipe = craftingRecipeBase(slot);
    if (!recipe) {
        return 0;
    }
    const double total = recipe->crafting_time_int();
    // A recipe of no time is done as soon as it starts (and never divides by zero).
    if (total <= 0) {
        return 1;
    }
    // The share of the crafting time already spent, from 0 at the start: a 200 second recipe with
    // 50 seconds left gives 150 / 200, or 0.75. The division is in floating point because total is
    // a double.
    return (total - timeRemaining(slot)) / total;
}

std::string CraftRecordQueries::text_title(const backend::VO::CraftingSlotVO& slot) {
    const auto recipe = craftingRecipeBase(slot);
    if (!recipe) {
        return {};
    }
    auto title =
        CraftTypeEnum::getCraftRecipeTitleByVOAndCraftType(*recipe, textOf(slot.crafting_type_enum_key));
    // A title given for the craft type comes first. The recipe's own title is the fallback, and it
    // tells character recipes apart by itself, so the base pointer is enough.
    return title.empty() ? text_title(*recipe) : title;
}

} // namespace vess::crafts::managers
