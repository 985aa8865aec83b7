#pragma once
// Asset bundles (`scene_definition.ba`) for the CDN: the GPU art of structures, islands, hidden-
// object scenes, the GPU symbol folder, the world map's pictures of islands and building levels
// ("thumb_1x" folders), its clouds, the ground-tap effects, a folder that never loads and a test tree for the
// client, as plain AMF3 values built from the format's field names. Textures go inside the file (revision 3:
// our compressed container or PNG) or beside it (revision 1: `<name>.atf` next to the file). The catalogue
// lists them like every other file.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace contentgen {

// Writes the bundles below `out`/catalog/assets/ (OS folder "web", scale folder "1x"); a scene's
// objects are the root children named by `sceneSymbols` (scene name to symbol names).
void writeBundles(const std::filesystem::path& out, const std::vector<std::string>& kingdoms,
                  const std::map<std::string, std::vector<std::string>>& buildings,
                  const std::vector<std::string>& scenes,
                  const std::map<std::string, std::vector<std::string>>& sceneSymbols = {});

// Where the `slot`-th building of an island stands on its world-map picture (`scale` 0.5, the
// world-map looks) and in the plain building folders (`scale` 1): three to a row, 36 x 28 apart
// at scale 1. The kingdom looks stand by kingdomSlotX/kingdomSlotY of StructureIslandArt.h. The
// art carries the place itself: the renderers stand at the island's origin.
double slotX(std::size_t slot, double scale);
double slotY(std::size_t slot, double scale);

// The benchmark world's folders below `out`/catalog/assets/benchworld/ (see MapArt.h): 20 layers
// of 15 pictures of one 256 x 256 atlas each, at places drawn from the seed over a 1920 x 1280
// map; 30 two-frame clips; one small picture that the 200 moving objects share.
void writeBenchmarkBundles(const std::filesystem::path& out, std::uint32_t seed);
// The scene folder of the scene benchmark (300 objects), below catalog/assets/scenes/.
inline constexpr const char* BENCH_SCENE = "bench_scene_300";
// The size every generated scene record declares (its `width` and `height`, at content scale 2),
// which its art covers, and the backdrop picture's own size, which the bundle's root scales up to it.
inline constexpr int SCENE_WIDTH = 2048;
inline constexpr int SCENE_HEIGHT = 1536;
inline constexpr int SCENE_BACKDROP_WIDTH = 160;
inline constexpr int SCENE_BACKDROP_HEIGHT = 120;

} // namespace contentgen
