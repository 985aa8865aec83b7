// The hidden tier-4 kingdom's quest line: three "t4" quests of crafted items, a scene of its theme
// and, last, the task that reveals the kingdom; a themed scene in a second kingdom's building; the
// kingdom's theme picture and the progress bar's title.
#include "T4Content.h"

#include <string>
#include <vector>

#include "BundleNodes.h"
#include "ContentGenerator.h"
#include "DisplayNames.h"
#include "PngWriter.h"

namespace contentgen {

namespace fs = std::filesystem;
using toolamf::B;
using toolamf::N;
using toolamf::S;

namespace {

struct T4Task {
    std::string category, data;
};

} // namespace

std::string tierFourKingdom() {
    return "hollowdeep";
}

void ContentGenerator::addTierFourContent() {
    auto& en = texts_en_;
    const std::string kingdom = tierFourKingdom();
    const std::string& first = kingdoms_[1];
    const std::string themedScene = first + "_observatory_location_stardust";
    // A second themed scene, in a building of another kingdom: the location overlay marks the
    // building that holds the last scene of the theme.
    const std::string& second = kingdoms_[2];
    const std::string secondBase = buildings_[second].empty() ? second + "_building" : buildings_[second][0];
    const std::string secondScene = secondBase + "_location_hollow";
    scenes_.push_back(secondScene);
    addRow("SceneVO", obj("SceneVO", {{"name", S(secondScene)},
                                      {"kind", S("regular")},
                                      {"location", S(secondBase)},
                                      {"transition", S("")},
                                      {"asset_path", S(secondScene)},
                                      {"width", N(2048)},
                                      {"height", N(1536)},
                                      {"rewards", S("xp*20,silver*50")},
                                      {"lsd_info", S("")},
                                      {"root_scene", S("")},
                                      {"unlock_requirements", S("")},
                                      {"sceneTier", N(4)},
                                      {"is_tutorial", B(false)},
                                      {"global_order", N(400)},
                                      {"theme", S(kingdom)},
                                      {"hidden_items_amount", S("5")},
                                      {"reward_base_score", S("1000")},
                                      {"requirements", S("energy*1")}}));
    en["scene"][secondScene + "_title"] = "Hollow Echoes";
    en["scenes"][secondScene + "_title"] = "Hollow Echoes";
    en["scene"][secondScene + "_desc"] = "Find the hidden objects.";
    addSceneObjects(secondScene, {"apple", "bell", "candle", "dice", "egg", "fan", "glove", "hat"});

    // The line starts after the last world quest; tests move a player onto it through the server's
    // quest control. Two crafts, a themed scene, then a craft and the reveal: three steps to craft.
    const std::vector<std::pair<std::string, std::vector<T4Task>>> line = {
        {kingdom + "_t4_1", {{"craft_item", "craft_cloth"}, {"craft_item", "craft_charm"}}},
        {kingdom + "_t4_2", {{"play_scene", themedScene}}},
        {kingdom + "_t4_3", {{"craft_item", "craft_cloth"}, {"unlock_kingdom", kingdom}}},
    };
    std::string prereq = "world_quest_2";
    int sort = 200;
    for (const auto& [macro, tasks] : line) {
        QuestLineEntry entry{macro, kingdom, "t4", prereq, macro, "xp*40", sort++, {}, "3"};
        int n = 1;
        for (const auto& t : tasks) {
            entry.tasks.push_back({macro + "_task" + std::to_string(n++), t.category, t.data});
        }
        addQuestLineEntry(entry);
        en["macro_quest_type"][macro + "_title"] = "The way to " + displayNameOf(kingdom);
        en["macro_quest_type"][macro + "_hint"] = "Craft what the hidden kingdom asks for";
        en["macro_quest_type"][macro + "_intro"] = "_blank_";
        en["macro_quest_type"][macro + "_outro"] = "_blank_";
        prereq = macro;
    }
    // The last quest's outro plays the reveal's effect, which shows the island again.
    en["macro_quest_type"][kingdom + "_t4_3_outro"] =
        "@@kingdom_unlock_effect@" + kingdom + "@@###_vess: A hidden kingdom!";
    // The kingdom's title opens the line: it reads as a heading ("The kingdom of Qel").
    en["quest_text"]["T4_PROGRESS_BAR_TITLE"] = "%islandTitle%: craft %questCount% items to find it";

    // Once found, the kingdom's story is one visit long: entering it finishes its only quest, whose
    // redeem completes the kingdom, and its three characters, given with the kingdom's buildings at
    // level 0, are revealed highest order first.
    const std::string story = kingdom + "_quest1";
    addQuestLineEntry(
        {story, kingdom, "normal", prereq, story, "xp*20", sort++, {{story + "_task1", "tapped", kingdom}}});
    en["macro_quest_type"][story + "_title"] = displayNameOf(story);
    en["macro_quest_type"][story + "_hint"] = "Visit " + kingdom;
    en["macro_quest_type"][story + "_intro"] = "_blank_";
    en["macro_quest_type"][story + "_outro"] = "_blank_";
    for (const auto& [suffix, order, title] : tierFourCharacters()) {
        const std::string base = kingdom + "_" + suffix;
        addRow("StructureBaseTypeVO", obj("StructureBaseTypeVO", {{"key", S(base)},
                                                                  {"type", S("character")},
                                                                  {"island_key", S(kingdom)},
                                                                  {"order", N(order)},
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
        const std::string recipe = "craft_" + base;
        addRow("CraftingRecipeCharacterVO",
               obj("CraftingRecipeCharacterVO", {{"key", S(recipe)},
                                                 {"text_recipe_hint", S("")},
                                                 {"craft_displaying_recipe", S("")},
                                                 {"ingredients_list", S("craft_thread*1")},
                                                 {"start_date", S("")},
                                                 {"end_date", S("")},
                                                 {"unlock_level", N(1)},
                                                 {"crafting_output", S("")},
                                                 {"kingdom", S(kingdom)},
                                                 {"order", N(order)},
                                                 {"crafting_time", S("600")},
                                                 {"character", S(base + "_0")}}));
        en["crafting"][recipe + "_title"] = recipe;
    }
}

std::vector<std::tuple<std::string, int, std::string>> tierFourCharacters() {
    return {{"char_warden", 1, "The warden"}, {"char_seer", 2, "The seer"}, {"char_bard", 3, "The bard"}};
}

void writeTierFourPictures(const fs::path& out) {
    const std::string kingdom = tierFourKingdom();
    bundle::save(out / "catalog/img/themes/1x" / (kingdom + ".jxr"),
                 encodePng(drawPlaceholder(kingdom + "_theme", 120, 120)));
}

} // namespace contentgen
