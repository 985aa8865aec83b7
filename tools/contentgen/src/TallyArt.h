#pragma once
// Art of the scene loop's popups: the scene intro's symbols ("SceneIntroBackground", the reward
// tiles, the divider, the two-layer body and the special tile), the ready-to-start popup with its
// full-screen transition, the ask-for-energy tile, and the result tally's views (plain, social and
// revisit) with their stars, reward clips and gem pot.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// The star clips' frames: 1 to 100 from empty to full; the flourished one has ten frames more.
inline constexpr int STAR_FRAMES = 100;
inline constexpr int STAR_FLOURISH_FRAMES = 10;
inline constexpr int REWARD_CLIP_FRAMES = 20;
inline constexpr int GEM_POT_FRAMES = 40;
inline constexpr int TRANSITION_FRAMES = 12;

// The texts these popups look up, by group (kept where another part of the world already wrote one).
void addSceneLoopTexts(std::map<std::string, std::map<std::string, std::string>>& texts);
// Their sounds, the energy packs' pictures (of 10 and 25 energy) and the energy gift's picture.
void writeSceneLoopFiles(const std::filesystem::path& out);

[[nodiscard]] std::optional<ClipSymbolSpec> tallyArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addTallyArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen
