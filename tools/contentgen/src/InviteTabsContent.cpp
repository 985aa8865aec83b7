// The invites tab's world: the rolling invitation allowance (50 a day), the community tab's rules
// (most community friends, the prefix of the play ids the server gives out), the reward promised for
// connecting Facebook, more banned words for the play-id check, and the texts of the three sub-tabs,
// the login and invite views and the play-id alerts.
#include <string>
#include <tuple>
#include <vector>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

void ContentGenerator::addInviteTabsContent() {
    double id = 5370;
    for (const auto& [group, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"request", "max_friends_invite_over_time", "50"},
             {"request", "max_friends_invite_time_period", "24"},
             // Above the generated friends (120), so a new player's community tab lists strangers.
             {"request", "max_community_friends", "150"},
             {"game", "default_play_id_prefix", "PlayId"},
             {"social", "fbconnect_reward", "5"}})
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S(group)},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));

    double word = 2;
    for (const char* banned : {"darnit", "rudeword", "meanie"})
        addRow("BannedWordsTypeVO",
               obj("BannedWordsTypeVO", {{"id", N(word++)}, {"banned_word", S(banned)}}));

    // Assigned: the keys the code names are in the texts already, worded from the key alone.
    auto& social = texts_en_["social"];
    social.insert_or_assign("community_tab", "Community");
    social.insert_or_assign("facebook_tab", "Facebook");
    social.insert_or_assign("googleplay_tab", "Google Play");
    social.insert_or_assign("invite", "Invite");
    social.insert_or_assign("facebook_login_title", "Log in to Facebook to play with your friends");
    social.insert_or_assign("MESSAGE_CENTER_JOINING", "Reward for joining:");
    social.insert_or_assign("invite_facebook_tab_description",
                            "Invite your Facebook friends to play with you.");
    social.insert_or_assign("googleplay_login_title", "Log in to Google Play");
    social.insert_or_assign("already_logged_in", "You are logged in.");
    social.insert_or_assign("StrangerFriendTab_My_Id", "My play id:");
    social.insert_or_assign("StrangerFriendTab_Add_Friend", "Add a friend:");
    social.insert_or_assign("StrangerFriendTab_Play_Id", "Play id");
    social.insert_or_assign("StrangerFriendTab_Give_NewID", "YOUR_NEW_ID");
    social.insert_or_assign("StrangerFriendTab_NewID_Not_Valid", "A play id needs at least 5 characters.");
    social.insert_or_assign("StrangerFriendTab_NewID_AlphaNumeric",
                            "Use only letters, digits and _ in a play id.");
    social.insert_or_assign("StrangerFriendTab_NewID_Taken", "That play id is taken.");
    social.insert_or_assign("StrangerFriendTab_NewID_Banned_Word",
                            "That play id holds a word we do not allow.");
    social.insert_or_assign("MESSAGE_CENTER_INVITE_LIMIT_TITLE", "Invitation limit");
    social.insert_or_assign("MESSAGE_CENTER_INVITE_LIMIT",
                            "You have sent all your invitations for now. More in %hours% h %mins% min.");
    social.insert_or_assign("MESSAGE_CENTER_COMMUNITY_LIMIT", "You have many community friends already.");
    social.insert_or_assign("MESSAGE_CENTER_COMMUNITY_NOT_AVAIL",
                            "Nobody of the community to invite right now.");
    auto& generic = texts_en_["generic"];
    generic.emplace("LOGIN", "Log in");
    generic.insert_or_assign("CHANGE_ID", "Change");
    generic.insert_or_assign("COMMUNITY_TAB_ADD", "Add");
    generic.emplace("SELECT_ALL", "Select all");
}

} // namespace contentgen
