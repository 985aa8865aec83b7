// The game root on the desktop runtime (headless) against the local game server on a loopback
// port, in real time: the whole start from the launch configuration to `startup`, soft restarts,
// and the start's dead ends.
#include "vess/VessSharedGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "r51core/Game.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/TooltipManager.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "server/GameServer.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/RecordingPopupFront.h"
#include "vess/managers/LaunchConfiguration.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/viz/VIZManager.h"

namespace {

namespace fs = std::filesystem;
using vess::VessSharedGame;

class GameRootRun : public ::testing::Test {
protected:
    testsupport::TempDir content, data, storage, app;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<platform::desktop::DesktopRuntime> runtime;
    std::shared_ptr<VessSharedGame> game;
    std::vector<int> progress; // what the poll showed, frame by frame
    platform::MainLoop::TaskId sampler = 0;
    platform::DebugOutput::Sink oldSink;
    std::vector<std::string> lines; // the debug output

    [[nodiscard]] bool logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    void SetUp() override {
        oldSink = platform::DebugOutput::setSink([this](std::string_view l) {
            lines.emplace_back(l);
            if (std::getenv("VESS_TEST_TRACE") != nullptr) {
                std::fprintf(stderr, "%.*s\n", static_cast<int>(l.size()), l.data());
            }
        });
        // The world as the run script publishes it, with the files of the game's asset table.
        desktopgametest::writeWorld(content, app);
    }
    void TearDown() override {
        if (sampler != 0) {
            platform::MainLoop::instance().removeFrameHandler(sampler);
        }
        game.reset();
        runtime.reset();
        platform::net::HttpClient::instance().reset();
        server.reset();
        platform::DebugOutput::setSink(std::move(oldSink));
    }

    void startServer() {
        gameserver::ServerOptions options;
        options.dataDir = data.path();
        options.contentDir = content.path();
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        writeBase(server->baseUrl());
    }
    void writeBase(const std::string& base) const {
        std::ofstream(app.path() / "base_config_url.txt") << base << "\n";
    }

    void startGame() {
        runtime = desktopgametest::headlessRuntime(app, storage);
        game = std::make_shared<VessSharedGame>(runtime->stage(), [this] { return runtime->gpuStagePtr(); });
        sampler = platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Present, [this] {
            if (progress.empty() || progress.back() != game->progressShown()) {
                progress.push_back(game->progressShown());
            }
        });
        game->addToStage();
    }

    template <class Done> bool runUntil(Done done, double seconds = 30) {
        return testsupport::runMainLoopUntil(done, seconds);
    }
    bool reachesStartup(int startups) {
        return runUntil([&] {
            return game->startupsReached() >= startups &&
                   vess::managers::UserInitialDataManager::instance().isP2Ready();
        });
    }
    bool stopsAtAPopup() {
        return runUntil([&] { return !game->popupFront().blockingPopups().empty(); });
    }

    // Calls the server answered with "not implemented yet".
    [[nodiscard]] std::vector<std::string> notImplemented() const {
        std::vector<std::string> refused;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") == "batch" && r.contains("errors")) {
                for (const auto& e : r["errors"]) {
                    if (e.value("errorCode", 0) == 501) {
                        refused.push_back(e.value("command", ""));
                    }
                }
            }
        }
        return refused;
    }
};

TEST_F(GameRootRun, StartsToStartupOnTheBareWhiteStage) {
    startServer();
    startGame();
    ASSERT_TRUE(reachesStartup(1)) << "progress " << (progress.empty() ? -1 : progress.back()) << " assets "
                                   << game->getPercentAssetsDownloaded() << " data "
                                   << game->checkResourcePartPercent(0);
    EXPECT_EQ(VessSharedGame::GameStatus(), VessSharedGame::LOADED);
    EXPECT_TRUE(game->popupFront().blockingPopups().empty());
    EXPECT_FALSE(vess::managers::LaunchConfiguration::instance().usingOfflineSet());
    EXPECT_TRUE(r51core::managers::TooltipManager::instance().isActive());
    // The bar never goes back and reads 100 only at the end.
    ASSERT_FALSE(progress.empty());
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]) << "at sample " << i;
    }
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 100), 1);
    EXPECT_EQ(notImplemented(), std::vector<std::string>{});
    // The root's last addition: the large spinner has arrived and waits off screen.
    EXPECT_TRUE(vess::ui::overlays::WorldLoadingScreen::instance().largeSpinner());

    // Nothing is drawn yet: the display list is empty and the GPU stage is white.
    EXPECT_EQ(game->displayRoot()->numChildren(), 0);
    EXPECT_EQ(game->gpuStage()->color(), 0xFFFFFFu);
    testsupport::TempDir shots;
    const std::string shot = (shots.path() / "start.png").string();
    runUntil([] { return false; }, 0.1);
    runtime->drawFrame();
    ASSERT_TRUE(runtime->renderer().screenshot(shot));
    auto img = platform::render::PixelImage::loadPng(shot);
    int off = 0;
    for (int y = 0; y < img.height; y += 5) {
        for (int x = 0; x < img.width; x += 5) {
            off += (img.at(x, y) & 0xFFFFFF) == 0xFFFFFF ? 0 : 1;
        }
    }
    EXPECT_EQ(off, 0) << "pixels that are not white";
}

