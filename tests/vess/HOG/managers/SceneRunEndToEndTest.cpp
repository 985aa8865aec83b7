// The console's `scene NAME` in the running game against the local game server: the scene's tree on
// the real scene screen with its camera, the real top HUD over it (the flow's own scene play builds
// it for the module), the finds of `scene_end` through the real controller to the finish, and the scene
// with its HUD against its picture within the shared tolerance (VESS_UPDATE_GOLDEN=1 writes it again; look at
// it before committing).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/VO/SceneVO.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/display/MouseEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "server/GameServer.h"
#include "support/PixelCompare.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/popups/HOGLoaderPopup.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleRewardBox.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/UserState.h"
#include "vess/VessSharedGame.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/screens/HogSceneScreenAdapter.h"
#include "vess/screens/HogScreen.h"
#include "vess/ui/VessPopupTemplateSmall.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/SlowConnectionPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/settings/UserSettingsView.h"

namespace {

namespace fs = std::filesystem;
using vess::HOG::managers::HogManager;
using vess::HOG::managers::HogScenePlay;
using vess::HOG::managers::SceneCommands;

constexpr const char* SCENE = "theater_scene1";

class SceneRunEndToEnd : public desktopgametest::GameOnLocalServer {
protected:
    [[nodiscard]] static bool loaderUp() {
        return r51core::popups::PopupManager::instance().isTypeActive<vess::HOG::ui::popups::HOGLoaderPopup>(
            true);
    }
    [[nodiscard]] static HogScenePlay* play() { return &HogManager::instance().scenePlay(); }
    void matchesGolden(const std::string& name) {
        runtime->drawFrame();
        const std::string shot = (shots.path() / name).string();
        ASSERT_TRUE(runtime->renderer().screenshot(shot));
        auto img = platform::render::PixelImage::loadPng(shot);
        const fs::path golden = fs::path(VESS_TESTS_DIR) / "vess" / "HOG" / "managers" / "golden";
        if (std::getenv("VESS_UPDATE_GOLDEN") != nullptr) {
            fs::create_directories(golden);
            ASSERT_TRUE(img.savePng((golden / name).string()));
        }
        auto expected = platform::render::PixelImage::loadPng((golden / name).string());
        ASSERT_EQ(expected.width, img.width) << name;
        ASSERT_EQ(expected.height, img.height) << name;
        int off = 0;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                off += testsupport::pixelNear(img, x, y, expected.at(x, y), 8) ? 0 : 1;
            }
        }
        // The clips move on real time: a few pixels may differ by a frame.
        EXPECT_LE(off, img.width * img.height / 100) << "pixels beyond the tolerance of " << name;
    }
};

