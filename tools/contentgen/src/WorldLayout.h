#pragma once
// The world map's layout file: where the clouds, the coming-soon banner and each kingdom's island
// stand, and the map's size, as `element` children of one root.

#include <string>
#include <vector>

namespace contentgen {

// The layout of `kingdoms` (the hub first), the hidden ones included (the game decides what it
// hides): the map's size, the banner, and one island per kingdom, four to a row in a gentle
// zig-zag with open sea between any two world pictures (WORLD_ISLAND_WIDTH x WORLD_ISLAND_HEIGHT at
// the 2x design's scale), so that a large world grows downwards (the map pans vertically). The
// islands stand on layers 10 and up; the clouds "cloud1" to "cloud4" on layers 1 to 4, below them,
// "cloud5" to "cloud7" on layers 40 to 42, over them, one of each group with a fractional alpha;
// all of them drift in the sky above the first row, so none hides or seems to join two islands.
[[nodiscard]] std::string worldLayoutXml(const std::vector<std::string>& kingdoms);

} // namespace contentgen