TEST_F(GameRootRun, SoftRestartsBeginInTheNextFrameWindowAndStartAgainInPlace) {
    startServer();
    startGame();
    ASSERT_TRUE(reachesStartup(1));
    auto& net = r51core::backend::NetController::instance();
    auto displayRoot = game->displayRoot();
    // Once the start has settled, every repeating timer of the game is running; the first start
    // may still have downloads of its later stages under way, later starts find them done.
    runUntil([] { return false; }, 0.5);
    const std::size_t timersAfterFirstStart = platform::MainLoop::instance().scheduledCount();
    std::vector<std::size_t> timersAfterRestart;
    const auto hudLayer = vess::ui::LayerEnum::hudLayer();
    auto screenLayer = vess::ui::LayerEnum::stage3DScreenLayer();
    for (int restart = 1; restart <= 2; ++restart) {
        const int begun = game->startsBegun();
        game->forceGameRefresh();
        // Never inside the caller's stack.
        EXPECT_EQ(game->startsBegun(), begun);
        ASSERT_TRUE(runUntil([&] { return game->startsBegun() == begun + 1; }, 5));
        EXPECT_EQ(VessSharedGame::GameStatus(), VessSharedGame::RELOADING);
        EXPECT_NE(game->displayRoot(), displayRoot) << "a new display-list root at every start";
        displayRoot = game->displayRoot();
        // The same display-list layers stacked on the new root, new GPU layers on the new GPU root.
        EXPECT_EQ(vess::ui::LayerEnum::hudLayer(), hudLayer);
        EXPECT_EQ(vess::ui::LayerEnum::layerManager()->nativeParent(), displayRoot);
        EXPECT_NE(vess::ui::LayerEnum::stage3DScreenLayer(), screenLayer);
        screenLayer = vess::ui::LayerEnum::stage3DScreenLayer();
        EXPECT_EQ(screenLayer->ownerScreen(), game->getGpuRoot().get());
        EXPECT_EQ(screenLayer->layerManager(), vess::ui::LayerEnum::stage3DLayerManager());
        ASSERT_TRUE(reachesStartup(1 + restart)) << "restart " << restart;
        EXPECT_EQ(game->startsBegun(), begun + 1) << "one start per restart";
        runUntil([] { return false; }, 0.5);
        timersAfterRestart.push_back(platform::MainLoop::instance().scheduledCount());
    }
    EXPECT_EQ(VessSharedGame::GameStatus(), VessSharedGame::LOADED);
    EXPECT_TRUE(net.batchTimerRunning());
    EXPECT_TRUE(net.keepAliveTimerRunning());
    // A timer a restart failed to stop (the batch flush, the ping, or another) would add one per
    // restart.
    ASSERT_EQ(timersAfterRestart.size(), 2u);
    EXPECT_LE(timersAfterRestart[0], timersAfterFirstStart);
    EXPECT_EQ(timersAfterRestart[1], timersAfterRestart[0]);
    EXPECT_TRUE(game->popupFront().blockingPopups().empty());
    EXPECT_EQ(notImplemented(), std::vector<std::string>{});
}

// In debug mode the backquote opens the console in the layer "console", the highest of the
// display-list layers, and closes it again; a restart takes it off screen before it builds the
// stage again.
TEST_F(GameRootRun, TheDebugOverlayStandsInTheConsoleLayerAboveEveryOtherLayer) {
    VessSharedGame::setVIZDebugMode(true);
    startServer();
    startGame();
    ASSERT_TRUE(reachesStartup(1));
    const auto overlay = vess::viz::VIZManager::instancePtr();
    const auto& consoleLayer = vess::ui::LayerEnum::consoleLayer();
    auto backquote = [&] {
        platform::KeyboardEvent e(platform::KeyboardEvent::KEY_DOWN, true, true, 0,
                                  platform::Keyboard::BACKQUOTE);
        runtime->stage().dispatchEvent(e);
    };
    // Something in a layer below, put there first.
    auto below = r51core::ui::UIComponent::create(std::make_shared<platform::Sprite>());
    vess::ui::LayerEnum::superPriorityLayer()->addComponent(below);

    backquote();
    ASSERT_EQ(overlay->parent(), consoleLayer.get());
    ASSERT_EQ(game->displayRoot()->numChildren(), 2);
    EXPECT_EQ(game->displayRoot()->getChildAt(1), overlay->display()) << "the overlay is on top";
    // A second show in a row does nothing.
    overlay->showVIZ();
    EXPECT_EQ(consoleLayer->components().size(), 1u);

    backquote();
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_TRUE(consoleLayer->components().empty());
    EXPECT_EQ(game->displayRoot()->numChildren(), 1);
    overlay->hideVIZ(); // a second hide in a row does nothing either

    backquote();
    ASSERT_EQ(overlay->parent(), consoleLayer.get());
    const int begun = game->startsBegun();
    game->forceGameRefresh();
    ASSERT_TRUE(runUntil([&] { return game->startsBegun() == begun + 1; }, 5));
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_TRUE(consoleLayer->components().empty());
    overlay->showVIZ();
    EXPECT_EQ(overlay->parent(), consoleLayer.get());
    EXPECT_EQ(overlay->display()->parent(), game->displayRoot().get()) << "on the new root";
    VessSharedGame::setVIZDebugMode(false);
}

