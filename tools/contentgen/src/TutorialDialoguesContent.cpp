// The tutorial's conversations: the group "tutorial_dialogues" with a text for every dialogue key
// the funnel tables know (lines "speaker:text[:sound]" joined by "###", some spoken by the animated
// "_" speakers, one line without a speaker), a key no funnel table knows and the texts leave out,
// so that its step shows the fallback line, and the console's tutorial "test_dialogues", which runs one step
// of each conversation kind the hub can show without a scene or a workshop page, and the tutorial's quest
// description.
#include <string>
#include <vector>

#include "ContentGenerator.h"
#include "TutorialContent.h"

namespace contentgen {

namespace {

// The dialogue keys of the funnel tables, in table order; the first table's key opens the list.
const std::vector<std::string>& dialogueKeys() {
    static const std::vector<std::string> keys = {
        // A0 and A
        "tutorial_welcome1", "tutorial_welcome2", "tutorial_items2", "tutorial_items3", "tutorial_zoom",
        "tutorial_zoom2", "tutorial_swipe_iphone", "found_objects", "tutorial_davave", "tutorial_inklings",
        "tutorial_first_world_dialog", "tutorial_first_qel_dialog", "tutorial_black_ink", "tutorial_clues",
        "tutorial_odd",
        // B
        "tutorial_collect_for_gold", "ostrel_craft_tutorial_2", "ostrel_craft_tutorial_3",
        "tutorial_recipe_book",
        // C1 and C2
        "tutorial_qel_basket", "tutorial_lsd_scene1", "tutorial_qel_morning", "tutorial_found_ink",
        "tutorial_craft_all_items_web", "tutorial_here", "tutorial_std_scene1",
        "tutorial_std_scenes:", "tutorial_lsd_scene2", "tutorial_lsd_scene3",
        // D
        "tutorial_mastery_star", "play_button_tutorial", "davave_house_tutorial", "tutorial_davave1",
        "tutorial_davave2", "upgrade_building_tutorial", "complex_crafting_tutorial_1",
        "ostrel_craft_tutorial_1",
        // E, and the full meter's choice
        "social_meter_tutorial1", "social_meter_tutorial2",
        // The hint conversation.
        "tutorial_hint_arrow"};
    return keys;
}

// No funnel table knows it and the texts leave it out: its step speaks the fallback line. It must not
// be a key any tutorial plays, whose player would read the fallback.
constexpr const char* MISSING_KEY = "tutorial_test_missing_dialogue";

} // namespace

void ContentGenerator::addTutorialDialoguesContent() {
    auto& group = texts_en_["tutorial_dialogues"];
    int n = 0;
    // The workshop lesson's words, which the player reads over the kingdom's recipe page; written out,
    // and not counted below, so that the other keys keep their speakers.
    constexpr const char* RECIPE_BOOK = "tutorial_recipe_book";
    group[RECIPE_BOOK] = "davave:This is the recipe book: each tile is an item you can craft."
                         "###Guide:Tap Quenna's basket to see what it needs.";
    for (const auto& key : dialogueKeys()) {
        if (key == RECIPE_BOOK) {
            continue;
        }
        ++n;
        // An element name cannot end in ":": "tutorial_std_scenes:" has no text in the file, and its
        // step speaks the fallback line as a missing key does.
        if (key.back() == ':') {
            continue;
        }
        // Two lines each; every third conversation has an animated speaker, every fifth a line
        // without a speaker, and the first a sound on its first line.
        std::string text = "davave:" + key + " begins.";
        if (n == 1) {
            text += ":BV_SFX_LevelUp";
        }
        if (n % 3 == 0) {
            text += "###_inkling:" + key + " goes on.";
        } else if (n % 5 == 0) {
            text += "###" + key + " goes on.";
        } else {
            text += "###Guide:" + key + " goes on.";
        }
        group.try_emplace(key, text);
    }
    // Shown over the UI by the test tutorial: only animated speakers, whose GPU view stands above the
    // display list.
    group["tutorial_qel_morning"] = "_inkling:Another morning!###_vess:The basket is gone.";
    // The key without the colon, which sends no funnel line.
    group.try_emplace("tutorial_std_scenes", "davave:Without the colon.");
    // The ink characters' conversation of the test tutorial: two "_" speakers.
    group.try_emplace("tutorial_test_inklings", "_vess:The ink characters!###_inkling:Here we are.");
}

std::string tutorialDialoguesDefinitionXml() {
    auto step = [](const std::string& type, const std::string& dialogue, const std::string& extra = {}) {
        return "    <step><type>" + type + "</type><Dialogue>" + dialogue + "</Dialogue>" + extra +
               "</step>\n";
    };
    // Each step's conversation is tapped through line by line ("btn_next"). The preload makes the ink
    // characters' entrance ready before their conversation; the missing key shows its fallback line;
    // the scene keys with and without the colon; the independent morning over the UI; last the
    // first kingdom quest's description, which the player closes.
    return "  <tutorial key=\"test_dialogues\" saveState=\"0\" tutorialType=\"0\">\n" +
           step("show_animated_conversation", "tutorial_welcome1") +
           "    <step><type>preload_assets</type><name>inklingintro</name></step>\n" +
           step("inklings_animated_conversation", "tutorial_test_inklings") +
           step("show_independent_animated_conversation", MISSING_KEY) +
           step("show_conversation_popup", "tutorial_std_scenes:") +
           step("show_conversation_popup", "tutorial_std_scenes") +
           step("show_independent_conversation_popup", "tutorial_qel_morning", "<showOverUI>1</showOverUI>") +
           step("social_meter_conversation", "") +
           "    <step><type>quest_description_popup_action</type><macroQuest>qel_kingdom_quest_1</macroQuest>"
           "</step>\n"
           "  </tutorial>\n";
}

} // namespace contentgen
