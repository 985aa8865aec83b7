#include "UnlockPopupArt.h"

#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    // Faint, so that a picture that did not load leaves a visible place.
    list.push_back(plain("UnlockImageHolder", 300, 220, 0x30000000));
    // The workshop's crafting tile stands in it at its own size.
    list.push_back(plain("UnlockCraftTileHolder", 166, 230, 0x00000000));
    list.push_back(plain("UnlockCloseButton", 40, 40, 0xFFB03020));
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> unlockPopupArtSymbol(const std::string& name) {
    if (name == "UnlockBase") {
        // Transparent: the small popup background gives it its look.
        // The picture on the left, the crafting tile beside it, the line below both.
        auto s = plain(name, 600, 400, 0x00000000);
        s.boxes = {textBox("title_tf", 40, 16, 520, 36, "Title", 26, INK, 1),
                   textBox("info_tf", 40, 316, 520, 28, "Info", 16, INK, 1)};
        s.nested = {{"imageHolder_mc", "UnlockImageHolder", 40, 66},
                    {"craftTileHolder", "UnlockCraftTileHolder", 390, 62},
                    {"close_btn", "UnlockCloseButton", 550, 10}};
        return s;
    }
    if (name == "PreviewHolder") {
        return plain(name, 290, 210, 0xFFD8C8A0);
    }
    return std::nullopt;
}

void addUnlockPopupArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"UnlockBase"}, helpers());
}

void addUnlockPopupTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    texts["scenes"]["SCENE_UNLOCK_TEXT_PART1"] = "You have what it takes to unlock %scene%!";
    texts["scenes"]["SCENE_UNLOCK_TEXT_PART2"] = "You have what it takes to unlock %building%!";
    texts["scenes"]["SCENE_UNLOCK_TEXT_PART3"] = "Craft the item that unlocks %scene%.";
    texts["generic"]["cant_unlock_yet_title"] = "Not yet!";
    texts["generic"]["cant_unlock_yet_body"] = "Complete \"%questName%\" first.";
    texts["crafting"]["UNLOCK"] = "Unlock";
}

} // namespace contentgen