TEST_F(SceneRunEndToEnd, TheConsolesSceneShowsOnTheSceneScreenUnderTheTopHudAndFinishes) {
    ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60));
    auto& flow = HogManager::instance();
    auto adapter = std::dynamic_pointer_cast<vess::screens::HogSceneScreenAdapter>(flow.screen());
    ASSERT_TRUE(adapter) << "the game installs the scene screen";

    // A page of the shared page shell is open when the scene starts: the entry keeps its history
    // and closes it with every other popup; the exit gives it back.
    vess::managers::UserSettingsManager::instance().showSettings();
    auto& pages = vess::ui::popups::PopupManagerBV::instance();
    const auto settingsShown = [&] {
        const auto& shell = pages.activePopup();
        return shell && shell->view() &&
               std::dynamic_pointer_cast<vess::ui::settings::UserSettingsView>(shell->view()->subView()) &&
               r51core::popups::PopupManager::instance()
                   .isTypeActive<vess::ui::popups::FullScreenPopupPageHolder>(false);
    };
    ASSERT_TRUE(runUntil(settingsShown)) << "the settings page is open";

    EXPECT_EQ(SceneCommands::scene({SCENE}), std::string("scene: starting ") + SCENE);
    ASSERT_TRUE(flow.craftHistory() && flow.craftHistory()->size() == 1) << "the settings page kept";
    EXPECT_FALSE(settingsShown()) << "the entry loader closed it";
    ASSERT_TRUE(runUntil([&] { return play() && play()->hudParts().topHogHud; }))
        << "the module's HUD is built";
    ASSERT_TRUE(runUntil([&] { return play()->hudParts().topHogHud->isAllReady(); })) << "the HUD's art came";
    ASSERT_TRUE(runUntil([&] { return viewIs(HogManager::HOG_VIEW) && flow.currScene() && !loaderUp(); }))
        << "the scene plays";
    const auto scene = flow.currScene(); // a copy: the flow lets go of it at the exit
    EXPECT_TRUE(adapter->isShowing(*scene));
    EXPECT_EQ(scene->parent(), game->getGpuRoot().get()) << "the scene screen shows it on the GPU root";
    EXPECT_EQ(r51core::ui::ViewManager::instance().currentView()->screens().front(),
              std::static_pointer_cast<r51core::ui::Screen>(adapter->hogScreen()));

    auto hud = play()->hudParts().topHogHud;
    EXPECT_TRUE(hud->headerBG()) << "the HUD's art came";
    EXPECT_NE(hud->stage(), nullptr) << "the HUD is on the HUD layer";
    EXPECT_GT(hud->getHudHeight(), 0);
    ASSERT_NE(play()->inputHandler(), nullptr);
    EXPECT_FALSE(play()->isZoomed()) << "the camera fits the whole scene first";
    EXPECT_LT(scene->scaleX(), 1) << "a 2048 x 1536 scene fitted into the window";

    runUntil([] { return false; }, 0.5);
    matchesGolden("scene_with_hud.png");

    EXPECT_EQ(SceneCommands::sceneEnd(), "scene_end: selecting every listed object, one a second");
    // The run ends on the tally's final page; its "Done" leaves the scene.
    using vess::HOG::ui::sceneComplete::SceneCompletePopup;
    std::shared_ptr<SceneCompletePopup> results;
    ASSERT_TRUE(runUntil(
        [&] {
            results = std::dynamic_pointer_cast<SceneCompletePopup>(
                r51core::popups::PopupManager::instance().getStagedPopupOfType<SceneCompletePopup>());
            return results && results->view() && results->view()->rewardBox() &&
                   results->view()->rewardBox()->isAllReady();
        },
        90))
        << "the final page with its reward box: staged "
        << r51core::popups::PopupManager::instance().numStaged() << ", queued "
        << r51core::popups::PopupManager::instance().numQueued();
    ASSERT_TRUE(results->view()->leaderBoard());
    EXPECT_EQ(results->view()->leaderBoard()->getScore(), flow.playedSceneResultVOList().front()->score)
        << "the board ranks this play's score";
    results->view()->onDoneClicked();
    const auto exitLoader = std::dynamic_pointer_cast<vess::HOG::ui::popups::HOGLoaderPopup>(
        r51core::popups::PopupManager::instance()
            .getStagedPopupOfType<vess::HOG::ui::popups::HOGLoaderPopup>());
    ASSERT_TRUE(exitLoader && exitLoader->exiting()) << "the exit loader";
    // The world map, once loaded, closes the loader: the kept pages come back and the rate-the-app
    // check runs.
    ASSERT_TRUE(runUntil(
        [&] { return !flow.isSceneActive() && viewIs("world_view") && !loaderUp() && settingsShown(); }, 90))
        << "the loader goes and the settings page is back";
    EXPECT_FALSE(exitLoader->onCloseCallback) << "its close ran the rate-the-app check";
    EXPECT_FALSE(flow.craftHistory()) << "the kept pages are given back once";
    EXPECT_FALSE(play()->hudParts().topHogHud) << "the HUD goes with its module";
    EXPECT_EQ(hud->stage(), nullptr) << "the HUD is off the HUD layer";
    EXPECT_FALSE(scene->parent()) << "the tree is off the GPU root";
}

