// The new-user flow's second part, "nuf_part_2", in the order of its funnel (16.5 to 36), and the
// feature tutorials that the workshop, the quest links and the social meter start later. Their
// sub-types and kinds are the ones their highlight classes draw, the friend and social members
// among them.
#include "NewUserFlowContent.h"

#include <map>

namespace contentgen {

namespace {

std::string step(const std::string& type, const std::string& children = {}) {
    return "    <step><type>" + type + "</type>" + children + "</step>\n";
}

std::string talk(const std::string& type, const std::string& dialogue, const std::string& extra = {}) {
    return step(type, "<Dialogue>" + dialogue + "</Dialogue>" + extra);
}

std::string highlight(const std::string& subType, const std::string& kind, const std::string& extra = {}) {
    return step("highlight_action",
                "<action_type>" + subType + "</action_type>" +
                    (kind.empty() ? std::string() : "<highlight_type>" + kind + "</highlight_type>") + extra);
}

std::string wait(const std::string& subType, const std::string& extra = {}) {
    return step("wait", "<action_type>" + subType + "</action_type>" + extra);
}

std::string transition(const std::string& entity, const std::string& extra = {}) {
    return step("transition", "<Entity_type>" + entity + "</Entity_type>" + extra);
}

// The morning scene's five objects, one circled find each: the first find drops the ink the
// tutorial stops the scene for.
std::string morningSceneFind(const std::string& arrow) {
    return highlight("select_tile_and_object", "circle_cut",
                     "<highlight_alpha>0.4</highlight_alpha><arrow>" + arrow + "</arrow>");
}

} // namespace

std::string nufPartTwoStepsXml() {
    std::string xml;
    // 16.5 and 17: back on the world map, the first kingdom circled, then the clouds onto it.
    xml += transition("World");
    xml += highlight("qel_select", "circle_cut", "<arrow>right</arrow>");
    xml += transition("Island", "<Entity_name>qel</Entity_name>");
    // 18 to 21: the kingdom's welcome, the black ink, the morning at the cottage and the clues.
    xml += talk("show_animated_conversation", "tutorial_first_qel_dialog");
    xml += talk("show_animated_conversation", "tutorial_black_ink");
    xml += talk("show_independent_conversation_popup", "tutorial_qel_morning", "<showOverUI>1</showOverUI>");
    xml += talk("show_animated_conversation", "tutorial_clues");
    // 22.5 to 23.5: the cottage's menu, then its morning scene with the tutorial's extras.
    xml += transition("Structure", "<Entity_name>qel_cottage</Entity_name><click>0</click>");
    xml += highlight("cottage_select", "circle_cut", "<arrow>bottom</arrow><padding>0.25</padding>");
    xml += highlight("morning_scene_select", "rectangle_cut",
                     "<highlight_alpha>0.6</highlight_alpha><arrow>top</arrow>");
    // 24: the scene's art has come in by the time the pause is over; the first find drops the ink,
    // and the pot waits in the scene until the guide has spoken.
    xml += step("time_out", "<time>10000</time>");
    xml += morningSceneFind("top");
    xml += wait("ink");
    xml += talk("show_independent_conversation_popup", "tutorial_found_ink", "<showOverUI>1</showOverUI>");
    xml += step("resume_ink_animation");
    xml += morningSceneFind("bottom") + morningSceneFind("top") + morningSceneFind("bottom") +
           morningSceneFind("top");
    // The last find ends the scene; the player leaves it by the result's Done, where the tutorial's
    // arrow points, and the guide speaks again once the kingdom is back.
    xml += step("exit_tutorial_scene");
    // 25 to 27 back on the kingdom: the basket is missing and the guide's odd idea.
    xml += talk("show_conversation_popup", "tutorial_qel_basket");
    xml += talk("show_animated_conversation", "tutorial_odd");
    // 28.5 to 32: the workshop lesson. The craft button opens the kingdom's page, the recipe book's
    // words, the basket's tile (its step waits for the page's first tile), the craft once the
    // server has taken it, the gold's words, then finish now and collect.
    xml += highlight("craft_button", "circle_cut", "<arrow>top</arrow>");
    xml +=
        talk("show_independent_animated_conversation", "tutorial_recipe_book", "<showOverUI>1</showOverUI>");
    xml += highlight("quenna_basket", "rectangle_cut", "<arrow>top</arrow>");
    xml += talk("show_independent_conversation_popup", "tutorial_craft_all_items_web",
                "<showOverUI>1</showOverUI>");
    xml += highlight("quenna_basket_craft_btn", "rectangle_cut", "<arrow>bottom</arrow>");
    xml += wait("crafting_start");
    xml += talk("show_independent_animated_conversation", "tutorial_collect_for_gold",
                "<showOverUI>1</showOverUI>");
    xml += highlight("quenna_basket_speedup_btn", "rectangle_cut", "<arrow>bottom</arrow>");
    xml += step("kill_all_popups");
    // 33 to 36: the basket back with its owner, then the village's unlock.
    xml += talk("show_conversation_popup", "tutorial_here");
    xml += highlight("unlock_village", "circle_cut",
                     "<highlight_alpha>0.6</highlight_alpha><arrow>left</arrow>");
    // The quest tables of a player who is still in the new-user flow wait for this: without it the
    // rest of the session has no quests, and only the next start (the flow saved) brings them.
    xml += step("init_quests");
    return xml;
}

std::optional<std::string> featureTutorialStepsXml(const std::string& key) {
    static const std::map<std::string, std::string> steps = {
        // The friends' speed-up, started by the crafting trigger on the cart's craft: the workshop
        // closed, the social button, the default friend's speed-craft, the ladder closed. No wait for
        // the ladder: on the desktop nothing the player taps slides it up (the social button opens the
        // message centre), so such a wait would hold the player for good; the close step itself ends
        // at once when the ladder is not up.
        {"ostrel_cart_craft",
         talk("show_independent_conversation_popup", "ostrel_craft_tutorial_1",
              "<showOverUI>1</showOverUI>") +
             highlight("craft_close_button_highlight_action", "circle_cut", "<arrow>left</arrow>") +
             talk("show_independent_animated_conversation", "ostrel_craft_tutorial_2",
                  "<showOverUI>1</showOverUI>") +
             highlight("social_button", "circle_cut", "<arrow>right</arrow>") + wait("friends_tab_content") +
             highlight("friend_speed_craft_highlight_action", "rectangle_cut", "<arrow>left</arrow>") +
             talk("show_independent_animated_conversation", "ostrel_craft_tutorial_3",
                  "<showOverUI>1</showOverUI>") +
             step("kill_all_popups") +
             highlight("friends_panel_hide_highlight_action", "rectangle_cut", "<arrow>top</arrow>")},
        // The workshop's play button: the guide's words, the play button of the first playable
        // requirement, then the scene selector's flagged tile.
        {"play_button_tutorial",
         talk("show_independent_conversation_popup", "play_button_tutorial", "<showOverUI>1</showOverUI>") +
             highlight("crafting_play_button", "filter") +
             highlight("crafting_play_button_arrow", "rectangle_cut", "<arrow>top</arrow>") +
             highlight("scene_selector_highlight", "rectangle_cut", "<arrow>top</arrow>")},
        // The cottage's upgrade from its quest link: the menu's upgrade tile.
        {"upgrade_btn_highlight",
         highlight("upgrade_btn_highlight_action", "rectangle_cut", "<arrow>top</arrow>")},
        // The crafting lessons: the upgrade page's words, the slots popup's second slot and its
        // close, the complicated recipe's words with its craftable requirement glowing.
        {"upgrade_building_tutorial", talk("show_independent_conversation_popup", "upgrade_building_tutorial",
                                           "<showOverUI>1</showOverUI>")},
        {"crafting_slot_tutorial",
         highlight("second_tile_highlight_action", "filter") +
             highlight("slot_popup_close_button_highlight_action", "circle_cut", "<arrow>left</arrow>")},
        {"complex_crafting_tutorial", talk("show_independent_conversation_popup",
                                           "complex_crafting_tutorial_1", "<showOverUI>1</showOverUI>") +
                                          highlight("material_craft_button_highlight_action", "filter") +
                                          highlight("paper_building_highlight_action", "filter")},
        // The social meter's lessons: the meter's words over its page, its help button; the
        // message centre's fill-meter for the default friend.
        {"social_meter",
         step("social_meter_conversation") + wait("social_meter") +
             highlight("help_button_highlight_action", "rectangle_cut", "<arrow>top</arrow>")},
        {"social_meter_tutorial1",
         step("show_social_menu_popup") + wait("friends_tab_content") +
             highlight("fill_meter_highlight_action", "rectangle_cut", "<arrow>left</arrow>") +
             highlight("invite_friend_tab_highlight_action", "", "<tabName>ink</tabName>")},
    };
    const auto it = steps.find(key);
    if (it == steps.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace contentgen
