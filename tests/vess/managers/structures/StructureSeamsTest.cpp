#include "vess/managers/structures/StructureSeams.h"

#include <gtest/gtest.h>

#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/IStructureEntity.h"
#include "vess/UserState.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/util/common/ItemAmount.h"

namespace islandtest {
namespace {

using backend::seams::SeamRegistry;

// The player's buildings joined with the scene locations, as the scene data below the game reads
// them through its seam and as the energy check and the island's materials read them directly.
class BuildingsAtLocations : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        // As the game root's table installs it.
        SeamRegistry::instance().set<backend::seams::IKingdomScenes>(
            vess::managers::structures::StructureSeams::kingdomScenes());
    }
    // A room for each building of "qel" and "coldmere"; three scenes of "amber" at the mill and
    // the barn, one of them a revisit.
    void putLocations() {
        auto location = [](const char* name, const char* building) {
            auto l = std::make_shared<backend::VO::LocationVO>();
            l->name = name;
            l->base_structure_key = building;
            return l;
        };
        auto scene = [](const char* name, const char* at, const char* theme = "") {
            auto s = std::make_shared<backend::VO::SceneVO>();
            s->name = name;
            s->location = at;
            s->theme = theme;
            s->unlock_requirements = "amber*1";
            return s;
        };
        putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{
                                   location("mill_room", "mill"), location("barn_room", "barn"),
                                   location("tower_room", "tower"), location("gate_room", "gate")});
        putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{
                                scene("open", "mill_room"), scene("shut", "mill_room"),
                                scene("night", "barn_room", "revisit")});
        vess::managers::hog::HogStaticDataManager::instance().initialize();
    }
    static Keys keysOf(const vess::managers::MaterialManager::MaterialList& materials) {
        Keys out;
        for (const auto& m : materials) {
            out.push_back(backend::VO::textOf(m->key));
        }
        return out;
    }
};

TEST_F(BuildingsAtLocations, TheKingdomScenesAnswerWithThePlayersBuildings) {
    putWorld();
    startWith({structure(1, "mill_0"), structure(2, "barn_1")}, unlocked({"davave", "qel"}));
    putLocations();
    const auto& scenes = SeamRegistry::instance().get<backend::seams::IKingdomScenes>();
    EXPECT_FALSE(scenes.isUnlockedByStructureBaseKey("mill"));
    EXPECT_TRUE(scenes.isUnlockedByStructureBaseKey("barn"));
    EXPECT_EQ("barn_1", backend::VO::textOf(scenes.getStructureTypeByBaseKey("barn")->key));
    EXPECT_EQ(nullptr, scenes.getStructureTypeByBaseKey("tower")) << "only a placeholder";
    // A location reaches the player's own building entity of its base key, and none for a base the
    // player has only a placeholder of or none at all.
    const auto mill = vess::managers::hog::HogStaticDataManager::instance().getLocationVO("mill_room");
    ASSERT_TRUE(mill);
    const auto millEntity = mill->getStructureEntity();
    ASSERT_TRUE(millEntity);
    EXPECT_EQ(buildings.getStructureByBaseId("mill"), millEntity);
    EXPECT_EQ(1U, millEntity->structureVO()->structure_id);
    for (const char* base : {"tower", "nothing", ""}) {
        SCOPED_TRACE(base);
        backend::VO::LocationVO elsewhere;
        elsewhere.base_structure_key = base;
        EXPECT_EQ(nullptr, elsewhere.getStructureEntity());
    }
}

