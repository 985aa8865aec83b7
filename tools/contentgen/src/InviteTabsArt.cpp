/*
 * Describes the login views, the Facebook and community top bars and the friend tile as symbol
 * specs of boxes, texts and nested clips. inviteTabsArtSymbol builds one of these by name, and its
 * nested entries refer to smaller symbols by name alone. Those smaller symbols live in one list,
 * which addInviteTabsArtHelpers appends to a library so that the names can be found there.
 */
#include "InviteTabsArt.h"

#include <algorithm>
#include <vector>

namespace contentgen {

namespace {

// Text colours have six digits; the fills of shapes and clips have eight, with the alpha in the
// leading byte.
constexpr std::uint32_t INK = 0x3B2A1A;
constexpr std::uint32_t WHITE = 0xFFFFFF;
const std::vector<std::string> BUTTON_FRAMES = {"_up", "_over", "_disabled"};

// The background is a box of its own, "btnBG", so the clip's own fill stays fully transparent.
ClipSymbolSpec loginButton() {
    auto s = plain("NetworkLoginButton", 160, 48, 0x00000000, BUTTON_FRAMES);
    s.boxes = {shapeBox("btnBG", 0, 0, 160, 48, 0xFF3B5998),
               textBox("label_tf", 20, 10, 120, 28, "Login", 20, WHITE, 0)};
    return s;
}

// Nests the login button by name, so a library with this clip needs "NetworkLoginButton" as well;
// the helper list holds both. The button is centred: (320 - 160) / 2 = 80.
ClipSymbolSpec joinClip() {
    auto s = plain("NetworkJoinClip", 320, 130, 0x00000000);
    s.boxes = {textBox("label_tf", 10, 4, 200, 26, "Joining", 16, INK, 0),
               textBox("cost_tf", 214, 4, 60, 26, "0", 18, INK, 1),
               shapeBox("gems", 280, 6, 22, 22, 0xFF3FB8E0)};
    s.nested = {{"login_btn", "NetworkLoginButton", 80, 60}};
    return s;
}

// Unlike the login button, this one is filled by the clip itself and names its label through
// labelField instead of adding a text box.
ClipSymbolSpec labelledButton(const char* name, int w, int h, std::uint32_t fill) {
    auto s = plain(name, w, h, fill, BUTTON_FRAMES);
    s.labelField = "label_tf";
    return s;
}

// Built once, on the first call, and then shared, so references into the list stay valid.
const std::vector<ClipSymbolSpec>& helpers() {
    static const std::vector<ClipSymbolSpec> list = {
        loginButton(),
        joinClip(),
        labelledButton("SocialInviteButton", 200, 52, 0xFF3B5998),
        labelledButton("CommunityTopButton", 150, 40, 0xFF5A8F3A),
        plain("InviteTileThumb", 100, 100, 0xFFD8C49A),
    };
    return list;
}

bool isHelper(const std::string& name) {
    const auto& list = helpers();
    return std::any_of(list.begin(), list.end(), [&](const ClipSymbolSpec& s) { return s.name == name; });
}

} // namespace

// Returns nothing for a name it does not know, and that includes the names of the helpers.
std::optional<ClipSymbolSpec> inviteTabsArtSymbol(const std::string& name) {
    if (name == "FacebookLoginView" || name == "GooglePlayLoginView") {
        auto s = plain(name, 600, 260, 0x00000000);
        s.boxes = {textBox("title_tf", 40, 20, 520, 40, "Log in", 24, INK, 0)};
        // The two login views differ only in this line of text, which lies within the height that
        // "join_mc" takes up (80 to 210).
        if (name == "GooglePlayLoginView") {
            s.boxes.push_back(textBox("already_logged_in_tf", 40, 120, 520, 36, "Logged in", 20, INK, 0));
        }
        s.nested = {{"join_mc", "NetworkJoinClip", 140, 80}};
        return s;
    }
    if (name == "SocialFaceBookTop") {
        auto s = plain(name, 600, 220, 0x00000000);
        s.boxes = {textBox("inviteTf1", 40, 10, 520, 80, "Invite", 18, INK, 1),
                   textBox("inviteTf2", 40, 96, 380, 28, "Reward", 16, INK, 0),
                   textBox("rewardTf", 420, 96, 80, 28, "0", 16, INK, 1),
                   shapeBox("gemIcon", 510, 98, 24, 24, 0xFF3FB8E0)};
        s.nested = {{"invite_btn", "SocialInviteButton", 200, 140}};
        return s;
    }
    if (name == "SocialCommunityTop") {
        auto s = plain(name, 840, 110, 0x00000000);
        // The text "playIdTf" sits 4 inside its field on each side: the field is 300 x 36 at (200,
        // 56), the text 292 x 28 at (204, 60).
        s.boxes = {textBox("myIdTitleTf", 20, 8, 180, 28, "My id", 18, INK, 0),
                   textBox("myIdTf", 200, 8, 300, 28, "PlayId", 18, INK, 0),
                   textBox("addFriendTf", 20, 60, 180, 28, "Add a friend", 18, INK, 0),
                   shapeBox("playIdField", 200, 56, 300, 36, 0xFFFFFFFF),
                   textBox("playIdTf", 204, 60, 292, 28, "Play id", 18, INK, 0)};
        // One symbol placed twice; the instance names tell the two buttons apart.
        s.nested = {{"changeButton", "CommunityTopButton", 660, 2},
                    {"addButton", "CommunityTopButton", 520, 54}};
        return s;
    }
    if (name == "InviteFriendTile") {
        auto s = plain(name, 120, 140, 0xFFE8DCC0);
        // The highlight covers the whole tile. The thumbnail ends at 6 + 100 = 106, just above the
        // title at 110.
        s.boxes = {shapeBox("highlight", 0, 0, 120, 140, 0x6634A853),
                   textBox("title", 4, 110, 112, 26, "Name", 14, INK, 1)};
        s.nested = {{"thumbHolder", "InviteTileThumb", 10, 6}};
        return s;
    }
    return std::nullopt;
}

void addInviteTabsArtHelpers(ClipLibrarySpec& spec) {
    // Finding one of these names is enough to bring in the whole helper list. "FriendsTabContent"
    // is not built by inviteTabsArtSymbol but counts as well.
    const bool holds = std::any_of(spec.symbols.begin(), spec.symbols.end(), [](const ClipSymbolSpec& s) {
        return s.name == "FriendsTabContent" || s.name == "FacebookLoginView" ||
               s.name == "SocialCommunityTop";
    });
    if (!holds) {
        return;
    }
    for (const auto& helper : helpers()) {
        // Looks the name up afresh for each helper, so one that the library already has is not
        // doubled and a second call adds nothing. Appending cannot disturb the loop, which walks
        // the static list and not the library.
        const bool present = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                         [&](const ClipSymbolSpec& s) { return s.name == helper.name; });
        if (!present && isHelper(helper.name)) {
            spec.symbols.push_back(helper);
        }
    }
}

} // namespace contentgen
