// The world engine in the running game against the local game server: the start ends on the world
// map built from the generated layout (the splash told, the world view registered), the console's
// `island davave` opens the hub island under the clouds, taps on the islands run their whole road
// on the virtual clock, and a friend's hub from the server shows on the friend's island map. The
// maps and the clouds between them match their pictures within the shared tolerance
// (VESS_UPDATE_GOLDEN=1 writes them again; look at them before committing).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "backend/ServiceEnum.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TextField.h"
#include "platform/media/SoundMixer.h"
#include "platform/net/HttpClient.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "r51core/Game.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "server/GameServer.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/ui/VideoUI.h"
#include "vess/VessSharedGame.h"
#include "vess/audio/AudioManager.h"
#include "vess/clickHandlers/IslandClickHandler.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/entities/entityTypes/islands/IslandNameRenderer.h"
#include "vess/entities/entityTypes/islands/IslandRenderer.h"
#include "vess/entities/entityTypes/structures/StructureEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/NormalStructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/SocialMeterGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/friends/TradingPostGameplayController.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/IslandCommands.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/islands/VisitCommands.h"
#include "vess/screens/map/FriendIslandMap.h"
#include "vess/screens/map/IslandMap.h"
#include "vess/screens/map/WorldEngineAdapter.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/T1UnlockPopup.h"
#include "vess/ui/popups/T2UnlockPopup.h"
#include "vess/ui/popups/UnlockPopupQueue.h"
#include "vess/ui/stage3Doverlays/worldobjects/FacepileComponentBatch.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DDavaveBuildingOverlay.h"
#include "vess/ui/transitions/TransitionManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace {

namespace fs = std::filesystem;
using vess::entities::entityTypes::islands::IslandRenderer;
using vess::fsm::gameplaycontrollers::BaseGameplayController;
using vess::managers::islands::UserIslandManager;
using vess::screens::map::IslandMap;
using vess::screens::map::WorldMap;
using vess::ui::stage3Doverlays::worldobjects::Stage3DDavaveBuildingOverlay;

