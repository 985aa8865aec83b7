#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::crafts::managers {

// The workshop's recipe service: the four recipe tables from static data (asked for once the rules
// are in), kept by craft type and key, the recipe that makes each crafted material, each kingdom's
// character recipes, and the prices of finishing a craft now. Prices are in gold.
//
// Dispatches UPDATE_CRAFT_SLOT_TIMERS on itself each time it finds all four tables in.
class CraftManager final : public platform::Singleton<CraftManager>,
                           public platform::EventDispatcher,
                           public vess::managers::ISingleton {
    friend Singleton;

public:
    static constexpr const char* UPDATE_CRAFT_SLOT_TIMERS = "update_craft_slot_timers";

    using Recipe = std::shared_ptr<backend::VO::CraftingRecipeBaseVO>;
    using CharacterRecipe = std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>;
    using RecipeList = std::vector<Recipe>;
    using CharacterRecipeList = std::vector<CharacterRecipe>;
    using Rows = vess::managers::VessXmlStaticDataManager::RecordListPtr;

    // Asks for the recipe tables now when the rules are in, else when they arrive.
    void initialize() override;
    // Drops the tables, the kingdom lists, the material map, the workshop building and every
    // listener; a table that arrives later for a request made before is not taken.
    void reset() override;
    [[nodiscard]] bool isReady() const override { return craftDataInited_; }
    // All four recipe tables have arrived.
    [[nodiscard]] bool craftDataInited() const { return craftDataInited_; }

    // The workshop building (its structure id), remembered for its overlay.
    void registerCraftHouse(std::uint32_t structureId) { craftHouse_ = structureId; }
    [[nodiscard]] std::optional<std::uint32_t> craftHouse() const { return craftHouse_; }

    // --- look-ups; none for a key or type no table holds
    [[nodiscard]] Recipe getCraftForMaterial(const std::string& materialKey) const;
    [[nodiscard]] Recipe getCraftRecipeVOByTypeAndKey(const std::string& craftType,
                                                      const std::string& craftKey) const;
    [[nodiscard]] Recipe getCraftRecipeVOByKey(const std::string& craftKey) const;
    // The first type of CRAFT_TYPE_LIST whose table holds the key; "" for none.
    [[nodiscard]] std::string getCraftTypeByCraftRecipeKey(const std::string& craftKey) const;
    // A type whose table holds a recipe of that key (no defined order among several).
    [[nodiscard]] std::optional<std::string> getCraftRecipeTypeByKey(const std::string& craftKey) const;
    [[nodiscard]] CharacterRecipe getCraftRecipeObjectForGivenCharacter(const std::string& character) const;
    // The general recipes; with a supplies category only those whose first output is a material of
    // it; sorted by `order` when asked.
    [[nodiscard]] RecipeList getGeneralRecipes(const std::optional<std::string>& materialType = std::nullopt,
                                               bool sorted = true) const;
    // The kingdom's character recipes without revisit characters, by `order`. The stored list is
    // pruned and sorted in place, so later calls see it so.
    [[nodiscard]] CharacterRecipeList getSortedCharacterRecipeListByKingdom(const std::string& kingdom);
    // Character and location recipes give `kingdom`, kingdom recipes the kingdom they unlock,
    // general recipes "".
    [[nodiscard]] std::string getIslandKeyByCraft(const backend::VO::CraftingRecipeBaseVO& recipe) const;

    // --- prices and tests
    // The gold that finishes a craft with that many seconds left: nothing within the free
    // "zero_cost_barrier" minutes, else one per started "speedup_conversion_rate" minutes.
    [[nodiscard]] std::int32_t getSpeedupCost(double timeRemaining) const;
    // "dyecut", "paper" or "lantern": the subcategory of the first ingredient that is such a tool.
    [[nodiscard]] std::optional<std::string>
    specialFormIncluded(const backend::VO::CraftingRecipeBaseVO* recipe) const;
    // False while an active "craft_item" task targets one of the recipe's output materials.
    [[nodiscard]] bool isEligibleToCraftQuestItem(const backend::VO::CraftingRecipeBaseVO& recipe) const;
    // One payment line per ink the collected craft gives.
    void logCraftingBI(const backend::VO::CraftingRecipeBaseVO& recipe) const;

    // The crafting-slot manager wants its timers armed once the recipes are complete (it arms them
    // itself when its own data comes later).
    void registerForCraftSlotTimerInitialization();

    // --- the static data's answers, one per table
    void onCraftCharacterRecipesData(const Rows& rows);
    void onCraftLocationRecipesData(const Rows& rows);
    void onCraftIslandRecipesData(const Rows& rows);
    void onCraftGeneralRecipesData(const Rows& rows);

    CraftManager(const CraftManager&) = delete;
    CraftManager& operator=(const CraftManager&) = delete;

private:
public:
    explicit CraftManager(Token);

private:
    void requestRecipes();
    void prepare(const Recipe& recipe);
    void store(const std::string& craftType, const Recipe& recipe);
    void checkComplete();
    void onUpdateCraftSlotTimers();

    // craft type -> recipe key -> recipe
    std::map<std::string, std::map<std::string, Recipe>> craftRecipeDict_;
    // kingdom -> its character recipes in the static data's order
    std::map<std::string, CharacterRecipeList> characterRecipeDict_;
    mutable std::map<std::string, Recipe> materialToCraftMapping_;
    // The recipes in the order they arrived, and whether the mapping was made before the item table
    // was in (the recipe tables may arrive first at start-up): it is made again on the next query.
    std::vector<Recipe> recipesInOrder_;
    mutable bool mappingStale_ = false;
    void mapOutputs(const Recipe& recipe) const;
    bool characterArrived_ = false;
    bool locationArrived_ = false;
    bool islandArrived_ = false;
    bool generalArrived_ = false;
    bool craftDataInited_ = false;
    std::optional<std::uint32_t> craftHouse_;
    platform::ListenerHandle rulesLoaded_;
    platform::ListenerHandle slotTimers_;
    // (type, request id) of the tables asked for and not answered yet
    std::vector<std::pair<std::string, std::uint64_t>> requests_;
};

} // namespace vess::crafts::managers
