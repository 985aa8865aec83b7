/*
 * Builds the kingdom unlock popup, the frame for a kingdom's picture and the craft tile as clip
 * symbols, and fills in the popup's texts. kingdomUnlockArtSymbol() answers for three names and
 * gives nullopt for any other. The parts these symbols nest come from helpers() and are matched by
 * name alone, so a renamed part has to change in both places.
 */
#include "KingdomUnlockArt.h"

#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;

ClipSymbolSpec button(const char* name, int w, std::uint32_t fill, const char* caption, bool cost) {
    auto s = plain(name, w, 48, fill, {"_up", "_over", "_disabled"});
    // With a cost on a 200-wide button the caption spans 8 to 144 and the price 144 to 184, so the
    // two meet without overlapping. Without a cost the caption keeps a margin of 8 on both sides.
    s.boxes = {textBox("btn_text", 8, 12, cost ? w - 64.0F : w - 16.0F, 24, caption, 18, 0xFFFFFF, 1)};
    if (cost) {
        s.boxes.push_back(textBox("value_tf", w - 56.0F, 12, 40, 24, "0", 18, 0xFFE070, 1));
    }
    return s;
}

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(plain("KingdomUnlockImageHolder", 240, 180, 0x00000000));
    list.push_back(plain("KingdomUnlockCloseButton", 40, 40, 0xFFB03020));
    list.push_back(button("KingdomUnlockStartNow", 180, 0xFF3F8F3A, "Unlock", false));
    list.push_back(button("KingdomUnlockUnlockNow", 200, 0xFF2F6FB0, "Unlock now", true));
    list.push_back(button("KingdomUnlockSpeedCraft", 200, 0xFF8040A0, "Speed up", true));
    list.push_back(button("KingdomUnlockCraft", 160, 0xFFB07020, "Craft", false));
    list.push_back(plain("KingdomPreviewPicture", 224, 164, 0xFF8FA8B8));
    list.push_back(plain("CraftTileIconHolder", 64, 64, 0x00000000));
    {
        auto s = plain("CraftTileProgressBar", 140, 20, 0xFF404040);
        // The shape and the time text fill the same 140 x 20 as the symbol itself, so a new size
        // has to be set in all three.
        s.boxes = {shapeBox("progress", 0, 0, 140, 20, 0xFF3F8F3A),
                   textBox("time_tf", 0, 0, 140, 20, "00:00:00", 14, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> kingdomUnlockArtSymbol(const std::string& name) {
    if (name == "KingdomUnlock") {
        auto s = plain(name, 560, 400, 0xFFE8DCC0);
        s.boxes = {textBox("title_tf", 40, 20, 440, 40, "Kingdom", 28, INK, 1),
                   textBox("info_tf", 300, 90, 230, 150, "Information", 18, INK, 0)};
        // Unlock-now stands beside craft; centred on start-now when craft is not offered.
        s.nested = {{"imageHolder_mc", "KingdomUnlockImageHolder", 40, 80},
                    {"close_btn", "KingdomUnlockCloseButton", 512, 8},
                    {"startNow_btn", "KingdomUnlockStartNow", 190, 320},
                    {"unlockNow_btn", "KingdomUnlockUnlockNow", 300, 320},
                    {"speedCraft_btn", "KingdomUnlockSpeedCraft", 180, 320},
                    {"craft_btn", "KingdomUnlockCraft", 80, 320}};
        return s;
    }
    if (name == "KingdomPreviewHolder") {
        auto s = plain(name, 240, 180, 0xFF6A3F1C);
        // A picture of 224 x 164 at 8, 8 leaves a border of 8 on all four sides of the 240 x 180
        // frame.
        s.nested = {{"holder", "KingdomPreviewPicture", 8, 8}};
        return s;
    }
    if (name == "CraftTile") {
        auto s = plain(name, 160, 140, 0xFFF0E4C8);
        s.boxes = {textBox("title_tf", 8, 4, 144, 24, "Item", 16, INK, 1)};
        s.nested = {{"iconHolder", "CraftTileIconHolder", 48, 30},
                    {"progressBar", "CraftTileProgressBar", 10, 110}};
        return s;
    }
    return std::nullopt;
}

void addKingdomUnlockArtHelpers(ClipLibrarySpec& spec) {
    // These are the names kingdomUnlockArtSymbol() builds; a new one there that nests a helper
    // belongs in this list too.
    addHelperSymbols(spec, {"KingdomUnlock", "KingdomPreviewHolder", "CraftTile"}, helpers());
}

void addKingdomUnlockTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    // The group is created if it is missing, and the assignments below replace texts already
    // stored under these keys.
    auto& crafting = texts["crafting"];
    crafting["UNLOCK"] = "Unlock";
    crafting["COLLECT"] = "Collect";
    crafting["SPEEDUP"] = "Speed up";
    crafting["UNLOCK_NOW"] = "Unlock now";
    crafting["CRAFT"] = "Craft";
    crafting["UNLOCK_KINGDOM_SUCCESS"] = "You hold the key to this kingdom. Unlock it now!";
    crafting["UNLOCK_KINGDOM_MSG"] = "Craft the key to this kingdom in the workshop, or unlock it at once.";
}

} // namespace contentgen
