#include "WorkshopHeaderArt.h"

#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr int SIGN_W = 300;
constexpr int SIGN_H = 80;
constexpr int ICON_W = 60;
constexpr int ICON_H = 54;
// The holder is smaller than the icon: the picture is fitted into it, then shown half as large
// again over the icon's face.
constexpr int HOLDER = 32;

// One slot of the sign: a face per state in its own colour (a padlock on the locked one) and the
// picture holder on every frame.
ClipSymbolSpec slotIcon() {
    std::vector<std::string> frames(std::begin(SLOT_SIGN_FRAMES), std::end(SLOT_SIGN_FRAMES));
    auto s = plain("CraftSlotSignIcon", ICON_W, ICON_H, 0x00000000, frames);
    const std::uint32_t fills[] = {0xFF8A8480, 0xFFE8DCC0, 0xFFB8D0F0, 0xFFB8E0A8};
    for (int frame = 1; frame <= 4; ++frame) {
        s.boxes.push_back(
            shapeBox("face" + std::to_string(frame), 0, 0, ICON_W, ICON_H, fills[frame - 1], frame, frame));
    }
    s.boxes.push_back(shapeBox("shackle", 24, 12, 12, 14, 0xFF3A3430, 1, 1));
    s.boxes.back().ellipse = true;
    s.boxes.push_back(shapeBox("lock", 20, 22, 20, 18, 0xFF4A4440, 1, 1));
    s.nested = {
        {"imageHolder_mc", "CraftSlotSignHolder", (ICON_W - HOLDER) / 2.0F, (ICON_H - HOLDER) / 2.0F}};
    return s;
}

std::vector<ClipSymbolSpec> helpers() {
    return {slotIcon(), plain("CraftSlotSignHolder", HOLDER, HOLDER, 0x00000000)};
}

} // namespace

std::optional<ClipSymbolSpec> workshopHeaderArtSymbol(const std::string& name) {
    if (name == "CraftSlotSign") {
        auto s = plain(name, SIGN_W, SIGN_H, 0xFF5A3A1E);
        s.boxes = {textBox("title_tf", 0, 2, SIGN_W, 18, "Workshop", 13, 0xFFE8B0, 1)};
        for (int i = 0; i < 4; ++i) {
            s.nested.push_back({"slot_0" + std::to_string(i), "CraftSlotSignIcon",
                                12.0F + static_cast<float>(i) * (ICON_W + 12), 22});
        }
        return s;
    }
    if (name == "SuppliesBtn") {
        auto s = plain(name, 150, 48, 0xFFC07830, {"_up", "_over", "_disabled"});
        s.boxes = {textBox("label_tf", 6, 12, 138, 24, "Supplies", 17, 0xFFFFFF, 1)};
        return s;
    }
    return std::nullopt;
}

void addWorkshopHeaderArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"CraftSlotSign"}, helpers());
}

} // namespace contentgen
