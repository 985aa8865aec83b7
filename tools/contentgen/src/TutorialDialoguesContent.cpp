// The tutorial's conversations: the group "tutorial_dialogues" with a text for every dialogue key
// the funnel tables know (lines "speaker:text[:sound]" joined by "###", some spoken by the animated
// "_" speakers, one line without a speaker), a key no funnel table knows and the texts leave out,
// so that its step shows the fallback line, and the console's tutorial "test_dialogues", which runs one step
// of each conversation kind the hub can show without a scene or a workshop page, and the tutorial's quest
// description.
#include <map>
#include <string>
#include <utility>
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

// What each conversation says, its opening line and the line that follows, in the order of the keys
// above; a key the table lacks would say the general pair below.
const std::map<std::string, std::pair<std::string, std::string>>& dialogueWords() {
    static const std::map<std::string, std::pair<std::string, std::string>> words = {
        {"tutorial_welcome1", {"Welcome to Davave!", "The ink has taken our colours away."}},
        {"tutorial_welcome2", {"We need your sharp eyes.", "Let us find what the ink has hidden."}},
        {"tutorial_items2", {"Look for the objects on the list.", "Tap each one when you see it."}},
        {"tutorial_items3", {"Well spotted!", "Find the rest of the list."}},
        {"tutorial_zoom", {"Some objects are small.", "Pinch to look closer."}},
        {"tutorial_zoom2", {"That is better.", "Pinch again to see the whole scene."}},
        {"tutorial_swipe_iphone", {"Swipe to look around.", "The scene is wider than the screen."}},
        {"found_objects", {"You found them all!", "The ink lets go of this place."}},
        {"tutorial_davave", {"This is Davave, our home.", "Each building brings something back."}},
        {"tutorial_inklings", {"Here come the inklings.", "They help us fight the ink."}},
        {"tutorial_first_world_dialog", {"This is the world map.", "Every kingdom waits for you."}},
        {"tutorial_first_qel_dialog", {"Welcome to Qel.", "Its people need our help."}},
        {"tutorial_black_ink", {"The black ink covers everything.", "Find objects to push it back."}},
        {"tutorial_clues", {"Some objects are listed as clues.", "Read each clue carefully."}},
        {"tutorial_odd", {"One of these does not belong.", "Find the odd one out."}},
        {"tutorial_collect_for_gold",
         {"You can collect at once with gems.", "Tap the button to finish now."}},
        {"ostrel_craft_tutorial_2", {"Each recipe needs its ingredients.", "Tap an ingredient to see it."}},
        {"ostrel_craft_tutorial_3", {"Everything is ready.", "Tap Craft to start."}},
        {"tutorial_qel_basket", {"Quenna has lost her basket.", "Let us craft her a new one."}},
        {"tutorial_lsd_scene1", {"The ink hides more here.", "Find the objects one more time."}},
        {"tutorial_found_ink", {"You found some ink!", "Ink helps us craft."}},
        {"tutorial_craft_all_items_web", {"Craft all the items.", "Then the building is ready."}},
        {"tutorial_here", {"Over here!", "Tap the circled spot."}},
        {"tutorial_std_scene1", {"A new scene is open.", "Play it to find more."}},
        {"tutorial_lsd_scene2", {"Another scene is ready.", "Let us play it."}},
        {"tutorial_lsd_scene3", {"One more scene to go.", "You are doing well."}},
        {"tutorial_mastery_star", {"Play a scene again to earn stars.", "Stars show how well you know it."}},
        {"play_button_tutorial", {"Tap Play to start a scene.", "Each scene costs some energy."}},
        {"davave_house_tutorial", {"This is your house.", "Tap it to see what it holds."}},
        {"tutorial_davave1", {"Davave is coming back to life.", "Keep going."}},
        {"tutorial_davave2", {"Every building you upgrade helps.", "Let us see what is next."}},
        {"upgrade_building_tutorial", {"This building can be upgraded.", "Tap Upgrade to make it better."}},
        {"complex_crafting_tutorial_1", {"Some items need other crafted items.", "Craft those first."}},
        {"ostrel_craft_tutorial_1", {"This is the workshop.", "Here you craft what the kingdoms need."}},
        {"social_meter_tutorial1", {"Your friends can help you.", "The meter fills as they play."}},
        {"social_meter_tutorial2", {"The meter is full!", "Play its scene with your friends."}},
        {"tutorial_hint_arrow", {"Stuck? The hint arrow points the way.", "Tap the object it shows."}},
    };
    return words;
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
        const auto said = dialogueWords().find(key);
        const auto& [first, second] = said != dialogueWords().end()
                                          ? said->second
                                          : std::pair<std::string, std::string>{"Look!", "Let us go on."};
        std::string text = "davave:" + first;
        if (n == 1) {
            text += ":BV_SFX_LevelUp";
        }
        if (n % 3 == 0) {
            text += "###_inkling:" + second;
        } else if (n % 5 == 0) {
            text += "###" + second;
        } else {
            text += "###Guide:" + second;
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
