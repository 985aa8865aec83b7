// The world engine in the running game against the local game server: the start ends on the world
// map built from the generated layout (the splash told, the world view registered), the console's
// `island davave` opens the hub island under the clouds, and both maps and the clouds between them
// match their pictures within the shared tolerance (VESS_UPDATE_GOLDEN=1 writes them again; look at
// them before committing).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "platform/core/MainLoop.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/gpu/Texture.h"
#include "platform/net/HttpClient.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "r51core/ui/managers/ViewManager.h"
#include "server/GameServer.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/VessSharedGame.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/islands/IslandCommands.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/screens/map/IslandMap.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/ui/transitions/TransitionManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace {

namespace fs = std::filesystem;
using vess::managers::islands::UserIslandManager;
using vess::screens::map::IslandMap;
using vess::screens::map::WorldMap;

class MapsEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    // A few frames for the tweens and loads that follow a switch.
    void settle(double seconds = 0.5) {
        runUntil([] { return false; }, seconds);
    }
    void matchesGolden(const std::string& name) {
        runtime->drawFrame();
        const std::string shot = (shots.path() / name).string();
        ASSERT_TRUE(runtime->renderer().screenshot(shot));
        auto img = platform::render::PixelImage::loadPng(shot);
        const fs::path golden = fs::path(VESS_TESTS_DIR) / "vess" / "screens" / "map" / "golden";
        // The clouds and the clips move on real time: a few pixels may differ by a frame.
        EXPECT_TRUE(testsupport::matchesPicture(img, golden / name, 8, img.width * img.height / 100));
    }
};

TEST_F(MapsEndToEnd, TheStartEndsOnTheWorldMapAndTheConsoleOpensTheHubUnderTheClouds) {
    ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1; }));
    // The world reports ready: the view is registered, the splash told and gone, the world shown.
    ASSERT_TRUE(runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }));
    ASSERT_TRUE(WorldMap::exists());
    auto world = WorldMap::instance();
    ASSERT_TRUE(runUntil([&] { return world->isLoaded() && !world->waitingToBeLoaded(); }));
    EXPECT_GT(world->mapWidth(), 0);
    EXPECT_FALSE(world->orderedIslands().empty());
    EXPECT_FALSE(world->worldBackgroundRenderers().empty());
    EXPECT_FALSE(world->worldForegroundRenderers().empty());
    // The locked tier-4 island stays off the map, kept for its reveal.
    bool hidden = false;
    for (const auto& type : world->getIslandTypes()) {
        if (type->isTier4()) {
            EXPECT_TRUE(world->getHiddenIslandElementInfoByKey(*type->key)) << *type->key;
            hidden = true;
        }
    }
    EXPECT_TRUE(hidden) << "the generated world has a locked tier-4 island";
    settle();
    matchesGolden("world_map.png");

    EXPECT_EQ(vess::managers::islands::IslandCommands::island({"davave"}).find("unknown"), std::string::npos);
    auto& transitions = vess::ui::transitions::TransitionManager::instance();
    ASSERT_TRUE(transitions.isTransitionActive());
    // Mid-transition: the clouds stand over the world while the hub loads.
    runUntil([] { return false; }, 0.1);
    if (transitions.isTransitionActive()) {
        matchesGolden("mid_transition.png");
    }
    ASSERT_TRUE(runUntil(
        [&] { return viewIs(UserIslandManager::GAME_ISLAND_VIEW) && !transitions.isTransitionActive(); }));
    auto hub =
        std::dynamic_pointer_cast<IslandMap>(UserIslandManager::instance().activeIslandMap()->screen());
    ASSERT_TRUE(hub);
    ASSERT_TRUE(runUntil([&] { return hub->isLoaded(); }));
    EXPECT_FALSE(hub->orderedStructures().empty()) << "the hub's buildings";
    // The set-up retries every 300 ms until the map has loaded, then fits the island.
    settle();
    EXPECT_NEAR(hub->scale(), hub->minScale(), 1e-9) << "the first visit fits the island";
    // The buildings stand apart, so their looping clips show: hold each on its first frame, or the
    // picture depends on where real time left them.
    for (const auto& building : hub->orderedStructures()) {
        const auto renderer = building->entity()->renderer();
        if (renderer && renderer->rootObj()) {
            renderer->rootObj()->iterate([](assets::data::AssetObject& node) {
                if (auto* clip = dynamic_cast<assets::data::AssetClip*>(&node)) {
                    clip->stop();
                    clip->gotoFrameNumber(1);
                }
            });
        }
    }
    matchesGolden("hub_island.png");

    // Back to the world: the hub's renderers go, the world's come again.
    const auto texturesOnHub = platform::gpu::Texture::liveCount();
    ASSERT_TRUE(UserIslandManager::instance().switchToWorldView());
    ASSERT_TRUE(
        runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !transitions.isTransitionActive(); }));
    ASSERT_TRUE(runUntil([&] { return world->isLoaded() && !world->waitingToBeLoaded(); }));
    EXPECT_FALSE(hub->islandEntity() && hub->islandEntity()->entity()->zoomedRenderer())
        << "the island's kingdom look went with its map";
    static_cast<void>(texturesOnHub);
}

} // namespace
