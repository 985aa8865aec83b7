#pragma once
// The one-shot effects' bundles below "catalog/assets" ("web/1x"; the intro character's "jxr/1x"):
// each root's first child is the clip the effect plays, 24 frames a second, centred on its origin.
// - "effects/CraftKingdomObject" and "effects/CraftKingdomLanternObject": the crafted object's
//   burst, 12 frames.
// - "effects/<character>" for each of inkCharacters(): 24 frames, 1300 tall.
// - "effects/UpgradeBuildingEffect", "effects/UpgradeCharacterEffect": 18 frames.
// - "symbols/SceneUnlockGlow": 12 frames.
// - "symbols/Inklings_intro": 24 frames with the labels "enter" (0), "idle" (8) and "exit" (16).
// Also the characters' sounds "catalog/sounds/SFX/BV_SFX_Craft_<name>_01.mp3" to "_04.mp3".

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

[[nodiscard]] const std::vector<std::string>& inkCharacters();
void writeEffectArt(const std::filesystem::path& out);

} // namespace contentgen
