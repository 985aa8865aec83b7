/*
 * Fills the world's crafting section and the new player's slots and materials from the generated
 * tables. One pass over the recipe tables collects the recipes and remembers each ingredient list
 * by recipe key; the last step turns the remembered lists into inventory amounts, so it depends on
 * that pass. The tables are only read, but the world is changed in place, and a second call would
 * add the player's materials again.
 */
#include "CraftingWorld.h"

#include <sstream>
#include <utility>

namespace contentgen {

namespace {

// The recipe tables by static-data type, with the craft type each one's recipes are started as.
const std::vector<std::pair<std::string, std::string>> RECIPE_TABLES = {
    {"CraftingRecipeQuestVO", "location_unlock"},
    {"CraftingRecipeIslandVO", "kingdom_unlock"},
    {"CraftingRecipeCharacterVO", "character_unlock"},
    {"CraftingRecipeGeneralVO", "general"},
};

// The new player's first crafts: the quick recipe once, the long one three times.
const std::vector<std::pair<std::string, int>> NEW_PLAYER_CRAFTS = {{"craft_quick", 1}, {"craft_long", 3}};
// What the new player holds besides: one cloth, a unit short of the details page's recipe.
const std::vector<std::pair<std::string, double>> NEW_PLAYER_HELD = {{"craft_cloth", 1}};

const std::vector<std::string> CRAFTING_RULES = {"zero_cost_barrier", "speedup_conversion_rate",
                                                 "slot_variable_cost", "free_speedup_quest"};

// Also used for amounts and rule values. Text that doesn't start with a number, such as an empty
// string, gives 0 instead of an exception.
double seconds(const std::string& text) {
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void addCraftingWorld(const std::map<std::string, std::vector<toolamf::Value>>& tables,
                      nlohmann::json& world) {
    nlohmann::json recipes = nlohmann::json::array();
    std::map<std::string, std::string> ingredientsOf;
    for (const auto& [table, type] : RECIPE_TABLES) {
        const auto rows = tables.find(table);
        if (rows == tables.end())
            continue;
        for (const auto& row : rows->second) {
            recipes.push_back({{"key", row.str("key")},
                               {"type", type},
                               {"ingredients_list", row.str("ingredients_list")},
                               {"crafting_output", row.str("crafting_output")},
                               {"crafting_time", seconds(row.str("crafting_time"))},
                               {"character", row.str("character")}});
            // If a key occurs twice, the later row's list is kept here, although both rows stay in
            // recipes.
            ingredientsOf[row.str("key")] = row.str("ingredients_list");
        }
    }
    // A rule without a row is left out and gets no default. Two of the rules stay text; the others
    // become numbers.
    nlohmann::json rules = nlohmann::json::object();
    if (const auto rows = tables.find("RuleVO"); rows != tables.end())
        for (const auto& row : rows->second)
            for (const auto& key : CRAFTING_RULES)
                if (row.str("key") == key)
                    rules[key] = key == "slot_variable_cost" || key == "free_speedup_quest"
                                     ? nlohmann::json(row.str("value"))
                                     : nlohmann::json(seconds(row.str("value")));
    world["crafting"] = {{"recipes", recipes}, {"rules", rules}};

    // Two idle slots and what the first crafts take, added to what the new player holds already.
    auto& player = world["newPlayer"];
    player["crafting_slots"] = 2;
    auto& inventory = player["inventory"];
    // These entries go in first so that the loop below finds them and adds to their amounts.
    for (const auto& [item, amount] : NEW_PLAYER_HELD)
        inventory.push_back({{"item_type", "material"}, {"item_type_key", item}, {"amount", amount}});
    for (const auto& [key, times] : NEW_PLAYER_CRAFTS) {
        // An unknown recipe key yields an empty list here, so the loop doesn't run and nothing is
        // given.
        std::stringstream list(ingredientsOf[key]);
        std::string entry;
        while (std::getline(list, entry, ',')) {
            const auto star = entry.find('*');
            const std::string item = entry.substr(0, star);
            // An entry without a star counts as one unit. For "craft_cloth*2" crafted three times,
            // 2 * 3 = 6 is added to the 1 already held, making 7.
            const double amount = star == std::string::npos ? 1 : seconds(entry.substr(star + 1));
            bool held = false;
            for (auto& owned : inventory)
                if (owned.value("item_type_key", std::string()) == item) {
                    owned["amount"] = owned.value("amount", 0.0) + amount * times;
                    held = true;
                }
            if (!held && !item.empty())
                inventory.push_back(
                    {{"item_type", "material"}, {"item_type_key", item}, {"amount", amount * times}});
        }
    }
}

} // namespace contentgen
