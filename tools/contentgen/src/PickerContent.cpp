// The texts of the message centre's friend pickers and its gifts tab: the two step headers, the
// pickers' buttons and the invitation-limit messages.
#include "ContentGenerator.h"

namespace contentgen {

void ContentGenerator::addPickerContent() {
    auto& social = texts_en_["social"];
    social.emplace("Gift_subtab_title1", "1. Pick a gift");
    social.emplace("Gift_subtab_title2", "2. Pick friends");
    social.emplace("invite", "Invite");
    social.emplace("MESSAGE_CENTER_INVITE_LIMIT_TITLE", "Invitation limit reached");
    social.emplace("MESSAGE_CENTER_INVITE_LIMIT",
                   "You have sent all the invitations you may for now. More in %hours% h %mins% min.");
    social.emplace("MESSAGE_CENTER_COMMUNITY_LIMIT", "You have as many community friends as you may have.");
    social.emplace("MESSAGE_CENTER_COMMUNITY_NOT_AVAIL", "There is nobody to invite right now.");
    texts_en_["generic"].emplace("SELECT_ALL", "Select all");
}

} // namespace contentgen
