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
// objects are the root children named by `sceneSymbols` (scene name to symbol names). An island's
// `characters` (levels 0 and 1) stand at the slots after its buildings, without smoke.
void writeBundles(const std::filesystem::path& out, const std::vector<std::string>& kingdoms,
                  const std::map<std::string, std::vector<std::string>>& buildings,
                  const std::vector<std::string>& scenes,
                  const std::map<std::string, std::vector<std::string>>& sceneSymbols = {},
                  const std::map<std::string, std::vector<std::string>>& characters = {});

// Where the `slot`-th building of an island stands in the plain building folders: three to a row,
// 36 x 28 apart. The kingdom looks stand by kingdomSlotX/kingdomSlotY of StructureIslandArt.h and
// the world-map looks by worldSlotX/worldSlotY below. The art carries the place itself: the
// renderers stand at the island's origin.
double slotX(std::size_t slot);
double slotY(std::size_t slot);

// The world-map picture of an island ("thumb" folder) and where the `slot`-th building's world-map
// look stands on it: the kingdom's places at half scale (56 x 44 apart, three to a row) from
// (8, 12), so that 32 x 32 pictures with their smoke 8 above stand apart as in the kingdom view
// and the hub's seven fit; the island's name place is below them, centred at (80, 152).
inline constexpr int WORLD_ISLAND_WIDTH = 160;
inline constexpr int WORLD_ISLAND_HEIGHT = 176;
double worldSlotX(std::size_t slot);
double worldSlotY(std::size_t slot);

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
