/*
 * Builds the message centre's clip symbols (the empty view, the section holder, the message tile,
 * the refresh button and the tab) and writes five placeholder pictures for it.
 * messageScreensArtSymbol() returns the symbol for a known name and nullopt otherwise. What those
 * symbols nest is defined in helpers() and tabHelpers() and linked by name, so both ends of a link
 * have to change together. Sizes used in several places are shared constants.
 */
#include "MessageScreensArt.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "PngWriter.h"
#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr int HOLDER_W = 600;
constexpr int TILE_W = 580;
constexpr int TILE_H = 90;

ClipSymbolSpec button(const std::string& name, int w, int h, std::uint32_t fill, const char* caption) {
    auto s = plain(name, w, h, fill, {"_up", "_over", "_disabled"});
    // A null caption means a button without a label box, as the 32-wide decline button has.
    // Otherwise the 24-high label is centred vertically: a height of 44 puts it at 10.
    if (caption) {
        s.boxes = {
            textBox("label_tf", 4, (h - 24) / 2.0F, static_cast<float>(w - 8), 24, caption, 16, WHITE, 1)};
    }
    return s;
}

// Shared by "MessageTile", which is asked for by name, and "GameNotificationsTile", which travels
// with the helpers, so a change here alters both.
ClipSymbolSpec tile(const std::string& name) {
    auto s = plain(name, TILE_W, TILE_H, 0xFFF6EBD2);
    s.boxes = {textBox("top_text", 170, 14, 260, 26, "", 16, INK, 0),
               textBox("bottom_text", 170, 46, 260, 26, "", 14, INK, 0)};
    // Thumb holder, accept and decline are all centred on 45, half the tile's height. Accept ends
    // at 530 and decline spans 538 to 570, inside the width of 580, so a wider accept button would
    // run into decline.
    s.nested = {{"portrait_container", "MsgPortrait", 8, 4},
                {"thumb_holder", "MsgThumbHolder", 100, 15},
                {"accept_button", "MsgAcceptButton", 440, 25},
                {"decline_button", "MsgDeclineButton", 538, 29}};
    return s;
}

std::vector<ClipSymbolSpec> helpers() {
    auto portrait = plain("MsgPortrait", 80, 82, 0x00000000);
    portrait.boxes = {textBox("label_tf", 0, 64, 80, 18, "", 12, INK, 1)};
    // One 64 x 64 holder symbol serves both the picture and the selection mark at the same place,
    // which keeps them the same size. It ends at 64, where the label's 18 rows begin.
    portrait.nested = {{"imageHolder_mc", "MsgPictureHolder", 8, 0},
                       {"selected_mc", "MsgPictureHolder", 8, 0}};
    auto header = plain("MsgHeader", HOLDER_W, 50, 0xFFD9C49A);
    header.boxes = {textBox("title_tf", 16, 10, 300, 30, "", 20, INK, 0)};
    // The count spans 330 to 370, right of the title that ends at 316, and accept-all spans 440 to
    // 580 of the 600.
    header.nested = {{"accept_all", "MsgAcceptAll", 440, 8}, {"numMessages", "MsgCount", 330, 12}};
    auto count = plain("MsgCount", 40, 26, 0xFFB03020);
    count.boxes = {textBox("num_messages_tf", 0, 2, 40, 22, "0", 15, WHITE, 1)};
    return {portrait,
            plain("MsgPictureHolder", 64, 64, 0x00000000),
            plain("MsgThumbHolder", 60, 60, 0x00000000),
            button("MsgAcceptButton", 90, 40, 0xFF3F8F3A, "Accept"),
            button("MsgDeclineButton", 32, 32, 0xFFB03020, nullptr),
            header,
            plain("MsgHolderBackground", HOLDER_W, 50, 0xFFEFE0BF),
            button("MsgAcceptAll", 140, 34, 0xFF3A7AB0, "Accept all"),
            count,
            button("MsgSendButton", 140, 44, 0xFF3F8F3A, "Send"),
            tile("GameNotificationsTile")};
}

