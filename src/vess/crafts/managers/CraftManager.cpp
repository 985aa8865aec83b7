/*
 * Loads the four recipe tables and answers lookups in them by type, key, character, kingdom and
 * material. initialize() waits for the rules and then requests the tables; each handler files its
 * rows through prepare() and store() and marks its table as arrived. Once all four are in,
 * checkComplete() dispatches the event on which the slot timers are started. The lookup tables
 * share the same recipe objects. The material mapping also needs the item data, which may be ready
 * later than the recipes, so getCraftForMaterial() can build it again. reset() drops the recipes
 * and open requests before another start.
 */
#include "vess/crafts/managers/CraftManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/CraftingRecipeIslandVO.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/debug/Profiler.h"
#include "vess/UserState.h"
#include "vess/crafts/datatypes/CraftTypeEnum.h"
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/events/CraftingEvent.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/records/RecordItemLists.h"
#include "vess/managers/records/StructureRecordQueries.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::crafts::managers {

using backend::VO::textOf;
using datatypes::CraftTypeEnum;
using vess::managers::VessXmlStaticDataManager;
using vess::managers::records::RecordItemLists;

namespace {

// Compared with an item's item_type, and also used as the item type when logCraftingBI() counts
// what the player holds.
constexpr const char* MATERIAL_ITEM_TYPE = "material";

// The tool subcategories that specialFormIncluded() reports. The match is exact, case included.
bool isSpecialForm(const std::string& subcategory) {
    return subcategory == "dyecut" || subcategory == "paper" || subcategory == "lantern";
}

} // namespace

CraftManager::CraftManager(Token) {
    // The crafting events answer their slot from the slot manager and its recipe from these tables.
    events::CraftingEvent::setSlotLookup(
        [](std::int32_t slotId) { return CraftSlotManager::instance().getSlotById(slotId); });
    events::CraftingEvent::setSlotRecipeLookup([](const backend::VO::CraftingSlotVO& slot) {
        return vess::crafts::managers::CraftRecordQueries::craftingRecipeBase(slot);
    });
}

// Empties the lists that the handlers append to, so that a second call does not double them.
// craftRecipeDict_ is kept: store() overwrites it key by key, and only reset() clears it.
void CraftManager::initialize() {
    characterRecipeDict_.clear();
    materialToCraftMapping_.clear();
    recipesInOrder_.clear();
    mappingStale_ = false;
    auto& rules = vess::managers::RuleManager::instance();
    if (rules.isReady()) {
        requestRecipes();
        return;
    }
    // Drops a wait left by an earlier call, so that one rules event does not request the tables
    // twice.
    rulesLoaded_.remove();
    rulesLoaded_ =
        rules.addEventListener(vess::managers::RuleManager::RULES_LOADED_EVENT, [this](platform::Event&) {
            // The wait is for one event only; a later load of the rules does not request the
            // recipes again.
            rulesLoaded_.remove();
            requestRecipes();
        });
}

void CraftManager::reset() {
    auto& registry = VessXmlStaticDataManager::instance();
    // Requests still open are withdrawn by type and id, the pair kept when giveMe() did not answer
    // at once.
    for (const auto& [type, id] : requests_) {
        registry.removeMe(type, id);
    }
    requests_.clear();
    rulesLoaded_.remove();
    slotTimers_.remove();
    // If these stayed set, the first table of the next start would count as all four and
    // checkComplete() would dispatch too early.
    characterArrived_ = locationArrived_ = islandArrived_ = generalArrived_ = false;
    craftDataInited_ = false;
    characterRecipeDict_.clear();
    materialToCraftMapping_.clear();
    recipesInOrder_.clear();
    mappingStale_ = false;
    // The tables go too: until the next start-up's tables arrive, no screen may find a recipe of
    // the static data the restart left behind.
    craftRecipeDict_.clear();
    craftHouse_.reset();
}

