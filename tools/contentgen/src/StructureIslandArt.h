#pragma once
// The map renderers' own art beside the world's bundles: the kingdom look of every building level
// with its smoke markers, focus area and night lights, the hub buildings' alternate looks, the ink
// smoke, the island-name banner, the coming-soon banner, the energy-reduction banner, the islands'
// flat thumbnails, two small test islands that carry a name place, and the texts they show.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace contentgen {

// What the folders hold, by building index (the order of writeBundles: kingdoms in order, each
// kingdom's buildings in order; index b):
// - ".../<base>/<key>/web/1x" for every level: a 64 x 64 "body" (profile "collision_<base>" over it,
//   8 x 8 cells of 8 inside an ellipse), a clip "smoke" at (8, -8) with labels "idle" (frames 0-1)
//   and "click" (2-3), and a clip "flag" at (70, 0), 16 x 16, outside the profile, with the same
//   labels. Levels 1 to 4 carry "upgrade_location", 400 x 200 at (-100, -60). Level 0 carries the
//   smoke markers "ink_<n>" (empty nodes at (inkMarkerX(n), inkMarkerY(n)) below, five to a row
//   over the body): b % 3 == 0 the numbers 1, 2 and 4; b % 3 == 1 the numbers 1 to 20; b % 3 == 2
//   none. Level 1 of b % 3 == 0 carries "ink_1" and "ink_2".
// - ".../<base>/<key>_lights/web/1x" for levels 1 to 4: one 32 x 32 "glow" at (16, 16).
// - hub buildings (the first kingdom's): ".../<key>_1/web/1x" (the body alone, no markers) and
//   ".../<key>_1/web/thumb_1x" (a 32 x 32 body).
// Every size and position above is multiplied by the island's art scale (kingdomArtScale below:
// the hub's buildings are four times larger). Every position (parts, markers, focus area, profile,
// glow) is moved by the building's place on its island (kingdomSlotX/kingdomSlotY below for its
// index on the island; the alternate world-map look by worldSlotX/worldSlotY of BundleWriter.h),
// since nothing else places a building in the kingdom view.
inline const std::vector<int> INK_MARKERS_124 = {1, 2, 4};
// Where smoke marker n stands from the building's place: 12 apart, five to a row from (8, 8), so
// that even twenty puffs cover the 64 x 64 body and none strays over a neighbour.
double inkMarkerX(int n);
double inkMarkerY(int n);

// The kingdom picture of an island (its "web/1x" ground) and where the `slot`-th building stands on
// it: three to a row, 112 x 88 apart from the island's origin, so that a building's 86 x 72 (the
// body, the flag at its right and the smoke above it) leaves room to the next and the hub's seven
// stand apart on the ground.
inline constexpr int KINGDOM_ISLAND_WIDTH = 320;
inline constexpr int KINGDOM_ISLAND_HEIGHT = 256;
// The hub's kingdom art (ground, buildings, their parts, places, markers, profiles and grids) is
// drawn this many times larger: the hub's badges and faces have fixed sizes in map units (a
// 220-unit picture on a 262 x 260 badge, faces 280 units above it), which fit only buildings of
// about 256 units. Its ground is also HUB_TOP_MARGIN (times the scale) taller, above its first row
// of buildings, so that the badges and faces of that row stand on the island. The hub's record
// declares the larger island, so the view fits it to the screen like any kingdom; its world-map
// look keeps the common size.
inline constexpr int HUB_ART_SCALE = 4;
inline constexpr int HUB_TOP_MARGIN = 128;
// The scale of the `islandIndex`-th island's kingdom art (the hub comes first).
[[nodiscard]] constexpr int kingdomArtScale(std::size_t islandIndex) {
    return islandIndex == 0 ? HUB_ART_SCALE : 1;
}
// The kingdom ground's height at an art scale (only the hub's is larger, and taller by its margin).
[[nodiscard]] constexpr int kingdomIslandHeight(int scale) {
    return scale == 1 ? KINGDOM_ISLAND_HEIGHT : (KINGDOM_ISLAND_HEIGHT + HUB_TOP_MARGIN) * scale;
}
double kingdomSlotX(std::size_t slot, int scale = 1);
double kingdomSlotY(std::size_t slot, int scale = 1);
// An island's `characters` (levels 0 and 1) stand at the places after its buildings, without
// smoke markers or lights, and leave the buildings' index b as it is.
void writeStructureIslandArt(const std::filesystem::path& out, const std::vector<std::string>& islands,
                             const std::map<std::string, std::vector<std::string>>& buildings,
                             const std::map<std::string, std::vector<std::string>>& characters = {});

// The test islands (asset keys) whose world pictures carry "island_name" (48 x 16 at (8, 8), so its
// centre is (32, 16)); the second also "center_point". Both have a kingdom folder with the same parts.

inline const char* const NAMED_TEST_ISLAND = "test_named_island";
inline const char* const CENTERED_TEST_ISLAND = "test_centered_island";

// The banner texts in "generic" and every island's name (its key) in "inventory".
void addStructureIslandTexts(std::map<std::string, std::map<std::string, std::string>>& en,
                             const std::vector<std::string>& islands);

} // namespace contentgen
