/*
 * Copies rows of one generated world into material and recipe objects and hands them to the
 * singletons behind the crafting screens. seedSupplies is the entry point: it sets the rules,
 * prepares the static data, puts the material table, initializes the material manager, loads the
 * recipes, and last sets the clock and the city. Because the managers are shared instances, what
 * it loads outlives the call.
 */
#pragma once
// The generated world's materials and general recipes (seed 4) put into the material and recipe
// services, with the rules and the server clock the crafting tiles read: what the supplies page
// lists in the game.
#include <memory>
#include <string>
#include <vector>

#include "ContentGenerator.h"
#include "backend/VO/CraftingRecipeGeneralVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VessDataManager.h"
#include "gallerysupport/QuestSeed.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"

namespace suppliestest {

using Rows = vess::managers::VessXmlStaticDataManager::RecordList;

// The world is generated on the first call and kept until the program ends, so later callers share
// one object and may hold references into it.
inline const contentgen::ContentGenerator& world() {
    static const contentgen::ContentGenerator generated(4);
    return generated;
}

// Gives a complete recipe from three arguments; time and ingredients get fixed values that a
// caller can overwrite afterwards, as generatedRecipes does.
inline std::shared_ptr<backend::VO::CraftingRecipeGeneralVO>
generalRecipe(const std::string& key, const std::string& output, int order) {
    auto r = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
    r->key = key;
    r->crafting_output = output;
    r->crafting_time = "30";
    r->ingredients_list = "craft_thread*1";
    r->order = order;
    return r;
}

// The generated general recipes as the static data gives them.
inline std::shared_ptr<Rows> generatedRecipes() {
    auto rows = std::make_shared<Rows>();
    for (const auto& row : world().tables().at("CraftingRecipeGeneralVO")) {
        auto r =
            generalRecipe(row.str("key"), row.str("crafting_output"), static_cast<int>(row.num("order")));
        // Replaces the fixed "30" and "craft_thread*1" with the row's own values.
        r->crafting_time = row.str("crafting_time");
        r->ingredients_list = row.str("ingredients_list");
        rows->push_back(r);
    }
    return rows;
}

inline void seedSupplies() {
    crafttilestest::rules({{{"crafting", "slot_variable_cost"}, "12;24;36;48"},
                           {{"speedup", "zero_cost_barrier"}, "1"},
                           {{"speedup", "speedup_conversion_rate"}, "5"}});
    questtest::prepareStaticData();
    std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
    for (const auto& row : world().tables().at("MaterialTypeVO")) {
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = row.str("key");
        m->image_path = row.str("image_path");
        m->item_type = row.str("item_type");
        m->inventory_category = row.str("inventory_category");
        m->inventory_subcategory = row.str("inventory_subcategory");
        materials.push_back(m);
    }
    // The table goes in before MaterialManager is initialized, so the generated rows are already
    // there when it starts.
    questtest::putTable("MaterialTypeVO", materials);
    vess::managers::MaterialManager::instance().initialize();
    auto& recipes = vess::crafts::managers::CraftManager::instance();
    // Three recipe kinds are handed over as empty lists, not null, so this seed supplies general
    // recipes only.
    recipes.onCraftCharacterRecipesData(std::make_shared<Rows>());
    recipes.onCraftLocationRecipesData(std::make_shared<Rows>());
    recipes.onCraftIslandRecipesData(std::make_shared<Rows>());
    recipes.onCraftGeneralRecipesData(generatedRecipes());
    // Uses the fixture's fixed time, so results do not depend on the real clock.
    backend::VessDataManager::instance().setServerTime(crafttilestest::NOW);
    vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7);
}

} // namespace suppliestest
