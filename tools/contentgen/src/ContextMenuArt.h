#pragma once
// Art of a building's context menu: the scene tiles, the upgrade tile, the lock, the "NEW" flag,
// the large unlock tile, the paged row's background and arrows.

#include "ClipLibraryWriter.h"

namespace contentgen {

// The menu's file "flash/swf/hog/1x/ContextMenu.clip": "playSceneTile" and "playSceneTileT4"
// (170 x 200: "inkHolder", "stars_mc" with "star1" to "star5" of 11 frames each, "rewards_mc" with
// "r0" to "r3", "frontSprHolder" with "thumbHolder", "stdIcon", "normalIcon", "lsdIcon",
// "hidden_bg", "sceneTitle", "newMC" with "newText"), "lockIcon" (6 frames, closed on the first),
// "upgrade_btn" ("levelText", "upgradeText"), "NewSceneFlagAnimation" (5 frames, "newMC" >
// "newText"), "SceneUnlockedTile" ("imageHolder", "newBanner" of 4 frames with "banner" > "text"),
// the row's "bg" (730 x 210: four tiles, the inner margins and half of each arrow) and the arrows "prevBtn"
// and "nextBtn".
[[nodiscard]] ClipLibrarySpec contextMenuLibrary();

} // namespace contentgen
