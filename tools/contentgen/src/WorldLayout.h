#pragma once
// The world map's layout file: where the clouds, the coming-soon banner and each kingdom's island
// stand, and the map's size, as `element` children of one root.

#include <string>
#include <vector>

namespace contentgen {

// The layout of `kingdoms` (the hub first): the map's size, the banner, seven clouds on three
// layers and one island per kingdom along a gentle zig-zag, so that no two islands overlap.
[[nodiscard]] std::string worldLayoutXml(const std::vector<std::string>& kingdoms);

} // namespace contentgen