// The HUD's quest column flies its icons out before a switch and in after it, while the player has
// quests where they leave or arrive; the clouds come once it is done.
bool questColumnIdle() {
    if (!vess::ui::huds::WorldHUD::isInstantiated()) {
        return true;
    }
    const auto& sprite = vess::ui::huds::WorldHUD::instance()->worldHudSprite();
    const auto column = sprite ? sprite->questColumn() : nullptr;
    return !column || (!column->closingPlaying() && !column->openingPlaying());
}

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
    void worldReady() {
        ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1; }));
        ASSERT_TRUE(
            runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }));
        ASSERT_TRUE(WorldMap::exists());
        ASSERT_TRUE(runUntil(
            [&] { return WorldMap::instance()->isLoaded() && !WorldMap::instance()->waitingToBeLoaded(); }));
    }
    // Holds every clip of the map's buildings on its first frame: the picture must not depend on
    // where real time left them.
    static void holdClips(const std::vector<std::shared_ptr<vess::screens::map::IMapStructure>>& buildings) {
        for (const auto& building : buildings) {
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
    // The quest column flies its icons in after the start: a loaded machine may still be at it.
    ASSERT_TRUE(runUntil([] { return questColumnIdle(); }));
    settle();
    matchesGolden("world_map.png");

    // The clouds move on the clock, which steps a frame at a time (the fixture's), so the picture in
    // the middle of the switch is the same frame however busy the machine is.
    const auto stepUntil = [&](auto done) { return runUntil(done); };
    const auto stepFor = [&](double ms) { (void)runUntil([] { return false; }, ms / 1000); };

    EXPECT_EQ(vess::managers::islands::IslandCommands::island({"davave"}).find("unknown"), std::string::npos);
    auto& transitions = vess::ui::transitions::TransitionManager::instance();
    ASSERT_TRUE(transitions.isTransitionActive());
    // Mid-transition: the clouds stand over the world while the hub loads.
    ASSERT_TRUE(stepUntil([] { return questColumnIdle(); }));
    stepFor(100);
    if (transitions.isTransitionActive()) {
        matchesGolden("mid_transition.png");
    }
    ASSERT_TRUE(stepUntil(
        [&] { return viewIs(UserIslandManager::GAME_ISLAND_VIEW) && !transitions.isTransitionActive(); }));
    auto hub =
        std::dynamic_pointer_cast<IslandMap>(UserIslandManager::instance().activeIslandMap()->screen());
    ASSERT_TRUE(hub);
    ASSERT_TRUE(stepUntil([&] { return hub->isLoaded(); }));
    EXPECT_FALSE(hub->orderedStructures().empty()) << "the hub's buildings";
    // The set-up retries every 300 ms until the map has loaded, then fits the island.
    stepFor(500);
    EXPECT_NEAR(hub->scale(), hub->minScale(), 1e-9) << "the first visit fits the island";
    // The buildings stand apart, so their looping clips show: hold each on its first frame, or the
    // picture depends on where they stood when the switch ended.
    holdClips(hub->orderedStructures());
    // The hub's badges bob on real time: the picture holds the island without them.
    vess::managers::DavaveIslandManager::instance().hideAllOverlays();
    matchesGolden("hub_island.png");
    vess::managers::DavaveIslandManager::instance().showAllOverlays();

    // The badges with the faces of the friends who helped: the friends' data gave the village its
    // two craft helpers (community friends, the anonymous picture) when their details came; here
    // the generated friends' pictures on the catalogue go over the social building (three, in
    // place of its meter helpers) and the theatre (two). The badges and faces stand over their
    // buildings, on screen.
    auto& hubManager = vess::managers::DavaveIslandManager::instance();
    const auto face = [](int i) { return "$CATALOG$/img/friends/friend_" + std::to_string(i) + ".png"; };
    hubManager.updateFacepileData({face(1), face(2), face(3)}, "davave_social");
    hubManager.updateFacepileData({face(4), face(5)}, "davave_theater");
    const auto badges = [&] {
        std::vector<std::shared_ptr<Stage3DDavaveBuildingOverlay>> out;
        for (const auto& building : hub->orderedStructures()) {
            const auto controller = std::dynamic_pointer_cast<BaseGameplayController>(
                building->entity() ? building->entity()->gameplayController() : nullptr);
            if (auto badge = controller ? std::dynamic_pointer_cast<Stage3DDavaveBuildingOverlay>(
                                              controller->overlay())
                                        : nullptr) {
                out.push_back(badge);
            }
        }
        return out;
    };
    const auto piles = [&] {
        std::size_t faces = 0;
        for (const auto& badge : badges()) {
            const auto& pile = badge->facepileBatch();
            if (pile && !pile->checkIfReady()) {
                return std::size_t{0};
            }
            faces += pile ? pile->count() : 0;
        }
        return faces;
    };
    ASSERT_TRUE(stepUntil([&] { return piles() == 7; })) << "every face has its picture";
    // The HUD's quest icons have flown in.
    ASSERT_TRUE(stepUntil([] { return questColumnIdle(); }));
    stepFor(500);
    // The badges bob: each starts again from its rest, so the picture holds them there.
    for (const auto& badge : badges()) {
        if (badge->lastState()) {
            badge->onStateChange(*badge->lastState());
        }
    }
    matchesGolden("hub_facepiles.png");

    // Back to the world: the hub's renderers go, the world's come again.
    ASSERT_TRUE(UserIslandManager::instance().switchToWorldView());
    ASSERT_TRUE(stepUntil(
        [&] { return viewIs(UserIslandManager::WORLD_VIEW) && !transitions.isTransitionActive(); }));
    ASSERT_TRUE(stepUntil([&] { return world->isLoaded() && !world->waitingToBeLoaded(); }));
    EXPECT_FALSE(hub->islandEntity() && hub->islandEntity()->entity()->zoomedRenderer())
        << "the island's kingdom look went with its map";
}

using unlocktest::PopupQueueOnLayer;
using unlocktest::takeUnlockPopups;

// The islands' taps through the stage, on the fixture's virtual clock a frame at a time.
class IslandTaps : public MapsEndToEnd {
protected:
    // With a sound device (the dummy one in tests), as the program opens it: the sounds get ready
    // and a play is seen.
    void SetUp() override {
        platform::media::SoundMixer::instance().open();
        MapsEndToEnd::SetUp();
    }
    void TearDown() override {
        MapsEndToEnd::TearDown();
        platform::media::SoundMixer::instance().close();
    }
    // `ms` of the clock in the fixture's frames, the work in flight let finish before each (0: the
    // calls a tap posted).
    void advance(double ms) {
        if (ms <= 0) {
            platform::MainLoop::instance().advance(0);
            return;
        }
        (void)runUntil([] { return false; }, ms / 1000);
    }
    template <class Done> bool stepUntil(Done done, double seconds = 30) { return runUntil(done, seconds); }
    // A press and release at the middle of the entity's renderer (or `fx`, `fy` of its width and
    // height), in stage pixels.
    void tap(const vess::entities::WorldObjectEntity& e, double fx = 0.5, double fy = 0.5) {
        const auto& r = e.renderer();
        ASSERT_TRUE(r && r->stage());
        const auto b = r->getBounds(static_cast<const platform::gpu::DisplayObject*>(r->stage()));
        const double x = b.x + b.width * fx, y = b.y + b.height * fy;
        runtime->stage().handlePointerMove(x, y);
        runtime->stage().handlePointerDown(x, y);
        runtime->stage().handlePointerUp(x, y);
        advance(0);
    }
    [[nodiscard]] static bool soundPlayed(const std::string& url) {
        const auto sound = vess::audio::AudioManager::instance().getAudioObject(url, "sound");
        return sound && sound->UsedAtLeastOnce();
    }
};

TEST_F(IslandTaps, AWorldMapTapBouncesTheIslandThenOpensItsKingdomOrItsUnlockPopupByTier) {
    worldReady();
    PopupQueueOnLayer popupQueue;
    auto world = WorldMap::instance();
    // The islands the generated world shows a new player: the hub and the first kingdom open, the
    // others locked, one of them of tier 2.
    std::shared_ptr<vess::screens::map::IMapIsland> hub, open, tier1, tier2;
    for (const auto& island : world->orderedIslands()) {
        const auto& t = *island->islandType();
        const bool unlocked = vess::managers::UserUnlocksManager::instance().isUnlocked(1, *t.key);
        if (*t.key == "davave") {
            hub = island;
        } else if (unlocked && !open) {
            open = island;
        } else if (!unlocked && t.tier == 2 && !tier2) {
            tier2 = island;
        } else if (!unlocked && t.tier != 2 && !tier1) {
            tier1 = island;
        }
    }
    ASSERT_TRUE(hub && open && tier1 && tier2);
    const std::string recordSound = hub->islandType()->clickAudioUrl();
    ASSERT_NE(recordSound, vess::clickHandlers::IslandClickHandler::ISLAND_CLICK_SOUND)
        << "the generated records have a click sound of their own";

    // In its own kingdom view a tap on the island acts at once: the tap's sound, but not the
    // record's, which plays only on the world view; the kingdom is shown already.
    ASSERT_EQ(vess::managers::islands::IslandCommands::island({"davave"}).find("unknown"), std::string::npos);
    auto& transitions = vess::ui::transitions::TransitionManager::instance();
    ASSERT_TRUE(stepUntil(
        [&] { return viewIs(UserIslandManager::GAME_ISLAND_VIEW) && !transitions.isTransitionActive(); }));
    auto hubMap =
        std::dynamic_pointer_cast<IslandMap>(UserIslandManager::instance().activeIslandMap()->screen());
    ASSERT_TRUE(hubMap);
    ASSERT_TRUE(stepUntil([&] { return hubMap->isLoaded(); }));
    advance(2000); // the input blocker lifts after the transition
    // The middle of the hub's last row is free of buildings and of the HUD.
    tap(*hub->entity(), 0.6, 0.85);
    // The tap's sound loads on its first play, and plays when it has.
    EXPECT_TRUE(stepUntil(
        [] { return soundPlayed(vess::clickHandlers::IslandClickHandler::ISLAND_CLICK_SOUND); }, 5));
    EXPECT_FALSE(soundPlayed(recordSound));
    EXPECT_FALSE(transitions.isTransitionActive()) << "the kingdom shown is not switched to again";

    ASSERT_TRUE(UserIslandManager::instance().switchToWorldView());
    ASSERT_TRUE(stepUntil([&] {
        return viewIs(UserIslandManager::WORLD_VIEW) && !transitions.isTransitionActive() &&
               world->isLoaded() && !world->waitingToBeLoaded();
    }));
    ASSERT_TRUE(stepUntil([] { return questColumnIdle(); }));
    advance(2000);

    // While a video plays a tap is passed on: no bounce, no sound, no popup.
    auto renderer = tier1->entity()->renderer();
    ASSERT_TRUE(renderer);
    const double rest = renderer->y();
    // A story player that is not on the stage plays nothing, and says it plays while it lives.
    auto video = vess::HOG::ui::VideoUI::create("app:/videos/none.mp4", {0, 0, 720, 540}, {});
    ASSERT_TRUE(vess::HOG::ui::VideoUI::videoIsPlaying());
    tap(*tier1->entity());
    advance(100);
    EXPECT_EQ(renderer->y(), rest);
    advance(300);
    EXPECT_TRUE(takeUnlockPopups().empty());
    EXPECT_FALSE(soundPlayed(recordSound));
    video.reset();
    ASSERT_FALSE(vess::HOG::ui::VideoUI::videoIsPlaying());

    // A locked island bounces 2 px down for 0.15 s and back for 0.1 s; its popup (tier 1's for any
    // tier but 2) and the record's sound follow the bounce.
    struct Case {
        std::shared_ptr<vess::screens::map::IMapIsland> island;
        std::string popup;
    };
    for (const auto& c :
         {Case{tier1, "t1 " + *tier1->islandType()->key}, Case{tier2, "t2 " + *tier2->islandType()->key}}) {
        SCOPED_TRACE(c.popup);
        auto r = c.island->entity()->renderer();
        const double y0 = std::trunc(r->y());
        tap(*c.island->entity());
        advance(100);
        EXPECT_GT(r->y(), y0) << "going down";
        EXPECT_LE(r->y(), y0 + 2);
        advance(130);
        EXPECT_TRUE(takeUnlockPopups().empty()) << "the bounce is not over at 0.23 s";
        // Tweens move by whole frames and the rise starts on the frame after the drop ends, so the
        // bounce ends within three frames of its 0.25 s, by where the tap fell between two frames.
        advance(70);
        EXPECT_EQ(takeUnlockPopups(), std::vector<std::string>{c.popup});
        EXPECT_EQ(r->y(), y0) << "back at rest";
        EXPECT_TRUE(soundPlayed(recordSound));
    }

    // An open kingdom: after the bounce the clouds take the player in; taps during the transition
    // are ignored.
    tap(*open->entity());
    advance(230);
    EXPECT_FALSE(transitions.isTransitionActive());
    advance(40);
    // The quest column flies its icons into the book first; their pictures load off the main thread.
    ASSERT_TRUE(stepUntil([&] { return transitions.isTransitionActive(); }));
    auto other = tier1->entity()->renderer();
    const double otherY = other->y();
    tap(*tier1->entity());
    advance(100);
    EXPECT_EQ(other->y(), otherY);
    advance(300);
    EXPECT_TRUE(takeUnlockPopups().empty());
    ASSERT_TRUE(stepUntil(
        [&] { return viewIs(UserIslandManager::GAME_ISLAND_VIEW) && !transitions.isTransitionActive(); }));
    auto entered =
        std::dynamic_pointer_cast<IslandMap>(UserIslandManager::instance().activeIslandMap()->screen());
    ASSERT_TRUE(entered && entered->islandType());
    EXPECT_EQ(*entered->islandType()->key, *open->islandType()->key);
}

// A visit through the console, as the friends ladder will start one: the clouds close, the
// generated friend's hub comes from the server and shows on the friend's island map, the HUD takes
// its friend mode and no own island opens until the return.
TEST_F(MapsEndToEnd, AVisitShowsTheFriendsHubFromTheServerOnTheFriendsIslandMapUntilTheReturn) {
    using vess::managers::islands::FriendIslandManager;
    worldReady();
    auto& visits = FriendIslandManager::instance();
    auto& transitions = vess::ui::transitions::TransitionManager::instance();
    vess::screens::map::IslandMap::bookmarkPositions().clear();
    EXPECT_EQ("visit: visiting 5000", vess::managers::islands::VisitCommands::visit({"5000"}));
    ASSERT_TRUE(runUntil(
        [&] { return viewIs(UserIslandManager::FRIEND_ISLAND_VIEW) && !transitions.isTransitionActive(); }));
    EXPECT_TRUE(visits.visitMode);
    EXPECT_EQ(vess::ui::huds::WorldHUD::instance()->viewMode(),
              std::optional<std::string>(UserIslandManager::FRIEND_ISLAND_VIEW));
    EXPECT_EQ(visits.getActiveIsland(), std::optional<std::string>("davave"));
    ASSERT_TRUE(visits.getIslandMap());
    auto map =
        std::dynamic_pointer_cast<vess::screens::map::FriendIslandMap>(visits.getIslandMap()->screen());
    ASSERT_TRUE(map);
    ASSERT_TRUE(runUntil([&] { return map->isLoaded(); }));
    const auto& records = visits.currentFriendStructures();
    ASSERT_FALSE(records.empty());

    // One friend's building per record, in record order, each with its friend-island controller
    // from the factory and the record's own level drawn large.
    using namespace vess::fsm::gameplaycontrollers;
    ASSERT_EQ(map->orderedStructures().size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto building =
            std::dynamic_pointer_cast<vess::entities::entityTypes::structures::FriendStructureEntity>(
                map->orderedStructures()[i]->entity());
        ASSERT_TRUE(building) << i;
        SCOPED_TRACE(*records[i]->structure_type_key);
        EXPECT_EQ(building->structureId(), records[i]->structure_id);
        EXPECT_EQ(*building->structureTypeVO()->key, *records[i]->structure_type_key);
        const std::string type = *building->structureBaseTypeVO()->type;
        const auto controller = building->controller();
        ASSERT_TRUE(controller);
        const std::type_info& expected = type == "crafter"  ? typeid(friends::ResearchGameplayController)
                                         : type == "social" ? typeid(friends::SocialMeterGameplayController)
                                         : type == "trading_post"
                                             ? typeid(friends::TradingPostGameplayController)
                                             : typeid(friends::NormalStructureGameplayController);
        EXPECT_EQ(typeid(*controller), expected) << type;
        EXPECT_EQ(building->renderer(), building->zoomedRenderer());
        EXPECT_TRUE(building->renderer() && building->renderer()->isLoaded());
        EXPECT_EQ(building->islandEntity(), WorldMap::instance()->getIslandEntity("davave")->entity());
    }
    ASSERT_TRUE(map->getStructureEntity("davave_social"));
    // The friend mode's back button waits half a second, then slides in for one.
    settle(2.0);
    EXPECT_NEAR(map->scale(), map->minScale(), 1e-9) << "the friend's island fits the screen";
    holdClips(map->orderedStructures());
    // As on the player's hub, the badges bob on real time.
    vess::managers::DavaveIslandManager::instance().hideAllOverlays();
    matchesGolden("friend_island.png");
    vess::managers::DavaveIslandManager::instance().showAllOverlays();

    EXPECT_FALSE(UserIslandManager::instance().switchToIslandView(std::string("davave")))
        << "no own island opens while visiting";

    // The return: the friend's buildings go with their map, and no bookmark is written.
    std::vector<std::weak_ptr<vess::entities::WorldObjectEntity>> gone;
    for (const auto& building : map->orderedStructures()) {
        gone.push_back(building->entity());
    }
    UserIslandManager::instance().returnToMyView();
    EXPECT_FALSE(visits.visitMode);
    ASSERT_TRUE(
        runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !transitions.isTransitionActive(); }));
    EXPECT_TRUE(map->orderedStructures().empty());
    for (const auto& weak : gone) {
        const auto e = weak.lock();
        EXPECT_FALSE(e && e->renderer()) << "its renderer is disposed";
    }
    EXPECT_EQ(vess::screens::map::IslandMap::bookmarkPositions().count("davave"), 0U);
}

