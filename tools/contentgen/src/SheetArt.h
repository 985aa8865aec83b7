#pragma once
// Art of the toolkit's tile sheets: the page bullets, the paper tab, the divider rule and a fixture
// tile for sheets of any length, each with a broken variant.

#include "ClipLibraryWriter.h"

namespace contentgen {

// The crafting tiles file with "PageIndicator_on" (lit) and "PageIndicator_off" (unlit), 12 x 12.
[[nodiscard]] ClipLibrarySpec craftingTilesLibrary();
// The same file without "PageIndicator_on": a bullet's batch cannot make its lit look.
[[nodiscard]] ClipLibrarySpec brokenCraftingTilesLibrary();
// The miscellaneous tiles file with "PaperTab" (100 x 36): "size_mc" over the whole tab, then
// "off_mc" and "on_mc" on top of each other, each with a "label_tf" field.
[[nodiscard]] ClipLibrarySpec miscTilesLibrary();
// "PaperTab" without its named parts.
[[nodiscard]] ClipLibrarySpec brokenMiscTilesLibrary();
// The same tab whose on and off parts carry no "label_tf" (a tab without a title, which is allowed).
[[nodiscard]] ClipLibrarySpec untitledMiscTilesLibrary();
// The social UI file with "horiz_rule" (200 x 2).
[[nodiscard]] ClipLibrarySpec socialLibrary();
// The social file without "horiz_rule".
[[nodiscard]] ClipLibrarySpec brokenSocialLibrary();
// "SheetTile" (100 x 80): a picture, a "label_tf" field and a "tile_btn" button.
[[nodiscard]] ClipLibrarySpec sheetFixtureLibrary();
// "SheetTile" without its named children.
[[nodiscard]] ClipLibrarySpec brokenSheetFixtureLibrary();

// Replaces the placeholders of these symbols in a library of the game's asset table by the art above.
void dressSheetArt(ClipLibrarySpec& spec);

} // namespace contentgen
