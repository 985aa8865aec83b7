/*
 * Supplies the symbols, default texts and placeholder pictures that the account popups and the
 * built-in Facebook login need. A popup's spec refers to its buttons by symbol name only, so a
 * library that takes a popup from accountArtSymbol also has to go through addAccountArtHelpers,
 * which appends those button symbols. The texts are added to a table the caller owns and never
 * replace an entry already there. The pictures are drawn, encoded as PNG and written below the
 * output directory, with an exception on failure.
 */
#include "AccountArt.h"

#include <algorithm>
#include <vector>

namespace contentgen {

namespace {

// Text colours here are plain RRGGBB, while the fills passed to plain() carry a leading FF byte.
constexpr std::uint32_t INK = 0x4A2E10;

// Both nested buttons of the conflict popup use this one symbol. Each text box starts at x 10 and
// is 220 wide, which leaves an equal margin of 10 on both sides of the 240.
ClipSymbolSpec accountButton() {
    auto s = plain("AccountChoiceButton", 240, 120, 0xFFD8C49A, {"_up", "_over", "_disabled"});
    s.boxes = {textBox("button_tf", 10, 8, 220, 30, "Account", 20, INK, 1),
               textBox("level_tf", 10, 42, 220, 22, "Level", 16, INK, 1),
               textBox("xp_tf", 10, 66, 220, 22, "XP", 16, INK, 1),
               textBox("gems_tf", 10, 90, 220, 22, "Gems", 16, INK, 1)};
    return s;
}

// The two welcome buttons share size and frames and differ in name and fill. Their text field is
// given through labelField instead of a list of boxes.
ClipSymbolSpec welcomeButton(const char* name, std::uint32_t fill) {
    auto s = plain(name, 300, 64, fill, {"_up", "_over", "_disabled"});
    s.labelField = "label_tf";
    return s;
}

// The names here must match the symbol names in the "nested" lists below, or a popup would refer
// to a symbol its library lacks. The list is built on the first call, and the returned reference
// stays valid afterwards.
const std::vector<ClipSymbolSpec>& helpers() {
    static const std::vector<ClipSymbolSpec> list = {accountButton(),
                                                     welcomeButton("WelcomeStartButton", 0xFF3F8F3A),
                                                     welcomeButton("WelcomeFacebookButton", 0xFF3B5998)};
    return list;
}

} // namespace

// Any name other than the two popups, the button symbols included, gives an empty optional.
std::optional<ClipSymbolSpec> accountArtSymbol(const std::string& name) {
    if (name == "AccountConflictPopup") {
        auto s = plain("AccountConflictPopup", 640, 420, 0xFFE8DCC0);
        // The placeholder's own background is the template's "background".
        s.boxes = {textBox("title_text", 40, 20, 560, 36, "Title", 26, INK, 1),
                   textBox("body_text", 40, 64, 560, 70, "Message", 18, INK, 1),
                   textBox("warning_text", 40, 140, 560, 50, "Warning", 16, 0xA02010, 1)};
        // Each entry is instance name, symbol name, x and y. The 240 wide buttons cover x 60 to
        // 300 and 340 to 580, which leaves 60 at either edge of the 640 and 40 between them.
        s.nested = {{"button1", "AccountChoiceButton", 60, 220},
                    {"button2", "AccountChoiceButton", 340, 220}};
        return s;
    }
    if (name == "mobilewelcomepopup") {
        auto s = plain("mobilewelcomepopup", 900, 640, 0xFF2C4A6E);
        s.boxes = {textBox("ready_tf", 100, 120, 700, 50, "Ready", 34, 0xFFFFFF, 1),
                   textBox("played_before_tf", 100, 330, 700, 40, "Played before", 24, 0xFFFFFF, 1),
                   textBox("facebook_info_tf", 150, 480, 600, 90, "Note", 16, 0xDDE6F0, 1)};
        // The 300 wide buttons are centred in the 900. Vertically they sit between the texts: the
        // start button covers 200 to 264, above "played_before_tf" at 330, and the Facebook button
        // 390 to 454, above the note at 480.
        s.nested = {{"start_game_btn", "WelcomeStartButton", 300, 200},
                    {"facebook_btn", "WelcomeFacebookButton", 300, 390}};
        return s;
    }
    return std::nullopt;
}

void addAccountArtHelpers(ClipLibrarySpec& spec) {
    // Holding either popup is enough to get the whole helper set, including buttons that only the
    // other popup uses.
    const bool holds = std::any_of(spec.symbols.begin(), spec.symbols.end(), [](const ClipSymbolSpec& s) {
        return s.name == "AccountConflictPopup" || s.name == "mobilewelcomepopup";
    });
    if (!holds) {
        return;
    }
    for (const auto& helper : helpers()) {
        // Checking by name keeps a symbol the library already has and makes a second call add
        // nothing. The search starts afresh for each helper because push_back may move the
        // vector's storage.
        const bool present = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                         [&](const ClipSymbolSpec& s) { return s.name == helper.name; });
        if (!present) {
            spec.symbols.push_back(helper);
        }
    }
}

} // namespace contentgen

