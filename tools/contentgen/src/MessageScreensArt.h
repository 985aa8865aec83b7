#pragma once
// Art of the message centre's messages tab: the empty view, the category holder, the refresh
// button, the message tiles (the game's notices share the tile's layout) and the messages header
// with its count flag; and the pictures of the request types.

#include <filesystem>
#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "NoMessagesView" ("message_tf", "send_btn" with "label_tf"), "MessagesHolder" ("bg_mc",
// "header" with "title_tf", "accept_all" and "numMessages" holding "num_messages_tf"),
// "MobileMessageCenterRefreshButton" ("label_tf"), "MessageTile" and "GameNotificationsTile"
// ("top_text", "bottom_text", "portrait_container" with "label_tf", "imageHolder_mc" and
// "selected_mc", "thumb_holder", "accept_button" with "label_tf", "decline_button"), and the misc
// tiles' "MessageTab" (the tab's parts and "notice_flag" holding the flag with "tf_num").
[[nodiscard]] std::optional<ClipSymbolSpec> messageScreensArtSymbol(const std::string& name);
void addMessageScreensArtHelpers(ClipLibrarySpec& spec);

// The thumbnails of the request types and the default item picture.
void writeMessageScreensPictures(const std::filesystem::path& out);

} // namespace contentgen
