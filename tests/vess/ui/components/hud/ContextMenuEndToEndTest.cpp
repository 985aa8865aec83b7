// A building's context menu in the running game against the local game server: the tap on a
// generated building of the first kingdom opens the real menu in the HUD's row, the menu becomes
// ready, a tile's tap opens the scene intro, and its Play starts the scene on the server
// ("scene.start" with the scene's name); the scene so started plays as the player meets it, from a
// tap on a listed object to the results.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/data/AssetClip.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "r51core/popups/PopupManager.h"
#include "server/GameServer.h"
#include "support/GoldenPicture.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/controllers/HogBaseGamePlayController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/PrintedFinish.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HogHuDUI.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/VessSharedGame.h"
#include "vess/clickHandlers/StructureClickHandler.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/IslandCommands.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/screens/map/IslandMap.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/components/hud/ContextMenu.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/SceneIntroPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/SceneIntroView.h"
#include "vess/ui/tiles/PlaySceneFlippableTile.h"
#include "vess/ui/tiles/PlaySceneTile.h"
#include "vess/ui/transitions/TransitionManager.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace {

using vess::managers::islands::UserIslandManager;

// Runs the whole game in the test process. The inherited runUntil keeps the game going until its
// condition holds or its limit is reached, and tells which; with a condition that is always false
// it just lets the game run for that long, which the tests use to let animations settle.
class ContextMenuEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    // Looked up afresh at each call and null while no intro is staged, so the waiting conditions
    // test it before they reach for its view.
    [[nodiscard]] std::shared_ptr<vess::ui::popups::SceneIntroPopup> intro() const {
        return std::dynamic_pointer_cast<vess::ui::popups::SceneIntroPopup>(
            r51core::popups::PopupManager::instance()
                .getStagedPopupOfType<vess::ui::popups::SceneIntroPopup>());
    }
    // The new player's first scene of all those unlocked: the first kingdom's first.
    [[nodiscard]] static std::shared_ptr<backend::VO::SceneVO> playersFirstScene() {
        // Keeps the scene with the lowest global_order seen so far: orders 7, 3, 5 end with 3. On
        // a tie the earlier one stays, and with no unlocked scene the result is null.
        std::shared_ptr<backend::VO::SceneVO> first;
        for (const auto& [key, unlock] :
             vess::managers::UserUnlocksManager::instance().getUserUnlockedItemsByType(2)) {
            auto scene = vess::managers::hog::HogStaticDataManager::instance().getSceneVO(key);
            // An unlocked key for which the static data has no scene is skipped.
            if (scene && (!first || scene->global_order < first->global_order)) {
                first = scene;
            }
        }
        return first;
    }
    // The island of the new player's scene, with its buildings' clips held on their first frame so
    // that the picture does not depend on where real time left them.
    std::shared_ptr<backend::VO::SceneVO> openKingdom() {
        // The way to the island leads from the scene to its location, from there to the building
        // the location belongs to, and from the building's base type to the island's key.
        auto scene = playersFirstScene();
        if (!scene) {
            return nullptr;
        }
        const auto location = vess::managers::hog::HogStaticDataManager::instance().getLocationVO(
            backend::VO::textOf(scene->location));
        const auto building =
            vess::managers::structures::PlayerStructureManager::instance().getStructureByBaseId(
                backend::VO::textOf(location->base_structure_key));
        // The command's reply is dropped, because the wait below shows whether the island really
        // opened.
        static_cast<void>(vess::managers::islands::IslandCommands::island(
            {backend::VO::textOf(building->structureBaseTypeVO()->island_key)}));
        auto& transitions = vess::ui::transitions::TransitionManager::instance();
        // The view alone is not enough, since a transition may still be active over it. If the
        // limit of 60 passes, the caller gets null in place of the scene.
        if (!runUntil(
                [&] {
                    return viewIs(UserIslandManager::GAME_ISLAND_VIEW) && !transitions.isTransitionActive();
                },
                60)) {
            return nullptr;
        }
        return scene;
    }
    // Called by matchesGolden just before it draws, because the buildings' clips play on whenever
    // the game runs.
    void holdClips() {
        auto map = std::dynamic_pointer_cast<vess::screens::map::IslandMap>(
            UserIslandManager::instance().activeIslandMap()->screen());
        if (!map) {
            return;
        }
        for (const auto& building : map->orderedStructures()) {
            // A building without a renderer, or whose renderer has no root object, has nothing to
            // hold and is passed over.
            const auto renderer = building->entity()->renderer();
            if (renderer && renderer->rootObj()) {
                // Goes through the nodes of the building's asset tree, as a moving clip may sit
                // below the root.
                renderer->rootObj()->iterate([](assets::data::AssetObject& node) {
                    if (auto* clip = dynamic_cast<assets::data::AssetClip*>(&node)) {
                        clip->stop();
                        clip->gotoFrameNumber(1);
                    }
                });
            }
        }
    }
    void matchesGolden(const std::string& name) {
        holdClips();
        // Drawn after the clips are held and before the screenshot; otherwise the picture would
        // show them where they last stood.
        runtime->drawFrame();
        const std::string shot = (shots.path() / name).string();
        // An ASSERT in a helper leaves that helper alone: the failure is recorded, but the calling
        // test goes on with its next line.
        ASSERT_TRUE(runtime->renderer().screenshot(shot));
        auto img = platform::render::PixelImage::loadPng(shot);
        const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/ui/components/hud/golden" / name;
        // The last argument is a hundredth of the picture's pixel count, so it grows with the
        // size: a 960 x 640 picture has 614400 pixels and gives 6144.
        EXPECT_TRUE(testsupport::matchesPicture(img, golden, 8, img.width * img.height / 100));
    }
    // Opens the menu directly through the HUD, with no tap on a building. `scenes` is an upper
    // limit, as the location may have fewer to offer, and firstScene has to be set beforehand.
    // Returns null if the menu does not become ready.
    std::shared_ptr<vess::ui::components::hud::ContextMenu> showMenu(int scenes) {
        std::vector<backend::seams::ContextMenuTile> tiles;
        for (const auto& s : vess::managers::hog::HogStaticDataManager::instance().getSceneVOsFromLocation(
                 backend::VO::textOf(firstScene->location))) {
            // A scene with a root_scene is a later module of a chain and gets no tile of its own,
            // so it does not use up one of the places either.
            if (static_cast<int>(tiles.size()) < scenes && backend::VO::isNullOrEmpty(s->root_scene)) {
                tiles.push_back({backend::seams::ContextMenuTile::PLAY_SCENE_TILE, s, {}});
            }
        }
        vess::ui::huds::WorldHUD::instance()->showContextOptions(tiles);
        const auto& sprite = vess::ui::huds::WorldHUD::instance()->worldHudSprite();
        // The menu component does not exist until the HUD has made it, hence the null test ahead
        // of isReady().
        if (!runUntil(
                [&] { return sprite->getContextMenuComp() && sprite->getContextMenuComp()->isReady(); })) {
            return nullptr;
        }
        // Ready does not mean at rest: this gives the row time to finish coming in before a
        // picture is taken.
        runUntil([] { return false; }, 1.0);
        return sprite->getContextMenuComp();
    }
    void hideMenu() {
        vess::ui::huds::WorldHUD::instance()->hideContextOptions();
        const auto& sprite = vess::ui::huds::WorldHUD::instance()->worldHudSprite();
        // The old menu must be gone before the next one is asked for, because a wait for "a menu
        // that is ready" would be met at once by the one still standing.
        runUntil([&] { return !sprite->getContextMenuComp(); }, 5);
        runUntil([] { return false; }, 0.5);
    }
    // Opens the kingdom of `scene`, taps its building (at level 1, as after its unlock) and hands back
    // the tile of `scene` in the menu that opens.
    void tileOfBuildingMenu(const std::shared_ptr<backend::VO::SceneVO>& scene,
                            std::shared_ptr<vess::ui::PlaySceneTile>& tile) {
        // The tile comes back through the parameter because the ASSERT macros need a function that
        // returns void. After a failed step it is still null, so the callers check it before use.
        const auto location = vess::managers::hog::HogStaticDataManager::instance().getLocationVO(
            backend::VO::textOf(scene->location));
        ASSERT_TRUE(location);
        const std::string base = backend::VO::textOf(location->base_structure_key);
        auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
        auto building = buildings.getStructureByBaseId(base);
        ASSERT_TRUE(building);
        ASSERT_TRUE(building->structureBaseTypeVO());
        const std::string island = backend::VO::textOf(building->structureBaseTypeVO()->island_key);

        // The command answers in text, and a reply with "unknown" in it means that it did not
        // accept the island.
        EXPECT_EQ(vess::managers::islands::IslandCommands::island({island}).find("unknown"),
                  std::string::npos);
        auto& transitions = vess::ui::transitions::TransitionManager::instance();
        ASSERT_TRUE(runUntil(
            [&] { return viewIs(UserIslandManager::GAME_ISLAND_VIEW) && !transitions.isTransitionActive(); },
            60));
        // The new player's buildings of the kingdom are still locked: this one stands at level 1 now, as
        // after its unlock.
        building = buildings.getStructureByBaseId(base);
        ASSERT_TRUE(building && building->structureVO());
        // The type key is the base key with the level behind it, so "_1" stands for level 1.
        building->structureVO()->structure_type_key = base + "_1";
        // Must follow the new key: the field is plain data, and this call tells the building that
        // it changed. The check below confirms that the manager now counts it as unlocked.
        building->serverDataChanged();
        ASSERT_TRUE(buildings.isUnlockedByStructureBaseKey(base));

        auto* entity = dynamic_cast<vess::entities::WorldObjectEntity*>(building.get());
        ASSERT_NE(entity, nullptr);
        auto click =
            std::dynamic_pointer_cast<vess::clickHandlers::StructureClickHandler>(entity->clickHandler());
        ASSERT_TRUE(click);
        // Calls the building's own click handler, so the result does not depend on where the map
        // has placed the building on the screen.
        click->onClick();

        const auto& hud = vess::ui::huds::WorldHUD::instance()->worldHudSprite();
        ASSERT_TRUE(hud);
        ASSERT_TRUE(runUntil([&] {
            return hud->getContextMenuComp() && hud->getContextMenuComp()->isReady();
        })) << "the menu opens in the HUD's row and becomes ready";
        auto menu = hud->getContextMenuComp();
        ASSERT_TRUE(menu->sceneTileSheet());
        for (const auto& t : menu->sceneTileSheet()->renderedTiles()) {
            auto candidate = std::dynamic_pointer_cast<vess::ui::PlaySceneTile>(t);
            // Compares pointers, which works because the static data hands out the same scene
            // object to the menu and to this test. Tiles of other kinds have already failed the
            // cast.
            if (candidate && candidate->sceneVO() == scene) {
                tile = candidate;
            }
        }
        ASSERT_TRUE(tile) << "the player's scene has a tile on the first page";
        EXPECT_EQ(tile->state(), vess::ui::PlaySceneTileShared::State::Unlocked);
    }
    // Set by the tests that call showMenu, which reads its location; null in the others.
    std::shared_ptr<backend::VO::SceneVO> firstScene;
};

