/*
 * Builds the specs of the crafting slot's tile, the popup around such tiles and the workshop's
 * crafting tile. craftSlotArtSymbol returns a designed symbol whose children are only named;
 * helpers builds these children, including the five-state clip from tileFrames, and
 * addCraftSlotArtHelpers passes them to a library. Both tiles use the same buttons, time bar and
 * picture holder, so a change to one of those shows in each. The level badge of ActiveCraftTile is
 * the exception, as it comes from addCraftDetailsPagesArtHelpers.
 */
#include "CraftSlotArt.h"

#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr int TILE_W = 150;
constexpr int TILE_H = 220;

// A button face with its label; `costField` adds the price field at its right.
ClipSymbolSpec button(const char* name, int w, std::uint32_t fill, const char* caption,
                      const char* costField) {
    auto s = plain(name, w, 36, fill, {"_up", "_over", "_disabled"});
    const bool cost = costField != nullptr;
    // With a price, a 130-wide button has its caption from 6 to 84 and the price from 86 to 124;
    // without one the caption runs on to 124.
    s.boxes = {textBox("label_tf", 6, 8, cost ? w - 52.0F : w - 12.0F, 22, caption, 15, 0xFFFFFF, 1)};
    if (cost) {
        s.boxes.push_back(textBox(costField, w - 44.0F, 8, 38, 22, "0", 15, 0xFFE070, 1));
    }
    return s;
}

