#include "vess/managers/structures/StructureSeams.h"

#include <gtest/gtest.h>

#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/seams/IIslandData.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/IPlayerStructures.h"
#include "backend/seams/IStructureEntity.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/IslandFixture.h"

namespace islandtest {
namespace {

using backend::seams::SeamRegistry;

class StructureSeamAnswers : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        {
            using vess::managers::structures::StructureSeams;
            auto& registry = backend::seams::SeamRegistry::instance();
            registry.set<backend::seams::IIslandData>(StructureSeams::islandData());
            registry.set<backend::seams::IKingdomScenes>(StructureSeams::kingdomScenes());
            registry.set<backend::seams::IPlayerStructures>(StructureSeams::playerStructures());
        }
    }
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
                                   location("mill_room", "mill"), location("barn_room", "barn")});
        putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{
                                scene("open", "mill_room"), scene("shut", "mill_room"),
                                scene("night", "barn_room", "revisit")});
        vess::managers::hog::HogStaticDataManager::instance().initialize();
    }
};

TEST_F(StructureSeamAnswers, TheGameDataHooksJoinLocationsAndThePlayersBuildings) {
    putWorld();
    Value sceneUnlock = Value::object();
    sceneUnlock.set("item_type_enum_id", Value(2.0));
    sceneUnlock.set("item_type_key", Value("open"));
    Value unlocks = unlocked({"davave", "ashvale"});
    unlocks.push(sceneUnlock);
    startWith({structure(1, "mill_0"), structure(2, "barn_1")}, unlocks);
    putLocations();
    auto& hooks = SeamRegistry::instance().get<backend::seams::IPlayerStructures>();
    EXPECT_EQ(std::optional<std::int32_t>(0), hooks.locationBuildingLevel("mill_room"));
    EXPECT_EQ(std::optional<std::int32_t>(1), hooks.locationBuildingLevel("barn_room"));
    EXPECT_EQ(std::nullopt, hooks.locationBuildingLevel("attic")) << "a location the scene data lacks";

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
        EXPECT_EQ(c.keys, hooks.islandMaterialKeys("ashvale", c.ignoreUnlockedScenes,
                                                   c.ignoreUnlockedStructures, c.includeRevisits));
    }
    EXPECT_TRUE(hooks.islandMaterialKeys("nowhere", false, false, true).empty());
    hooks.animationsActive(false);
    EXPECT_FALSE(buildings.animationsActive());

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
    const auto& data = SeamRegistry::instance().get<backend::seams::IIslandData>();
    EXPECT_EQ((Keys{"mill", "barn", "hero"}), data.getStructureBaseKeyListByIslandKey("ashvale"));
    EXPECT_TRUE(data.getIslandInfo("coldmere"));
    EXPECT_EQ(std::nullopt, data.activeIslandMapKey()) << "on the world map";
}

} // namespace
} // namespace islandtest