TEST_F(ContextMenuEndToEnd, ATapOnABuildingOpensTheMenuWhoseTileOpensTheIntroWhosePlayStartsTheScene) {
    // The splash overlay can still be up when the world view is already set, so both are waited
    // for.
    ASSERT_TRUE(
        runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }, 60));
    auto scene = playersFirstScene();
    ASSERT_TRUE(scene);
    std::shared_ptr<vess::ui::PlaySceneTile> tile;
    tileOfBuildingMenu(scene, tile);
    ASSERT_TRUE(tile);

    tile->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    // The popup, its view and the view's assets arrive one after another, and each is tested
    // before the next is used.
    ASSERT_TRUE(runUntil([&] { return intro() && intro()->view() && intro()->view()->isAllReady(); }))
        << "the intro opens";
    EXPECT_EQ(intro()->view()->sceneVO(), scene);
    intro()->view()->onPlayClicked();
    ASSERT_TRUE(runUntil([&] {
        // Kept in a local so that begin() and end() belong to the same list.
        const auto seen = serverCommands();
        return std::find(seen.begin(), seen.end(), "scene.start") != seen.end();
    })) << "the server sees the scene start";
}

// The scene a player starts from a building's tile plays: the flow's own scene play puts the top
// HUD on the HUD layer with its handlers, a tap on a listed object through the stage's input finds
// it, the score moves, and the finish reaches the results and the console's finish line.
TEST_F(ContextMenuEndToEnd, ASceneStartedFromATilePlaysFromATapOnAListedObjectToTheResults) {
    using vess::HOG::managers::HogManager;
    ASSERT_TRUE(
        runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }, 60));
    auto scene = playersFirstScene();
    ASSERT_TRUE(scene);
    std::shared_ptr<vess::ui::PlaySceneTile> tile;
    tileOfBuildingMenu(scene, tile);
    ASSERT_TRUE(tile);
    tile->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    ASSERT_TRUE(runUntil([&] { return intro() && intro()->view() && intro()->view()->isAllReady(); }));
    const auto& hud = vess::ui::huds::WorldHUD::instance()->worldHudSprite();
    // The player reads the intro: the menu has faded in under it.
    ASSERT_TRUE(runUntil([&] { return !hud->contextFadingIn(); }, 5));
    ASSERT_TRUE(hud->contextRow() && hud->contextRow()->parent()) << "the menu stands under the intro";
    intro()->view()->onPlayClicked();
    // Checked with no run of the game in between: the row is taken off within the Play call
    // itself.
    EXPECT_FALSE(hud->contextRow()->parent()) << "the scene's entry puts the building's menu away";

    auto& flow = HogManager::instance();
    auto& play = flow.scenePlay();
    const auto loaderUp = [] {
        return r51core::popups::PopupManager::instance().isTypeActive<vess::HOG::ui::popups::HOGLoaderPopup>(
            true);
    };
    // The view can change while the loader still covers it, so the play must have started and the
    // loader must be gone as well.
    ASSERT_TRUE(
        runUntil([&] { return viewIs(HogManager::HOG_VIEW) && flow.playStarted() && !loaderUp(); }, 60))
        << "the module plays";
    ASSERT_TRUE(play.hogHUD());
    EXPECT_EQ(play.hogHUD()->parent(), vess::ui::LayerEnum::hudLayer().get()) << "the HUD on the HUD layer";
    const auto topHud = play.hudParts().topHogHud;
    ASSERT_TRUE(topHud);
    EXPECT_NE(topHud->stage(), nullptr);
    ASSERT_TRUE(play.inputHandler()) << "the input handler is made";
    ASSERT_TRUE(play.gamePlayController()) << "the gameplay controller is made";
    EXPECT_TRUE(topHud->closeBtn() && topHud->closeBtn()->visible()) << "the way out";
    runUntil([] { return false; }, 1); // the tiles come in
    // The kingdom's cloud transition holds the input blocker until 1500 ms after it has cleared.
    ASSERT_TRUE(runUntil([] { return vess::ui::VessUIManager::instance().enabledCount() == 0; }, 5))
        << "the transition's blocker lets go";

    HogManager::DisplayObjectPtr target;
    // The scene's current objects can include some that have no tile yet; tapping one of those
    // would not show a find from the list, so the first one with a slot is taken.
    for (const auto& object : flow.currObjects()) {
        if (topHud->findSlotWithItemName(object->name())) {
            target = object;
            break;
        }
    }
    ASSERT_TRUE(target) << "a listed object its tile shows";
    // The box is in the object's own coordinates and localToGlobal carries its centre to the
    // stage, so the position and scale of the scene are accounted for. A box from -20, 40 wide,
    // has its middle at -20 + 20 = 0.
    const auto box = target->getBounds(target.get());
    const auto at = target->localToGlobal(platform::Point(box.x + box.width / 2, box.y + box.height / 2));
    // Read before the tap, so that the later comparison measures this find.
    const std::int32_t scoreBefore = topHud->shownScore();
    auto& stage = runtime->stage();
    // A full tap through the stage: the pointer moves there, goes down and comes up, and the
    // stage's own hit test has to pick the object.
    stage.handlePointerMove(at.x, at.y);
    stage.handlePointerDown(at.x, at.y);
    stage.handlePointerUp(at.x, at.y);
    ASSERT_TRUE(runUntil([&] { return !flow.isObjectActive(target); }, 10))
        << target->name() << " at " << at.x << ", " << at.y << " is not found";
    EXPECT_EQ(play.gamePlayController()->numFound(), 1) << "the find is counted";
    // The HUD's number can follow the find with a delay, so it is waited for and not read once.
    EXPECT_TRUE(runUntil([&] { return topHud->shownScore() > scoreBefore; }, 10)) << "the score moves";

    // Plays the rest of the list by command. At one object a second this takes a while, which is
    // why the wait for the results has a limit of 120.
    EXPECT_EQ(vess::HOG::managers::SceneCommands::sceneEnd(),
              "scene_end: selecting every listed object, one a second");
    using vess::HOG::ui::sceneComplete::SceneCompletePopup;
    ASSERT_TRUE(runUntil(
        [&] {
            return r51core::popups::PopupManager::instance().getStagedPopupOfType<SceneCompletePopup>() !=
                   nullptr;
        },
        120))
        << "the finish reaches the results";
    const auto line = sceneflowtest::printedFinish(backend::VO::textOf(scene->name));
    ASSERT_TRUE(line) << "the console's finish line";
    // Has to stop the test when the list is empty, as front() is called on it next.
    ASSERT_FALSE(flow.playedSceneResultVOList().empty());
    // The line consists of the word "scene", the scene's name, the FINISHED text and the score,
    // parted by single spaces; with a score of 1200 it ends in " 1200".
    EXPECT_EQ(*line, "scene " + backend::VO::textOf(scene->name) + " " +
                         vess::HOG::managers::SceneCommands::FINISHED + " " +
                         std::to_string(flow.playedSceneResultVOList().front()->score));

    // The results' "Done": the exit loader, then the kingdom the run was started from; the loader
    // closes once its map has loaded, and its close runs the rate-the-app check.
    bool pressed = false;
    // Tries until "Done" can be pressed and remembers the success, so the button is not pressed a
    // second time.
    ASSERT_TRUE(runUntil([&] { return pressed = pressed || desktopgametest::pressResultsDone(); }, 30))
        << "the results' Done";
    // Fetched while the loader is staged and held from here on, so its callbacks can still be
    // examined once the popup has closed.
    const auto exitLoader = std::dynamic_pointer_cast<vess::HOG::ui::popups::HOGLoaderPopup>(
        r51core::popups::PopupManager::instance()
            .getStagedPopupOfType<vess::HOG::ui::popups::HOGLoaderPopup>());
    ASSERT_TRUE(exitLoader) << "the exit loader";
    EXPECT_TRUE(exitLoader->exiting());
    // Three things must come together: no loader, no active scene, and the island view. The view
    // by itself could be reached while the loader is still closing.
    ASSERT_TRUE(runUntil(
        [&] { return !loaderUp() && !flow.isSceneActive() && viewIs(UserIslandManager::GAME_ISLAND_VIEW); },
        60))
        << "the loader goes and the kingdom is back";
    // The callback is emptied when it has run, so an empty one here is the sign that the close
    // went through.
    EXPECT_FALSE(exitLoader->onCloseCallback) << "its close ran the rate-the-app check";
    EXPECT_FALSE(exitLoader->onDisposeCB) << "its dispose gave the saved pages back";
    EXPECT_FALSE(flow.craftHistory()) << "no pages were open: none saved, none kept";
    EXPECT_FALSE(flow.currScene()) << "the run is torn down";
}

