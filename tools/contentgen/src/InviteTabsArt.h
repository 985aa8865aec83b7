#pragma once
// Art of the message centre's invites tab: the Facebook and Google Play login views, the Facebook invite
// view, the community tab's top bar and the invite tile, all in the social UI file.

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "FacebookLoginView" and "GooglePlayLoginView" (600 x 260: "title_tf", "join_mc"
// with "cost_tf", "label_tf", "gems" and "login_btn" holding "btnBG" and "label_tf"; Google Play's
// also "already_logged_in_tf"), "SocialFaceBookTop" (600 x 220: "inviteTf1", "inviteTf2", "rewardTf",
// "gemIcon", "invite_btn"), "SocialCommunityTop" (840 x 110: "myIdTitleTf", "myIdTf", "addFriendTf",
// "playIdTf", "changeButton" and "addButton" with "label_tf") and "InviteFriendTile" (120 x 140:
// "thumbHolder", "highlight", "title").
[[nodiscard]] std::optional<ClipSymbolSpec> inviteTabsArtSymbol(const std::string& name);
// The nested parts of the symbols above, for a library that holds one of them.
void addInviteTabsArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
