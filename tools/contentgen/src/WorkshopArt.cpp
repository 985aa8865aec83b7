/*
 * Designs the workshop's kingdom page as clip symbols. workshopArtSymbol answers by name with a
 * finished symbol, or with nothing for a name it does not know. The tile refers to its nested
 * parts by symbol name only, so addWorkshopArtHelpers has to supply them to the same library.
 */
#include "WorkshopArt.h"

#include <vector>

#include "ResultArt.h"

namespace contentgen {

namespace {

constexpr std::uint32_t INK = 0x4A2E10;
constexpr int TILE_W = 300;
constexpr int TILE_H = 190;

std::vector<ClipSymbolSpec> helpers() {
    std::vector<ClipSymbolSpec> list;
    // 280 x 130 is the tile's clear middle and also the size of the kingdom thumbnails
    // ContentGenerator::write makes.
    list.push_back(plain("KingdomTileBg", TILE_W - 20, 130, 0xFF8A7A5A));
    list.push_back(plain("KingdomTileImageHolder", TILE_W - 20, 130, 0x00000000));
    {
        // A padlock: shackle over body.
        auto s = plain("KingdomTileLock", 44, 52, 0x00000000);
        s.boxes = {shapeBox("shackle", 10, 0, 24, 26, 0xFF3A3430),
                   shapeBox("body", 0, 20, 44, 32, 0xFF5A524A)};
        // Marks the shackle by position, so it must stay first in the list.
        s.boxes.front().ellipse = true;
        list.push_back(s);
    }
    return list;
}

} // namespace

std::optional<ClipSymbolSpec> workshopArtSymbol(const std::string& name) {
    if (name == "CraftKingdomViewLayout") {
        auto s = plain(name, 640, 40, 0x00000000);
        s.boxes = {textBox("description_tf", 0, 4, 640, 32, "Choose a kingdom", 20, INK, 1)};
        return s;
    }
    if (name == "KingdomTile") {
        // The frame: a border whose middle is clear, so the picture shows through it.
        auto s = plain(name, TILE_W, TILE_H, 0x00000000);
        s.boxes = {shapeBox("frameTop", 0, 0, TILE_W, 10, 0xFFB8A27A),
                   shapeBox("frameLeft", 0, 0, 10, 150, 0xFFB8A27A),
                   shapeBox("frameRight", TILE_W - 10.0F, 0, 10, 150, 0xFFB8A27A),
                   shapeBox("frameBottom", 0, 140, TILE_W, 50, 0xFFB8A27A),
                   textBox("title_tf", 10, 150, TILE_W - 20.0F, 32, "Kingdom", 20, INK, 1)};
        // Placed at 10, 10, the picture ends at y 140, where frameBottom starts. The lock is
        // centred on it: x = 300 / 2 - 22 = 128 and y = 10 + (130 - 52) / 2 = 49.
        s.nested = {{"bg_mc", "KingdomTileBg", 10, 10},
                    {"imageHolder_mc", "KingdomTileImageHolder", 10, 10},
                    {"lock_mc", "KingdomTileLock", TILE_W / 2 - 22, 49}};
        return s;
    }
    return std::nullopt;
}

void addWorkshopArtHelpers(ClipLibrarySpec& spec) {
    addHelperSymbols(spec, {"CraftKingdomViewLayout", "KingdomTile"}, helpers());
}

} // namespace contentgen