// The level of the player's building at a scene's location takes that much energy off, less one.
TEST_F(BuildingsAtLocations, ALocationsBuildingLowersTheEnergyItsScenesAskFor) {
    putWorld();
    putTable("TransactionItemTypeVO", std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{
                                          item("amber", "material"), item("energy", "server_stat")});
    vess::managers::ItemTransactionManager::instance().initialize();
    startWith({structure(1, "mill_3"), structure(2, "barn_1"), structure(3, "tower_0")},
              unlocked({"davave", "qel", "coldmere"}), held("amber", 3));
    putLocations();
    vess::UserState::instance().energy(5);
    using vess::util::common::ItemAmount;
    auto needs = [](double energy, double amber = 0) {
        ItemAmount::List list{std::make_shared<ItemAmount>("energy", energy, energy, energy)};
        if (amber > 0) {
            list.push_back(std::make_shared<ItemAmount>("amber", amber, amber, amber));
        }
        return list;
    };
    struct Case {
        const char* name;
        ItemAmount::List list;
        const char* location;
        bool pass;
    };
    const std::vector<Case> cases = {
        {"level 3 takes 2 off", needs(7), "mill_room", true},
        {"level 3, one short", needs(8), "mill_room", false},
        {"level 1 takes nothing off", needs(6), "barn_room", false},
        {"level 1, enough", needs(5), "barn_room", true},
        {"level 0 never passes", needs(1), "tower_room", false},
        {"a building the player has only as a placeholder", needs(1), "gate_room", false},
        {"a location the scene data lacks", needs(1), "attic", false},
        {"the energy passes, the material is short", needs(7, 4), "mill_room", false},
        {"the energy and the material pass", needs(7, 3), "mill_room", true},
    };
    const auto& items = vess::managers::ItemTransactionManager::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string location = c.location;
        EXPECT_EQ(items.hasEnoughRequirements(c.list, false, &location), c.pass);
    }
    EXPECT_EQ(vess::UserState::instance().energy(), 5) << "the check takes nothing";
}

TEST_F(BuildingsAtLocations, AnIslandsMaterialsComeBuildingByBuildingWithItsScenes) {
    putWorld();
    // The tower also asks for "bone", a material of the transaction items with no material record.
    putTable("TransactionItemTypeVO", std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{
                                          item("amber", "material"), item("bone", "material")});
    vess::managers::ItemTransactionManager::instance().initialize();
    auto levels = worldLevels();
    for (auto& l : levels) {
        if (backend::VO::textOf(l->key) == "tower_0") {
            l->upgrade_requirements = "bone*1,amber*2";
        }
    }
    putTable("StructureTypeVO", levels);
    staticData.initialize();
    Value sceneUnlock = Value::object();
    sceneUnlock.set("item_type_enum_id", Value(2.0));
    sceneUnlock.set("item_type_key", Value("open"));
    Value unlocks = unlocked({"davave", "qel"});
    unlocks.push(sceneUnlock);
    startWith({structure(1, "mill_0"), structure(2, "barn_1")}, unlocks);
    putLocations();

    const auto& materials = vess::managers::MaterialManager::instance();
    struct Case {
        bool ignoreUnlockedScenes, ignoreUnlockedStructures, includeRevisits;
        Keys keys;
    } cases[] = {
        // barn first (the island map is by base key); the barn's level 1 costs nothing.
        {false, false, true, {"amber", "amber", "amber", "amber"}},
        {true, false, true, {"amber", "amber", "amber"}},   // "open" is unlocked
        {false, false, false, {"amber", "amber", "amber"}}, // no revisit scene
        {false, true, true, {"amber", "amber", "amber", "amber"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.ignoreUnlockedScenes << c.ignoreUnlockedStructures << c.includeRevisits);
        EXPECT_EQ(c.keys, keysOf(materials.getLocationMaterials(
                              "qel", c.ignoreUnlockedScenes, c.ignoreUnlockedStructures, c.includeRevisits)));
    }
    // The placeholders of a kingdom the player has not built on count at their first level.
    EXPECT_EQ((Keys{"amber"}), keysOf(materials.getLocationMaterials("coldmere")))
        << "a key without a material record is left out";
    EXPECT_TRUE(materials.getLocationMaterials("nowhere").empty());
    EXPECT_TRUE(materials.getLocationMaterials("").empty());
}

} // namespace
} // namespace islandtest
