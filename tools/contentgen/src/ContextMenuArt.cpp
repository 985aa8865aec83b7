#include "ContextMenuArt.h"

#include <string>

namespace contentgen {

namespace {
constexpr int TILE_W = 170;
constexpr int TILE_H = 200;
// The tile's picture and texts sit inside a blank margin wider than what the menu's sheet lets of
// the next page's first tile into its window (its padding plus the neighbours' overlap of 7).
constexpr int INSET = 18;
constexpr int CONTENT_W = TILE_W - 2 * INSET;
constexpr std::uint32_t INK = 0x402810;

ClipSymbolSpec plainSymbol(const std::string& name, int w, int h, std::uint32_t fill,
                           std::vector<std::string> labels = {}) {
    ClipSymbolSpec s(name, std::move(labels));
    s.width = w;
    s.height = h;
    s.plain = true;
    s.fill = fill;
    return s;
}

std::vector<std::string> numberedFrames(const std::string& prefix, int count) {
    std::vector<std::string> labels;
    for (int i = 1; i <= count; ++i) {
        labels.push_back(prefix + std::to_string(i));
    }
    return labels;
}

// A star fills from empty (frame 1) to full (frame 11): its gold part grows frame by frame.
ClipSymbolSpec star() {
    auto s = plainSymbol("CtxStar", 20, 20, 0xFF806850, numberedFrames("s", 11));
    for (int f = 2; f <= 11; ++f) {
        const float w = 20.0F * static_cast<float>(f - 1) / 10.0F;
        s.boxes.push_back(shapeBox("fill" + std::to_string(f), 0, 0, w, 20, 0xFFFFD040, f, f));
    }
    return s;
}

ClipSymbolSpec tile(const std::string& name, std::uint32_t fill) {
    auto s = plainSymbol(name, TILE_W, TILE_H, fill);
    s.boxes.push_back(shapeBox("hidden_bg", INSET, 10, CONTENT_W, 110, 0xFF4A4038));
    s.boxes.push_back(textBox("sceneTitle", INSET - 2, 124, CONTENT_W + 4, 22, "", 14, INK));
    // The reward face lies under the front face; a flipped tile hides the front.
    s.nested = {{"rewards_mc", "CtxRewards", INSET, 10},
                {"frontSprHolder", "CtxFront", INSET, 10},
                {"stars_mc", "CtxStars", (TILE_W - 110) / 2.0F, 150},
                {"newMC", "CtxNewMarker", TILE_W - INSET - 60, 2},
                {"inkHolder", "CtxInkHolder", TILE_W - INSET - 40, 150}};
    return s;
}

ClipSymbolSpec front() {
    auto s = plainSymbol("CtxFront", CONTENT_W, 110, 0x00000000);
    s.nested = {{"thumbHolder", "CtxThumbHolder", 0, 0},
                {"stdIcon", "CtxStdIcon", 4, 4},
                {"normalIcon", "CtxNormalIcon", 4, 4},
                {"lsdIcon", "CtxLsdIcon", 4, 4}};
    return s;
}

ClipSymbolSpec rewards() {
    auto s = plainSymbol("CtxRewards", CONTENT_W, 110, 0xFFD8C8A0);
    s.nested = {{"r0", "CtxRewardHolder", 4, 6},
                {"r1", "CtxRewardHolder", CONTENT_W / 2.0F + 1, 6},
                {"r2", "CtxRewardHolder", 4, 58},
                {"r3", "CtxRewardHolder", CONTENT_W / 2.0F + 1, 58}};
    return s;
}

ClipSymbolSpec stars() {
    auto s = plainSymbol("CtxStars", 110, 20, 0x00000000);
    for (int i = 0; i < 5; ++i) {
        s.nested.push_back({"star" + std::to_string(i + 1), "CtxStar", static_cast<float>(22 * i), 0});
    }
    return s;
}

ClipSymbolSpec newMarker(const std::string& name, std::vector<std::string> labels = {}) {
    auto s = plainSymbol(name, 60, 20, 0xFFC03020, std::move(labels));
    s.boxes.push_back(textBox("newText", 2, 1, 56, 18, "NEW", 12, 0xFFFFFF));
    return s;
}
} // namespace

ClipLibrarySpec contextMenuLibrary() {
    ClipLibrarySpec lib;
    lib.file = "flash/swf/hog/1x/ContextMenu.clip";

    auto lock = plainSymbol("lockIcon", 36, 40, 0xFF606878, numberedFrames("open", 6));
    for (int f = 2; f <= 6; ++f) {
        lock.boxes.push_back(shapeBox("shackle" + std::to_string(f), 8, 0, 20,
                                      12.0F - 2.0F * static_cast<float>(f), 0xFFB0B8C8, f, f));
    }

    auto upgrade = plainSymbol("upgrade_btn", 130, 170, 0xFF6A8A50);
    upgrade.boxes = {textBox("levelText", 8, 20, 114, 24, "", 16, 0xFFFFFF),
                     textBox("upgradeText", 8, 120, 114, 24, "", 16, 0xFFFFFF)};

    // The flag rises over its frames and stops on the last.
    auto flag = plainSymbol("NewSceneFlagAnimation", 60, 24, 0x00000000, numberedFrames("flag", 5));
    flag.nested = {{"newMC", "CtxFlagMarker", 0, 0}};
    auto flagMarker = newMarker("CtxFlagMarker");

    auto unlockTile = plainSymbol("SceneUnlockedTile", 300, 220, 0xFFF0E0C0);
    unlockTile.nested = {{"imageHolder", "CtxUnlockImageHolder", 10, 10},
                         {"newBanner", "CtxNewBanner", 90, 190}};
    auto banner = plainSymbol("CtxNewBanner", 120, 28, 0x00000000, {"hidden", "in1", "in2", "shown"});
    banner.nested = {{"banner", "CtxBannerFace", 0, 0, 2, 4}};
    auto bannerFace = plainSymbol("CtxBannerFace", 120, 28, 0xFFC03020);
    bannerFace.boxes = {textBox("text", 4, 3, 112, 22, "", 14, 0xFFFFFF)};

    // The menu's paged sheet is the background less half of each arrow and an inner margin of 5 on
    // each side. It keeps four columns only while four tiles' widths fit in it, and its pages follow
    // each other without a gap: at exactly that width only the padding and the neighbours' overlap
    // of the next page's first tile reach into the window, inside the tile's blank margin.
    constexpr int ARROW_W = 40;
    constexpr int PAGE_W = 4 * TILE_W;
    auto background = plainSymbol("bg", PAGE_W + 2 * 5 + ARROW_W, 210, 0xE0F0E6C8);
    // The arrows say which way they page.
    auto prev = plainSymbol("prevBtn", ARROW_W, 60, 0xFF806040);
    prev.boxes = {textBox("arrow_tf", 0, 12, 40, 36, "<", 28, 0xFFFFFF)};
    auto next = plainSymbol("nextBtn", ARROW_W, 60, 0xFF806040);
    next.boxes = {textBox("arrow_tf", 0, 12, 40, 36, ">", 28, 0xFFFFFF)};

    lib.symbols = {tile("playSceneTile", 0xFFF3E6C8),
                   tile("playSceneTileT4", 0xFFD8D0F0),
                   lock,
                   upgrade,
                   flag,
                   unlockTile,
                   background,
                   prev,
                   next,
                   front(),
                   rewards(),
                   stars(),
                   star(),
                   newMarker("CtxNewMarker"),
                   flagMarker,
                   banner,
                   bannerFace,
                   plainSymbol("CtxInkHolder", 40, 40, 0x00000000),
                   plainSymbol("CtxThumbHolder", CONTENT_W, 110, 0xFF8A7A68),
                   plainSymbol("CtxStdIcon", 22, 22, 0xFF3070C0),
                   plainSymbol("CtxNormalIcon", 22, 22, 0xFF40A040),
                   plainSymbol("CtxLsdIcon", 22, 22, 0xFFC04080),
                   plainSymbol("CtxRewardHolder", CONTENT_W / 2 - 5, 46, 0xFFFFF8E8),
                   plainSymbol("CtxUnlockImageHolder", 280, 170, 0xFF8A7A68)};
    return lib;
}

} // namespace contentgen
