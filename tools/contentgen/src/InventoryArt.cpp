/*
 * Designs the inventory's item tile and two captioned buttons by symbol name, and adds to a
 * library with the tile the two symbols the tile nests.
 */
#include "InventoryArt.h"

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr int TILE_W = 120;
constexpr int TILE_H = 140;
constexpr int HOLDER = 80;
constexpr std::uint32_t INK = 0x4A2E10;

// Centres the 24-high caption: h = 48 puts it at y = 12, h = 36 at y = 6. Dividing by 2.0F keeps
// the half pixel of an odd height.
ClipSymbolSpec button(const std::string& name, int w, int h, std::uint32_t fill, const char* caption) {
    auto s = plain(name, w, h, fill, {"_up", "_over", "_disabled"});
    s.boxes = {
        textBox("label_tf", 6, (h - 24) / 2.0F, static_cast<float>(w - 12), 24, caption, 17, 0xFFFFFF, 1)};
    return s;
}

} // namespace

std::optional<ClipSymbolSpec> inventoryArtSymbol(const std::string& name) {
    if (name == "InventoryTile") {
        auto s = plain(name, TILE_W, TILE_H, 0xFFF2E3BF);
        s.boxes = {textBox("title_tf", 10, 4, TILE_W - 20, 20, "Item", 15, INK, 1),
                   textBox("count_tf", 10, TILE_H - 26, TILE_W - 20, 22, "0/0", 16, INK, 1)};
        // The holder sits at (120 - 80) / 2 = 20 and ends at y = 106, above the count at 114.
        s.nested = {{"imageHolder_mc", "InventoryImageHolder", (TILE_W - HOLDER) / 2.0F, 26},
                    {"craftSquare_mc", "InventoryCraftSquare", TILE_W - 24, 4}};
        return s;
    }
    if (name == "InventoryBtn") {
        return button(name, 150, 48, 0xFF3A7AB0, "Inventory");
    }
    if (name == "GreenButtonSmall") {
        return button(name, 100, 36, 0xFF3F8F3A, "Use");
    }
    return std::nullopt;
}

void addInventoryArtHelpers(ClipLibrarySpec& spec) {
    // The buttons nest nothing, so the tile alone calls for helpers.
    addHelperSymbols(spec, {"InventoryTile"},
                     {plain("InventoryImageHolder", HOLDER, HOLDER, 0x00000000),
                      plain("InventoryCraftSquare", 20, 20, 0xFFB03020)});
}

} // namespace contentgen