TEST_F(ContextMenuEndToEnd, MenusOfThreeAndNineTilesAndAFlippedTileLookAsTheirPictures) {
    ASSERT_TRUE(
        runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }, 60));
    // Has to come before showMenu, which takes the scenes of firstScene's location.
    firstScene = openKingdom();
    ASSERT_TRUE(firstScene);
    runUntil([] { return false; }, 1.0);

    auto three = showMenu(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->sceneCount(), 3);
    matchesGolden("context_menu_3.png");
    hideMenu();

    auto nine = showMenu(9);
    ASSERT_TRUE(nine);
    // A page holds four tiles, so more than four are needed for the picture to show a menu with
    // further pages.
    ASSERT_GT(nine->sceneCount(), 4) << "the kingdom's first building has more than a page of scenes";
    EXPECT_EQ(nine->sceneTileSheet()->currentPage(), 0);
    matchesGolden("context_menu_9.png");
    hideMenu();

    // This tile is built on its own and laid on the display root, so the picture shows the flipped
    // side without a menu around it.
    vess::ui::PlaySceneTileData data;
    data.sceneVO = firstScene;
    auto tile = r51core::assets::WaitingForAssetsSprite::create<vess::ui::PlaySceneFlippableTile>(data);
    tile->render(platform::amf::Value(backend::VO::textOf(firstScene->name)));
    tile->setX(150);
    tile->setY(60);
    game->displayRoot()->addChild(tile);
    // Flipping waits until the assets are ready and the art exists, since the picture is about the
    // finished tile.
    ASSERT_TRUE(runUntil([&] { return tile->isAllReady() && tile->art(); }));
    tile->setIsFlipped(true);
    // Gives the flip time to finish; a picture taken straight away could catch it halfway.
    runUntil([] { return false; }, 1.0);
    matchesGolden("flipped_tile.png");
    // Taken off the display root before it is disposed of, so that the root does not go on showing
    // a disposed tile.
    game->displayRoot()->removeChild(tile.get());
    tile->dispose();
}

