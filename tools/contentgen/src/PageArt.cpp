/*
 * Keeps a fixed table of popup chrome symbols and looks them up by name. The table is built once,
 * on the first call of pageArtSymbols, and shared by reference from then on. pageArtSymbol hands
 * out copies, so a caller may change what it gets without touching the table.
 */
#include "PageArt.h"

namespace contentgen {

namespace {} // namespace

const std::vector<ClipSymbolSpec>& pageArtSymbols() {
    static const std::vector<ClipSymbolSpec> symbols = [] {
        auto header = plain("PopupMetalHeader", 960, 64, 0xFF6E7680);
        // The clasps sit flush with both ends of the bar: 912 + 48 = 960.
        header.boxes = {shapeBox("ClaspLeft_mc", 0, 0, 48, 64, 0xFF3C4148),
                        shapeBox("ClaspRight_mc", 912, 0, 48, 64, 0xFF3C4148)};
        // Only the sheet is shown; the symbol around it stays invisible.
        auto paper = plain("PaperMc", 960, 640, 0x00000000);
        paper.boxes = {shapeBox("clip_mc", 0, 84, 960, 540, 0xFFF3E9D2)};
        auto background = plain("PopupBackground", 960, 640, 0xFF6B4A2E);
        background.labelField = "title_tf";
        background.labelY = 20;
        return std::vector<ClipSymbolSpec>{
            header,
            paper,
            plain("PaperType2", 900, 500, 0xFFEFE3C8),
            background,
            plain("SmallPopupBG0", 480, 320, 0xFFE8DCC0),
            plain("SmallPopupBG1", 480, 340, 0xFFD8C8A0),
            plain("BackBtn", 72, 48, 0xFF3A6F9A),
            plain("CloseBtn", 48, 48, 0xFFB03020),
            plain("closeBtnSmall", 32, 32, 0xFFB03020),
        };
    }();
    return symbols;
}

// Names compare exactly, case included, and an unknown name gives nullopt rather than an error.
std::optional<ClipSymbolSpec> pageArtSymbol(const std::string& name) {
    for (const auto& s : pageArtSymbols()) {
        if (s.name == name) {
            return s;
        }
    }
    return std::nullopt;
}

} // namespace contentgen
