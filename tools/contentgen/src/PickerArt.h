#pragma once
// Art of the message centre's friend pickers and gifts tab, in the social file: the gifts tab
// ("GiftsTabContent": "bg_mc", the step headers "tab0_mc" and "tab1_mc", the hidden
// "searchTextBox"), its gift tile ("GiftTile": "thumbHolder", "highlight", "title"), the invites
// tab's frame ("FriendsTabContent": "bg_mc" and the headers "tab0_mc" to "tab2_mc", the third with
// the two logos), the pickers' bottom bar ("SocialFriendsBottomBar": the send button "invite_btn"
// and the select-all toggle "selectAll_mc") and, in the social tiles file, the picker tile
// ("FriendTileSimple": "imageHolder_mc", "selected_mc", "label_tf", "level_tf", "xp_mc") and the
// ask-friends popup's item panel ("AskForItemPanelView": "title_text", "name_text", "desc_text",
// "iconHolder").

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> pickerArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addPickerArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