// The island names on the world map by the device's language, which the desktop runtime reads from
// LANG: in French every island shows its localised name on its plate at its name place; in English
// none is made and nothing is drawn there.
struct NamesCase {
    const char* lang;
    const char* appLocale;
    const char* golden; // of the world map, or none
};
class WorldMapNames : public MapsEndToEnd, public ::testing::WithParamInterface<NamesCase> {
protected:
    void SetUp() override {
        if (const char* lang = std::getenv("LANG")) {
            savedLang_ = lang;
        }
        setenv("LANG", GetParam().lang, 1);
        MapsEndToEnd::SetUp();
    }
    void TearDown() override {
        MapsEndToEnd::TearDown();
        savedLang_ ? setenv("LANG", savedLang_->c_str(), 1) : unsetenv("LANG");
    }
    std::optional<std::string> savedLang_;
};

TEST_P(WorldMapNames, FrenchShowsEveryIslandsNameOnItsPlateAndEnglishNone) {
    const NamesCase& c = GetParam();
    const bool names = std::string(c.appLocale) != "en_us";
    worldReady();
    settle();
    EXPECT_EQ(r51core::Game::getFlashVars().get("appLocale").asString(), c.appLocale);
    // The camera brought to the hub's name place, since at this screen size the start shows none (moved
    // directly, so the backdrop does not follow: the picture is about the labels).
    auto world = WorldMap::instance();
    const auto hub =
        std::dynamic_pointer_cast<IslandRenderer>(world->orderedIslands().front()->entity()->renderer());
    ASSERT_TRUE(hub && hub->islandNamePosition());
    const auto at = hub->localToGlobal(*hub->islandNamePosition());
    const auto camera = world->getContainer();
    camera->setX(camera->x() + 240 - at.x);
    camera->setY(camera->y() + 200 - at.y);
    settle(0.1);
    runtime->drawFrame();
    const std::string shot = (shots.path() / "names.png").string();
    ASSERT_TRUE(runtime->renderer().screenshot(shot));
    const auto img = platform::render::PixelImage::loadPng(shot);
    const auto near = [&](int x, int y, std::uint32_t rgb, int tolerance) {
        const std::uint32_t got = img.at(x, y);
        for (int shift = 0; shift < 24; shift += 8) {
            if (std::abs(int((got >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > tolerance) {
                return false;
            }
        }
        return true;
    };
    int checked = 0;
    for (const auto& island : world->orderedIslands()) {
        const auto r = std::dynamic_pointer_cast<IslandRenderer>(island->entity()->renderer());
        const std::string key = *island->islandType()->key;
        SCOPED_TRACE(key);
        ASSERT_TRUE(r && r->islandNamePosition()) << "the generated world look carries a name place";
        if (names) {
            ASSERT_TRUE(r->nameRenderer());
            EXPECT_EQ(r->nameRenderer()->nameField()->text(),
                      r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "inventory"));
            EXPECT_NE(r->nameRenderer()->nameField()->text().find("Island"), std::string::npos);
        } else {
            EXPECT_FALSE(r->nameRenderer());
        }
        // The plate's inside (its 180 x 32 less the frame) in screen pixels: its dark green, and
        // the white of the text over it.
        const auto centre = r->localToGlobal(*r->islandNamePosition());
        const int x0 = int(centre.x) - 86, y0 = int(centre.y) - 12;
        if (x0 < 0 || y0 < 0 || x0 + 172 > img.width || y0 + 24 > img.height) {
            continue; // off the screen
        }
        int plate = 0, white = 0;
        for (int y = y0; y < y0 + 24; ++y) {
            for (int x = x0; x < x0 + 172; ++x) {
                plate += near(x, y, 0x2E4E36, 8) ? 1 : 0;
                white += names && near(x, y, 0xFFFFFF, 40) ? 1 : 0;
            }
        }
        ++checked;
        if (names) {
            EXPECT_GT(plate, 172 * 24 / 2) << "the plate is drawn";
            EXPECT_GT(white, 40) << "and the name on it";
        } else {
            EXPECT_LT(plate, 172 * 24 / 50) << "no plate";
        }
    }
    EXPECT_GT(checked, 0) << "an island's name place is on the screen";
    if (c.golden != nullptr) {
        matchesGolden(c.golden);
    }
}

INSTANTIATE_TEST_SUITE_P(ByDeviceLanguage, WorldMapNames,
                         ::testing::Values(NamesCase{"fr_FR.UTF-8", "fr_fr", "world_map_fr_fr.png"},
                                           NamesCase{"en_US.UTF-8", "en_us", nullptr}),
                         [](const ::testing::TestParamInfo<NamesCase>& info) {
                             return std::string(info.param.appLocale);
                         });

} // namespace