// The generated menu buildings of the first kingdom, which a new player owns unlocked (at levels 1,
// 2 and 4), each tapped in the island view: their menus
// hold nine, four and three scene tiles (later modules of a chain have none) beside the upgrade
// tile; of the observatory's locked scenes only the one its kingdom's unlock quest targets shows its
// lock, the other is hidden; the well's scene without a context thumbnail shows no picture while the
// others show theirs.
TEST_F(ContextMenuEndToEnd, TheGeneratedMenuBuildingsOpenMenusOfNineFourAndThreeScenes) {
    ASSERT_TRUE(
        runUntil([&] { return viewIs(UserIslandManager::WORLD_VIEW) && !game->splashOverlay(); }, 60));
    firstScene = openKingdom();
    ASSERT_TRUE(firstScene);
    auto& buildings = vess::managers::structures::PlayerStructureManager::instance();
    const auto firstBuilding = buildings.getStructureByBaseId(
        backend::VO::textOf(vess::managers::hog::HogStaticDataManager::instance()
                                .getLocationVO(backend::VO::textOf(firstScene->location))
                                ->base_structure_key));
    ASSERT_TRUE(firstBuilding && firstBuilding->structureBaseTypeVO());
    const std::string kingdom = backend::VO::textOf(firstBuilding->structureBaseTypeVO()->island_key);
    // Needed for the observatory's row below: without such a quest no locked scene would be its
    // target, and "vault" would have no reason to show its lock.
    ASSERT_TRUE(
        vess::quests::managers::QuestManager::instance().getNextSceneOrLocationUnlockQuestForKingdom(kingdom))
        << "the generated kingdom's chain leads to a scene unlock quest";
    using State = vess::ui::PlaySceneTileShared::State;
    struct Case {
        std::string building;
        int scenes;
        // Not a full list of the page: the bakery has four scenes and three are named here. Tiles
        // that are not named are still measured and counted.
        std::vector<std::pair<std::string, State>> firstPage; // scene suffix, state
        std::string withoutThumbnail;
        int level; // where a new player's building stands; at the top (4) it offers no upgrade
    };
    const std::vector<Case> cases = {
        {"observatory",
         9,
         {{"garden", State::Unlocked},
          {"vault", State::Locked},
          {"cellar", State::Hidden},
          {"attic", State::Unlocked}},
         "",
         1},
        {"bakery",
         4,
         {{"ovens", State::Unlocked}, {"pantry", State::Unlocked}, {"rush1", State::Unlocked}},
         "",
         2},
        {"well",
         3,
         {{"bucket", State::Unlocked}, {"echo1", State::Unlocked}, {"depths", State::Unlocked}},
         "depths",
         4},
    };
    const auto& hud = vess::ui::huds::WorldHUD::instance()->worldHudSprite();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        // Keys are put together from parts: the kingdom, "_" and the building here, then
        // "_location_" and the suffix further down, so "ovens" becomes the kingdom's key followed
        // by "_bakery_location_ovens".
        const std::string base = kingdom + "_" + c.building;
        auto building = buildings.getStructureByBaseId(base);
        ASSERT_TRUE(building && building->structureVO()) << "the new player owns " << base;
        ASSERT_TRUE(buildings.isUnlockedByStructureBaseKey(base)) << "open from the start";
        ASSERT_TRUE(building->structureTypeVO());
        EXPECT_EQ(building->structureTypeVO()->level, static_cast<std::uint32_t>(c.level));
        auto* entity = dynamic_cast<vess::entities::WorldObjectEntity*>(building.get());
        ASSERT_NE(entity, nullptr);
        auto click =
            std::dynamic_pointer_cast<vess::clickHandlers::StructureClickHandler>(entity->clickHandler());
        ASSERT_TRUE(click);
        // Opens this building's menu by its own handler. The previous round's menu is already
        // gone, because hideMenu waits for that at the end of the loop.
        click->onClick();
        ASSERT_TRUE(
            runUntil([&] { return hud->getContextMenuComp() && hud->getContextMenuComp()->isReady(); }));
        auto menu = hud->getContextMenuComp();
        EXPECT_EQ(menu->sceneCount(), c.scenes);
        // The well stands at level 4 and 4 < 4 is false, so it must have no upgrade tile; the
        // observatory at 1 and the bakery at 2 must have one.
        EXPECT_EQ(static_cast<bool>(menu->upgradeTile()), c.level < 4) << "below the top it can be upgraded";
        // The arrow may be missing or just invisible, and both count as no next page: 9 scenes
        // need it, 4 and 3 do not.
        EXPECT_EQ(menu->nextArrow() && menu->nextArrow()->visible(), c.scenes > 4);
        // Let the thumbnails arrive, or fail.
        runUntil([&] {
            for (const auto& t : menu->sceneTileSheet()->renderedTiles()) {
                // A tile that still has a loader is waiting for its picture. The result of this
                // wait is not checked; a thumbnail that did not come shows up in the comparison
                // per scene below.
                auto tile = std::dynamic_pointer_cast<vess::ui::PlaySceneTile>(t);
                if (tile && tile->loader()) {
                    return false;
                }
            }
            return true;
        });
        // The first page's tiles lie whole inside the sheet's window and on the stage. The next
        // page follows without a gap, its first tile one spacing after the fourth: what of it
        // reaches into the window must stay inside its blank margin (left of its picture), or a
        // cut tile shows at the window's right edge.
        const auto& sheet = menu->sceneTileSheet();
        const double window = sheet->explicitWidth();
        std::optional<platform::Rectangle> fourth;
        double blankMargin = 0;
        // Stops at four tiles or at the end of a shorter page. For the well's three scenes
        // `fourth` ends up as the third tile, which does no harm, as it is used for menus of more
        // than four.
        for (std::size_t i = 0; i < 4 && i < sheet->renderedTiles().size(); ++i) {
            auto tile = std::dynamic_pointer_cast<vess::ui::PlaySceneTile>(sheet->renderedTiles()[i]);
            ASSERT_TRUE(tile && tile->art());
            SCOPED_TRACE("tile " + std::to_string(i));
            const auto box = tile->getRect(sheet.get());
            EXPECT_GE(box.x, 0);
            // The small allowance takes up rounding in the computed positions.
            EXPECT_LE(box.x + box.width, window + 1e-6);
            const auto onStage = tile->getRect(&runtime->stage());
            EXPECT_GE(onStage.x, 0);
            EXPECT_LE(onStage.x + onStage.width, 960);
            auto picture = tile->art()->getChildByName("hidden_bg");
            ASSERT_TRUE(picture);
            // The left edge of the picture within its tile is the width of the blank strip in
            // front of it. The last tile measured sets the value, on the footing that the tiles
            // are built alike.
            blankMargin = picture->getRect(tile.get()).x;
            fourth = box;
        }
        if (c.scenes > 4) {
            ASSERT_TRUE(fourth);
            // With a window 400 wide, a fourth tile ending at 392 and a spacing of 5, the fifth
            // starts at 397 and reaches 3 into the window, which is fine if the blank margin is at
            // least 3. A fifth tile that starts beyond the window gives a negative number and
            // passes too.
            const double fifthX = fourth->x + fourth->width + sheet->hCardSpacing();
            EXPECT_LE(window - fifthX, blankMargin)
                << "the next page's first tile reaches " << window - fifthX << " into the window";
        }
        // Keyed by scene name, so the checks below do not depend on the order of the tiles.
        std::map<std::string, std::shared_ptr<vess::ui::PlaySceneTile>> tiles;
        for (const auto& t : menu->sceneTileSheet()->renderedTiles()) {
            if (auto tile = std::dynamic_pointer_cast<vess::ui::PlaySceneTile>(t)) {
                tiles[backend::VO::textOf(tile->sceneVO()->name)] = tile;
            }
        }
        for (const auto& [suffix, state] : c.firstPage) {
            const std::string name = base + "_location_" + suffix;
            SCOPED_TRACE(name);
            // Stops here if the tile is missing, since at() would throw.
            ASSERT_TRUE(tiles.count(name)) << "a first-page tile";
            const auto& tile = tiles.at(name);
            EXPECT_EQ(tile->state(), state);
            EXPECT_FALSE(tile->sceneVO()->title().empty());
            EXPECT_EQ(tile->sceneVO()->title().find(base), std::string::npos)
                << "a display title, not the scene's key";
            // For the well, "bucket" and "echo1" must have a picture and "depths" must have none;
            // the state and the title of "depths" are checked like the others, so the missing
            // picture may not spoil the tile.
            EXPECT_EQ(static_cast<bool>(tile->thumbnail()), suffix != c.withoutThumbnail)
                << "the thumbnail arrived, or failed without harm";
        }
        // Without this the next round's wait would be met at once by the menu still standing, and
        // its tiles would be compared with the wrong building.
        hideMenu();
    }
}

} // namespace
