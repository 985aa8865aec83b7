/*
 * Describes the picker symbols in two steps that meet only through name strings. pickerArtSymbol
 * returns a designed symbol whose nested entries name other symbols, and addPickerArtHelpers
 * supplies the symbols behind those names. A helper renamed in one of the two functions has to be
 * renamed in the other as well, since the compiler cannot notice a mismatch. Helpers are added in
 * groups, each tied to the designed symbols that nest them.
 */
#include "PickerArt.h"

#include "ResultArt.h"

namespace contentgen {

namespace {

// Text colours are written without an alpha byte, whereas the fills carry theirs in the top byte:
// 0x00000000 is fully transparent.
constexpr std::uint32_t INK = 0x4A2E10;
constexpr int TAB_W = 200;
constexpr int TAB_H = 40;
// Six FriendTileSimple tiles take 6 x 120 = 720, which leaves 60 of the 780 for the gaps.
constexpr int ASK_PANEL_W = 780;

// A header in the tab model: "size_mc", "off_mc" and "on_mc", each state with its "label_tf".
std::vector<ClipSymbolSpec> headerParts(const std::string& prefix) {
    // The size part is transparent but has the full tab size, so it gives the header its extent
    // without being seen.
    auto size = plain(prefix + "Size", TAB_W, TAB_H, 0x00000000);
    auto off = plain(prefix + "Off", TAB_W, TAB_H, 0xFFB8A27A);
    off.boxes = {textBox("label_tf", 8, 8, TAB_W - 16, 24, "Tab", 17, INK, 1)};
    auto on = plain(prefix + "On", TAB_W, TAB_H, 0xFFF2E3BF);
    on.boxes = {textBox("label_tf", 8, 8, TAB_W - 16, 24, "Tab", 17, INK, 1)};
    return {size, off, on};
}

// Ties the three parts of headerParts together by the same prefix; headers with different names
// can share one set of parts by passing the same prefix.
ClipSymbolSpec header(const std::string& name, const std::string& prefix) {
    auto s = plain(name, TAB_W, TAB_H, 0x00000000);
    s.nested = {{"size_mc", prefix + "Size"}, {"off_mc", prefix + "Off"}, {"on_mc", prefix + "On"}};
    return s;
}

} // namespace

std::optional<ClipSymbolSpec> pickerArtSymbol(const std::string& name) {
    if (name == "GiftsTabContent") {
        auto s = plain(name, 880, 460, 0x00000000);
        // Tabs follow each other at a step of TAB_W + 10, so the second starts at 230. The search
        // box ends at 640 + 220 = 860, inside the 880 wide frame.
        s.nested = {{"bg_mc", "PickerTabBackground", 0, 0},
                    {"tab0_mc", "PickerStepHeader", 20, 0},
                    {"tab1_mc", "PickerStepHeader", 20 + TAB_W + 10, 0},
                    {"searchTextBox", "PickerSearchBox", 640, 4}};
        return s;
    }
    if (name == "FriendsTabContent") {
        auto s = plain(name, 880, 460, 0x00000000);
        // The same step puts the third tab at 20 + 2 x 210 = 440.
        s.nested = {{"bg_mc", "PickerTabBackground", 0, 0},
                    {"tab0_mc", "PickerStepHeader", 20, 0},
                    {"tab1_mc", "PickerStepHeader", 20 + TAB_W + 10, 0},
                    {"tab2_mc", "PickerLogoHeader", 20 + 2 * (TAB_W + 10), 0}};
        return s;
    }
    if (name == "GiftTile") {
        auto s = plain(name, 180, 150, 0xFFF7ECD2);
        s.boxes = {textBox("title", 6, 116, 168, 26, "Gift", 17, INK, 1)};
        // The 100 wide thumbnail is centred in the 180 wide tile (40 on either side) and ends at
        // 108, above the title at 116.
        s.nested = {{"highlight", "GiftTileHighlight", 0, 0}, {"thumbHolder", "GiftTileThumb", 40, 8}};
        return s;
    }
    if (name == "SocialFriendsBottomBar") {
        auto s = plain(name, 560, 60, 0x00000000);
        s.nested = {{"selectAll_mc", "PickerSelectAll", 20, 8}, {"invite_btn", "PickerSendButton", 340, 8}};
        return s;
    }
    if (name == "FriendTileSimple") {
        auto s = plain(name, 120, 150, 0xFFF7ECD2);
        // The badge is a part drawn before the level, so the level stands on it.
        s.boxes = {shapeBox("xp_mc", 80, 4, 38, 24, 0xFF2D426D),
                   textBox("label_tf", 4, 104, 112, 22, "Friend", 15, INK, 1),
                   textBox("level_tf", 84, 6, 30, 20, "1", 14, 0xFFFFFF, 1)};
        s.nested = {{"selected_mc", "FriendTileSelected", 0, 0},
                    {"imageHolder_mc", "FriendTileImageHolder", 15, 8}};
        return s;
    }
    if (name == "AskForItemPanelView") {
        // As wide as six picker tiles and their gaps, and low enough to leave two rows of them in
        // the popup below it: the friend grid takes the panel's width.
        auto s = plain(name, ASK_PANEL_W, 114, 0x00000000);
        // The texts start at 100 to clear the icon, which spans 16 to 86, and end at 760, 20 short
        // of the panel's edge.
        s.boxes = {textBox("title_text", 0, 0, ASK_PANEL_W, 36, "Ask your friends", 26, INK, 1),
                   textBox("name_text", 100, 40, ASK_PANEL_W - 120, 30, "Item", 22, INK, 0),
                   textBox("desc_text", 100, 72, ASK_PANEL_W - 120, 36, "Description", 17, INK, 0)};
        s.nested = {{"iconHolder", "AskForItemIconHolder", 16, 40}};
        return s;
    }
    return std::nullopt;
}

void addPickerArtHelpers(ClipLibrarySpec& spec) {
    std::vector<ClipSymbolSpec> tabParts = headerParts("PickerStepHeader");
    tabParts.push_back(header("PickerStepHeader", "PickerStepHeader"));
    // Built on the step header's prefix, so it needs no parts of its own, but it has to be added
    // together with them.
    auto logoHeader = header("PickerLogoHeader", "PickerStepHeader");
    // Both logos occupy the same 24 x 24 place, so they suit showing one at a time.
    logoHeader.boxes = {shapeBox("googlePlayLogo", 4, 8, 24, 24, 0xFF3A9A4A),
                        shapeBox("gameCenterLogo", 4, 8, 24, 24, 0xFF8A5AB0)};
    tabParts.push_back(logoHeader);
    tabParts.push_back(plain("PickerTabBackground", 880, 460, 0xFFF2E3BF));
    tabParts.push_back(plain("PickerSearchBox", 220, 32, 0xFFFFFFFF));
    addHelperSymbols(spec, {"GiftsTabContent", "FriendsTabContent"}, tabParts);
    addHelperSymbols(
        spec, {"GiftTile"},
        {plain("GiftTileHighlight", 180, 150, 0x66F0B030), plain("GiftTileThumb", 100, 100, 0x00000000)});
    auto send = plain("PickerSendButton", 200, 44, 0xFF3F8F3A, {"_up", "_over", "_disabled"});
    send.boxes = {textBox("label_tf", 6, 10, 188, 24, "Send", 18, 0xFFFFFF, 1)};
    // The select-all toggle uses the tab model too, but with its own prefix: its states are
    // separate symbols from the step header's.
    auto selectAllParts = headerParts("PickerSelectAll");
    selectAllParts.push_back(header("PickerSelectAll", "PickerSelectAll"));
    selectAllParts.push_back(send);
    addHelperSymbols(spec, {"SocialFriendsBottomBar"}, selectAllParts);
    addHelperSymbols(spec, {"FriendTileSimple"},
                     {plain("FriendTileSelected", 120, 150, 0x6630A0F0),
                      plain("FriendTileImageHolder", 90, 90, 0x00000000)});
    addHelperSymbols(spec, {"AskForItemPanelView"}, {plain("AskForItemIconHolder", 70, 70, 0x33FFFFFF)});
}

} // namespace contentgen