void CraftManager::requestRecipes() {
    using Handler = void (CraftManager::*)(const Rows&);
    // Ties a registry table to the member that files its rows. `name` is the profiler's label; the
    // callback keeps the bare pointer, so it has to be a string that lives on, such as a literal.
    struct Table {
        std::string_view type;
        Handler handler;
        const char* name;
    };
    static const Table tables[] = {
        {vess::datatypes::VOEnum::CRAFT_RECIPES_CHARACTER, &CraftManager::onCraftCharacterRecipesData,
         "onCraftCharacterRecipesData"},
        {vess::datatypes::VOEnum::CRAFT_RECIPES_QUEST, &CraftManager::onCraftLocationRecipesData,
         "onCraftLocationRecipesData"},
        {vess::datatypes::VOEnum::CRAFT_RECIPES_ISLAND, &CraftManager::onCraftIslandRecipesData,
         "onCraftIslandRecipesData"},
        {vess::datatypes::VOEnum::CRAFT_RECIPES_GENERAL, &CraftManager::onCraftGeneralRecipesData,
         "onCraftGeneralRecipesData"},
    };
    auto& registry = VessXmlStaticDataManager::instance();
    for (const auto& table : tables) {
        const std::string type(table.type);
        // The registry answers at once (id 0) when it holds the table, else later.
        const auto id =
            registry.giveMe(type, [this, type, handler = table.handler, name = table.name](const Rows& rows) {
                // The callback finds its own entry by type, because its id is not known until
                // giveMe() returns. When the answer comes at once there is no entry yet, and
                // nothing is erased.
                std::erase_if(requests_, [&](const auto& request) { return request.first == type; });
                r51core::debug::Profiler::enter(name);
                (this->*handler)(rows);
                r51core::debug::Profiler::exit(name);
            });
        // An id of 0 means the rows were already handled inside the call, so there is nothing for
        // reset() to withdraw.
        if (id != 0) {
            requests_.emplace_back(type, id);
        }
    }
}

void CraftManager::prepare(const Recipe& recipe) {
    // The order of arrival is kept because a later recipe replaces an earlier one in the material
    // mapping, and a rebuild must end with the same winner.
    recipesInOrder_.push_back(recipe);
    // Without the item data an output's type may not be found and its entry would be missing. The
    // flag makes getCraftForMaterial() map everything again later.
    if (!vess::managers::ItemTransactionManager::instance().initDone()) {
        mappingStale_ = true;
    }
    mapOutputs(recipe);
}

// Points each material among the recipe's outputs to the recipe. If recipes A and then B both make
// a material, B is kept. It is const because getCraftForMaterial(), a const lookup, calls it for
// the rebuild.
void CraftManager::mapOutputs(const Recipe& recipe) const {
    auto& items = vess::managers::ItemTransactionManager::instance();
    for (const auto& output : RecordItemLists::recipeRewards(*recipe, false)) {
        if (!output) {
            continue;
        }
        const auto item = items.getTransactionItemTypeVOByKey(output->itemKey);
        // Outputs of other item types, and those whose item is not found, get no entry.
        if (item && textOf(item->item_type) == MATERIAL_ITEM_TYPE) {
            materialToCraftMapping_[output->itemKey] = recipe;
        }
    }
}

void CraftManager::store(const std::string& craftType, const Recipe& recipe) {
    // Creates the type's table on first use. A recipe with the same type and key replaces the one
    // before.
    craftRecipeDict_[craftType][textOf(recipe->key)] = recipe;
}

void CraftManager::onCraftCharacterRecipesData(const Rows& rows) {
    for (const auto& recipe :
         VessXmlStaticDataManager::recordsOf<backend::VO::CraftingRecipeCharacterVO>(rows)) {
        if (!recipe) {
            continue;
        }
        // The character-complete reward joins the outputs after the mapping (the recipe lists build
        // it in), so the reward's items never map to a character recipe.
        prepare(recipe);
        store(std::string(CraftTypeEnum::CHARACTER_UNLOCK), recipe);
        // Character recipes are also grouped by kingdom for
        // getSortedCharacterRecipeListByKingdom(), in the order of the rows; sorting waits until
        // the list is asked for.
        characterRecipeDict_[textOf(recipe->kingdom)].push_back(recipe);
    }
    // Set even when no row was usable, so an empty table does not hold up the others.
    characterArrived_ = true;
    checkComplete();
}

