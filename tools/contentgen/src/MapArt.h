#pragma once
// The map screens' generated art: the world map's header and the two backdrop tiles, and the
// benchmark world (its layout here, its folders in BundleWriter).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PngWriter.h"

namespace contentgen {

// The world map's header: a sky over a horizon, 256 x 120, tinted by the seed.
[[nodiscard]] Image backdropHeader(std::uint32_t seed);
// A sea tile, 64 x 64, that repeats without seams; the revisit tile is its night look.
[[nodiscard]] Image backdropTile(std::uint32_t seed, bool revisit);
// The world map's cloud, `width` x `height`: white puffs fading into transparency, so that no cloud
// is taken for an island.
[[nodiscard]] Image cloudPicture(int width, int height);
// Writes the three pictures below `out`/catalog/img/backgrounds/ (".jpg" names carry PNG bytes).
void writeBackdrops(const std::filesystem::path& out, std::uint32_t seed);

// The benchmark world: 20 flattened background folders of 15 pictures each (300 pictures), 30
// animated clips and 200 small objects to move, on a map of `width` x `height`. Folders are
// catalogue paths with the macros left in.
struct BenchmarkWorld {
    static constexpr int LAYERS = 20;
    static constexpr int PICTURES_PER_LAYER = 15;
    static constexpr int CLIPS = 30;
    static constexpr int MOVERS = 200;
    struct Object {
        std::string folder;
        double x = 0;
        double y = 0;
        int layerIndex = 0;
    };
    double width = 1920;
    double height = 1280;
    std::vector<Object> layers; // background, each holding its 15 pictures
    std::vector<Object> clips;  // content
    std::vector<Object> movers; // foreground, all of one folder
};
[[nodiscard]] BenchmarkWorld benchmarkWorld(std::uint32_t seed);

} // namespace contentgen
