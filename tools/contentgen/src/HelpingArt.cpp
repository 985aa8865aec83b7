/*
 * Describes the clips of the friends' help screens as data: sizes, fills, text boxes and nested
 * symbols with their positions. helpingArtSymbol builds one designed symbol from its name, and
 * addHelpingArtHelpers supplies the smaller symbols that those designs nest. The two are tied
 * together by symbol names alone, so a name in a nested list must be spelled the same in the
 * helper lists.
 */
#include "HelpingArt.h"

#include "ResultArt.h"

namespace contentgen {

namespace {

// Text colours are plain RGB. The fills have an alpha byte in front: 0xCC4A2E10 is this same
// brown, slightly see-through.
constexpr std::uint32_t INK = 0x4A2E10;
constexpr std::uint32_t WHITE = 0xFFFFFF;

// Centres the label's box vertically, with 4 units free on either side. For 180 by 44 at size 18
// the box is 172 by 24 and starts at y = (44 - 18 - 6) / 2 = 10. An empty field name gives a
// button without text, and its caption and size go unused.
ClipSymbolSpec button(const std::string& name, int w, int h, std::uint32_t fill, const std::string& field,
                      const std::string& caption, float size) {
    // One frame: a disabled button is dimmed in place, and its label field stays the one the
    // button was given.
    auto s = plain(name, w, h, fill);
    if (!field.empty()) {
        s.boxes = {textBox(field, 4, (h - size - 6) / 2.0F, static_cast<float>(w - 8), size + 6, caption,
                           size, WHITE, 1)};
    }
    return s;
}

// A help animation: a few frames of a growing mark that plays once over its button.
ClipSymbolSpec animation(const std::string& name, int w, int h, std::uint32_t fill) {
    // The six labels, the loop's bound and the divisor 6 belong together; a different number of
    // frames means changing all three.
    auto s = plain(name, w, h, 0x00000000, {"f1", "f2", "f3", "f4", "f5", "f6"}, true);
    for (int frame = 1; frame <= 6; ++frame) {
        // Each frame has its own mark, centred across the clip and standing on its bottom edge. At
        // 60 by 60 the first is 10 wide at (25, 50) and the last fills the clip. The side follows
        // the height, so a clip narrower than it is tall would be overrun.
        const float side = static_cast<float>(h) * static_cast<float>(frame) / 6.0F;
        auto mark = shapeBox("mark" + std::to_string(frame), (static_cast<float>(w) - side) / 2,
                             static_cast<float>(h) - side, side, side, fill, frame, frame);
        mark.ellipse = true;
        s.boxes.push_back(mark);
    }
    return s;
}

} // namespace

std::optional<ClipSymbolSpec> helpingArtSymbol(const std::string& name) {
    if (name == "FriendHelpHolder") {
        auto s = plain(name, 880, 460, 0x00000000);
        s.boxes = {textBox("title_tf", 20, 14, 360, 32, "Your friends", 22, INK, 0)};
        // Both buttons use one symbol and differ by instance name and position: 180 wide, they
        // span 470 to 650 and 670 to 850 of the 880.
        s.nested = {{"bg_mc", "FriendHelpBackground", 0, 0},
                    {"header", "FriendHelpHeader", 0, 0},
                    {"fill_all_button", "FriendHelpAllButton", 470, 8},
                    {"speed_all_button", "FriendHelpAllButton", 670, 8}};
        return s;
    }
    if (name == "FriendHelpTile") {
        auto s = plain(name, 840, 80, 0x00000000);
        s.boxes = {textBox("name_tf", 90, 10, 340, 28, "Friend", 20, INK, 0),
                   textBox("level_tf", 90, 44, 200, 24, "Level1", 16, INK, 0)};
        s.nested = {{"image_holder", "FriendHelpPicture", 10, 8},
                    {"fill_button", "FriendHelpRowButton", 470, 18},
                    {"speed_button", "FriendHelpRowButton", 660, 18}};
        return s;
    }
    if (name == "socialink_doober_animation") {
        return animation(name, 60, 60, 0xFF3A6FD0);
    }
    if (name == "socialink_doober_animationALL") {
        return animation(name, 100, 80, 0xFF3A6FD0);
    }
    if (name == "clock_doober_animation") {
        return animation(name, 60, 60, 0xFFE0A020);
    }
    if (name == "clock_doober_animationALL") {
        return animation(name, 100, 80, 0xFFE0A020);
    }
    if (name == "FriendPanelBg") {
        auto s = plain(name, 560, 190, 0xFFE9D6AE);
        s.boxes = {textBox("title", 20, 8, 220, 26, "Friends", 18, INK, 0)};
        // The 397 by 97 holder spans x 82 to 479, between the arrow pairs that end at 70 and start
        // at 490. It ends at y 137, above the lower buttons at 146, and is exactly as tall as a
        // friend tile.
        s.nested = {{"holder", "FriendPanelHolder", 82, 40},
                    {"action_btn", "FriendPanelActionButton", 330, 6},
                    {"sendGiftsTile", "FriendPanelGiftsTile", 270, 6},
                    {"checkBtn", "FriendPanelCloseButton", 516, 6},
                    {"FillAllButton", "FriendPanelFillAll", 150, 146},
                    {"SpeedAllButton", "FriendPanelSpeedAll", 300, 146},
                    {"left_full_slide", "FriendPanelArrow", 8, 68},
                    {"left_single_slide", "FriendPanelArrow", 44, 68},
                    {"right_single_slide", "FriendPanelArrow", 490, 68},
                    {"right_full_slide", "FriendPanelArrow", 526, 68}};
        return s;
    }
    if (name == "FriendPanelTile") {
        auto s = plain(name, 88, 97, 0xFFF7ECD2);
        s.boxes = {textBox("label_tf", 0, 70, 88, 22, "Friend", 14, INK, 1),
                   shapeBox("notification", 4, 26, 14, 14, 0xFFD03030)};
        // The strip and its two buttons lie over the label's area at the tile's foot: the strip
        // runs from y 67 to 97, the label from 70 to 92.
        s.nested = {{"selected_mc", "FriendPanelTileSelected", 0, 0},
                    {"imageHolder_mc", "FriendPanelTilePicture", 24, 4},
                    {"ComboButtonBG", "FriendPanelComboBg", 0, 67},
                    {"fillMeterButton", "FriendPanelInkButton", 6, 69},
                    {"speedCraftButton", "FriendPanelClockButton", 48, 69}};
        // The level badge with its text over it, left of the picture.
        s.boxes.push_back(shapeBox("xp_mc", 1, 2, 22, 18, 0xFF2D426D));
        s.boxes.push_back(textBox("level_tf", 1, 2, 22, 18, "1", 12, WHITE, 1));
        return s;
    }
    if (name == "FriendPanelInviteTile") {
        auto s = plain(name, 88, 97, 0xFFEADFC4);
        s.boxes = {shapeBox("plus", 29, 14, 30, 30, 0xFF6A9A4A),
                   textBox("label_tf", 0, 60, 88, 24, "Add friend", 14, INK, 1)};
        return s;
    }
    // Helper names such as "FriendHelpRowButton" end here too, since they are described only in
    // addHelpingArtHelpers.
    return std::nullopt;
}

// Each call pairs a designed symbol with the helpers its nested list names, so a new nested entry
// needs its helper in the matching call. The invite tile and the animations nest nothing and have
// no call.
void addHelpingArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"FriendHelpHolder"},
                     {plain("FriendHelpBackground", 880, 460, 0xFFF2E3BF),
                      plain("FriendHelpHeader", 880, 60, 0x00000000),
                      button("FriendHelpAllButton", 180, 44, 0xFF3F8F3A, "label_tf", "All", 18)});
    addHelperSymbols(spec, {"FriendHelpTile"},
                     {plain("FriendHelpPicture", 64, 64, 0xFFB8A27A),
                      button("FriendHelpRowButton", 170, 44, 0xFF2F6FA0, "label_tf", "Help", 16)});
    addHelperSymbols(spec, {"FriendPanelBg"},
                     {plain("FriendPanelHolder", 397, 97, 0x00000000),
                      button("FriendPanelActionButton", 150, 30, 0xFF3F8F3A, "label_tf", "Invite", 14),
                      button("FriendPanelGiftsTile", 50, 30, 0xFFB05A8A, "", "", 0),
                      button("FriendPanelCloseButton", 34, 30, 0xFF9A3A2A, "", "", 0),
                      button("FriendPanelFillAll", 130, 36, 0xFF3A6FD0, "fillAllText", "Fill all", 14),
                      button("FriendPanelSpeedAll", 130, 36, 0xFFE0A020, "speedAllText", "Speed all", 14),
                      button("FriendPanelArrow", 26, 40, 0xFF7A5A30, "", "", 0)});
    addHelperSymbols(spec, {"FriendPanelTile"},
                     {plain("FriendPanelTileSelected", 88, 97, 0x3330A0F0),
                      plain("FriendPanelTilePicture", 60, 60, 0xFFB8A27A),
                      plain("FriendPanelComboBg", 88, 30, 0xCC4A2E10),
                      button("FriendPanelInkButton", 34, 26, 0xFF3A6FD0, "", "", 0),
                      button("FriendPanelClockButton", 34, 26, 0xFFE0A020, "", "", 0)});
}

} // namespace contentgen
