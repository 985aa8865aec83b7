// Every building level the server can hand a player has its map art: an island's unlock makes its
// character buildings at level 0 and a character's collect raises it to 1, and a level without its
// kingdom look or world look loads nothing on the map.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ContentGenerator.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(StructureMapArt, EveryLevelTheServerKnowsHasItsKingdomAndWorldLookInTheCatalogue) {
    testsupport::TempDir dir;
    testsupport::writeWorld(7, dir.path());
    const auto manifest = nlohmann::json::parse(readAll(dir.path() / "server/manifest.json"));
    const std::string catalogue = readAll(dir.path() / manifest["catalogAssetsXml"].get<std::string>());
    const auto world = nlohmann::json::parse(readAll(dir.path() / "server/world.json"));
    ASSERT_FALSE(catalogue.empty());
    std::set<std::string> characters;
    for (const auto& level : world.at("structureTypes")) {
        const std::string base = level.at("base"), key = level.at("key");
        if (base.find("_char_") != std::string::npos) {
            characters.insert(key);
        }
        for (const char* look : {"web/1x", "web/thumb_1x"}) {
            const std::string file =
                "assets/structures/" + base + "/" + key + "/" + look + "/scene_definition.ba";
            SCOPED_TRACE(file);
            EXPECT_TRUE(fs::is_regular_file(dir.path() / "catalog" / file));
            EXPECT_NE(catalogue.find("<k>" + file + "</k>"), std::string::npos);
        }
    }
    // The first kingdom's four characters (the baker, the smith, the weaver and the ghost), the
    // later kingdom's revisit character and the hidden kingdom's three, two levels each.
    EXPECT_EQ(characters.size(), 16U);
}

} // namespace
