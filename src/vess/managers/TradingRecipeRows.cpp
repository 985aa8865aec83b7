/*
 * Builds the recipe map of one trade type straight from the static data tables, afresh on each
 * call and with nothing cached.
 */
#include "vess/managers/TradingRecipeRows.h"

#include <algorithm>
#include <cctype>

#include "backend/VO/TradingRecipeVO.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers {

TradingRecipeRows::RecipeMap TradingRecipeRows::byTradeType(const std::string& tradeType) {
    RecipeMap recipes;
    auto* tables = VessXmlStaticDataManager::instance().staticData();
    if (!tables) {
        return recipes;
    }
    const auto it = tables->find(datatypes::VOEnum::TRADING_RECIPE);
    if (it == tables->end() || !it->second) {
        return recipes;
    }
    for (const auto& row : *it->second) {
        auto recipe = std::dynamic_pointer_cast<backend::VO::TradingRecipeVO>(row);
        if (!recipe) {
            continue;
        }
        std::string category = backend::VO::textOf(recipe->category);
        std::transform(category.begin(), category.end(), category.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Only the row's category is upper-cased, so a tradeType of "food" matches nothing while
        // "FOOD" matches a row marked "Food".
        if (category == tradeType) {
            // Within the category, a later row with the same key replaces the earlier one.
            recipes[backend::VO::textOf(recipe->key)] = recipe;
        }
    }
    return recipes;
}

} // namespace vess::managers
