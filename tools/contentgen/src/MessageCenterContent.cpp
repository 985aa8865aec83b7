// The message centre's world: the gifts in return a gift may bring back (rule
// request/reverse_gift_list, which the local server draws its friends' from and checks a sent one
// against), the level from which the game's own notices count on the badge, and the texts of the
// page, its four tabs, the ask-friends view and the sent confirmations.
#include <string>
#include <tuple>
#include <vector>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

void ContentGenerator::addMessageCenterContent() {
    double id = 5200;
    // A gift of the second giftable material, or silver, comes back for a gift.
    const std::string reverseGifts = "silver*25," + materials_[1] + "*1";
    for (const auto& [group, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"request", "reverse_gift_list", reverseGifts},
             // The game's own notices (a social scene ready) count from the badge's level on.
             {"game", "min_level_show_system_messages", "3"}})
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S(group)},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));

    auto& social = texts_en_["social"];
    social.emplace("message_center_title", "Friends");
    social.emplace("message_center_category_invites", "Invite");
    social.emplace("message_center_category_messages", "Messages");
    social.emplace("message_center_category_gifts", "Gifts");
    social.emplace("message_center_category_friends", "Help");
    social.emplace("request_from_friend_title", "Ask your friends");
    social.emplace("request_from_friend_desc", "Pick the friends who may send you this.");
    social.emplace("gift_sent", "Your gift is on its way.");
    social.emplace("request_sent", "Your friends have been asked.");
    social.emplace("invite_sent", "Your invitation is on its way.");
    social.emplace("invite_fail", "The invitation could not be sent.");
    auto& generic = texts_en_["generic"];
    generic.emplace("SEND", "Send");
    generic.emplace("OKAY", "OK");
    texts_en_["crafting"].emplace("ITEM_TITILE_SPEED_UP_CRAFTING", "Speed up a craft");
}

} // namespace contentgen
