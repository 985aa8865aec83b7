// The kingdom arcs of the generated world: every kingdom's revisit, led to by a hub quest once its
// story is done (its scene unlocked, played for an item, the light craft that brings the day back,
// and the revisit character collected), the light craft's rule, the texts of the banners and the
// revisit footer. The first kingdom's revisit scene and character come with its scene and crafting
// content; every later kingdom's are made here, its scene unlocked with the cloth of the workshop.
// The keys are fixed: scripts name them.
#include <string>
#include <vector>

#include "ContentGenerator.h"
#include "DisplayNames.h"
#include "QuestIconArt.h"

namespace contentgen {

using toolamf::B;
using toolamf::N;
using toolamf::S;

namespace {

// The light is crafted from the workshop's first craft material; a later kingdom's revisit scene
// asks for the same cloth, which the player holds from the start.
const std::string LIGHT = "craft_cloth";

std::string revisitSceneOf(const std::string& building) {
    return building + "_location_revisit";
}

} // namespace

void ContentGenerator::addRevisitPlaces(const std::string& kingdom) {
    auto& en = texts_en_;
    const std::string base = buildings_[kingdom].empty() ? kingdom + "_building" : buildings_[kingdom][0];
    const std::string scene = revisitSceneOf(base);
    scenes_.push_back(scene);
    addRow("SceneVO", obj("SceneVO", {{"name", S(scene)},
                                      {"kind", S("regular")},
                                      {"location", S(base)},
                                      {"transition", S("")},
                                      {"asset_path", S(scene)},
                                      {"width", N(2048)},
                                      {"height", N(1536)},
                                      {"rewards", S("xp*20,silver*50")},
                                      {"lsd_info", S("")},
                                      {"root_scene", S("")},
                                      {"unlock_requirements", S(LIGHT + "*1")},
                                      {"sceneTier", N(1)},
                                      {"is_tutorial", B(false)},
                                      {"global_order", N(static_cast<double>(900 + scenes_.size()))},
                                      {"theme", S("revisit")},
                                      {"hidden_items_amount", S("5")},
                                      {"reward_base_score", S("1000")},
                                      {"requirements", S("energy*10")}}));
    en["scene"][scene + "_title"] = "Memories of " + displayNameOf(kingdom);
    en["scenes"][scene + "_title"] = "Memories of " + displayNameOf(kingdom);
    en["scene"][scene + "_desc"] = "Find the hidden objects.";
    addSceneObjects(scene, {"apple", "bell", "candle", "dice", "egg", "fan", "glove", "hat"});
    // The item the revisit's collect quest asks for.
    addRow("SceneRewardVO", obj("SceneRewardVO", {{"scene", S(scene)},
                                                  {"rewardTypeKey", S(materials_[0])},
                                                  {"amount", N(1)},
                                                  {"max_amount", N(1)},
                                                  {"min_amount", N(1)},
                                                  {"probability", S("1")}}));

    // The revisit character: a building at level 0 until its recipe is crafted, level 1 after; no
    // player owns it from the start.
    const std::string character = kingdom + "_char_ghost";
    addRow("StructureBaseTypeVO", obj("StructureBaseTypeVO", {{"key", S(character)},
                                                              {"type", S("character_revisit")},
                                                              {"island_key", S(kingdom)},
                                                              {"order", N(13)},
                                                              {"audio_name", S("")}}));
    en["structure"][character + "_title"] = "The old ghost";
    en["structure"][character + "_desc"] = "The old ghost of " + kingdom + ".";
    for (int level = 0; level <= 1; ++level) {
        const std::string key = character + "_" + std::to_string(level);
        addRow("StructureTypeVO",
               obj("StructureTypeVO", {{"key", S(key)},
                                       {"base_structure", S(character)},
                                       {"level", N(level)},
                                       {"image_url", S(key)},
                                       {"building_url", S(key)},
                                       {"upgrade_to", S(level == 0 ? character + "_1" : "")},
                                       {"upgrade_requirements", S("")},
                                       {"upgrade_rewards", S("")},
                                       {"build_prereq", S("")},
                                       {"build_duration_secs", N(0)},
                                       {"scaffold_url", S("")},
                                       {"layer", N(0)}}));
    }
    const std::string recipe = "craft_" + character;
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
                                             {"order", N(3)},
                                             {"crafting_time", S("600")},
                                             {"character", S(character + "_0")}}));
    en["crafting"][recipe + "_title"] = recipe;
}

void ContentGenerator::addKingdomArcsContent() {
    auto& en = texts_en_;
    int sort = 900;
    for (std::size_t ki = 1; ki < kingdoms_.size(); ++ki) {
        const std::string& kingdom = kingdoms_[ki];
        if (ki > 1) {
            addRevisitPlaces(kingdom);
        }
        const std::string base = buildings_[kingdom].empty() ? kingdom + "_building" : buildings_[kingdom][0];
        const std::string revisitScene = revisitSceneOf(base);
        const std::string character = kingdom + "_char_ghost";
        auto quest = [&](const std::string& macro, const std::string& owner, const std::string& type,
                         const std::string& prereq, const std::vector<QuestLineEntry::Task>& tasks) {
            addQuestLineEntry(
                {macro, owner, type, prereq, questIconPictureOf(macro), "xp*20", sort++, tasks});
            en["macro_quest_type"][macro + "_title"] = displayNameOf(macro);
            en["macro_quest_type"][macro + "_hint"] = "Return to " + displayNameOf(kingdom);
            en["macro_quest_type"][macro + "_intro"] = "_blank_";
            en["macro_quest_type"][macro + "_outro"] = "_blank_";
        };
        const std::string hub = "davave_revisit_" + kingdom;
        const std::string r = kingdom + "_revisit";
        quest(hub, "davave", "normal", kingdom + "_quest2", {{hub + "_task1", "tapped", kingdom}});
        quest(r + "1", kingdom, "revisit", hub, {{r + "1_task1", "unlock_scene", revisitScene}});
        quest(r + "2", kingdom, "revisit", r + "1",
              {{r + "2_task1", "play_scene", revisitScene}, {r + "2_task2", "collect_item", materials_[0]}});
        quest(r + "3", kingdom, "revisit", r + "2", {{r + "3_task1", "craft_item", LIGHT}});
        quest(r + "4", kingdom, "revisit", r + "3", {{r + "4_task1", "upgrade_location", character + "_1"}});
        // The candle at the revisit's start, the story picture behind its next line, the daylight's
        // return at the light craft's end.
        en["macro_quest_type"][r + "1_intro"] = "@@kingdom_revisit_effect@" + kingdom +
                                                "@@###Guide: Night has fallen here.###"
                                                "@@kingdom_revisit_childhood_history_effect@" +
                                                kingdom + "@@###Guide: It was long ago.";
        en["macro_quest_type"][r + "3_outro"] =
            "@@kingdom_revisit_day_effect@" + kingdom + "@@###Guide: Daylight!";
    }

    addRow("RuleVO", obj("RuleVO", {{"id", N(980)},
                                    {"group", S("revisit")},
                                    {"key", S("revisit_light_recipe")},
                                    {"title", S("revisit_light_recipe")},
                                    {"value", S(LIGHT)},
                                    {"boost_transform", S("")}}));
    en["generic"]["STORY_COMPLETE"] = "Story complete!";
    en["generic"]["REVISIT_COMPLETE"] = "Revisit complete!";
    en["generic"]["REVISIT_PROGRESS_TEXT"] = "Bring back %itemName%";
    en["generic"]["REVISIT_PROGRESS_TILE_TOOL_TIP"] = "Play %sceneName%";
}

} // namespace contentgen