// The tile clip: one frame per state, each in its own colour with its name, the picture's
// background and holder on every frame.
ClipSymbolSpec tileFrames() {
    // The order of the labels gives the frame numbers, from inactive on 1 to locked on 5. The
    // colours below follow the same order and the lock is tied to frame 5, so adding or moving a
    // state means changing the labels, the colours, the loop's bound and the lock together.
    auto s = plain("CraftSlotTileFrames", TILE_W, TILE_H, 0x00000000,
                   {"inactive", "inProgress", "complete", "canPurchase", "locked"});
    const std::uint32_t fills[] = {0xFFE8DCC0, 0xFFD8E4F0, 0xFFD8F0D0, 0xFFF4E2B0, 0xFF9A9490};
    for (int frame = 1; frame <= 5; ++frame) {
        s.boxes.push_back(
            shapeBox("face" + std::to_string(frame), 0, 0, TILE_W, TILE_H, fills[frame - 1], frame, frame));
    }
    // The lock over the picture's place of a slot not for sale yet.
    s.boxes.push_back(shapeBox("lock", 55, 60, 40, 44, 0xFF4A4440, 5, 5));
    // The holder is 80 wide inside a background of 100 and offset by 10 both ways, so the picture
    // keeps an even margin.
    s.nested = {{"bg_mc", "CraftSlotPictureBg", 25, 40}, {"imageHolder_mc", "CraftSlotImageHolder", 35, 50}};
    return s;
}

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    list.push_back(tileFrames());
    // Black at an alpha of 0x30, about a fifth, so the background darkens the colour of the
    // current state instead of hiding it.
    list.push_back(plain("CraftSlotPictureBg", 100, 100, 0x30000000));
    list.push_back(plain("CraftSlotImageHolder", 80, 80, 0x00000000));
    list.push_back(button("CraftSlotBuyButton", 130, 0xFF2F6FB0, "Buy", "cost_tf"));
    list.push_back(button("CraftSlotFinishNowButton", 130, 0xFF8040A0, "Finish", "value_tf"));
    list.push_back(button("CraftSlotCollectButton", 130, 0xFF3F8F3A, "Go", nullptr));
    {
        auto s = plain("CraftSlotProgressBar", 130, 20, 0xFF404040);
        s.boxes = {shapeBox("bar_mc", 0, 0, 130, 20, 0xFF3F8F3A),
                   textBox("time_tf", 0, 0, 130, 20, "00:00", 14, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    list.push_back(plain("CraftSlotsTileArea", 640, 230, 0x00000000));
    list.push_back(plain("CraftSlotsCloseButton", 40, 40, 0xFFB03020));
    {
        auto s = button("CraftSlotsAskButton", 240, 0xFFB07020, "Ask friends", nullptr);
        list.push_back(s);
    }
    // One clip stands for both locked_mc and clock_mc of the crafting tile, so the two look alike
    // and change together.
    list.push_back(plain("ActiveCraftTileClip", 24, 24, 0xFF6A5A40));
    {
        auto s = plain("ActiveCraftTileTitle", 150, 26, 0x00000000);
        s.boxes = {textBox("title_tf", 0, 2, 150, 22, "Item", 15, INK, 1)};
        list.push_back(s);
    }
    {
        auto s = plain("ActiveCraftTileDiscount", 48, 36, 0xFFC03030);
        s.boxes = {textBox("label_tf", 0, 0, 48, 16, "Sale", 11, 0xFFFFFF, 1),
                   textBox("count_tf", 0, 16, 48, 18, "0", 13, 0xFFFFFF, 1)};
        list.push_back(s);
    }
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> craftSlotArtSymbol(const std::string& name) {
    if (name == "CraftSlotTile") {
        auto s = plain(name, TILE_W, TILE_H, 0x00000000);
        s.boxes = {textBox("title_tf", 8, 8, TILE_W - 16.0F, 26, "", 16, INK, 1)};
        // Finish now and collect share their place: a tile shows one of them at a time.
        s.nested = {{"tile_mc", "CraftSlotTileFrames", 0, 0},
                    {"progress_mc", "CraftSlotProgressBar", 10, 146},
                    {"buy_btn", "CraftSlotBuyButton", 10, 176},
                    {"collect_btn", "CraftSlotCollectButton", 10, 176},
                    {"finishNow_btn", "CraftSlotFinishNowButton", 10, 176}};
        return s;
    }
    if (name == "CraftSlotsOverlay") {
        auto s = plain(name, 700, 380, 0xFFF2E3BF);
        s.boxes = {textBox("title_tf", 40, 14, 620, 40, "Workshop", 28, INK, 1)};
        // The area is 640 wide at x 30, which leaves 30 on both sides of the 700-wide popup. It
        // ends at y 300, above the ask button at 320. Tiles of 150 by 220 fit four in a row, with
        // 40 left for gaps.
        s.nested = {{"tileArea_mc", "CraftSlotsTileArea", 30, 70},
                    {"close_btn", "CraftSlotsCloseButton", 650, 10},
                    {"btnSpeedUp", "CraftSlotsAskButton", 230, 320}};
        return s;
    }
    if (name == "ActiveCraftTile") {
        auto s = plain(name, 166, 230, 0x00000000);
        s.boxes = {shapeBox("border_mc", 0, 0, 166, 230, 0xFFB8A27A),
                   shapeBox("bg_mc", 4, 4, 158, 222, 0xFFF0E4C8)};
        // Buy, collect and finish now lie on the same spot, so one at a time can be seen. The
        // clock, from x 12 to 36, covers the left end of the time bar, which starts at 18 on the
        // same height.
        s.nested = {{"image_holder", "CraftSlotImageHolder", 43, 40},
                    {"title_mc", "ActiveCraftTileTitle", 8, 6},
                    {"locked_mc", "ActiveCraftTileClip", 130, 40},
                    {"level_mc", "ActiveCraftTileLevel", 12, 40},
                    {"clock_mc", "ActiveCraftTileClip", 12, 150},
                    {"discount_mc", "ActiveCraftTileDiscount", 110, 130},
                    {"progress_mc", "CraftSlotProgressBar", 18, 150},
                    {"buy_btn", "CraftSlotBuyButton", 18, 186},
                    {"collect_btn", "CraftSlotCollectButton", 18, 186},
                    {"finishNow_btn", "CraftSlotFinishNowButton", 18, 186}};
        return s;
    }
    return std::nullopt;
}

void addCraftSlotArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"CraftSlotTile", "CraftSlotsOverlay", "ActiveCraftTile"}, helpers());
}

} // namespace contentgen