std::vector<ClipSymbolSpec> tabHelpers() {
    auto flagHolder = plain("MsgTabFlagHolder", 28, 28, 0x00000000);
    flagHolder.nested = {{"flag_mc", "MsgTabFlag", 0, 0}};
    auto flag = plain("MsgTabFlag", 28, 28, 0xFFD03030);
    flag.boxes = {textBox("tf_num", 0, 4, 28, 20, "0", 14, WHITE, 1)};
    auto off = plain("MsgTabOff", 120, 36, 0xFFB8A27A);
    // The tab plates carry no text box of their own; their label is declared through labelField,
    // under the same name on both.
    off.labelField = "label_tf";
    auto on = plain("MsgTabOn", 120, 36, 0xFFF2E3BF);
    on.labelField = "label_tf";
    // The selected tab is the light one: its label in ink, or it would be white on cream.
    on.labelColour = INK;
    return {plain("MsgTabSize", 120, 36, 0x00000000), off, on, flagHolder, flag};
}

} // namespace

std::optional<ClipSymbolSpec> messageScreensArtSymbol(const std::string& name) {
    if (name == "NoMessagesView") {
        auto s = plain(name, 420, 160, 0xFFF6EBD2);
        s.boxes = {textBox("message_tf", 10, 10, 400, 86, "", 18, INK, 1)};
        // The 140-wide button at 140 is centred in 420, and starts 10 below the message, which
        // ends at 96.
        s.nested = {{"send_btn", "MsgSendButton", 140, 106}};
        return s;
    }
    if (name == "MessagesHolder") {
        auto s = plain(name, HOLDER_W, 50, 0x00000000);
        // Background and header both cover the holder's full 600 x 50, so a new header height has
        // to be set in all three symbols.
        s.nested = {{"bg_mc", "MsgHolderBackground", 0, 0}, {"header", "MsgHeader", 0, 0}};
        return s;
    }
    if (name == "MobileMessageCenterRefreshButton") {
        return button(name, 180, 44, 0xFF3A7AB0, "Refresh");
    }
    if (name == "MessageTile") {
        return tile(name);
    }
    if (name == "MessageTab") {
        auto s = plain(name, 120, 36, 0x00000000);
        // The off and on plates share one place and size, so switching between them does not move
        // the tab. The 28-wide flag at 96, -10 sticks out 4 past the right edge and 10 above the
        // top.
        s.nested = {{"size_mc", "MsgTabSize", 0, 0},
                    {"off_mc", "MsgTabOff", 0, 0},
                    {"on_mc", "MsgTabOn", 0, 0},
                    {"notice_flag", "MsgTabFlagHolder", 96, -10}};
        return s;
    }
    return std::nullopt;
}

void addMessageScreensArtHelpers(ClipLibrarySpec& spec) {
    // The refresh button is not listed because it nests nothing. Tabs are registered apart from
    // the rest since they share no helper with the other symbols.
    addHelperSymbols(spec, {"MessagesHolder", "MessageTile", "NoMessagesView"}, helpers());
    addHelperSymbols(spec, {"MessageTab"}, tabHelpers());
}

void writeMessageScreensPictures(const std::filesystem::path& out) {
    // At 60 x 60 these are exactly as large as "MsgThumbHolder". The files are named .jxr but hold
    // PNG bytes, and an existing file of the same name is replaced.
    for (const char* picture : {"friend_invite", "social_speedup", "ink_drop", "xp_gear", "default_item"}) {
        const auto path = out / "catalog/img/materials/1x" / (std::string(picture) + ".jxr");
        std::filesystem::create_directories(path.parent_path());
        const auto png = encodePng(drawPlaceholder(picture, 60, 60));
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!f)
            throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace contentgen
