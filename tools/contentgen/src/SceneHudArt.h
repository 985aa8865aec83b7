#pragma once
// Art of the hidden-object scene's top HUD, with the named parts the HUD and the hint controller
// look up.

#include <optional>
#include <string>
#include <vector>

#include "ClipLibraryWriter.h"

namespace contentgen {

// Frames of the hint button's cool-down clip: 100 for the progress, then the closing ones.
inline constexpr int SCENE_HUD_COOLDOWN_FRAMES = 120;
// The header's authored width: narrower than the wide stages, so they stretch it.
inline constexpr int SCENE_HUD_WIDTH = 1200;

// "hudBG" (1200 x 96 over "bg_mc"): in the background the hint button "hint_mc" ("label_tf" and
// the clip "coolDownAnim" holding "anim" of 120 frames), the combo bar "combo_mc" (the text
// "combo" and the bar "progressBar", which scales to its fill from its left edge), the close
// button "close_btn", the special-object counter "timer_mc" ("label_tf", "check", "cross"), the
// list's area "item_layout_mc" and the texts "item_number", "scene_name" and "score".
// "inkPot" (120 x 140), the pot the reward bottles fly into.
// "too_many_clicks" (360 x 160): the texts "slowdown_text" and "timer" of the slow-down panel.
// "bottomBase" (1200 x 24), the bar along the bottom; "mag_glass" (64 x 64), the hint's picture.
[[nodiscard]] std::optional<ClipSymbolSpec> sceneHudArtSymbol(const std::string& name);
// The scene's hint sparkle and ink-flight sounds, below "catalog/sounds/".
[[nodiscard]] std::vector<std::string> sceneHudSounds();
// Adds the symbols "hudBG" nests to a library that holds it.
void addSceneHudArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
