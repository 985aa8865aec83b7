// The selector's tiles over the generated world's scene data: a building whose chained scene names
// its second module by `transition` shows one tile for the chain, on a copy whose rewards are both
// modules', so a material only the second module pays makes that tile glow.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ContentGenerator.h"
#include "backend/VO/SceneRewardVO.h"
#include "support/TempDir.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorTiles.h"
#include "vess/ui/tiles/SceneTileFixture.h"

namespace {

using vess::ui::popups::sceneSelector::SceneSelectorTiles;

// Feeds a generated world through the in-memory loader into the real registry and scene manager,
// so the tile list is built from generated records and not from hand-written rows.
class SceneSelectorGeneratedChainTest : public scenetiletest::SceneTileFixture {
protected:
    void SetUp() override {
        SceneTileFixture::SetUp();
        contentgen::ContentGenerator gen(4);
        gen.write(world.path());
        kingdom = gen.kingdoms().at(1);
        std::ifstream f(world.path() / "catalog/xml/common/world.binary", std::ios::binary);
        // The meta file lists world.binary as its one entry; the generated bytes are then served
        // under that name from the data directory.
        loader->files[vess::testing::META] = vess::testing::bytesOf(
            "<?xml version=\"1.0\"?><xmlMeta><xml_list>world.binary</xml_list></xmlMeta>");
        loader->files[vess::testing::DIR + "world.binary"] =
            std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
        // The callback refers to this local, so it has to run before SetUp returns; the pump gives
        // it time, and the assertion proves it ran exactly once.
        int ready = 0;
        registry().initialize([&ready] { ++ready; });
        pump(100);
        ASSERT_EQ(ready, 1);
        // Started only after the registry has reported ready, since the scenes come from the data
        // loaded there.
        vess::managers::hog::HogStaticDataManager::instance().initialize();
        pump(100);
    }
    // Keeps the record's own order, which the merged tile's check relies on.
    static std::vector<std::string> rewardKeys(const backend::VO::SceneVO& scene) {
        std::vector<std::string> keys;
        for (const auto& r : scene.material_rewards) {
            keys.push_back(backend::VO::textOf(r->rewardTypeKey));
        }
        return keys;
    }

    testsupport::TempDir world;
    std::string kingdom;
};

TEST_F(SceneSelectorGeneratedChainTest,
       AGeneratedTransitionChainShowsOneMergedTileThatGlowsForItsSecondPart) {
    auto& scenes = vess::managers::hog::HogStaticDataManager::instance();
    // The location is named by its building; its scenes keep the "_location_" prefix.
    const std::string loc = kingdom + "_bakery_location";
    const auto list = scenes.getSceneVOsFromLocation(kingdom + "_bakery");
    // Five records make four tiles: ovens, pantry, rush1 and loft each get one, while rush2 is
    // absorbed by rush1.
    ASSERT_EQ(list.size(), 5u) << "four scenes, one of them a chain of two modules";
    const auto first = scenes.getSceneVO(loc + "_rush1");
    const auto second = scenes.getSceneVO(loc + "_rush2");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(backend::VO::textOf(first->transition), loc + "_rush2");
    ASSERT_EQ(rewardKeys(*first).size(), 1u);
    ASSERT_EQ(rewardKeys(*second).size(), 1u);
    // Asking for a material that rush1 does not pay means a glow can come only from the merged
    // rewards.
    const std::string onlySecond = rewardKeys(*second).front();
    ASSERT_NE(rewardKeys(*first).front(), onlySecond) << "the second module pays a material of its own";

    const auto tiles = SceneSelectorTiles::tileListOf(list, onlySecond);
    std::vector<std::string> names;
    for (const auto& t : tiles) {
        // A trailing "*" marks a glowing tile, so one comparison checks order, names and glow
        // together.
        names.push_back(backend::VO::textOf(t.sceneVO->name) + (t.showGlow ? "*" : ""));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{loc + "_ovens", loc + "_pantry", loc + "_rush1*", loc + "_loft"}))
        << "one tile for the chain, glowing for what its second module pays";
    // The merged tile keeps the place of the chain's first module, the third in the list.
    const auto& merged = tiles[2].sceneVO;
    EXPECT_NE(merged, first) << "a copy";
    // The first module's reward comes first and the second's is appended.
    EXPECT_EQ(rewardKeys(*merged), (std::vector<std::string>{rewardKeys(*first).front(), onlySecond}));
    EXPECT_EQ(rewardKeys(*first).size(), 1u) << "the scene data's own record keeps its rewards";
}

} // namespace