void CraftManager::onCraftLocationRecipesData(const Rows& rows) {
    for (const auto& recipe : VessXmlStaticDataManager::recordsOf<backend::VO::CraftingRecipeQuestVO>(rows)) {
        if (recipe) {
            prepare(recipe);
            // Quest recipe records are filed under the location type, so a lookup by type has to
            // use LOCATION_UNLOCK for them.
            store(std::string(CraftTypeEnum::LOCATION_UNLOCK), recipe);
        }
    }
    // The tables can arrive in any order, so each handler ends with its own flag and the shared
    // check.
    locationArrived_ = true;
    checkComplete();
}

void CraftManager::onCraftIslandRecipesData(const Rows& rows) {
    for (const auto& recipe :
         VessXmlStaticDataManager::recordsOf<backend::VO::CraftingRecipeIslandVO>(rows)) {
        if (recipe) {
            prepare(recipe);
            store(std::string(CraftTypeEnum::ISLAND_UNLOCK), recipe);
        }
    }
    islandArrived_ = true;
    checkComplete();
}

void CraftManager::onCraftGeneralRecipesData(const Rows& rows) {
    for (const auto& recipe :
         VessXmlStaticDataManager::recordsOf<backend::VO::CraftingRecipeGeneralVO>(rows)) {
        if (recipe) {
            prepare(recipe);
            store(std::string(CraftTypeEnum::GENERAL), recipe);
        }
    }
    generalArrived_ = true;
    checkComplete();
}

void CraftManager::checkComplete() {
    craftDataInited_ = characterArrived_ && locationArrived_ && islandArrived_ && generalArrived_;
    // The flags stay set until reset(), so a table delivered again after completion dispatches the
    // event once more.
    if (craftDataInited_) {
        dispatchEvent(platform::Event(UPDATE_CRAFT_SLOT_TIMERS));
    }
}

CraftManager::Recipe CraftManager::getCraftForMaterial(const std::string& materialKey) const {
    // Rebuilds at most once after the item data is ready. Until then the answer comes from what
    // could be mapped as the recipes arrived, and may be null for a material that does have a
    // recipe.
    if (mappingStale_ && vess::managers::ItemTransactionManager::instance().initDone()) {
        // Made again in the recipes' order, so that the recipe loaded last still makes a material.
        mappingStale_ = false;
        materialToCraftMapping_.clear();
        for (const auto& recipe : recipesInOrder_) {
            mapOutputs(recipe);
        }
    }
    const auto it = materialToCraftMapping_.find(materialKey);
    return it == materialToCraftMapping_.end() ? nullptr : it->second;
}

// Null for an unknown type as well as for an unknown key.
CraftManager::Recipe CraftManager::getCraftRecipeVOByTypeAndKey(const std::string& craftType,
                                                                const std::string& craftKey) const {
    const auto table = craftRecipeDict_.find(craftType);
    if (table == craftRecipeDict_.end()) {
        return nullptr;
    }
    const auto it = table->second.find(craftKey);
    return it == table->second.end() ? nullptr : it->second;
}

CraftManager::Recipe CraftManager::getCraftRecipeVOByKey(const std::string& craftKey) const {
    const auto type = getCraftRecipeTypeByKey(craftKey);
    return type ? getCraftRecipeVOByTypeAndKey(*type, craftKey) : nullptr;
}

// Tries the types in the order of CRAFT_TYPE_LIST and answers an empty string when none has the
// key. getCraftRecipeTypeByKey() goes by the order of the tables instead, so the two could differ
// for a key held under two types.
std::string CraftManager::getCraftTypeByCraftRecipeKey(const std::string& craftKey) const {
    for (const auto type : CraftTypeEnum::CRAFT_TYPE_LIST) {
        if (getCraftRecipeVOByTypeAndKey(std::string(type), craftKey)) {
            return std::string(type);
        }
    }
    return {};
}

std::optional<std::string> CraftManager::getCraftRecipeTypeByKey(const std::string& craftKey) const {
    for (const auto& [type, table] : craftRecipeDict_) {
        for (const auto& [key, recipe] : table) {
            // Compares the key in the record itself and walks through every table until one
            // matches, so this costs more than a lookup with the type known.
            if (recipe && textOf(recipe->key) == craftKey) {
                return type;
            }
        }
    }
    return std::nullopt;
}

