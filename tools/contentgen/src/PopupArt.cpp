#include "PopupArt.h"

#include <algorithm>
#include <vector>

namespace contentgen {

namespace {

ClipSymbolSpec plain(const char* name, int w, int h, std::uint32_t fill,
                     std::vector<std::string> labels = {}) {
    ClipSymbolSpec s{name, std::move(labels), false};
    s.width = w;
    s.height = h;
    s.plain = true;
    s.fill = fill;
    return s;
}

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
    };
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> popupArtSymbol(const std::string& name) {
    constexpr std::uint32_t INK = 0x4A2E10;
    if (name == "GenericPopup1") {
        auto s = plain("GenericPopup1", 600, 380, 0xFFE8DCC0);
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
        s.nested = {{"lock", "SmallPopupLock", 220, 196}, {"button", "SmallPopupButton", 160, 232}};
        return s;
    }
    if (name == "GreenButton") {
        return labelButton("GreenButton", 140, 44, 0xFF3F8F3A);
    }
    return std::nullopt;
}

void addPopupArtHelpers(ClipLibrarySpec& spec) {
    const bool designed = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                      [](const ClipSymbolSpec& s) { return !s.nested.empty(); });
    if (!designed) {
        return;
    }
    for (const auto& helper : helpers()) {
        const bool present = std::any_of(spec.symbols.begin(), spec.symbols.end(),
                                         [&](const ClipSymbolSpec& s) { return s.name == helper.name; });
        if (!present) {
            spec.symbols.push_back(helper);
        }
    }
}

} // namespace contentgen