// A start the server refuses: the console skips the energy check, and two runs of the scene, left at
// once, have spent the new player's energy. The refusal ends the start: the loader goes, the
// player is back on the world map with the server-error popup (no connection alert, which would
// wait for a reply that has come and then ask for a refresh), nothing is charged, and the next
// start is taken again.
TEST_F(SceneRunEndToEnd, AStartTheServerRefusesClosesTheLoaderShowsTheErrorAndChargesNothing) {
    ASSERT_TRUE(runUntil([&] { return game->startupsReached() >= 1 && !game->splashOverlay(); }, 60));
    auto& flow = HogManager::instance();
    auto& player = vess::UserState::instance();
    const auto record = vess::managers::hog::HogStaticDataManager::instance().getSceneVO(SCENE);
    ASSERT_TRUE(record);
    ASSERT_EQ(backend::VO::textOf(record->requirements), "energy*10");
    for (int run = 0; run < 5 && player.energy() >= 10; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(SceneCommands::scene({SCENE}), std::string("scene: starting ") + SCENE);
        ASSERT_TRUE(runUntil([&] {
            return flow.playStarted() && viewIs(HogManager::HOG_VIEW) && !loaderUp();
        })) << "the scene plays";
        flow.abortScene();
        ASSERT_TRUE(
            runUntil([&] { return !flow.isSceneActive() && viewIs("world_view") && !loaderUp(); }, 60))
            << "back on the map";
    }
    const std::int32_t energy = player.energy();
    ASSERT_LT(energy, 10) << "the energy is spent";

    EXPECT_EQ(SceneCommands::scene({SCENE}), std::string("scene: starting ") + SCENE) << "no check asked";
    EXPECT_TRUE(loaderUp()) << "the entry loader";
    using vess::ui::VessPopupTemplateSmall;
    std::shared_ptr<VessPopupTemplateSmall> error;
    ASSERT_TRUE(runUntil(
        [&] {
            error = std::dynamic_pointer_cast<VessPopupTemplateSmall>(
                r51core::popups::PopupManager::instance().getStagedPopupOfType<VessPopupTemplateSmall>());
            // The popup's art, and with it its button, arrives a little after the popup.
            return error && error->defaultButton() && !flow.isSceneActive() && !loaderUp() &&
                   viewIs("world_view");
        },
        30))
        << "the refusal ends the start on the map";
    EXPECT_EQ(error->title(), "Server error");
    EXPECT_EQ(error->message(), "Please try again later.");
    EXPECT_FALSE(
        r51core::popups::PopupManager::instance().isTypeActive<vess::ui::popups::SlowConnectionPopup>(true))
        << "no connection alert";
    bool refused = false;
    for (const auto& r : server->records()) {
        if (r.value("kind", "") == "batch" && r.contains("errors")) {
            for (const auto& e : r["errors"]) {
                refused =
                    refused || (e.value("command", "") == "scene.start" && e.value("errorCode", 0) == 213);
            }
        }
    }
    EXPECT_TRUE(refused) << "the server refused the start for want of energy (its code 213)";
    EXPECT_EQ(player.energy(), energy) << "nothing charged";
    EXPECT_FALSE(flow.craftHistory());

    // The popup's button closes it; the flow takes the next start.
    ASSERT_TRUE(error->defaultButton());
    error->defaultButton()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    ASSERT_TRUE(runUntil([&] {
        return !r51core::popups::PopupManager::instance().isTypeActive<VessPopupTemplateSmall>(true);
    }));
    EXPECT_EQ(SceneCommands::scene({SCENE}), std::string("scene: starting ") + SCENE);
    EXPECT_TRUE(flow.isSceneActive());
}

} // namespace
