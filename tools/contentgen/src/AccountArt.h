#pragma once
// Art of the account popups: the conflict popup's "AccountConflictPopup" (the small template's
// parts, a warning and one button per account with its level, xp and gems) and the first run's
// "mobilewelcomepopup" (a start button, a Facebook button and three texts).

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "AccountConflictPopup" (640 x 420: "background", "title_text", "body_text", "warning_text",
// "button1" and "button2" 240 x 120, each with "button_tf", "level_tf", "xp_tf", "gems_tf") and
// "mobilewelcomepopup" (900 x 640: "ready_tf", "played_before_tf", "facebook_info_tf",
// "start_game_btn" and "facebook_btn" with "label_tf").
[[nodiscard]] std::optional<ClipSymbolSpec> accountArtSymbol(const std::string& name);
// The account buttons' symbols, for a library that holds one of the popups above.
void addAccountArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen

#include <filesystem>
#include <map>
#include <vector>

namespace contentgen {

// The ids of the desktop's built-in Facebook login: the player's own (the same on every desktop)
// and its three friends', which three generated friends of network "fb" carry as their ids.
struct BuiltInFacebookIds {
    std::string me;
    std::vector<std::string> friends;
};
[[nodiscard]] const BuiltInFacebookIds& builtInFacebookIds();

// The texts of the account popups, the login alerts and the play-id refusal.
void addAccountTexts(std::map<std::string, std::map<std::string, std::string>>& texts);
// The community network's default-friend pictures (the default friend's and the anonymous one) and
// the built-in Facebook players' picture.
void writeDefaultFriendPictures(const std::filesystem::path& out);

} // namespace contentgen
