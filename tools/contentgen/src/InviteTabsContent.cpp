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

// Adds the rule rows and banned words first, then the texts. The texts go in with emplace, so one
// already set under the same key stays, and the order of calls between content methods decides
// which wording wins.
void ContentGenerator::addInviteTabsContent() {
    // Counts up through the list below: the first rule gets 5370 and "fbconnect_reward" 5374. A
    // rule put in the middle shifts the ids after it, and one added at the end takes 5375, so that
    // id must be free in "RuleVO".
    double id = 5370;
    // The values are strings even where they are numbers, as the "value" column holds text such as
    // "PlayId" too. The allowance is a pair: 50 invitations, and a period of 24 hours. The list is
    // a temporary, which the range-for keeps alive until the loop ends, so binding to its entries
    // by reference is fine.
    for (const auto& [group, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"request", "max_friends_invite_over_time", "50"},
             {"request", "max_friends_invite_time_period", "24"},
             {"request", "max_community_friends", "100"},
             {"game", "default_play_id_prefix", "PlayId"},
             {"social", "fbconnect_reward", "5"}})
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S(group)},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));

    // The three words below get the ids 2, 3 and 4.
    double word = 2;
    for (const char* banned : {"darnit", "rudeword", "meanie"})
        addRow("BannedWordsTypeVO",
               obj("BannedWordsTypeVO", {{"id", N(word++)}, {"banned_word", S(banned)}}));

    auto& social = texts_en_["social"];
    social.emplace("community_tab", "Community");
    social.emplace("facebook_tab", "Facebook");
    social.emplace("googleplay_tab", "Google Play");
    social.emplace("invite", "Invite");
    social.emplace("facebook_login_title", "Log in to Facebook to play with your friends");
    social.emplace("MESSAGE_CENTER_JOINING", "Reward for joining:");
    social.emplace("invite_facebook_tab_description", "Invite your Facebook friends to play with you.");
    social.emplace("googleplay_login_title", "Log in to Google Play");
    social.emplace("already_logged_in", "You are logged in.");
    social.emplace("StrangerFriendTab_My_Id", "My play id:");
    social.emplace("StrangerFriendTab_Add_Friend", "Add a friend:");
    social.emplace("StrangerFriendTab_Play_Id", "Play id");
    social.emplace("StrangerFriendTab_Give_NewID", "YOUR_NEW_ID");
    // The 5 is plain wording, not taken from any of the rules above, so a different minimum means
    // editing this sentence too.
    social.emplace("StrangerFriendTab_NewID_Not_Valid", "A play id needs at least 5 characters.");
    social.emplace("StrangerFriendTab_NewID_AlphaNumeric", "Use only letters, digits and _ in a play id.");
    social.emplace("StrangerFriendTab_NewID_Taken", "That play id is taken.");
    social.emplace("StrangerFriendTab_NewID_Banned_Word", "That play id holds a word we do not allow.");
    social.emplace("MESSAGE_CENTER_INVITE_LIMIT_TITLE", "Invitation limit");
    // %hours% and %mins% are stored unfilled, for whoever shows the alert to replace.
    social.emplace("MESSAGE_CENTER_INVITE_LIMIT",
                   "You have sent all your invitations for now. More in %hours% h %mins% min.");
    social.emplace("MESSAGE_CENTER_COMMUNITY_LIMIT", "You have many community friends already.");
    social.emplace("MESSAGE_CENTER_COMMUNITY_NOT_AVAIL", "Nobody of the community to invite right now.");
    // This group is not particular to the invites tab, so a key such as "LOGIN" may already have a
    // text, which then stays.
    auto& generic = texts_en_["generic"];
    generic.emplace("LOGIN", "Log in");
    generic.emplace("CHANGE_ID", "Change");
    generic.emplace("COMMUNITY_TAB_ADD", "Add");
    generic.emplace("SELECT_ALL", "Select all");
}

} // namespace contentgen
