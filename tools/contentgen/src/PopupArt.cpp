/*
 * Lays out the message boxes and their buttons, and supplies the smaller symbols they are
 * assembled from. popupArtSymbol returns one designed symbol by name, built afresh on each call,
 * with its nested parts given only as names. addPopupArtHelpers then appends the symbols behind
 * those names, so it has to run after the designed symbols are in the library. The helpers
 * themselves live in one list that is built on first use and copied from.
 */
#include "PopupArt.h"

#include <algorithm>
#include <vector>

namespace contentgen {

namespace {

// The three frames are the button's states, and "label_tf" is declared as the symbol's label field
// instead of being placed as a text box.
ClipSymbolSpec labelButton(const char* name, int w, int h, std::uint32_t fill) {
    auto s = plain(name, w, h, fill, {"_up", "_over", "_disabled"});
    s.labelField = "label_tf";
    return s;
}

const std::vector<ClipSymbolSpec>& helpers() {
    static const std::vector<ClipSymbolSpec> list = {
        plain("AlertImageHolder", 120, 120, 0x00000000),
        plain("AlertCloseButton", 40, 40, 0xFFB03020),
        plain("SmallPopupLock", 40, 48, 0xFF8A6A2A),
        labelButton("SmallPopupButton", 160, 48, 0xFF3F8F3A),
        labelButton("UpdatePopupButton", 180, 48, 0xFF3F8F3A),
        plain("UpdatePopupCloseButton", 40, 40, 0xFFB03020),
        [] {
            auto s = plain("UpdatePopupBullet", 440, 40, 0x00000000);
            // The text starts 24 in and runs to the right edge (24 + 416 = 440), which keeps the
            // left strip free.
            s.boxes = {textBox("bulletText", 24, 0, 416, 40, "Point", 18, 0x4A2E10, 0)};
            return s;
        }(),
    };
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> popupArtSymbol(const std::string& name) {
    constexpr std::uint32_t INK = 0x4A2E10;
    if (name == "GenericPopup1") {
        auto s = plain("GenericPopup1", 600, 380, 0xFFE8DCC0);
        // A transparent area marking where the buttons go; it ends at 360, 20 above the popup's
        // lower edge.
        s.boxes = {shapeBox("buttonContainer_mc", 0, 280, 600, 80, 0x00000000),
                   textBox("title_text", 40, 24, 520, 40, "Title", 28, INK, 1),
                   textBox("body_text", 180, 90, 380, 150, "Message", 20, INK, 0)};
        s.nested = {{"imageHolder_mc", "AlertImageHolder", 40, 90},
                    {"close_btn", "AlertCloseButton", 556, 4}};
        return s;
    }
    if (name == "GenericPopup") {
        auto s = plain("GenericPopup", 480, 300, 0xFFE8DCC0);
        s.boxes = {textBox("title_text", 30, 20, 420, 36, "Title", 26, INK, 1),
                   textBox("body_text", 30, 70, 420, 130, "Message", 20, INK, 1)};
        // Both parts are centred on x = 240: the lock is 40 wide from 220, the button 160 wide
        // from 160.
        s.nested = {{"lock", "SmallPopupLock", 220, 196}, {"button", "SmallPopupButton", 160, 232}};
        return s;
    }
    if (name == "GameUpdatePopup") {
        // The popup stays at the top of the game area (it is centred across only): the art holds the
        // panel below a clear margin, so that it stands in the middle of the default 640 high area.
        constexpr float TOP = 110;
        // The symbol is 530 high, and the panel spans 110 to 530, so its middle is at 320, half of
        // 640. Each y position below counts from TOP; a part placed without it would land in the
        // clear margin or too high on the panel.
        auto s = plain("GameUpdatePopup", 560, 420 + static_cast<int>(TOP), 0x00000000);
        s.boxes = {shapeBox("background_mc", 0, TOP, 560, 420, 0xFFE8DCC0),
                   textBox("title", 40, TOP + 24, 480, 40, "Update", 28, INK, 1),
                   textBox("titleDescription", 40, TOP + 70, 480, 30, "A new version is here", 20, INK, 1)};
        // The 40 high points follow at a step of 50. The two 180 wide buttons span 90 to 270 and
        // 290 to 470, centred as a pair on 280.
        s.nested = {{"closeBtn", "UpdatePopupCloseButton", 516, TOP + 4},
                    {"point0", "UpdatePopupBullet", 60, TOP + 120},
                    {"point1", "UpdatePopupBullet", 60, TOP + 170},
                    {"point2", "UpdatePopupBullet", 60, TOP + 220},
                    {"refreshButton", "UpdatePopupButton", 90, TOP + 340},
                    {"updateButton", "UpdatePopupButton", 290, TOP + 340}};
        return s;
    }
    if (name == "ComingSoonPopup") {
        // One frame per feature, labelled with its name.
        auto s = plain("ComingSoonPopup", 480, 300, 0xFFE8DCC0, {"achievements", "t3_theater"});
        // The button's text is a field of the popup itself, placed within the area of "ok_btn"
        // (150 to 330 across, 230 to 278 down).
        s.boxes = {shapeBox("background_mc", 0, 0, 480, 300, 0xFFE8DCC0),
                   textBox("title_tf", 30, 20, 420, 40, "Coming soon", 26, INK, 1),
                   textBox("message_tf", 30, 80, 420, 120, "Message", 20, INK, 1),
                   textBox("button_label_tf", 170, 236, 140, 36, "OK", 20, 0xFFFFFF, 1)};
        s.nested = {{"ok_btn", "UpdatePopupButton", 150, 230}};
        return s;
    }
    if (name == "GreenButton") {
        return labelButton("GreenButton", 140, 44, 0xFF3F8F3A);
    }
    if (name == "FBLogout_Btn") {
        return labelButton("FBLogout_Btn", 140, 44, 0xFF3B5998);
    }
    // The scene loaders, in and out: a two-frame clip with the loading text under a loading bar.
    if (name == "loader_inklings" || name == "loader_inklings_reverse") {
        // Both directions share one design and differ only in the exported name.
        auto s = plain(name == "loader_inklings" ? "loader_inklings" : "loader_inklings_reverse", 320, 200,
                       0xFF202028, {"start", "loop"});
        s.boxes = {shapeBox("launch_loadbar", 60, 150, 200, 12, 0xFF606060),
                   textBox("loadingText", 20, 100, 280, 36, "Loading", 22, 0xFFFFFF, 1)};
        return s;
    }
    if (name == "ExitButton") {
        return labelButton("ExitButton", 120, 44, 0xFFB03020);
    }
    return std::nullopt;
}

void addPopupArtHelpers(ClipLibrarySpec& spec) {
    // Nested parts are the sign that helpers are needed, not particular names: a library holding
    // just "GreenButton" or a loader gets none, since those nest nothing.
    const bool designed = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                      [](const ClipSymbolSpec& s) { return !s.nested.empty(); });
    if (!designed) {
        return;
    }
    for (const auto& helper : helpers()) {
        // A symbol already present under the helper's name is kept, and a second call adds
        // nothing. Otherwise the whole list goes in, even if the library's popup uses only some of
        // it.
        const bool present = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                         [&](const ClipSymbolSpec& s) { return s.name == helper.name; });
        if (!present) {
            spec.symbols.push_back(helper);
        }
    }
}

} // namespace contentgen
