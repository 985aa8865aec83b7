// The friends' help screens' texts: the friends tab's title, rows and all-buttons, the ladder's
// title, buttons, invite tile and the help buttons' tooltips.
#include "ContentGenerator.h"

namespace contentgen {

void ContentGenerator::addHelpingContent() {
    auto& social = texts_en_["social"];
    social.emplace("your_friends", "Your friends");
    social.emplace("fill_all", "Fill all");
    social.emplace("speed_all", "Speed all");
    social.emplace("fill_meter", "Fill meter");
    social.emplace("speed_craft", "Speed craft");
    social.emplace("SOCIAL_ADD_FRIEND_BUTTON", "Add friend");
    auto& generic = texts_en_["generic"];
    generic.emplace("friends_panel_friends_button", "Friends");
    generic.emplace("friends_panel_action_button", "Invite");
    generic.emplace("friends_panel_fill_all", "Fill all");
    generic.emplace("friends_panel_speed_all", "Speed all");
    auto& tooltip = texts_en_["tooltip"];
    tooltip.emplace("TOOLTIP_TEXT_FRIENDS_INK", "Fill your friend's ink meter");
    tooltip.emplace("TOOLTIP_TEXT_FRIENDS_CRAFT", "Speed up your friend's crafting");
}

} // namespace contentgen