#include <fstream>
#include <stdexcept>

#include "PngWriter.h"
#include "r51core/social/FacebookMobile.h"

namespace contentgen {

// Built once from the constants of FacebookMobile, so generated data and the login use the same
// ids. The three friends are picked by index; a fourth would have to be added here by hand.
const BuiltInFacebookIds& builtInFacebookIds() {
    using r51core::social::FacebookMobile;
    static const BuiltInFacebookIds ids{FacebookMobile::MOCK_ME_ID,
                                        {FacebookMobile::MOCK_FRIEND_IDS[0],
                                         FacebookMobile::MOCK_FRIEND_IDS[1],
                                         FacebookMobile::MOCK_FRIEND_IDS[2]}};
    return ids;
}

void addAccountTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    auto keep = [&](const char* group, const char* key, const char* text) {
        // try_emplace leaves an existing text alone, so these are defaults: whatever filled the
        // table earlier wins. The group itself is created when it is missing.
        texts[group].try_emplace(key, text);
    };
    keep("notifications", "accountConflict_title", "Two accounts");
    keep("notifications", "accountConflict_body",
         "This login belongs to another game. Which one to play here?");
    keep("notifications", "accountConflict_warning", "The account you do not choose stays where it is.");
    keep("notifications", "accountConflict_button1", "Keep this game");
    keep("notifications", "accountConflict_button2", "Play the other");
    keep("notifications", "accountConflict_facebook_cancel_title", "Facebook login cancelled");
    keep("notifications", "accountConflict_facebook_cancel_body",
         "The Facebook login is forgotten on this device. The game starts again.");
    keep("notifications", "accountConflict_gamecenter_cancel_title", "Game Center login cancelled");
    keep("notifications", "accountConflict_gamecenter_cancel_body",
         "The Game Center login is forgotten on this device. The game starts again.");
    keep("generic", "level", "Level");
    keep("generic", "xp", "XP");
    keep("generic", "REFRESH", "Refresh");
    keep("generic", "OKAY", "Okay");
    keep("generic", "FRIEND", "Friend");
    keep("generic", "start_game", "Start");
    keep("generic", "LOGIN", "Log in");
    keep("generic", "start_game_title", "Ready for an adventure?");
    keep("generic", "facebook_login_already_played", "Played before?");
    keep("generic", "facebook_login_note",
         "Log in with Facebook to bring back a game you played on another device. We never post without "
         "asking.");
    keep("social", "SOCIAL_LOGIN_FAIL", "Could not log in to %sn%. Please try again.");
    keep("social", "StrangerFriendTab_Give_NewID", "That play id cannot be used. Please choose another.");
    keep("social", "anonymous", "Anonymous");
}

void writeDefaultFriendPictures(const std::filesystem::path& out) {
    // The file names are the game's; the bytes are PNG, which the picture loader reads by content.
    // The desktop's built-in Facebook gives its player and friends one catalogue picture.
    std::string facebook = r51core::social::FacebookMobile::MOCK_PICTURE;
    // Both markers are nine characters long, hence the 9. If the constant lost a marker, find
    // would return npos and replace would throw std::out_of_range, so no picture would be written
    // to a wrong path.
    facebook.replace(facebook.find("$CATALOG$"), 9, "catalog");
    facebook.replace(facebook.find("$UISCALE$"), 9, "1x");
    for (const auto& [file, name] :
         {std::pair<std::string, const char*>{"catalog/img/default_friend/1x/tolv.jpg", "Friend"},
          std::pair<std::string, const char*>{"catalog/img/default_friend/1x/friend.jpg", "Anonymous"},
          std::pair<std::string, const char*>{facebook, "Facebook"}}) {
        const auto path = out / file;
        // The directories come first because std::ofstream does not create them.
        std::filesystem::create_directories(path.parent_path());
        const auto png = encodePng(drawPlaceholder(name, 64, 64));
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!f)
            throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace contentgen