TEST_F(GameRootRun, ARestartDuringTheStartAbandonsItAndTheNextStartStillGetsItsAssets) {
    startServer();
    startGame();
    // Stopped half-way through the staged download: the loader manager's reset drops its queue.
    ASSERT_TRUE(runUntil([&] { return game->isloadStartedForAssets(); }, 10));
    ASSERT_LT(game->getPercentAssetsDownloaded(), 80);
    ASSERT_EQ(game->startupsReached(), 0);
    game->forceGameRefresh();
    ASSERT_TRUE(reachesStartup(1));
    // Give a stale poll or text wait of the first start every chance to run a second startup.
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(game->startupsReached(), 1);
    EXPECT_EQ(game->startsBegun(), 2);
    EXPECT_EQ(game->getPercentAssetsDownloaded(), 80);
    EXPECT_TRUE(game->popupFront().blockingPopups().empty());
}

TEST_F(GameRootRun, TheOfflineSetWhenTheConfigurationPageIsDownNeverReachesAServer) {
    // Nothing listens there: the fetch fails at the transport level.
    writeBase(vess::managers::LaunchConfiguration::OFFLINE_BASE_URL);
    startGame();
    ASSERT_TRUE(stopsAtAPopup());
    EXPECT_EQ(game->popupFront().blockingPopups().front().code, 3)
        << game->popupFront().blockingPopups().front().body;
    EXPECT_TRUE(vess::managers::LaunchConfiguration::instance().usingOfflineSet());
    EXPECT_EQ(r51core::Game::getFlashVars().get("baseUrl").asString(),
              vess::managers::LaunchConfiguration::OFFLINE_BASE_URL);
    EXPECT_EQ(r51core::Game::getFlashVars().get("socialNetwork").asString(), "iOS");
    EXPECT_EQ(game->startupsReached(), 0);
}

TEST_F(GameRootRun, ACatalogueThatCannotBeLoadedStopsTheStartWithCodeOne) {
    startServer();
    // Gone from the CDN once the server has read its content: every fetch of it fails.
    for (const auto& e : fs::recursive_directory_iterator(content.path() / "catalog" / "index")) {
        if (e.path().filename() == "catalogAssets.xml") {
            fs::remove(e.path());
            break;
        }
    }
    startGame();
    ASSERT_TRUE(stopsAtAPopup());
    EXPECT_EQ(game->popupFront().blockingPopups().front().code, 1);
    EXPECT_EQ(game->startupsReached(), 0);
    EXPECT_FALSE(vess::managers::UserInitialDataManager::instance().isP1Ready());
}

TEST_F(GameRootRun, ACatalogueThatIsNotXmlStopsTheStartWithCodeOne) {
    startServer();
    for (const auto& e : fs::recursive_directory_iterator(content.path() / "catalog" / "index")) {
        if (e.path().filename() == "catalogAssets.xml") {
            std::ofstream(e.path(), std::ios::trunc) << "<allAssets><a><k>broken";
            break;
        }
    }
    startGame();
    ASSERT_TRUE(stopsAtAPopup());
    EXPECT_EQ(game->popupFront().blockingPopups().front().code, 1);
    EXPECT_EQ(game->popupFront().blockingPopups().size(), 1u);
    EXPECT_EQ(game->startupsReached(), 0);
}

TEST_F(GameRootRun, TextsThatNeverLoadStopTheStartWithCodeOneInsteadOfWaitingForever) {
    startServer();
    fs::remove_all(content.path() / "catalog" / "xml" / "en_us");
    fs::remove_all(content.path() / "catalog" / "xml" / "fr_fr");
    startGame();
    ASSERT_TRUE(stopsAtAPopup());
    EXPECT_EQ(game->popupFront().blockingPopups().front().code, 1);
    EXPECT_TRUE(logged("The text file did not load"));
    EXPECT_EQ(game->startupsReached(), 0);
}

