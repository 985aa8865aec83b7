// The hub button's badge from the hub island manager: the hub's buildings whose score reaches a
// level above their own, and the social scene once the meter can play it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/DavaveBuildingVO.h"
#include "vess/fsm/structures/gameplaycontrollers/HubFixture.h"

namespace hubtest {
namespace {

class HubBadge : public HubFixture {
protected:
    // Every hub building at level 1; ranges per building.
    void putHub(const std::vector<std::pair<std::string, std::string>>& ranges) {
        putWorld();
        std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>> bases = {
            islandtest::base("mill", "ashvale", "normal", 2),
            islandtest::base("barn", "ashvale", "normal", 1),
            islandtest::base("tower", "coldmere", "normal", 1),
            islandtest::base("gate", "coldmere", "normal", 2),
            islandtest::base("hero", "ashvale", "character", 3)};
        auto levels = worldLevels();
        for (const auto& [key, range] : ranges) {
            bases.push_back(islandtest::base(key, "davave"));
            if (key != "davave_house") {
                levels.push_back(islandtest::level(key, 1));
            }
        }
        putTable("StructureBaseTypeVO", bases);
        putTable("StructureTypeVO", levels);
        staticData.initialize();
        std::vector<Value> structures;
        std::uint32_t id = 1;
        for (const auto& [key, range] : ranges) {
            structures.push_back(islandtest::structure(id++, key + "_1"));
        }
        startWith(structures, unlocked({"davave", "ashvale", "coldmere"}));
        std::vector<std::shared_ptr<backend::VO::DavaveBuildingVO>> rows;
        for (const auto& [key, range] : ranges) {
            auto row = std::make_shared<backend::VO::DavaveBuildingVO>();
            row->structure_base_key = key;
            row->threshold_range = range;
            rows.push_back(row);
        }
        hub->manager.onBuildingRows(rows);
    }
    static std::shared_ptr<backend::VO::DavaveBuildingVO> row(const std::string& key,
                                                              const std::string& range) {
        auto r = std::make_shared<backend::VO::DavaveBuildingVO>();
        r->structure_base_key = key;
        r->threshold_range = range;
        return r;
    }
};

TEST_F(HubBadge, ThreeReadyBuildingsAndTheFullMeterReadFour) {
    const std::string ranges = "0-1,1-10,10-30";
    putHub({{"davave_village", ranges}, {"davave_social", ranges}, {"davave_messages", ranges}});
    // The meter's levels come with the rules, which start the hub manager again: its rows come again.
    setMeter({{1, "silver*1"}, {4, "silver*2"}});
    auto& manager = hub->manager;
    manager.onBuildingRows(
        {row("davave_village", ranges), row("davave_social", ranges), row("davave_messages", ranges)});
    holdInk(0);
    // The registry reported the village's two kingdoms when they were unlocked: level 2 over 1.
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 1);
    manager.upgradeDavaveIslandStructure("davave_social", 6); // the friends who helped and the default one
    manager.upgradeDavaveIslandStructure("davave_messages", 0);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 2) << "a score at the first low end is level 1";
    manager.upgradeDavaveIslandStructure("davave_messages", 1);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 3);
    holdInk(3);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 3) << "the meter is not full below its last level";
    holdInk(4);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 4);
}

TEST_F(HubBadge, ThreeReadyBuildingsAndAPlayableSocialSceneMakeFour) {
    const std::string ranges = "0-10,10-20,20-30";
    putHub({{"davave_village", "0-2,2-9"},
            {"davave_house", ranges},
            {"davave_social", ranges},
            {"davave_messages", ranges},
            {"davave_theater", ranges},
            {"davave_trophy", ranges}});
    auto& manager = hub->manager;
    struct Case {
        const char* key;
        std::int32_t score;
        bool ready;
    } cases[] = {
        {"davave_house", 15, true},    // level 2 reached, the building at 1
        {"davave_social", 9, false},   // still level 1
        {"davave_messages", 25, true}, // level 3
        {"davave_theater", 50, false}, // never
        {"davave_trophy", 50, false},  // never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(manager.checkIfUpgradeReady(c.key)) << "no score reported yet";
        manager.upgradeDavaveIslandStructure(c.key, c.score);
        EXPECT_EQ(manager.checkIfUpgradeReady(c.key), c.ready);
    }
    // The village's score is the registry's count of unlocked islands besides the hub (2, level 2),
    // read again at every check: a stale report of 0 does not hold it back.
    manager.upgradeDavaveIslandStructure("davave_village", 0);
    EXPECT_TRUE(manager.checkIfUpgradeReady("davave_village"));
    EXPECT_FALSE(manager.checkIfUpgradeReady("davave_zeppelin")) << "no data row";
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 3);

    // The social scene: one meter level at 2 ink.
    setMeter({{2, "silver*1"}});
    manager.onBuildingRows({[] {
        auto row = std::make_shared<backend::VO::DavaveBuildingVO>();
        row->structure_base_key = "davave_house";
        row->threshold_range = "0-10,10-20,20-30";
        return row;
    }()});
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 1) << "the restart dropped the other rows";
    holdInk(2);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 2);

    // The upgrade tiles: every scored building, ranked by the hub's order, the village recounted.
    const auto tiles = manager.getDavaveStructureUpgradeData();
    ASSERT_EQ(tiles.size(), 6U);
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.structureKey);
        EXPECT_EQ(tile.structureURL,
                  "$CATALOG$/img/davave_buildings/$UISCALE$/" + tile.structureKey + ".jxr");
        if (tile.structureKey == "davave_village") {
            EXPECT_EQ(tile.rank, 0);
            EXPECT_EQ(tile.stuctureScore, 2);
        }
        if (tile.structureKey == "davave_trophy") {
            EXPECT_EQ(tile.rank, 5);
        }
    }
    EXPECT_EQ(manager.score("davave_village"), 2) << "stored back";
}

} // namespace
} // namespace hubtest
