#pragma once
// The generated world's map art on the local game server's CDN: the folders the map's renderers and
// effects load in the game, on the shared GPU end-to-end set-up.
#include <string>

#include "assets/GpuCdnFixture.h"

namespace worldart {

// Folders of the generated world (tools/contentgen BundleWriter) with the numbers the tests use.
// The hub island's world picture: 160 x 176, profile "collision_ground" at (-30, 80), 2 x 5 cells
// of 8, hollow at row 0, column 4.
inline const std::string HUB_THUMB = "$CATALOG$/assets/islands/davave/$OS$/thumb_$SCALE$/";
// A building level's world picture with a smoke clip (the hub's second building).
inline const std::string VILLAGE_THUMB =
    "$CATALOG$/assets/structures/davave_village/davave_village_0/$OS$/thumb_$SCALE$/";
// A building level's world picture with a profile over it (the hub's first building).
inline const std::string HOUSE_THUMB =
    "$CATALOG$/assets/structures/davave_house/davave_house_2/$OS$/thumb_$SCALE$/";
inline const std::string CLOUDS = "$CATALOG$/assets/world/background/clouds/$OS$/$SCALE$/";
// Its description names a texture that is not there.
inline const std::string FAILING = "$CATALOG$/assets/test/failing/$OS$/$SCALE$/";

class WorldArtCdnFixture : public assettest::GpuCdnFixture {};

} // namespace worldart
