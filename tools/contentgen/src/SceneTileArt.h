#pragma once
// Art of the scene view: the object list's tiles and the quadrant mini map's grid.

#include "ClipLibraryWriter.h"

namespace contentgen {

// The tiles file "flash/swf/ui/hog/1x/HOGTiles.clip": the name tile "sceneObjTile" (160 x 44, the
// frames "idle", "shine", "exit", "empty"; "border_mc", the countdown background "specialBG",
// "item_name", "clock", and on "shine" and "exit" an "anim" child of six frames), the special
// clip "specialSceneObjTile" ("specialBG", "itemSpecial_tf" and the banner "inkling_banner" with
// "inklingBanner_tf") and the silhouette tile "stdSceneObjTile" (the same frames, with
// "imageHolder_mc").
[[nodiscard]] ClipLibrarySpec sceneTilesLibrary();
// The mini map's file "flash/swf/hog/1x/quadrant_grid.clip": "unselectedSlot" and "selectedSlot"
// (40 x 30) and "tickMark" (16 x 16).
[[nodiscard]] ClipLibrarySpec quadrantGridLibrary();

} // namespace contentgen