TEST_F(GameRootRun, ARestartStepThatThrowsIsTriedOnceMoreThenStopsWithCodeOne) {
    // A package without its pages address: the start's hand-over to the glue throws.
    startGame();
    ASSERT_TRUE(stopsAtAPopup());
    EXPECT_EQ(game->startsBegun(), 2);
    EXPECT_EQ(game->popupFront().blockingPopups().front().code, 1);
    EXPECT_EQ(game->popupFront().blockingPopups().size(), 1u);
}

std::vector<std::string> names(const std::vector<VessSharedGame::Step>& steps) {
    std::vector<std::string> out;
    for (const auto& s : steps) {
        out.emplace_back(s.name);
    }
    return out;
}

// The rows of the managers that exist, in the start's fixed order; a manager still to come adds its
// row in its place.
TEST(VessSharedGameTables, HoldTheBuiltStepsInTheStartsOrder) {
    EXPECT_EQ(names(VessSharedGame::restartSteps()),
              (std::vector<std::string>{"DeviceConfigManager::printDebug",
                                        "TrackerWrapper::reset",
                                        "VIZManager::hideVIZ",
                                        "GameStatus GameReloading",
                                        "VessDataManager::clearClientSSTS",
                                        "I18nManager::reset",
                                        "MaterialManager::reset",
                                        "HogMasteryManager::reset",
                                        "HOGEventManager::reset",
                                        "HogStaticDataManager::reset",
                                        "StaticDataABTestManager::reset",
                                        "ABTestManager::reset",
                                        "ViewManager::reset",
                                        "PopupManager::killAll",
                                        "VessXmlStaticDataManager::reset",
                                        "UserInitialDataManager::reset",
                                        "UserP0DataManager::reset",
                                        "UserInventoryManager::reset",
                                        "FrameManager::reset",
                                        "ItemTransactionManager::reset",
                                        "NewspaperManager::reset",
                                        "UserState::reset",
                                        "PopupManagerBV::dispose",
                                        "ProcessManager::reset",
                                        "MasterTextureManager::reset",
                                        "PromotionalEventDataManager::reset",
                                        "UserUnlocksManager::reset",
                                        "StructuresFSMDescription::reset",
                                        "RuleManager::reset",
                                        "resetProgress",
                                        "ToolkitJuggler::reset",
                                        "UILayoutManager::reset",
                                        "display-list root",
                                        "initializeGpuLayer",
                                        "LayerEnum::stackLayers",
                                        "preloader glue",
                                        "console command restart"}));
    EXPECT_EQ(names(VessSharedGame::mainManagerSteps()),
              (std::vector<std::string>{"Profiler::enter initMainManagers", "Game::initMainManagers",
                                        "VessPopupPriorityManager", "TooltipManager::activate",
                                        "PromotionalEventDataManager::initialize", "RuleManager::initialize",
                                        "UserInitialDataManager::initialize", "HogMasteryManager::initialize",
                                        "MaterialManager::initialize", "ItemTransactionManager::initialize",
                                        "UserUnlocksManager::initialize", "UserInventoryManager::initialize",
                                        "StructuresFSMDescription::initialize", "UserState::initialize",
                                        "ConsoleCommandManager::initialize", "FrameManager::init",
                                        "Profiler::exit initMainManagers", "NewspaperManager::initialize"}));
    EXPECT_EQ(names(VessSharedGame::startupSteps()),
              (std::vector<std::string>{
                  "Gantry::startup unless started", "Profiler::enter App.startup",
                  "HogStaticDataManager::initialize", "SceneInfoCommand::registerCommand",
                  "stage scale mode noScale, quality high", "ABTestManager::initialize",
                  "GameStatus GameLoaded", "Game::startup", "view initial_view", "Profiler::exit App.startup",
                  "VessClientErrorReportManager::flushPendingErrors"}));
    EXPECT_EQ(names(VessSharedGame::initialisationSteps()),
              (std::vector<std::string>{"alm_storage_low listener", "loader file types atf, ba, pex",
                                        "initializeVIZConsole", "AssetsCatalog macro values",
                                        "startReinitialize"}));
    EXPECT_EQ(names(VessSharedGame::constructionSteps()),
              (std::vector<std::string>{"role classes: VessDataManager, VessClientErrorReportManager",
                                        "role classes: VessTrackerEventPriorityManager, PlayerStatsTracker",
                                        "LayerEnum::initialize", "BaseAssetLoader::registerClasses",
                                        "AssetsContentManager::activate", "appName"}));
}

} // namespace
