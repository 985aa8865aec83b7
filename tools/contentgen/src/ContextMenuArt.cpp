#include "ContextMenuArt.h"

#include <string>

namespace contentgen {

namespace {
constexpr int TILE_W = 170;
constexpr int TILE_H = 200;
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
    s.boxes.push_back(shapeBox("hidden_bg", 10, 10, TILE_W - 20, 110, 0xFF4A4038));
    s.boxes.push_back(textBox("sceneTitle", 8, 124, TILE_W - 16, 22, "", 14, INK));
    // The reward face lies under the front face; a flipped tile hides the front.
    s.nested = {{"rewards_mc", "CtxRewards", 10, 10},
                {"frontSprHolder", "CtxFront", 10, 10},
                {"stars_mc", "CtxStars", 30, 150},
                {"newMC", "CtxNewMarker", 100, 2},
                {"inkHolder", "CtxInkHolder", TILE_W - 48, 150}};
    return s;
}

ClipSymbolSpec front() {
    auto s = plainSymbol("CtxFront", TILE_W - 20, 110, 0x00000000);
    s.nested = {{"thumbHolder", "CtxThumbHolder", 0, 0},
                {"stdIcon", "CtxStdIcon", 4, 4},
                {"normalIcon", "CtxNormalIcon", 4, 4},
                {"lsdIcon", "CtxLsdIcon", 4, 4}};
    return s;
}

ClipSymbolSpec rewards() {
    auto s = plainSymbol("CtxRewards", TILE_W - 20, 110, 0xFFD8C8A0);
    s.nested = {{"r0", "CtxRewardHolder", 6, 6},
                {"r1", "CtxRewardHolder", 78, 6},
                {"r2", "CtxRewardHolder", 6, 58},
                {"r3", "CtxRewardHolder", 78, 58}};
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

    auto background = plainSymbol("bg", 760, 210, 0xE0F0E6C8);
    // The arrows say which way they page.
    auto prev = plainSymbol("prevBtn", 40, 60, 0xFF806040);
    prev.boxes = {textBox("arrow_tf", 0, 12, 40, 36, "<", 28, 0xFFFFFF)};
    auto next = plainSymbol("nextBtn", 40, 60, 0xFF806040);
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
                   plainSymbol("CtxThumbHolder", TILE_W - 20, 110, 0xFF8A7A68),
                   plainSymbol("CtxStdIcon", 22, 22, 0xFF3070C0),
                   plainSymbol("CtxNormalIcon", 22, 22, 0xFF40A040),
                   plainSymbol("CtxLsdIcon", 22, 22, 0xFFC04080),
                   plainSymbol("CtxRewardHolder", 66, 46, 0xFFFFF8E8),
                   plainSymbol("CtxUnlockImageHolder", 280, 170, 0xFF8A7A68)};
    return lib;
}

} // namespace contentgen
