// The generator's map art: the header and the backdrop tiles drawn from the seed, and the
// benchmark world's layout and folders.
#include "MapArt.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ContentGenerator.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Four tests check the map's pictures and layout: the backdrop pictures and the cloud by their
// pixels in memory, the benchmark world by its object lists, and a fully written world by its
// files and catalogue. Generating twice with one seed and once with another shows that the output
// depends on the seed alone. The helper here returns the largest difference between two pixels
// over red, green and blue, leaving alpha out, and the seam check is built on it.
int channelGap(const contentgen::Image& img, int x0, int y0, int x1, int y1) {
    int gap = 0;
    for (int c = 0; c < 3; ++c) {
        const auto at = [&](int x, int y) {
            // Pixels lie row by row with four bytes each. In a tile 64 wide, the red of pixel (1,
            // 2) is at (2 * 64 + 1) * 4 = 516.
            return int(img.rgba[std::size_t(y * img.width + x) * 4 + std::size_t(c)]);
        };
        gap = std::max(gap, std::abs(at(x0, y0) - at(x1, y1)));
    }
    return gap;
}

TEST(MapArt, TheTilesRepeatWithoutSeamsAndEveryPictureFollowsTheSeed) {
    for (bool revisit : {false, true}) {
        SCOPED_TRACE(revisit ? "revisit" : "standard");
        const auto tile = contentgen::backdropTile(7, revisit);
        ASSERT_EQ(tile.width, 64);
        ASSERT_EQ(tile.height, 64);
        // Across the seam the colours change no more than between neighbours inside the tile.
        int inside = 0, seam = 0;
        // The counter y serves twice: as the row for the seam between the right and left edges,
        // and as the column for the seam between the bottom and top edges. The inside gap is
        // measured between horizontal neighbours.
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x + 1 < 64; ++x) {
                inside = std::max(inside, channelGap(tile, x, y, x + 1, y));
            }
            seam = std::max(seam, channelGap(tile, 63, y, 0, y));
            seam = std::max(seam, channelGap(tile, y, 63, y, 0));
        }
        // The limit comes from the tile itself, not from a fixed number, so a stronger pattern may
        // also have a larger step at its seam.
        EXPECT_LE(seam, inside);
        EXPECT_EQ(tile.rgba, contentgen::backdropTile(7, revisit).rgba);
        EXPECT_NE(tile.rgba, contentgen::backdropTile(8, revisit).rgba);
    }
    EXPECT_NE(contentgen::backdropTile(7, false).rgba, contentgen::backdropTile(7, true).rgba);
    const auto header = contentgen::backdropHeader(7);
    EXPECT_EQ(header.width, 256);
    EXPECT_EQ(header.height, 120);
    EXPECT_NE(header.rgba, contentgen::backdropHeader(8).rgba);
}

TEST(MapArt, TheBenchmarkWorldHasItsCountsInsideTheMapAndFollowsTheSeed) {
    const auto world = contentgen::benchmarkWorld(7);
    EXPECT_EQ(world.layers.size(), 20u);
    EXPECT_EQ(world.clips.size(), 30u);
    EXPECT_EQ(world.movers.size(), 200u);
    // Clips are 64 points wide and high, movers 32.
    for (const auto& [list, side] : {std::pair{&world.clips, 64.0}, std::pair{&world.movers, 32.0}}) {
        for (const auto& o : *list) {
            EXPECT_GE(o.x, 0);
            // An object's position is its left and top edge, so its side is added before comparing
            // with the far border. A clip in a world 1000 wide could stand at 936 at most.
            EXPECT_LE(o.x + side, world.width);
            EXPECT_GE(o.y, 0);
            EXPECT_LE(o.y + side, world.height);
        }
    }
    EXPECT_EQ(world.movers.front().folder, "$CATALOG$/assets/benchworld/mover/$OS$/$SCALE$/");
    // Clip folders count from 00, so the last of the 30 is clip_29, while the mover's folder
    // carries no number.
    EXPECT_EQ(world.clips.back().folder, "$CATALOG$/assets/benchworld/clip_29/$OS$/$SCALE$/");
    const auto again = contentgen::benchmarkWorld(7);
    const auto other = contentgen::benchmarkWorld(8);
    // One mover stands for the layout: its position repeats with the same seed and moves with
    // another.
    EXPECT_EQ(again.movers[17].x, world.movers[17].x);
    EXPECT_NE(other.movers[17].x, world.movers[17].x);
}

