// The friends' help screens' texts: the friends tab's title, rows and all-buttons, the ladder's
// title, buttons, invite tile and the help buttons' tooltips, in place of the placeholder texts the
// generator gives every key of the game's text table.
#include "ContentGenerator.h"

namespace contentgen {

void ContentGenerator::addHelpingContent() {
    auto& social = texts_en_["social"];
    social["your_friends"] = "Your friends";
    social["fill_all"] = "Fill all";
    social["speed_all"] = "Speed all";
    social["fill_meter"] = "Fill meter";
    social["speed_craft"] = "Speed craft";
    social["SOCIAL_ADD_FRIEND_BUTTON"] = "Add friend";
    auto& generic = texts_en_["generic"];
    generic["friends_panel_friends_button"] = "Friends";
    generic["friends_panel_action_button"] = "Invite";
    generic["friends_panel_fill_all"] = "Fill all";
    generic["friends_panel_speed_all"] = "Speed all";
    auto& tooltip = texts_en_["tooltip"];
    tooltip["TOOLTIP_TEXT_FRIENDS_INK"] = "Fill your friend's ink meter";
    tooltip["TOOLTIP_TEXT_FRIENDS_CRAFT"] = "Speed up your friend's crafting";
}

} // namespace contentgen