CraftManager::CharacterRecipe
CraftManager::getCraftRecipeObjectForGivenCharacter(const std::string& character) const {
    const auto table = craftRecipeDict_.find(std::string(CraftTypeEnum::CHARACTER_UNLOCK));
    if (table == craftRecipeDict_.end()) {
        return nullptr;
    }
    for (const auto& [key, recipe] : table->second) {
        // The table holds base pointers, so each recipe is cast to reach its character field. The
        // first match in table order is returned.
        auto typed = std::dynamic_pointer_cast<backend::VO::CraftingRecipeCharacterVO>(recipe);
        if (typed && textOf(typed->character) == character) {
            return typed;
        }
    }
    return nullptr;
}

CraftManager::RecipeList CraftManager::getGeneralRecipes(const std::optional<std::string>& materialType,
                                                         bool sorted) const {
    RecipeList list;
    const auto table = craftRecipeDict_.find(std::string(CraftTypeEnum::GENERAL));
    if (table == craftRecipeDict_.end()) {
        return list;
    }
    auto& materials = vess::managers::MaterialManager::instance();
    for (const auto& [key, recipe] : table->second) {
        if (!recipe) {
            continue;
        }
        if (materialType) {
            // Only the first output decides the material type. A recipe with no outputs, or whose
            // first output is no known material, is left out when a type is asked for.
            const auto outputs = RecordItemLists::recipeRewards(*recipe, false);
            const auto material = outputs.empty() || !outputs.front()
                                      ? nullptr
                                      : materials.getMaterialTypeVOByKey(outputs.front()->itemKey);
            if (!material || textOf(material->inventory_subcategory) != *materialType) {
                continue;
            }
        }
        list.push_back(recipe);
    }
    if (sorted) {
        // Recipes of equal `order` stay in table order, so the list does not change between calls.
        std::stable_sort(list.begin(), list.end(),
                         [](const Recipe& a, const Recipe& b) { return a->order < b->order; });
    }
    return list;
}

CraftManager::CharacterRecipeList
CraftManager::getSortedCharacterRecipeListByKingdom(const std::string& kingdom) {
    const auto it = characterRecipeDict_.find(kingdom);
    if (it == characterRecipeDict_.end()) {
        return {};
    }
    auto& list = it->second;
    // This removes recipes from the stored list itself, not from a copy, so they stay out of it
    // until the tables are loaded again. They can still be found by key in craftRecipeDict_.
    std::erase_if(list, [](const CharacterRecipe& recipe) {
        if (!recipe) {
            return true;
        }
        const auto type = helpers::CraftingRecipeCharacterHelper::getCharacterStructureTypeVO(*recipe);
        // A recipe whose structure type is not found is kept.
        return type && vess::managers::records::StructureRecordQueries::isRevisitCharacter(*type);
    });
    std::stable_sort(list.begin(), list.end(),
                     [](const CharacterRecipe& a, const CharacterRecipe& b) { return a->order < b->order; });
    // The caller gets a copy of the list, so changing it leaves the stored one alone.
    return list;
}

std::string CraftManager::getIslandKeyByCraft(const backend::VO::CraftingRecipeBaseVO& recipe) const {
    // General recipes belong to no island and give an empty key. The cast is made on a pointer so
    // that another recipe type yields null instead of an exception.
    if (dynamic_cast<const backend::VO::CraftingRecipeGeneralVO*>(&recipe) != nullptr) {
        return {};
    }
    // A kingdom recipe's kingdom is the one it unlocks.
    return textOf(recipe.getKingdom());
}

std::int32_t CraftManager::getSpeedupCost(double timeRemaining) const {
    const auto& rules = vess::managers::RuleManager::instance();
    // The barrier is multiplied by 60 to compare it with a time in seconds: a barrier of 5 makes
    // the last 300 seconds free.
    double barrier = rules.craftZeroCostBarrier() * 60;
    if (std::isnan(barrier)) {
        barrier = 0;
    }
    // Written as a negated comparison so that a NaN time also ends here; `timeRemaining <= 0`
    // would let it through.
    if (!(timeRemaining > 0) || timeRemaining <= barrier) {
        return 0;
    }
    const double rate = rules.craftSpeedupConverstionRate();
    // Guards the division below: a missing, zero or negative rate makes the speed-up cost nothing.
    if (std::isnan(rate) || rate <= 0) {
        return 0;
    }
    // Each started block of `rate` minutes costs one. At a rate of 5 a block is 300 seconds, so
    // 598 seconds cost 2 and 601 cost 3.
    return static_cast<std::int32_t>(std::ceil(timeRemaining / (rate * 60)));
}

