// The islands and buildings of a start-up against the local game server on a loopback port, in
// real time, headless: the generated world (seed 7) gives the islands and the player's buildings,
// an island is unlocked with its material, a building upgraded with items, and the player switches
// to an island and back (maps that load at once stand in for the world engine, handed in as the
// game root hands in its own; no clouds are handed in, so each switch happens at once).
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/ValueText.h"
#include "backend/seams/IKingdomScenes.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "support/net/LocalServerDataChain.h"
#include "vess/UserState.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureSeams.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace {

namespace vm = vess::managers;
using backend::VO::textOf;
using vm::islands::UserIslandManager;
using vm::structures::PlayerStructureManager;

// Maps that report loaded at once: the world is there as soon as it is asked for.
class ReadyWorld : public islandtest::FakeWorld {
public:
    [[nodiscard]] std::shared_ptr<vess::managers::islands::IMapScreen> resetWorldMap() override {
        return std::make_shared<ReadyMap>();
    }
    [[nodiscard]] std::shared_ptr<vess::managers::islands::IMapScreen>
    createIslandMap(std::shared_ptr<const backend::VO::IslandTypeVO>) override {
        return std::make_shared<ReadyMap>();
    }

private:
    class ReadyMap : public islandtest::FakeMap {
    public:
        void setReadyListener(std::function<void()> l) override {
            if (l) {
                l();
            }
        }
    };
};

class IslandsRun : public testsupport::LocalServerDataChain {
protected:
    void SetUp() override {
        LocalServerDataChain::SetUp();
        backend::seams::SeamRegistry::instance().set<backend::seams::IKingdomScenes>(
            vess::managers::structures::StructureSeams::kingdomScenes());
        UserIslandManager::instance().setWorldMaps(maps.get());
        PlayerStructureManager::instance().setEntityFactory(maps.get());
    }
    // The managers outlive the test: they must not keep its world.
    ~IslandsRun() override {
        PlayerStructureManager::instance().setEntityFactory(nullptr);
        UserIslandManager::instance().setWorldMaps(nullptr);
    }

    void run() {
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration("islands-device"));
        // The spinner and the sounds load through the catalogue.
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        catalog.initialize();
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor& ad) {
                return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
            });
        ASSERT_NO_FATAL_FAILURE(runDataChain({
            .withStaticData = [] { vm::structures::StructureStaticDataManager::instance().initialize(); },
            .withStartUpData =
                [] {
                    startPlayerManagers();
                    PlayerStructureManager::instance().initialize();
                },
            .done = [] { return vm::UserInitialDataManager::instance().isP1Ready(); },
        }));
        auto& islands = UserIslandManager::instance();
        islands.initialize();
        islands.setCurrentCityId(static_cast<std::int32_t>(vess::UserState::instance().curCityID), true);
        ASSERT_TRUE(runUntil([] { return PlayerStructureManager::instance().entitiesReady(); }));
    }
    std::shared_ptr<ReadyWorld> maps = std::make_shared<ReadyWorld>();

    [[nodiscard]] static std::string view() {
        return r51core::ui::ViewManager::instance().currentViewType().value_or("");
    }
    [[nodiscard]] std::string kingdom(std::size_t i) const {
        std::vector<std::string> keys;
        for (const auto& row : world->tables().at("IslandTypeVO")) {
            keys.push_back(row.str("key"));
        }
        return keys.at(i);
    }
};

TEST_F(IslandsRun, UnlockAnIslandUpgradeABuildingAndSwitchThereAndBack) {
    run();
    ASSERT_FALSE(HasFailure());
    auto& islands = UserIslandManager::instance();
    auto& buildings = PlayerStructureManager::instance();
    EXPECT_EQ("world_view", view()) << "a returning player lands on the world";
    const std::string owned = kingdom(1);
    const std::string locked = kingdom(2);
    EXPECT_TRUE(islands.ifIslandUnlocked(owned));
    EXPECT_FALSE(islands.ifIslandUnlocked(locked));
    EXPECT_FALSE(islands.canShowIsland("hollowdeep")) << "the hidden tier-4 island";
    ASSERT_TRUE(islands.getIslandInfo("sunreach"));
    EXPECT_TRUE(islands.getIslandInfo("sunreach")->isActive()) << "inside its promotional window";
    // Where the player owns nothing, placeholders at the first level.
    const auto* nothingOwned = std::as_const(buildings).getStructureEntitiesOnIsland(locked);
    ASSERT_NE(nullptr, nothingOwned);
    for (const auto& [base, entity] : *nothingOwned) {
        EXPECT_EQ(base + "_0", textOf(entity->structureVO()->structure_type_key));
    }

    // The unlock with the material the new player holds; the popup's part done here.
    bool unlockedReply = false;
    ASSERT_TRUE(
        islands.requestIslandUnlock(islands.getIslandInfo(locked), [&](const platform::amf::Value& payload) {
            std::vector<std::shared_ptr<backend::VO::StructureVO>> records;
            const auto list = payload.get("structureVOList");
            for (std::size_t i = 0; i < list.size(); ++i) {
                records.push_back(backend::VO::StructureVO::from(list.at(i)));
            }
            buildings.addNewStructures(records);
            islands.onUnlockIsland();
            unlockedReply = true;
        }));
    ASSERT_TRUE(runUntil([&] { return unlockedReply; }));
    EXPECT_TRUE(islands.ifIslandUnlocked(locked)) << "through the reply's newUnlockedList";
    EXPECT_TRUE(buildings.getStructureByBaseId((*nothingOwned).begin()->first));

    // An item upgrade of a building of the first kingdom by one level: the first whose items the
    // player still holds after the unlock spent its own (the locked village's level 0 asks for the
    // tutorial's basket, which this player does not hold).
    std::uint32_t id = 0;
    int levelBefore = -1;
    for (const auto& row : world->tables().at("StructureBaseTypeVO")) {
        if (row.str("island_key") != owned) {
            continue;
        }
        const auto record = buildings.getStructureByBaseId(row.str("key"))->structureVO();
        const auto& needs = vm::structures::StructureStaticDataManager::instance().requirementsOf(
            textOf(record->structure_type_key));
        if (vm::ItemTransactionManager::instance().hasEnoughRequirements(needs)) {
            id = record->structure_id;
            levelBefore = vm::structures::StructureStaticDataManager::instance().getLevelFromUpgrade(
                textOf(record->structure_type_key));
            break;
        }
    }
    ASSERT_NE(0U, id);
    bool upgraded = false;
    ASSERT_TRUE(buildings.startStructureUpgrade(id, 0, [&] { upgraded = true; }));
    ASSERT_TRUE(runUntil([&] { return upgraded; }));
    EXPECT_EQ(levelBefore + 1, vm::structures::StructureStaticDataManager::instance().getLevelFromUpgrade(
                                   textOf(buildings.getStructureById(id)->structure_type_key)));

    // There and back.
    EXPECT_TRUE(islands.switchToIslandView(owned));
    EXPECT_TRUE(
        runUntil([] { return !vess::ui::transitions::TransitionManager::instance().isTransitionActive(); }));
    EXPECT_EQ("game_island_view", view());
    EXPECT_EQ(owned, *islands.getActiveIsland());
    EXPECT_TRUE(islands.switchToWorldView());
    EXPECT_TRUE(
        runUntil([] { return !vess::ui::transitions::TransitionManager::instance().isTransitionActive(); }));
    EXPECT_EQ("world_view", view());
    EXPECT_FALSE(islands.getActiveIsland());
}

} // namespace
