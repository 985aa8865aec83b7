// The workshop's generated recipes: one of each kind at the three crafting times a run can wait
// for (2 s, 30 s, 600 s), the materials they make and take, the tools that give a recipe its form,
// a material two recipes make, the supplies page's general recipes of seven categories, and a
// kingdom's chain of characters with a revisit character. The keys are fixed (not drawn from the seed):
// scripts and the local server name them.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;
using toolamf::Value;

namespace {
constexpr int SUPPLY_BUCKET_RECIPES = 61;
} // namespace

void ContentGenerator::addCraftContent() {
    auto& en = texts_en_;
    // Materials: key, item type, category, subcategory, gold price, title.
    for (const auto& [key, itemType, category, subcategory, gold, title] :
         std::vector<std::tuple<std::string, std::string, std::string, std::string, int, std::string>>{
             {"craft_thread", "base", "other", "", 1, "Thread"},
             {"craft_wax", "base", "other", "", 2, "Wax"},
             {"craft_cloth", "craft", "other", "fabric", 3, "Cloth"},
             // Glitter: the 600 s recipe is on the supplies page.
             {"craft_ribbon", "craft", "other", "glitter", 4, "Ribbon"},
             {"craft_charm", "craft", "other", "trinket", 5, "Charm"},
             {"craft_seal", "craft", "other", "", 6, "Seal"},
             {"craft_map", "craft", "other", "", 8, "Map"},
             {"quenna_basket", "craft", "other", "", 3, "Quenna's basket"},
             {"tool_dyecut", "base", "tools", "dyecut", 2, "Dye cutter"},
             {"tool_paper", "base", "tools", "paper", 2, "Paper form"},
             {"tool_lantern", "base", "tools", "lantern", 2, "Lantern form"},
             // The supplies page's materials, one per category that has recipes.
             {"supply_energy", "craft", "supplies", "energy", 2, "Energy drop"},
             {"supply_palette", "craft", "supplies", "palette", 2, "Palette"},
             {"supply_bucket", "craft", "supplies", "bucket", 2, "Paint bucket"},
             {"supply_paper", "craft", "supplies", "paper", 2, "Sketch paper"},
             {"supply_metallic", "craft", "supplies", "metallic", 2, "Metallic ink"},
             {"supply_glitter", "craft", "supplies", "glitter", 2, "Glitter"}}) {
        addRow("MaterialTypeVO", obj("MaterialTypeVO", {{"key", S(key)},
                                                        {"image_path", S(key)},
                                                        {"item_type", S(itemType)},
                                                        {"inventory_sort", N(50)},
                                                        {"is_viral", N(0)},
                                                        {"is_gift", N(0)},
                                                        {"soft_currency_sale_value", N(10)},
                                                        {"hide_from_inventory", N(0)},
                                                        {"is_consumable", N(0)},
                                                        {"inventory_category", S(category)},
                                                        {"inventory_subcategory", S(subcategory)},
                                                        {"sort", N(50)},
                                                        {"giftable_item_key", S("")},
                                                        {"ingame_cash_cost", N(100.0 * gold)},
                                                        {"color_value", S("0xffffff")},
                                                        {"real_cash_cost", S(std::to_string(gold))},
                                                        {"max_limit", N(99)}}));
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(key)}, {"item_type", S("material")}}));
        en["material"][key + "_title"] = title;
        craftMaterials_.push_back(key);
    }
    // The slots popup's title, its finish-now label and the ask-friends button.
    en["crafting"].emplace("INKLING_WORKSHOP", "Inkling Workshop");
    en["crafting"].emplace("FINISH_NOW_BTN", "Finish now");
    en["social"].emplace("request_speed_up_from_friend", "Ask friends");
    // The workshop's buttons, tooltips and the kingdom page's line: the pass over every key has put
    // each key's own words there ("Craft go btn"), which read as keys on the buttons.
    for (const auto& [group, key, text] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"crafting", "CRAFT_GO_BTN", "Go"},
             {"crafting", "CRAFT_BUY_BTN", "Buy"},
             {"crafting", "CRAFT_NOW_BTN", "Craft now"},
             {"crafting", "UPDGRADE_NOW_BTN", "Upgrade now"},
             {"crafting", "CRAFT_KINGDOM_SELECT", "Choose a kingdom to craft for"},
             {"tooltip", "TOOLTIP_TEXT_INACTIVE_SLOT", "This slot is free: go and craft something"},
             {"tooltip", "TOOLTIP_TEXT_LOCKED_SLOT", "Buy this slot to craft more at once"},
             {"tooltip", "TOOLTIP_TEXT_USE_GEMS", "Finish this craft now with gems"},
             {"tooltip", "TOOLTIP_TEXT_COMPLETE_SLOT", "Your craft is ready to collect"},
             {"tooltip", "TOOLTIP_TEXT_ASK_ALL", "Ask your friends to speed up your crafts"}})
        en[group][key] = text;
    // The workshop header's supplies button and slots sign.
    en["crafting"]["CRAFT_SUPPLIES_BTN"] = "Supplies";
    en["tooltip"]["TOOLTIP_TEXT_SLOTS"] = "Your crafting slots: tap to see them";

    const std::string& kingdom = kingdoms_[1];
    auto recipe = [&](const std::string& type, const std::string& key, const std::string& in,
                      const std::string& out, int seconds, int order,
                      std::initializer_list<std::pair<const char*, Value>> extra) {
        Value v = obj(type, {{"key", S(key)},
                             {"text_recipe_hint", S("")},
                             {"craft_displaying_recipe", S("")},
                             {"ingredients_list", S(in)},
                             {"start_date", S("")},
                             {"end_date", S("")},
                             {"unlock_level", N(1)},
                             {"crafting_output", S(out)},
                             {"kingdom", S(kingdom)},
                             {"order", N(order)},
                             {"crafting_time", S(std::to_string(seconds))}});
        for (const auto& [f, val] : extra)
            v.set(f, val);
        addRow(type, v);
        en["crafting"][key + "_title"] = key;
    };
    // General recipes: the quick one makes the cloth that the 30 s one takes; the long one makes
    // ribbon. A second, slower recipe makes cloth too (it loads last, so it is cloth's recipe).
    recipe("CraftingRecipeGeneralVO", "craft_quick", "craft_thread*1", "craft_cloth*1", 2, 1, {});
    recipe("CraftingRecipeGeneralVO", "craft_medium", "craft_cloth*1,tool_paper*1", "craft_charm*1", 30, 2,
           {});
    recipe("CraftingRecipeGeneralVO", "craft_long", "craft_wax*1", "craft_ribbon*1", 600, 3, {});
    recipe("CraftingRecipeGeneralVO", "craft_cloth_bulk", "craft_wax*2", "craft_cloth*2", 30, 4, {});
    // The supplies page's categories: glow has no recipe, buckets 61 (more than the two pages a
    // sheet of 30 tiles builds at first), the others two each; glitter's are the 600 s ribbon and a
    // quick one, and the two metallic ones share an order. A last recipe makes gold, which is no
    // material, and so stands on no category.
    for (const auto& [key, out, seconds, order] : std::vector<std::tuple<std::string, std::string, int, int>>{
             {"supply_energy_small", "supply_energy*1", 2, 1},
             {"supply_energy_large", "supply_energy*3", 30, 2},
             {"supply_palette_plain", "supply_palette*1", 2, 2},
             {"supply_palette_bright", "supply_palette*2", 30, 1},
             {"supply_paper_sheet", "supply_paper*1", 2, 1},
             {"supply_paper_stack", "supply_paper*4", 30, 2},
             {"supply_metallic_silver", "supply_metallic*1", 2, 5},
             {"supply_metallic_gold", "supply_metallic*1", 30, 5},
             {"supply_glitter_pinch", "supply_glitter*1", 2, 1},
             {"supply_gold_coins", "real_cash*1", 30, 1}}) {
        // The small energy drop also takes two of the kingdoms' scene drop, of which a new player
        // holds one: its details page has a requirement won by playing, whose play button starts the
        // play button lesson. The bright palette takes three of the drop that friends can send, of
        // which a new player holds two: its details page has a requirement to ask friends for.
        std::string in = "craft_thread*1";
        if (key == "supply_energy_small")
            in += "," + materials_[0] + "*2";
        else if (key == "supply_palette_bright")
            in += "," + materials_[1] + "*3";
        recipe("CraftingRecipeGeneralVO", key, in, out, seconds, order, {});
    }
    for (int i = 1; i <= SUPPLY_BUCKET_RECIPES; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        recipe("CraftingRecipeGeneralVO", "supply_bucket_" + n, "craft_thread*1", "supply_bucket*1", 2, i,
               {});
    }
    for (const auto& [key, text] :
         std::vector<std::pair<const char*, const char*>>{{"CATEGORY_ENERGY", "Energy"},
                                                          {"CATEGORY_PALETTES", "Palettes"},
                                                          {"CATEGORY_BUCKETS", "Buckets"},
                                                          {"CATEGORY_PAPER", "Paper"},
                                                          {"CATEGORY_METALLIC", "Metallic"},
                                                          {"CATEGORY_GLITTER", "Glitter"},
                                                          {"CATEGORY_GLOW", "Glow"}})
        en["crafting"][key] = text;
    // A location recipe (the seal a building could ask for) and a kingdom recipe for the last kingdom.
    recipe("CraftingRecipeQuestVO", "craft_location_seal", "craft_ribbon*1,tool_dyecut*1", "craft_seal*1", 30,
           1, {{"crafter_displaying_recipe", S("")}});
    // The first kingdom's basket, the recipe its first crafting tutorial opens. The locked village
    // asks for it, so the kingdom's recipe page lists it, and ahead of the page's other location
    // recipes (order 1, below theirs): the tutorial's tile step points at the row's first tile
    // whatever its recipe, and that tile must be the basket the lesson names. Its ten seconds
    // outlast the lesson's words, so that the lesson's finish now finds it running, and stay within
    // the free last minute.
    recipe("CraftingRecipeQuestVO", "qel_1_quenna_basket_recipe", "craft_thread*1", "quenna_basket*1", 10, 1,
           {{"crafter_displaying_recipe", S("")}});
    recipe("CraftingRecipeIslandVO", "craft_kingdom_map", "craft_charm*1,tool_lantern*1", "craft_map*1", 600,
           1, {{"island_type_key", S(kingdoms_.back())}});

    // The character chain of the first kingdom: three characters and a revisit character, each a
    // building at level 0 until crafted and level 1 after. A new player has crafted the baker, so
    // the smith is the next and the weaver locked; their buildings stand after the kingdom's own.
    // The revisit character is built when its revisit collects it.
    std::size_t place = buildings_.at(kingdom).size();
    for (const auto& [suffix, type, seconds, order, title, owned] :
         std::vector<std::tuple<std::string, std::string, int, int, std::string, int>>{
             {"char_baker", "character", 2, 1, "The baker", 1},
             {"char_smith", "character", 30, 2, "The smith", 0},
             {"char_weaver", "character", 30, 3, "The weaver", 0},
             {"char_ghost", "character_revisit", 600, 4, "The old ghost", -1}}) {
        const std::string base = kingdom + "_" + suffix;
        if (owned >= 0)
            newPlayerCharacters_.push_back({base + "_" + std::to_string(owned), place++});
        addRow("StructureBaseTypeVO", obj("StructureBaseTypeVO", {{"key", S(base)},
                                                                  {"type", S(type)},
                                                                  {"island_key", S(kingdom)},
                                                                  {"order", N(10 + order)},
                                                                  {"audio_name", S("")}}));
        en["structure"][base + "_title"] = title;
        en["structure"][base + "_desc"] = title + " of " + kingdom + ".";
        for (int level = 0; level <= 1; ++level) {
            const std::string key = base + "_" + std::to_string(level);
            addRow("StructureTypeVO",
                   obj("StructureTypeVO", {{"key", S(key)},
                                           {"base_structure", S(base)},
                                           {"level", N(level)},
                                           {"image_url", S(key)},
                                           {"building_url", S(key)},
                                           {"upgrade_to", S(level == 0 ? base + "_1" : "")},
                                           {"upgrade_requirements", S("")},
                                           {"upgrade_rewards", S("")},
                                           {"build_prereq", S("")},
                                           {"build_duration_secs", N(0)},
                                           {"scaffold_url", S("")},
                                           {"layer", N(0)}}));
        }
        recipe("CraftingRecipeCharacterVO", "craft_" + suffix, "craft_thread*1", "", seconds, order,
               {{"character", S(base + "_0")}});
    }

    // The hub's locked zeppelin takes three of the location recipe's material, of which a new player
    // holds one: its unlock popup's workshop tile crafts the other two (one finished now, one
    // collected), then unlocks.
    for (auto& row : tables_.at("StructureTypeVO"))
        if (row.str("key") == std::string(NEW_PLAYER_LOCKED_HUB_BUILDING) + "_0")
            row.set("upgrade_requirements", S(materials_[2] + "*3"));

    int id = 950;
    for (const auto& [group, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
             // The last minute of a craft is free; every started five minutes cost one gold.
             {"speedup", "zero_cost_barrier", "1"},
             {"speedup", "speedup_conversion_rate", "5"},
             // The gold of the third to sixth slot (by the new slot's index).
             {"crafting", "slot_variable_cost", "12;24;36;48"},
             {"crafting", "craft_time_sync_interval", "60"},
             {"game", "character_complete_reward", "xp*50"},
             // A side line a new player does not hold: finishing now is not free for the new player.
             {"quest", "free_speedup_quest", "davave_every"}})
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S(group)},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));
}

} // namespace contentgen
