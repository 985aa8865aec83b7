#include "SettingsArt.h"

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
        s.boxes = {shapeBox("sliderOff_mc", 10, 104, 100, 36, 0xFF8A8A8A),
                   shapeBox("sliderOn_mc", 10, 104, 100, 36, 0xFF3F8F3A),
                   shapeBox("IconHolder_mc", 35, 20, 50, 50, 0x00000000)};
        return s;
    }
    if (name == "LanguageButton") {
        auto s = plain("LanguageButton", 260, 70, 0xFFE8DCC0);
        auto name = shapeBox("language", 16, 14, 196, 42, INK);
        name.text = true;
        name.caption = "Language";
        name.fontSize = 24;
        name.font = "Museo Slab 500";
        s.boxes = {shapeBox("checkMark", 222, 20, 28, 28, 0xFF2F9F3A), name};
        return s;
    }
    struct Icon {
        const char* name;
        int w, h;
        std::uint32_t fill;
    };
    static const Icon icons[] = {
        {"MusicIcon", 50, 50, 0xFF9A4FB0},      {"SoundIcon", 50, 50, 0xFF4F7FB0},
        {"FaceBookIcon", 50, 50, 0xFF3B5998},   {"GameCenterIcon", 50, 50, 0xFF60B060},
        {"GooglePlayIcon", 50, 50, 0xFFDB4437}, {"OrvaneBtn", 200, 80, 0xFFB07030},
        {"PromoTile", 200, 80, 0xFF7A7A7A},     {"SettingsTitle", 300, 60, 0xFFC0A070},
        {"SettingsBG", 400, 300, 0xFFE0D4B8},
    };
    for (const auto& icon : icons) {
        if (name == icon.name) {
            return plain(icon.name, icon.w, icon.h, icon.fill);
        }
    }
    return std::nullopt;
}

} // namespace contentgen
