/*
 * Turns a symbol name into its art, or into nullopt when the name is not one of the settings
 * symbols, so a caller can tell "not mine" from a result. Three controls with named parts are put
 * together one by one; the other pictures come from a table of size, fill and caption. Names must
 * match exactly, including case.
 */
#include "SettingsArt.h"

#include <string_view>

namespace contentgen {

namespace {} // namespace

std::optional<ClipSymbolSpec> settingsArtSymbol(const std::string& name) {
    constexpr std::uint32_t INK = 0x4A2E10;
    if (name == "LabelButton") {
        auto s = plain("LabelButton", 220, 56, 0xFF3F6F9A, {"_up", "_over", "_disabled"});
        s.labelField = "label_tf";
        return s;
    }
    if (name == "SettingsIconBtn") {
        auto s = plain("SettingsIconBtn", 120, 150, 0xFFD8CCB0);
        // Both slider states fill the same rectangle, so a page has to hide one to show the other.
        // The transparent holder is 50 x 50, the size of the toggle icons in the table below, and
        // centred: 35 + 50 + 35 = 120.
        s.boxes = {shapeBox("sliderOff_mc", 10, 104, 100, 36, 0xFF8A8A8A),
                   shapeBox("sliderOn_mc", 10, 104, 100, 36, 0xFF3F8F3A),
                   shapeBox("IconHolder_mc", 35, 20, 50, 50, 0x00000000)};
        return s;
    }
    if (name == "LanguageButton") {
        auto s = plain("LanguageButton", 260, 70, 0xFFE8DCC0);
        // From here to the end of the block `name` is this box and hides the parameter.
        auto name = shapeBox("language", 16, 14, 196, 42, INK);
        name.text = true;
        name.caption = "Language";
        name.fontSize = 24;
        name.font = "Museo Slab 500";
        s.boxes = {shapeBox("checkMark", 222, 20, 28, 28, 0xFF2F9F3A), name};
        return s;
    }
    // The toggles and buttons carry no label of their own on the page: each picture says in a word
    // what it switches or opens, as the real icons do by their drawing.
    struct Icon {
        const char* name;
        int w, h;
        std::uint32_t fill;
        const char* caption;
    };
    // A new picture needs just a row here; the loop below does the rest.
    static const Icon icons[] = {
        {"MusicIcon", 50, 50, 0xFF9A4FB0, "Music"},
        {"SoundIcon", 50, 50, 0xFF4F7FB0, "Sound"},
        {"FaceBookIcon", 50, 50, 0xFF3B5998, "Facebook"},
        {"GameCenterIcon", 50, 50, 0xFF60B060, "Game Center"},
        {"GooglePlayIcon", 50, 50, 0xFFDB4437, "Google"},
        {"OrvaneBtn", 200, 80, 0xFFB07030, "More games"},
        {"PromoTile", 200, 80, 0xFF7A7A7A, "Our next game"},
        {"SettingsTitle", 300, 60, 0xFFC0A070, ""},
        {"SettingsBG", 400, 300, 0xFFE0D4B8, ""},
    };
    for (const auto& icon : icons) {
        if (name == icon.name) {
            auto s = plain(icon.name, icon.w, icon.h, icon.fill);
            // An empty caption leaves the picture without a text box.
            if (*icon.caption != 0) {
                const bool small = icon.w < 100;
                // Long words take a smaller face, to fit the small icons' width.
                const float size = small ? (std::string_view(icon.caption).size() > 6 ? 8 : 11) : 22;
                // Centres the line by its type size: at size 22 on a height of 80 the box starts
                // at 40 - 15.4 = 24.6 and is 33 high, so its middle lies near 41.
                s.boxes = {textBox("caption_tf", 0, static_cast<float>(icon.h) / 2 - size * 0.7f,
                                   static_cast<float>(icon.w), size * 1.5f, icon.caption, size, 0xFFFFFF, 1)};
            }
            return s;
        }
    }
    return std::nullopt;
}

} // namespace contentgen
