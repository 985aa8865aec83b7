/*
 * Supplies the page bullets, paper tab and rule that sheets use, both as small libraries of their
 * own and as replacements inside an existing library. The intact libraries and dressSheetArt()
 * draw on the same builders, so a change to a builder reaches both. The broken and untitled
 * variants leave out a symbol or named parts and have their own file paths, so they can lie beside
 * the intact ones.
 */
#include "SheetArt.h"

#include <algorithm>

namespace contentgen {

namespace {

std::vector<ClipSymbolSpec> bullets() {
    return {plain("PageIndicator_on", 12, 12, 0xFF2D426D), plain("PageIndicator_off", 12, 12, 0xFFC9BFA8)};
}

// Returns the tab together with its three parts, because the tab nests them by symbol name and
// needs them in the same library. `titled` decides whether the on and off faces name "label_tf" as
// their label field.
std::vector<ClipSymbolSpec> paperTab(bool titled) {
    const std::string field = titled ? "label_tf" : "";
    auto size = plain("PaperTabSize", 100, 36, 0x00000000);
    auto off = plain("PaperTabOff", 100, 36, 0xFFB8A27A);
    off.labelField = field;
    auto on = plain("PaperTabOn", 100, 36, 0xFFF2E3BF);
    on.labelField = field;
    // The selected tab is the light one: its label in ink, or it would be white on cream.
    on.labelColour = 0x4A2E10;
    // The tab itself is transparent; what shows comes from the nested faces, which share its 100 x
    // 36 size.
    ClipSymbolSpec tab{"PaperTab"};
    tab.width = 100;
    tab.height = 36;
    tab.plain = true;
    tab.fill = 0x00000000;
    tab.nested = {{"size_mc", "PaperTabSize"}, {"off_mc", "PaperTabOff"}, {"on_mc", "PaperTabOn"}};
    return {size, off, on, tab};
}

ClipSymbolSpec rule() {
    return plain("horiz_rule", 200, 2, 0xFF8A7A5A);
}

// Works on its own copy, so the caller's list stays whole; a name that is not found removes
// nothing.
std::vector<ClipSymbolSpec> without(std::vector<ClipSymbolSpec> symbols, const std::string& name) {
    symbols.erase(
        std::remove_if(symbols.begin(), symbols.end(), [&](const auto& s) { return s.name == name; }),
        symbols.end());
    return symbols;
}

} // namespace

ClipLibrarySpec craftingTilesLibrary() {
    return {"flash/swf/ui/crafting/1x/CraftingTiles.clip", bullets()};
}

ClipLibrarySpec brokenCraftingTilesLibrary() {
    return {"flash/swf/ui/crafting/1x/CraftingTilesBroken.clip", without(bullets(), "PageIndicator_on")};
}

ClipLibrarySpec miscTilesLibrary() {
    return {"flash/swf/ui/tiles/1x/MiscTiles.clip", paperTab(true)};
}

ClipLibrarySpec brokenMiscTilesLibrary() {
    auto lib = withoutNamedChildren(miscTilesLibrary());
    // The copy still carries the intact library's path; without a new one both would name the same
    // file.
    lib.file = "flash/swf/ui/tiles/1x/MiscTilesBroken.clip";
    return lib;
}

ClipLibrarySpec untitledMiscTilesLibrary() {
    return {"flash/swf/ui/tiles/1x/MiscTilesUntitled.clip", paperTab(false)};
}

ClipLibrarySpec socialLibrary() {
    return {"flash/swf/ui/social/1x/Social_v2.clip", {rule()}};
}

ClipLibrarySpec brokenSocialLibrary() {
    // An unrelated symbol, so that the file itself reads.
    return {"flash/swf/ui/social/1x/Social_v2Broken.clip", {plain("friend_frame", 40, 40, 0xFF777777)}};
}

ClipLibrarySpec sheetFixtureLibrary() {
    ClipSymbolSpec tile{"SheetTile"};
    tile.width = 100;
    tile.height = 80;
    tile.fill = 0xFFE8DCC0;
    tile.labelField = "label_tf";
    tile.children = {"tile_btn"};
    return {"flash/swf/toolkit/1x/ToolkitSheets.clip", {tile}};
}

ClipLibrarySpec brokenSheetFixtureLibrary() {
    auto lib = withoutNamedChildren(sheetFixtureLibrary());
    lib.file = "flash/swf/toolkit/1x/ToolkitSheetsBroken.clip";
    return lib;
}

// Swaps symbols in place by name, keeping their order; symbols without a match here stay as they
// are, and art the library does not list is not added, apart from the tab's parts. These are
// appended without looking for existing ones, so call this once per library, on one that does not
// list them yet.
void dressSheetArt(ClipLibrarySpec& spec) {
    std::vector<ClipSymbolSpec> art;
    for (const auto& group : {bullets(), paperTab(true), std::vector<ClipSymbolSpec>{rule()}})
        art.insert(art.end(), group.begin(), group.end());
    bool dressed = false;
    for (auto& symbol : spec.symbols) {
        auto it = std::find_if(art.begin(), art.end(), [&](const auto& a) { return a.name == symbol.name; });
        if (it != art.end()) {
            symbol = *it;
            // Stays true once the tab has been seen, whatever symbols follow it.
            dressed = dressed || symbol.name == "PaperTab";
        }
    }
    // The tab's parts are symbols of their own, beside it in the same file.
    if (dressed) {
        // Appending waits until the loop over spec.symbols is done, since push_back may move the
        // vector's storage. The search always finds its part, as paperTab() put all three into
        // `art`.
        for (const char* part : {"PaperTabSize", "PaperTabOff", "PaperTabOn"})
            spec.symbols.push_back(
                *std::find_if(art.begin(), art.end(), [&](const auto& a) { return a.name == part; }));
    }
}

} // namespace contentgen