// Returns the subcategory of the first ingredient that is a tool of a special form, in the order
// of the requirements. Nothing is returned for a null recipe or when no ingredient fits.
std::optional<std::string>
CraftManager::specialFormIncluded(const backend::VO::CraftingRecipeBaseVO* recipe) const {
    if (recipe == nullptr) {
        return std::nullopt;
    }
    auto& materials = vess::managers::MaterialManager::instance();
    for (const auto& ingredient : RecordItemLists::recipeRequirements(*recipe)) {
        if (!ingredient) {
            continue;
        }
        const auto material = materials.getMaterialTypeVOByKey(ingredient->itemKey);
        // Both tests are needed: a material of another category may carry the same subcategory
        // name and must not count.
        if (material && textOf(material->inventory_category) == backend::VO::MaterialTypeVO::TOOL_CATEGORY &&
            isSpecialForm(textOf(material->inventory_subcategory))) {
            return textOf(material->inventory_subcategory);
        }
    }
    return std::nullopt;
}

bool CraftManager::isEligibleToCraftQuestItem(const backend::VO::CraftingRecipeBaseVO& recipe) const {
    auto& items = vess::managers::ItemTransactionManager::instance();
    auto& quests = vess::quests::managers::QuestManager::instance();
    for (const auto& output : RecordItemLists::recipeRewards(recipe, false)) {
        if (!output) {
            continue;
        }
        const auto item = items.getTransactionItemTypeVOByKey(output->itemKey);
        // Outputs that are not materials have no say in the answer, so a recipe without any
        // material output gets true.
        if (!item || textOf(item->item_type) != MATERIAL_ITEM_TYPE) {
            continue;
        }
        if (!quests
                 .listAllActiveQuestsOfTypeName({vess::quests::datatypes::QuestCategoryTypeEnum::CRAFT_ITEM},
                                                output->itemKey)
                 .empty()) {
            return false;
        }
    }
    return true;
}

void CraftManager::logCraftingBI(const backend::VO::CraftingRecipeBaseVO& recipe) const {
    using r51core::backend::managers::TrackerWrapper;
    if (!TrackerWrapper::isInitialized()) {
        return;
    }
    auto& materials = vess::managers::MaterialManager::instance();
    const auto& user = vess::UserState::instance();
    for (const auto& output : RecordItemLists::rewards(recipe)) {
        if (!output) {
            continue;
        }
        const auto material = materials.getMaterialTypeVOByKey(output->itemKey);
        // Only ink outputs are reported; a recipe that makes none sends nothing.
        if (!material || !material->isInk()) {
            continue;
        }
        // The last value sent is the count held now plus the amount made: with 3 held and 2 made
        // it is 5.
        const auto held = vess::managers::UserInventoryManager::instance().getCountInInventory(
            MATERIAL_ITEM_TYPE, output->itemKey);
        TrackerWrapper::getTrackerWrapperInstance().trackPayment("crafting", output->itemKey, output->amount,
                                                                 textOf(recipe.key), user.level(), user.xp(),
                                                                 static_cast<double>(held) + output->amount);
    }
}

void CraftManager::registerForCraftSlotTimerInitialization() {
    // Keeps a repeated call from adding a second listener. Events dispatched before the first call
    // are not heard, so this has to run before the last recipe table arrives.
    if (slotTimers_.active()) {
        return;
    }
    slotTimers_ =
        addEventListener(UPDATE_CRAFT_SLOT_TIMERS, [this](platform::Event&) { onUpdateCraftSlotTimers(); });
}

void CraftManager::onUpdateCraftSlotTimers() {
    // Slots not in yet: keep listening; the slot manager arms its timers itself when they come.
    auto& slots = CraftSlotManager::instance();
    if (!slots.isInited) {
        return;
    }
    // Removed once the slots are ready, so that a later event does not start the timers a second
    // time.
    slotTimers_.remove();
    slots.initializeActiveCraftSlotTimers();
}

} // namespace vess::crafts::managers
