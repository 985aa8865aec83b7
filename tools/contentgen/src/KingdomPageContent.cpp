// The first kingdom's recipe page in the workshop, as a new player finds it: four location materials
// that locked scenes of the locked village ask for (one of them also a revisit scene's), held 0, 1, 2
// and 0 times, whose recipes have the orders 5, 2, 9 and 6, so that the page shows the locked
// village's basket (CraftContent.cpp, order 1) as the tile with the order-5 and order-6 recipes as
// cards behind it, the order-5 recipe as the tile once the basket is held and the order-6 one once
// the order-5 item is held too; hidden side lines whose tasks craft the basket, the order-5 and the
// order-6 items, so that their tiles are open; the open buildings at levels 1, 2 and 4; the page's
// row titles; and the face-down cards' pictures. The kingdom's character chain (CraftContent.cpp)
// gives the character row its redeemed, next and locked character. The keys are fixed: the page's
// script names them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "ContentGenerator.h"
#include "PngWriter.h"
#include "QuestIconArt.h"

namespace contentgen {

namespace fs = std::filesystem;
using toolamf::B;
using toolamf::N;
using toolamf::S;

namespace {

// The location materials: key, title, its recipe's order, what a new player holds, its recipe's key,
// the locked village scene that asks for it, and its crafting seconds.
struct LocationMaterial {
    std::string key, title;
    int order;
    double held;
    std::string recipe, room;
    int seconds;
};
// The cart's recipe is the one whose craft starts the friends' speed-up lesson. Its order puts it
// after the glass, so the glass stays the first tile (and the complicated-recipe lesson's), and the
// cart becomes the tile once the glass is held; its ten minutes leave a friend something to speed up.
const std::vector<LocationMaterial> LOCATION_MATERIALS = {
    {"kp_glass", "Stained glass", 5, 0, "craft_kp_glass", "glass_room", 2},
    {"kp_hinge", "Iron hinge", 2, 1, "craft_kp_hinge", "hinge_room", 2},
    {"kp_bell", "Silver bell", 9, 2, "craft_kp_bell", "bell_room", 2},
    {"ostrel_cart", "Ostrel's cart", 6, 0, "qel_3_ostrel_cart_recipe", "cart_room", 600}};
// The materials a revisit scene asks for too (listed only while the kingdom's revisit is on).
constexpr const char* REVISIT_MATERIAL = "kp_glass";
// What each location recipe takes: an item a new player lacks, bought with gold from the details
// page ("Craft now").
constexpr const char* LOCATION_INGREDIENTS = "craft_seal*1";

void save(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

} // namespace

void ContentGenerator::addKingdomPageContent() {
    auto& en = texts_en_;
    const std::string& kingdom = kingdoms_[1];
    const auto& bases = buildings_.at(kingdom);

    // The page's row titles, read in the workshop's group.
    for (const auto& [key, text] :
         std::vector<std::pair<const char*, const char*>>{{"LOCATION_ITEMS_HEADER", "Location items"},
                                                          {"CHARACTER_ITEM_HEADER", "Characters"},
                                                          {"UPGRADE_HEADER", "Upgrades"}})
        en["crafting"][key] = text;

    // Materials and their recipes.
    auto locationMaterial = [&](const std::string& key, const std::string& title, const std::string& recipe,
                                const std::string& ingredients, int order, int seconds, double held) {
        addRow("MaterialTypeVO", obj("MaterialTypeVO", {{"key", S(key)},
                                                        {"image_path", S(key)},
                                                        {"item_type", S("material")},
                                                        {"inventory_sort", N(60)},
                                                        {"is_viral", N(0)},
                                                        {"is_gift", N(0)},
                                                        {"soft_currency_sale_value", N(10)},
                                                        {"hide_from_inventory", N(0)},
                                                        {"is_consumable", N(0)},
                                                        {"inventory_category", S("other")},
                                                        {"inventory_subcategory", S("")},
                                                        {"sort", N(60)},
                                                        {"giftable_item_key", S("")},
                                                        {"ingame_cash_cost", N(300)},
                                                        {"color_value", S("0xffffff")},
                                                        {"real_cash_cost", S("3")},
                                                        {"max_limit", N(99)}}));
        addRow("TransactionItemTypeVO",
               obj("TransactionItemTypeVO", {{"key", S(key)}, {"item_type", S("material")}}));
        en["material"][key + "_title"] = title;
        craftMaterials_.push_back(key);
        addRow("CraftingRecipeQuestVO",
               obj("CraftingRecipeQuestVO", {{"key", S(recipe)},
                                             {"text_recipe_hint", S("")},
                                             {"craft_displaying_recipe", S("")},
                                             {"crafter_displaying_recipe", S("")},
                                             {"ingredients_list", S(ingredients)},
                                             {"start_date", S("")},
                                             {"end_date", S("")},
                                             {"unlock_level", N(1)},
                                             {"crafting_output", S(key + "*1")},
                                             {"kingdom", S(kingdom)},
                                             {"order", N(order)},
                                             {"crafting_time", S(std::to_string(seconds))}}));
        en["crafting"][recipe + "_title"] = title;
        if (held > 0)
            newPlayerHeld_.push_back({key, held});
    };
    for (const auto& m : LOCATION_MATERIALS)
        locationMaterial(m.key, m.title, m.recipe, LOCATION_INGREDIENTS, m.order, m.seconds, m.held);
    // The upgrade row from the bottom to the top: the locked cottage and village at level 0, the
    // observatory at 1, the bakery at 2 and the well at its top level, 4.
    newPlayerLevels_[kingdom + "_bakery"] = 2;
    newPlayerLevels_[kingdom + "_well"] = 4;

    // The kingdom's own material would otherwise stand for six more location tiles (the locked
    // cottage and village and four locked scenes ask for it): a new player holds it once, ready to
    // use, and it drops out of the list until the first tutorial's village unlock spends it. No scene
    // drops it, so the page is the same for every player. Its recipe takes the second material, of
    // which a new player holds two.
    locationMaterial(FIRST_KINGDOM_MATERIAL, "Moonstone", std::string("craft_") + FIRST_KINGDOM_MATERIAL,
                     materials_[1] + "*1", 3, 150, 1);
    // The first material, a scene drop, held once: the lessons and recipes that take it count on one.
    newPlayerHeld_.push_back({materials_[0], 1});

    // The locked scenes of the village (locked itself) that ask for the materials, and a revisit scene.
    const std::string& village = bases.at(1);
    std::vector<toolamf::Value> sceneRows;
    std::size_t order = 700;
    auto scene = [&](const std::string& suffix, const std::string& title, const std::string& material,
                     const std::string& theme) {
        const std::string name = village + "_location_" + suffix;
        scenes_.push_back(name);
        sceneRows.push_back(obj("SceneVO", {{"name", S(name)},
                                            {"kind", S("regular")},
                                            {"location", S(village)},
                                            {"transition", S("")},
                                            {"asset_path", S(name)},
                                            {"sound", S("")},
                                            {"width", N(2048)},
                                            {"height", N(1536)},
                                            {"rewards", S("xp*20,silver*50")},
                                            {"lsd_info", S("")},
                                            {"root_scene", S("")},
                                            {"intro_sfx", S("")},
                                            {"object_sfx_list", S("")},
                                            {"on_complete_sfx", S("")},
                                            {"unlock_requirements", S(material + "*1")},
                                            {"music", S(kingdom + "_music")},
                                            {"music_loop", N(1)},
                                            {"ambience", S("")},
                                            {"ambience_loop", N(0)},
                                            {"sceneTier", N(1)},
                                            {"is_tutorial", B(false)},
                                            {"global_order", N(static_cast<double>(order++))},
                                            {"theme", S(theme)},
                                            {"hidden_items_amount", S("5")},
                                            {"reward_base_score", S("1000")},
                                            {"requirements", S("energy*10")}}));
        en["scene"][name + "_title"] = title;
        en["scenes"][name + "_title"] = title;
        en["scene"][name + "_desc"] = "Find the hidden objects.";
        en["scenes"][name + "_desc"] = "Find the hidden objects.";
        addSceneObjects(name, {"apple", "bell", "candle", "dice", "egg", "fan", "glove", "hat"});
    };
    for (const auto& m : LOCATION_MATERIALS)
        scene(m.room, m.title + " Room", m.key, "");
    scene("glass_memories", "Glass Memories", REVISIT_MATERIAL, "revisit");
    // Beside the village's own scenes, ahead of the other buildings' and the mode scenes: readers that
    // take the last scene of a kind keep finding theirs.
    auto& table = tables_["SceneVO"];
    auto at = std::find_if(table.begin(), table.end(), [&](const toolamf::Value& row) {
        return row.str("name") == village + "_location_scene2";
    });
    if (at != table.end())
        ++at;
    table.insert(at, sceneRows.begin(), sceneRows.end());

    // The hidden side lines whose tasks craft the location items a player can start from the page: a
    // new player has them, so that their tiles are open. The basket is the row's first tile while
    // the locked village asks for it; a player who has it crafted sees the glass come forward.
    struct HiddenLine {
        std::string suffix, item, title, taskTitle;
        int sort;
    };
    for (const auto& line : std::vector<HiddenLine>{
             {"workshop_glass", LOCATION_MATERIALS.front().key, "Stained glass for the village",
              "Craft stained glass", 950},
             {"workshop_basket", "quenna_basket", "A basket for the village", "Craft Quenna's basket", 951},
             {"workshop_cart", "ostrel_cart", "A cart for Ostrel", "Craft Ostrel's cart", 952},
             {"workshop_moonstone", FIRST_KINGDOM_MATERIAL, "A moonstone for Qel", "Craft a moonstone",
              953}}) {
        const std::string macro = kingdom + "_" + line.suffix;
        addQuestLineEntry({macro,
                           kingdom,
                           "side",
                           "",
                           questIconPictureOf(macro),
                           "xp*10",
                           line.sort,
                           {{macro + "_task1", "craft_item", line.item, line.taskTitle}},
                           "2",
                           true});
        en["macro_quest_type"][macro + "_title"] = line.title;
        en["macro_quest_type"][macro + "_hint"] = "_blank_";
        en["macro_quest_type"][macro + "_intro"] = "_blank_";
        en["macro_quest_type"][macro + "_outro"] = "_blank_";
    }
}

void ContentGenerator::writeKingdomPagePictures(const fs::path& out) const {
    // The face-down card of a location item and of a character: as large as a crafting tile below
    // its title, so that a sixth of it peeks out from behind the tile or card in front.
    for (const char* folder : {"catalog/img/structures/1x/", "catalog/img/materials/1x/"})
        save(out / (std::string(folder) + "Hidden.jxr"), encodePng(drawPlaceholder("Hidden", 166, 213)));
    // The first kingdom's characters as the workshop shows them, not crafted and crafted.
    for (const auto& row : tables_.at("StructureBaseTypeVO")) {
        if (row.str("island_key") != kingdoms_[1] || row.str("type").rfind("character", 0) != 0)
            continue;
        for (const char* level : {"_0", "_1"})
            save(out / ("catalog/img/structures/1x/" + row.str("key") + level + ".jxr"),
                 encodePng(drawPlaceholder(row.str("key") + level, 64, 64)));
    }
}

} // namespace contentgen
