#pragma once
// Art of the friends' help screens. In the social file: the friends tab's holder
// ("FriendHelpHolder": "bg_mc", "header", "title_tf", "fill_all_button", "speed_all_button"), its row
// ("FriendHelpTile": "image_holder", "name_tf", "level_tf", "fill_button", "speed_button") and the
// four help animations, each a clip of several frames ("socialink_doober_animation",
// "clock_doober_animation" and their "ALL" forms). In the ladder's file the panel ("FriendPanelBg":
// "holder", "title", "action_btn", "checkBtn", "sendGiftsTile", "FillAllButton" with "fillAllText",
// "SpeedAllButton" with "speedAllText" and the four arrows); in the social tiles file the ladder's
// friend tile ("FriendPanelTile") and invite tile ("FriendPanelInviteTile").

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> helpingArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addHelpingArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
