// The tutorial definitions of the generated world. Every key with a progress bit is here, without
// steps until its feature's flow is built (the new-user flow's two parts and the feature tutorials
// of NewUserFlowContent.cpp have their steps): such a tutorial starts and ends at once when its
// feature launches it, and is saved as played, so a new player meets each one once. Beside them:
// the first kingdom's highlight (no bit), the hint-arrow tutorial whose first step carries the
// hint's dialogue, and three tutorials that only the console launches, to check the engine and the
// highlights. The keys are fixed: the game and the scripts name them.
#include "TutorialContent.h"

#include <vector>

#include "FirstStartContent.h"
#include "NewUserFlowContent.h"
#include "TutorialWaitsContent.h"

namespace contentgen {

namespace {

struct Keyed {
    const char* key;
    int type; // 1: the new-user flow's field
};

// Each key with a bit, in the order of the bits; the hint arrow's (bit 28) has a step of its own, below.
const std::vector<Keyed> MASKED = {
    {"revisit_lantern_tutorial", 0},
    {"nuf_part_1", 1},
    {"nuf_part_2", 1},
    {"qel_kingdom_quest_2", 0},
    {"qel_kingdom_quest_3", 0},
    {"black_ink_tutorial_key", 0},
    {"upgrade_btn_highlight", 0},
    {"social_meter_tutorial1", 0},
    {"revisit_first_quest_object", 0},
    {"lsd_scene_tutorial", 0},
    {"character_tutorial", 0},
    {"std_scene_tutorial", 0},
    {"social_meter", 0},
    {"upgrade_building_tutorial", 0},
    {"crafting_slot_tutorial", 0},
    {"davave_island_achievements", 0},
    {"davave_island_movie_theater", 0},
    {"davave_island_crafting", 0},
    {"davave_house", 0},
    {"paper_house_tutorial", 0},
    {"complex_crafting_tutorial", 0},
    {"play_button_tutorial", 0},
    {"davave_island_tutorial", 0},
    {"ostrel_cart_craft", 0},
    {"davave_island_newspaper", 0},
    {"lsd_scene_end_tutorial", 0},
    {"rate_this_app", 0},
    {"fb_connect", 0},
};

std::string step(const std::string& children, const std::string& label = {}) {
    return "    <step" + (label.empty() ? std::string() : " label=\"" + label + "\"") + ">" + children +
           "</step>\n";
}

std::string type(const std::string& t) {
    return "<type>" + t + "</type>";
}

} // namespace

std::string tutorialDefinitionsXml() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tutorials>\n";
    for (const auto& k : MASKED) {
        const std::string head = "  <tutorial key=\"" + std::string(k.key) +
                                 "\" saveState=\"1\" tutorialType=\"" + std::to_string(k.type) + "\"";
        // The new-user flow's two parts (FirstStartContent.cpp, NewUserFlowContent.cpp): the first
        // chains into the second, so a new player plays both in one go; a player who left between
        // them gets the second at the next start (`launchNUF`). The feature tutorials have their steps.
        const std::string key = k.key;
        if (key == "nuf_part_1") {
            xml += head + " nextTutorial=\"nuf_part_2\">\n" + nufPartOneStepsXml() + "  </tutorial>\n";
        } else if (key == "nuf_part_2") {
            xml += head + ">\n" + nufPartTwoStepsXml() + "  </tutorial>\n";
        } else if (const auto steps = featureTutorialStepsXml(key)) {
            xml += head + ">\n" + *steps + "  </tutorial>\n";
        } else {
            xml += head + "/>\n";
        }
    }
    // The world map's highlight of the first kingdom: no bit, played for the rest of the run once saved.
    xml += "  <tutorial key=\"highlight_qel_key\" saveState=\"1\" tutorialType=\"0\"/>\n";
    // The hint trigger shows step 0's dialogue outside the step runner and saves the tutorial at once.
    xml += "  <tutorial key=\"activate_hint_arrow\" saveState=\"1\" tutorialType=\"0\">\n" +
           step(type("show_conversation_popup") + "<Dialogue>tutorial_hint_arrow</Dialogue>") +
           "  </tutorial>\n";
    // A chain to a key no tutorial has: the tutorial mode ends as if none were named.
    xml += "  <tutorial key=\"test_chain\" saveState=\"1\" tutorialType=\"0\" "
           "nextTutorial=\"test_chain_gone\">\n" +
           step(type("show_popup")) + "  </tutorial>\n";
    // The engine's check: a save in the middle and one at the end; a step for small screens and
    // one for the web build, neither of which a desktop runs; the basket jump, which passes over the
    // two steps after it while a craft is going; a last step of a type nothing starts yet.
    xml += "  <tutorial key=\"test_engine\" saveState=\"1\" tutorialType=\"0\">\n" +
           step(type("mark_tutorial")) + step(type("show_popup") + "<device>small</device>") +
           step(type("show_popup") + "<device>web</device>") +
           step(type("check_state_and_jump_steps") +
                "<item>quenna_basket</item><stepLabel>after_basket</stepLabel>") +
           step(type("show_popup")) + step(type("zoom")) + step(type("engine_check_end"), "after_basket") +
           "  </tutorial>\n";
    // The highlights' check, launched from the console on the first kingdom: every highlight of
    // the kingdom, the HUD, the hub and a friend's hub, each arrow side, a step without an opacity,
    // a kind nothing draws, the friend's hub's two, which end at once with no friend visited, two
    // glows; the world button's glow last, which lasts until the player taps it.
    auto highlight = [](const std::string& subType, const std::string& kind, const std::string& extra = {}) {
        return step(type("highlight_action") + "<action_type>" + subType + "</action_type>" +
                    (kind.empty() ? std::string() : "<highlight_type>" + kind + "</highlight_type>") + extra);
    };
    xml += "  <tutorial key=\"test_highlights\" saveState=\"0\" tutorialType=\"0\">\n" +
           highlight("cottage_select", "circle_cut", "<arrow>bottom</arrow><padding>0.25</padding>") +
           highlight("unlock_village", "circle_cut",
                     "<highlight_alpha>0.6</highlight_alpha><arrow>left</arrow>") +
           highlight("quenna_character_highlight", "circle_cut", "<toggle>1</toggle>") +
           highlight("craft_button", "", "<highlight_alpha>0.5</highlight_alpha><arrow>top</arrow>") +
           step(type("kill_all_popups")) +
           highlight("social_button", "circle_cut",
                     "<highlight_alpha>0.7</highlight_alpha><arrow>right</arrow>") +
           step(type("kill_all_popups")) +
           highlight("davave_social_select", "circle_cut", "<arrow>top</arrow>") +
           step(type("kill_all_popups")) + highlight("social_meter", "circle_cut") +
           step(type("kill_all_popups")) + highlight("friends_davave_social_select", "circle_cut") +
           highlight("friends_davave_village_select", "circle_cut") +
           highlight("qel_select", "particle_effect") + highlight("friend_tile", "rectangle_cut") +
           highlight("back_button", "filter") + step(type("hightlight_island") + "<name>qel</name>") +
           highlight("qel_select", "circle_cut", "<arrow>right</arrow>") +
           highlight("world_button", "filter") + "  </tutorial>\n";
    xml += tutorialDialoguesDefinitionXml();
    xml += testWaitsTutorialXml();
    xml += "</tutorials>\n";
    return xml;
}

} // namespace contentgen
