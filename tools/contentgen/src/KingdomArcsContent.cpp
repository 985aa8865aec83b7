// The kingdom arcs of the generated world: the first kingdom's revisit, led to by a hub quest once
// its story is done (its scene unlocked, played for an item, the light craft that brings the day
// back, and the revisit character collected), the light craft's rule, the texts of the banners and
// the revisit footer; and the art: the four effect bundles with the children the effects look for,
// the revisit characters' pictures and the effects' sounds. The keys are fixed: scripts name them.
#include <string>
#include <vector>

#include "ContentGenerator.h"
#include "QuestIconArt.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

void ContentGenerator::addKingdomArcsContent() {
    auto& en = texts_en_;
    const std::string& kingdom = kingdoms_[1];
    const std::string revisitScene = buildings_[kingdom][0] + "_location_revisit";
    const std::string character = kingdom + "_char_ghost";
    // The light is crafted from the workshop's first craft material.
    const std::string light = "craft_cloth";
    struct Task {
        std::string key, category, data;
    };
    int sort = 900;
    auto quest = [&](const std::string& macro, const std::string& owner, const std::string& type,
                     const std::string& prereq, const std::vector<Task>& tasks) {
        std::string keys;
        for (const auto& t : tasks) {
            addRow("QuestTypeVO", obj("QuestTypeVO", {{"key", S(t.key)},
                                                      {"threshold", N(1)},
                                                      {"quest_category", S(t.category)},
                                                      {"category_specific_data", S(t.data)},
                                                      {"image_url", S("")},
                                                      {"show_link", N(1)},
                                                      {"min_level", N(1)},
                                                      {"is_passive", N(0)},
                                                      {"real_cash_cost", S("2.5")}}));
            en["quest_type"][t.key + "_title"] = "Task " + t.key;
            en["quest_type"][t.key + "_hint"] = "_blank_";
            keys += (keys.empty() ? "" : ",") + t.key;
            quests_.push_back({t.key, macro});
        }
        addRow("VessMacroQuestTypeVO",
               obj("VessMacroQuestTypeVO", {{"key", S(macro)},
                                            {"image_url", S(questIconPictureOf(macro))},
                                            {"character_url", S("")},
                                            {"unlock_level", N(1)},
                                            {"quest_type_keys", S(keys)},
                                            {"quest_prereq_keys", S(prereq)},
                                            {"reward_key", S("xp*20")},
                                            {"sort", N(sort++)},
                                            {"invisible", N(0)},
                                            {"character_url_redeem", S("")},
                                            {"tutorial_key", S("")},
                                            {"kingdom", S(owner)},
                                            {"auto_redeem", N(0)},
                                            {"side_quest", N(0)},
                                            {"priority", N(-1)},
                                            {"auto_trigger", N(1)},
                                            {"trigger_type", S("")},
                                            {"trigger", S("")},
                                            {"type", S(type)}}));
        en["macro_quest_type"][macro + "_title"] = "Quest " + macro;
        en["macro_quest_type"][macro + "_hint"] = "Return to " + kingdom;
        en["macro_quest_type"][macro + "_intro"] = "_blank_";
        en["macro_quest_type"][macro + "_outro"] = "_blank_";
    };
    const std::string hub = "davave_revisit_" + kingdom;
    const std::string r = kingdom + "_revisit";
    quest(hub, "davave", "normal", kingdom + "_quest2", {{hub + "_task1", "tapped", kingdom}});
    quest(r + "1", kingdom, "revisit", hub, {{r + "1_task1", "unlock_scene", revisitScene}});
    quest(r + "2", kingdom, "revisit", r + "1",
          {{r + "2_task1", "play_scene", revisitScene}, {r + "2_task2", "collect_item", materials_[0]}});
    quest(r + "3", kingdom, "revisit", r + "2", {{r + "3_task1", "craft_item", light}});
    quest(r + "4", kingdom, "revisit", r + "3", {{r + "4_task1", "upgrade_location", character + "_1"}});
    // The candle at the revisit's start, the story picture behind its next line, the daylight's
    // return at the light craft's end.
    en["macro_quest_type"][r + "1_intro"] = "@@kingdom_revisit_effect@" + kingdom +
                                            "@@###Guide: Night has fallen here.###"
                                            "@@kingdom_revisit_childhood_history_effect@" +
                                            kingdom + "@@###Guide: It was long ago.";
    en["macro_quest_type"][r + "3_outro"] =
        "@@kingdom_revisit_day_effect@" + kingdom + "@@###Guide: Daylight!";

    addRow("RuleVO", obj("RuleVO", {{"id", N(980)},
                                    {"group", S("revisit")},
                                    {"key", S("revisit_light_recipe")},
                                    {"title", S("revisit_light_recipe")},
                                    {"value", S(light)},
                                    {"boost_transform", S("")}}));
    en["generic"]["STORY_COMPLETE"] = "Story complete!";
    en["generic"]["REVISIT_COMPLETE"] = "Revisit complete!";
    en["generic"]["REVISIT_PROGRESS_TEXT"] = "Bring back %itemName%";
    en["generic"]["REVISIT_PROGRESS_TILE_TOOL_TIP"] = "Play %sceneName%";
}

} // namespace contentgen
