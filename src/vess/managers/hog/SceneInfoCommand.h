#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vess::managers::hog {

// The console command `scene_info NAME [LEVEL] [SEED]`: what a scene is (kind, chain, location),
// the player's mastery of it, the objects a choice seeded with SEED hides at LEVEL, and the finds
// its rewards fall on. LEVEL defaults to the player's level in the scene, SEED to DEFAULT_SEED, so
// the same line prints the same answer. A missing or empty word takes its default; a word that is
// no number reads as 0, as the console's own commands read numbers.
class SceneInfoCommand {
public:
    static constexpr const char* NAME = "scene_info";
    static constexpr std::uint64_t DEFAULT_SEED = 1;

    // The lines the command prints for the words after its name. Seeds the runtime's random source.
    [[nodiscard]] static std::vector<std::string> describe(const std::vector<std::string>& args);
    // Registers the command on the keyboard console and on the debug overlay's console (which takes
    // it only in debug mode). Called by every start; a command already on the keyboard console stays.
    static void registerCommand();
};

} // namespace vess::managers::hog
