// The messages tab's texts: the category titles, the two lines of a tile by request type (with
// %sender% and %item%), the generic lines of an item static data does not know, the buttons and
// the empty view.
#include <string>
#include <utility>
#include <vector>

#include "ContentGenerator.h"

namespace contentgen {

// Adds the English texts in two passes over fixed key and text pairs, one for the "social" group
// and one for "generic". Both passes insert a text only where its key is still free, so one put
// into texts_en_ earlier stays as it was and a second call changes nothing. To replace a text that
// is already there, assign it instead of adding a row here.
void ContentGenerator::addMessageScreensContent() {
    auto& social = texts_en_["social"];
    // The line keys come in pairs that differ only in their ending, such as message_gift_line_1
    // and message_gift_line_2, so a new kind of message needs both rows. The markers %sender%,
    // %item% and %br% are stored as they stand, with no check of their spelling.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"msg_category_invite", "Invitations"},
             {"msg_category_gift", "Gifts"},
             {"msg_category_material", "Asking for items"},
             {"msg_category_speedup", "Asking for a speed-up"},
             {"msg_category_inkhelp", "Asking for ink"},
             {"msg_category_helpnotif", "Friends who helped"},
             {"msg_category_notifications", "News"},
             {"refresh_message_center", "Refresh"},
             {"no_messages", "No messages right now.%br%Send your friends a gift!"},
             {"message_invite_line_1", "%sender% invites you"},
             {"message_invite_line_2", "Play together and help each other."},
             {"message_gift_line_1", "%sender% sent you a gift"},
             {"message_gift_line_2", "A gift of %item%."},
             {"message_material_line_1", "%sender% asks for help"},
             {"message_material_line_2", "They need %item%."},
             {"message_speedup_line_1", "%sender% asks for a speed-up"},
             {"message_speedup_line_2", "Help their craft finish sooner."},
             {"message_inkhelp_line_1", "%sender% asks for ink"},
             {"message_inkhelp_line_2", "Send a drop of ink."},
             {"message_help_craft_line_1", "%sender% sped up your craft"},
             {"message_help_craft_line_2", "Say thanks with a gift."},
             {"message_help_ink_line_1", "%sender% sent you ink"},
             {"message_help_ink_line_2", "Say thanks with a gift."},
             {"message_invite_accepted_line_1", "%sender% joined you"},
             {"message_invite_accepted_line_2", "Your invitation was accepted."},
             {"message_help_material_line_1", "%sender% helped you"},
             {"message_help_material_line_2", "They sent %item%."},
             {"message_unknown_item_line_1", "%sender% sent you something"},
             {"message_unknown_item_line_2", "An item: %item%."},
             {"inkling_scene_ready", "A social scene is ready to play"}})
        social.emplace(key, text);
    auto& generic = texts_en_["generic"];
    // Keys are case-sensitive, so ACCEPT and accept_all are separate entries that must keep their
    // exact spelling.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"ACCEPT", "Accept"}, {"HELP", "Help"}, {"GO_THERE", "Go there"}, {"accept_all", "Accept all"}})
        generic.emplace(key, text);
}

} // namespace contentgen