TEST(MapArt, EveryFileIsWrittenAndListedInTheCatalogue) {
    testsupport::TempDir dir;
    testsupport::writeWorld(7, dir.path());
    // The downloaded catalogue, where the manifest of the local server says it is.
    auto readAll = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    const auto manifest = nlohmann::json::parse(readAll(dir.path() / "server/manifest.json"));
    // The manifest gives the catalogue's path relative to the world's root, so the test does not
    // depend on the file's name.
    const std::string catalogue = readAll(dir.path() / manifest["catalogAssetsXml"].get<std::string>());
    // A file that cannot be opened reads as an empty string, so this also catches a wrong path in
    // the manifest.
    ASSERT_FALSE(catalogue.empty());
    std::vector<std::string> files = {"img/backgrounds/header/1x/header.jpg",
                                      "img/backgrounds/tiles/standard/1x/background-tile.jpg",
                                      "img/backgrounds/tiles/revisit/1x/revisit-background-tile.jpg",
                                      "assets/benchworld/mover/web/1x/scene_definition.ba"};
    for (int i = 0; i < 20; ++i) {
        // Numbers below ten get a leading zero: 7 becomes layer_07 and 12 becomes layer_12. With
        // the clips below, the list grows to 4 + 20 + 30 = 54 files.
        files.push_back("assets/benchworld/layer_" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                        "/web/1x/scene_definition.ba");
    }
    for (int i = 0; i < 30; ++i) {
        files.push_back("assets/benchworld/clip_" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                        "/web/1x/scene_definition.ba");
    }
    for (const auto& f : files) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(fs::is_regular_file(dir.path() / "catalog" / f));
        // The search includes the surrounding tags, so a path that is just part of a longer entry
        // does not count as listed.
        EXPECT_NE(catalogue.find("<k>" + f + "</k>"), std::string::npos);
    }
    // PNG bytes under the ".jpg" names: the client decodes by signature.
    std::ifstream header(dir.path() / "catalog/img/backgrounds/header/1x/header.jpg", std::ios::binary);
    char signature[4] = {};
    header.read(signature, 4);
    // The first byte of a PNG signature is not a letter, so the comparison starts at the second.
    // The buffer starts zeroed, so a missing or short file fails here too.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

} // namespace

// A cloud is no framed picture like an island's: clear at its corners and edges, white and nearly
// opaque in its middle.
TEST(MapArt, ACloudFadesIntoTransparencyAtItsEdges) {
    const auto cloud = contentgen::cloudPicture(48, 24);
    ASSERT_EQ(cloud.width, 48);
    ASSERT_EQ(cloud.height, 24);
    const auto alpha = [&](int x, int y) {
        // Alpha is the fourth byte of a pixel, hence the offset of 3; red below is the first and
        // needs none.
        return int(cloud.rgba[std::size_t(y * cloud.width + x) * 4 + 3]);
    };
    const auto red = [&](int x, int y) { return int(cloud.rgba[std::size_t(y * cloud.width + x) * 4]); };
    for (const auto& [x, y] : {std::pair{0, 0}, {47, 0}, {0, 23}, {47, 23}, {24, 0}}) {
        // The points are the four corners and the middle of the top edge.
        EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
    }
    // Pixel (26, 11) lies close to the centre of the 48 by 24 picture.
    EXPECT_GT(alpha(26, 11), 200);
    EXPECT_GT(red(26, 11), 240) << "white";
}
