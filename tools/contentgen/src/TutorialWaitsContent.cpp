// "test_waits", launched from the console on the world map of a returning player: the tutorial
// moves the view onto the first kingdom and its cottage, then waits for what the player does there
// (the workshop's kingdom page, its close, the way back to the world map), for the message centre
// and its close, opens the message centre itself on its friends tab, waits for that tab's rows,
// selects a gift tile (none drawn: it passes), waits for the friends ladder and the
// default friend's tile, visits that friend's hub and its social building, and ends with the move
// back to the world map. No feature launches it.
#include "TutorialWaitsContent.h"

namespace contentgen {

namespace {

std::string step(const std::string& type, const std::string& children = {}) {
    return "    <step><type>" + type + "</type>" + children + "</step>\n";
}

std::string wait(const std::string& subType, const std::string& extra = {}) {
    return step("wait", "<action_type>" + subType + "</action_type>" + extra);
}

std::string transition(const std::string& entity, const std::string& extra = {}) {
    return step("transition", "<Entity_type>" + entity + "</Entity_type>" + extra);
}

} // namespace

std::string testWaitsTutorialXml() {
    return "  <tutorial key=\"test_waits\" saveState=\"0\" tutorialType=\"0\">\n" +
           transition("Island", "<Entity_name>qel</Entity_name>") +
           transition("Structure", "<Entity_name>qel_cottage</Entity_name><click>0</click>") +
           wait("crafting_tiles") + wait("stage_cleared") + wait("view_switch_event") +
           wait("message_center_popup") + wait("popup_action", "<name>message_center</name>") +
           wait("stage_cleared") + step("show_social_menu_popup") + wait("friends_tab_content") +
           step("first_tab_select") + step("kill_all_popups") + wait("friends_ladder") + wait("friend_tile") +
           transition("frnd_davave") +
           transition("FriendStructure", "<Entity_name>davave_social</Entity_name>") + transition("World") +
           "  </tutorial>\n";
}

} // namespace contentgen
