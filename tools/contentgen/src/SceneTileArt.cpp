/*
 * Builds the specs of two clip libraries in memory; nothing is written here, and each call returns
 * a fresh spec. The name tile and the silhouette tile start from one shared four-frame base and
 * add their own boxes, so their frame numbers agree. Nested parts point to their symbols by name,
 * so those symbols go into the same library's list.
 */
#include "SceneTileArt.h"

namespace contentgen {

namespace {
constexpr int TILE_W = 160;
constexpr int TILE_H = 44;

// Frames count from 1 in the parent's list, so 2 to 3 covers "shine" and "exit". The symbol name
// must match the one sceneTilesLibrary() gives the animation.
ClipSymbolSpec::Nested anim(int first, int last) {
    ClipSymbolSpec::Nested n;
    n.name = "anim";
    n.symbol = "tileAnim";
    n.firstFrame = first;
    n.lastFrame = last;
    return n;
}

ClipSymbolSpec framedTile(const std::string& name) {
    ClipSymbolSpec s(name, {"idle", "shine", "exit", "empty"});
    s.width = TILE_W;
    s.height = TILE_H;
    s.plain = true;
    s.fill = 0xFFF3E6C8;
    s.boxes.push_back(shapeBox("border_mc", 0, 0, TILE_W, TILE_H, 0x00000000));
    // The trailing pair is a first and last frame: this half-transparent overlay (alpha 0x80)
    // belongs to frame 2, "shine", and the blank below to frame 4, "empty".
    s.boxes.push_back(shapeBox("shine_mc", 0, 0, TILE_W, TILE_H, 0x80FFF2A0, 2, 2));
    s.boxes.push_back(shapeBox("blank_mc", 0, 0, TILE_W, TILE_H, 0xFFB8AC90, 4, 4));
    // The two animated frames end on the last frame of their "anim" child.
    s.nested.push_back(anim(2, 3));
    return s;
}
} // namespace

ClipLibrarySpec sceneTilesLibrary() {
    ClipLibrarySpec lib;
    lib.file = "flash/swf/ui/hog/1x/HOGTiles.clip";

    ClipSymbolSpec animation("tileAnim", {"a1", "a2", "a3", "a4", "a5", "a6"}, true);
    animation.width = 8;
    animation.height = 8;
    animation.plain = true;
    animation.fill = 0x00000000;

    auto nameTile = framedTile("sceneObjTile");
    nameTile.boxes.push_back(shapeBox("specialBG", 8, TILE_H - 8, TILE_W - 16, 4, 0xFFC04030));
    nameTile.boxes.push_back(textBox("item_name", 6, 10, TILE_W - 12, 24, "", 16, 0x402810));
    nameTile.boxes.push_back(shapeBox("clock", TILE_W - 22, 6, 16, 16, 0xFF406080));

    ClipSymbolSpec special("specialSceneObjTile");
    special.width = TILE_W;
    special.height = TILE_H;
    special.plain = true;
    special.fill = 0xFFE8C0A0;
    special.boxes.push_back(shapeBox("specialBG", 8, TILE_H - 8, TILE_W - 16, 4, 0xFFC04030));
    special.boxes.push_back(textBox("itemSpecial_tf", 6, 8, TILE_W - 30, 24, "", 16, 0x601810));
    // Hangs above the tile: 18 high from y = -20, the banner ends at -2, just clear of the top
    // edge.
    special.nested.push_back({"inkling_banner", "inklingBanner", 0, -20});

    ClipSymbolSpec banner("inklingBanner");
    banner.width = TILE_W;
    banner.height = 18;
    banner.plain = true;
    banner.fill = 0xFF603090;
    banner.boxes.push_back(textBox("inklingBanner_tf", 4, 1, TILE_W - 8, 16, "", 12, 0xFFFFFF));

    auto silhouette = framedTile("stdSceneObjTile");
    // Centred on the tile: 40 + 80 + 40 = 160 across, 4 + 36 + 4 = 44 down.
    silhouette.boxes.push_back(shapeBox("imageHolder_mc", 40, 4, 80, 36, 0xFF807060));

    lib.symbols = {nameTile, special, silhouette, animation, banner};
    return lib;
}

ClipLibrarySpec quadrantGridLibrary() {
    ClipLibrarySpec lib;
    lib.file = "flash/swf/hog/1x/quadrant_grid.clip";
    ClipSymbolSpec unselected("unselectedSlot");
    unselected.width = 40;
    unselected.height = 30;
    unselected.plain = true;
    unselected.fill = 0xC0303848;
    // Same size as the unselected slot, so swapping the two does not shift the grid; only the fill
    // differs.
    ClipSymbolSpec selected("selectedSlot");
    selected.width = 40;
    selected.height = 30;
    selected.plain = true;
    selected.fill = 0xE0E0B040;
    ClipSymbolSpec tick("tickMark");
    tick.width = 16;
    tick.height = 16;
    tick.plain = true;
    tick.fill = 0xFF30C050;
    lib.symbols = {unselected, selected, tick};
    return lib;
}

} // namespace contentgen
