// The game root on the desktop runtime (headless) against the local game server on a loopback
// port, run as a script run is, on the virtual clock a frame at a time: the whole start from the
// launch configuration to `startup`, soft restarts, and the start's dead ends.
#include "vess/VessSharedGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "platform/amf/RecordLog.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/backend/NetController.h"
#include "r51core/debug/Console.h"
#include "r51core/managers/TooltipManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "server/GameServer.h"
#include "support/FrameSteps.h"
#include "support/PixelCompare.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/entities/entityTypes/effects/EffectsManager.h"
#include "vess/managers/AnimationManager.h"
#include "vess/managers/LaunchConfiguration.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/overlays/KingdomLoadingProgressBar.h"
#include "vess/ui/overlays/MobileIntroSplashOverlay.h"
#include "vess/ui/overlays/SplashOverlayComponent.h"
#include "vess/ui/overlays/StaticSplashOverlay.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/AlertView.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/GamePopupFront.h"
#include "vess/ui/popups/RefreshAppPopup.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/settings/LanguageSelectionView.h"
#include "vess/ui/settings/SettingsLabelButton.h"
#include "vess/ui/settings/SettingsPopupSubview.h"
#include "vess/ui/settings/UserSettingsView.h"
#include "vess/ui/settings/toggles/ToggleIconComponent.h"
#include "vess/viz/VIZManager.h"

namespace {

namespace fs = std::filesystem;
using vess::VessSharedGame;
using vess::ui::overlays::MobileIntroSplashOverlay;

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
    testsupport::FrameSteps frames;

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
        // As a script run, so that a result never depends on how busy the machine is: the virtual
        // clock a frame at a time (`runUntil`), the server on the run's dates.
        platform::desktop::ScriptRun::useVirtualClock();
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

    void startServer(std::function<void(gameserver::ServerOptions&)> adjust = nullptr) {
        gameserver::ServerOptions options;
        if (adjust) {
            adjust(options);
        }
        // The server follows the run's date, which every request carries.
        options.scriptClock = true;
        options.dataDir = data.path();
        options.contentDir = content.path();
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        writeBase(server->baseUrl());
    }
    void writeBase(const std::string& base) const {
        std::ofstream(app.path() / "base_config_url.txt") << base << "\n";
    }

    void startGame(int width = 320, int height = 200) {
        runtime = desktopgametest::headlessRuntime(app, storage);
        if (width != 320 || height != 200) {
            platform::desktop::DesktopOptions o;
            o.headless = true;
            o.width = width;
            o.height = height;
            o.appDir = app.str();
            o.storageDir = storage.str();
            runtime.reset();
            runtime = std::make_unique<platform::desktop::DesktopRuntime>(o);
        }
        game = std::make_shared<VessSharedGame>(runtime->stage(), [this] { return runtime->gpuStagePtr(); });
        sampler = platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Present, [this] {
            if (progress.empty() || progress.back() != game->progressShown()) {
                progress.push_back(game->progressShown());
            }
        });
        game->addToStage();
    }

    // Frames until `done` holds or `seconds` of the virtual clock have passed; returns `done()`.
    template <class Done> bool runUntil(Done done, double seconds = 30) {
        return frames.until(done, seconds);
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

TEST_F(GameRootRun, StartsToStartupUnderTheSplash) {
    startServer();
    startGame();
    // While the start runs, the intro splash stands in for the static one, until a world view
    // reports ready.
    ASSERT_TRUE(runUntil([&] {
        const auto& splash = game->splashOverlay();
        return splash && splash->overlay()->percentText() && splash->overlay()->bar()->visible();
    }));
    EXPECT_FALSE(game->staticSplash());
    EXPECT_EQ(game->splashOverlay()->parent(), vess::ui::LayerEnum::splashLayer().get());
    EXPECT_FALSE(vess::ui::overlays::SplashOverlayComponent::_isHide());
    // It covers the window: the white GPU stage shows nowhere.
    testsupport::TempDir shots;
    const std::string shot = (shots.path() / "start.png").string();
    runUntil([] { return false; }, 0.1);
    runtime->drawFrame();
    ASSERT_TRUE(runtime->renderer().screenshot(shot));
    auto img = platform::render::PixelImage::loadPng(shot);
    int white = 0;
    for (int y = 0; y < img.height; y += 5) {
        for (int x = 0; x < img.width; x += 5) {
            white += (img.at(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_LT(white, img.width * img.height / 25 / 20) << "white pixels of the bare stage";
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
    // The root's last addition: the large spinner has arrived and waits off screen, it and the
    // clips inside it stopped.
    const auto& large = vess::ui::overlays::WorldLoadingScreen::instance().largeSpinner();
    ASSERT_TRUE(large);
    std::vector<const platform::MovieClip*> clips;
    std::function<void(const platform::DisplayObject&)> collect = [&](const platform::DisplayObject& o) {
        if (const auto* clip = dynamic_cast<const platform::MovieClip*>(&o)) {
            clips.push_back(clip);
        }
        if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&o)) {
            for (const auto& child : c->children()) {
                collect(*child);
            }
        }
    };
    collect(*large);
    EXPECT_GE(clips.size(), 3u) << "the spinner, its ring and the ring's light";
    for (const auto* clip : clips) {
        EXPECT_FALSE(clip->isPlaying()) << clip->name();
    }
    // The small spinners are the packaged ones: eight frames, the lit dot moving.
    platform::Sprite holder;
    auto small = vess::ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(holder);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->totalFrames(), 8);
    EXPECT_TRUE(small->isPlaying());
    vess::ui::overlays::WorldLoadingScreen::removeLoader(small);
    // The download bar's art arrives from the generated world with its three children.
    auto& downloadBar = vess::ui::overlays::KingdomLoadingProgressBar::instance();
    ASSERT_TRUE(runUntil([&] { return downloadBar.bar() != nullptr; }, 5));
    for (const char* child : {"backgroundBar", "progress", "percentText"}) {
        EXPECT_TRUE(downloadBar.bar()->getChildByName(child)) << child;
    }
}

// The generated world and the records agree: on the way to the world map no record meets a field
// it does not read and no rule the game asks for is missing.
TEST_F(GameRootRun, TheGeneratedWorldHoldsEveryFieldAndRuleTheStartReads) {
    // An unknown field is logged once a process: an earlier test may have had it already.
    platform::amf::RecordLog::resetNoted();
    startServer();
    startGame(480, 320);
    ASSERT_TRUE(reachesStartup(1));
    ASSERT_TRUE(runUntil([&] {
        const auto& view = r51core::ui::ViewManager::instance().currentViewType();
        return view && *view == vess::managers::islands::UserIslandManager::WORLD_VIEW &&
               !game->splashOverlay();
    }));
    std::vector<std::string> disagreements;
    for (const auto& l : lines) {
        if (l.find("unknown field") != std::string::npos || l.find(" does not exist") != std::string::npos) {
            disagreements.push_back(l);
        }
    }
    EXPECT_EQ(disagreements, std::vector<std::string>{});
}

// The game's console commands are debugging aids and cheats: a plain run registers none, so no
// typed line reaches them; a run that asks for a console has every one from its start.
TEST_F(GameRootRun, TheGamesConsoleCommandsExistOnlyInARunThatAsksForAConsole) {
    struct Allowed {
        bool before = vess::viz::VIZManager::gameCommandsAllowed();
        ~Allowed() { vess::viz::VIZManager::setGameCommandsAllowed(before); }
    } restore;
    const auto registered = [](const char* name) {
        const auto& known = r51core::debug::Console::getCommandList();
        return std::any_of(known.begin(), known.end(), [&](const auto& c) { return c.name == name; });
    };
    const char* const commands[] = {"scene", "scene_end", "scene_find_all", "scene_exit",
                                    "video", "island",    "world",          "scene_info"};
    r51core::debug::Console::reset();
    vess::viz::VIZManager::setGameCommandsAllowed(false);
    startServer();
    startGame();
    ASSERT_TRUE(reachesStartup(1));
    for (const char* name : commands) {
        EXPECT_FALSE(registered(name)) << name;
    }

    vess::viz::VIZManager::setGameCommandsAllowed(true);
    game->forceGameRefresh();
    ASSERT_TRUE(reachesStartup(2));
    for (const char* name : commands) {
        EXPECT_TRUE(registered(name)) << name;
    }
}

// The splash in a full start, drawn as the window shows it, against its golden picture within the
// shared tolerance (VESS_UPDATE_GOLDEN=1 writes them again; look at them before committing). The
// start's progress moves on its own, so once the launch parameters are in the frames stop and the
// splash is given the percentage of the picture.
TEST_F(GameRootRun, TheSplashAt0And50PercentMatchesItsPictures) {
    startServer([](gameserver::ServerOptions& o) {
        o.splashLoading = "Chargement percentage";
        o.splashSubtitle = "Les Royaumes";
    });
    const auto languages = platform::Capabilities::languages();
    platform::Capabilities::setLanguages({"en-GB"}); // not US English: the subtitle shows
    startGame(480, 320);
    // The static splash covers the window before the first start has begun.
    ASSERT_TRUE(game->staticSplash());
    EXPECT_EQ(game->staticSplash()->parent(), &runtime->stage());
    ASSERT_TRUE(runUntil([&] {
        const auto& splash = game->splashOverlay();
        return splash && splash->overlay()->percentText() && splash->overlay()->bar()->visible();
    }));
    EXPECT_FALSE(game->staticSplash());
    auto overlay = game->splashOverlay()->overlay();
    ASSERT_LT(game->progressShown(), MobileIntroSplashOverlay::TICKER_FROM);
    // No frame runs from here: the gauge is set without its animation.
    overlay->gauge()->animate = false;
    const fs::path golden = fs::path(VESS_TESTS_DIR) / "vess" / "golden";
    testsupport::TempDir shots;
    for (const int percent : {0, 50}) {
        SCOPED_TRACE(percent);
        overlay->showProgress(percent);
        EXPECT_EQ(overlay->percentText()->text(), "Chargement " + std::to_string(percent) + "%");
        EXPECT_EQ(overlay->subtitleText()->text(), "Les Royaumes");
        const std::string name = "splash_" + std::to_string(percent) + ".png";
        const std::string shot = (shots.path() / name).string();
        runtime->drawFrame();
        ASSERT_TRUE(runtime->renderer().screenshot(shot));
        auto img = platform::render::PixelImage::loadPng(shot);
        if (std::getenv("VESS_UPDATE_GOLDEN") != nullptr) {
            fs::create_directories(golden);
            ASSERT_TRUE(img.savePng((golden / name).string()));
        }
        auto expected = platform::render::PixelImage::loadPng((golden / name).string());
        ASSERT_EQ(expected.width, img.width);
        ASSERT_EQ(expected.height, img.height);
        int off = 0;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                off += testsupport::pixelNear(img, x, y, expected.at(x, y), 8) ? 0 : 1;
            }
        }
        EXPECT_EQ(off, 0) << "pixels beyond the tolerance of " << name;
    }
    platform::Capabilities::setLanguages(languages);
}

TEST_F(GameRootRun, SoftRestartsBeginInTheNextFrameWindowAndStartAgainInPlace) {
    // The asset cache holds each picture it takes in strongly for a while on a one-shot timer (30 s
    // in play). Such holds outlast every watch below, and one taken while the count is watched (a
    // load of a later stage finishing then) comes after the fewest was seen: one restart then read
    // a hold fewer than the next, as if a timer had leaked. Holds shorter than the watch end inside
    // it, so what is counted is only what keeps running.
    struct ShortAssetHolds {
        unsigned played = r51core::assets::AssetsLoaderManager::WEAK_REFERENCE_TIMEOUT;
        ShortAssetHolds() { r51core::assets::AssetsLoaderManager::WEAK_REFERENCE_TIMEOUT = 200; }
        ~ShortAssetHolds() { r51core::assets::AssetsLoaderManager::WEAK_REFERENCE_TIMEOUT = played; }
        ShortAssetHolds(const ShortAssetHolds&) = delete;
        ShortAssetHolds& operator=(const ShortAssetHolds&) = delete;
    } shortHolds;
    startServer();
    startGame();
    ASSERT_TRUE(reachesStartup(1));
    auto& net = r51core::backend::NetController::instance();
    auto displayRoot = game->displayRoot();
    // The buildings' animation rows, in once the rules are.
    auto& animations = vess::managers::AnimationManager::instance();
    ASSERT_TRUE(animations.animationsVO() && !animations.animationsVO()->empty());
    const std::size_t animationRows = animations.animationsVO()->size();
    // Once the start has settled, every repeating timer of the game is running; the first start
    // may still have downloads of its later stages under way, later starts find them done. One-shot
    // timers of loads and retries come and go between frames, so the fewest seen over a second is
    // the count of the timers that stay. Every count is watched for the same second of the run's
    // clock: a longer watch
    // lets the start's own one-shot timers of a few seconds run out, which hid a timer left running.
    const auto lastingTimers = [&] {
        std::size_t fewest = platform::MainLoop::instance().scheduledCount();
        runUntil(
            [&] {
                fewest = std::min(fewest, platform::MainLoop::instance().scheduledCount());
                return false;
            },
            1.0);
        return fewest;
    };
    const std::size_t timersAfterFirstStart = lastingTimers();
    std::vector<std::size_t> timersAfterRestart;
    const auto hudLayer = vess::ui::LayerEnum::hudLayer();
    auto screenLayer = vess::ui::LayerEnum::stage3DScreenLayer();
    for (int restart = 1; restart <= 3; ++restart) {
        const int begun = game->startsBegun();
        // None once the world map has reported ready and the splash has gone.
        const auto oldSplash = game->splashOverlay();
        game->forceGameRefresh();
        // Never inside the caller's stack.
        EXPECT_EQ(game->startsBegun(), begun);
        ASSERT_TRUE(runUntil([&] { return game->startsBegun() == begun + 1; }, 5));
        EXPECT_EQ(VessSharedGame::GameStatus(), VessSharedGame::RELOADING);
        EXPECT_NE(game->displayRoot(), displayRoot) << "a new display-list root at every start";
        // A new splash on the splash layer; the one that never went is taken down, not hidden.
        ASSERT_TRUE(game->splashOverlay());
        EXPECT_NE(game->splashOverlay(), oldSplash);
        EXPECT_EQ(game->splashOverlay()->parent(), vess::ui::LayerEnum::splashLayer().get());
        if (oldSplash) {
            EXPECT_TRUE(oldSplash->overlay()->isDisposed());
            EXPECT_EQ(oldSplash->parent(), nullptr);
        }
        EXPECT_FALSE(vess::ui::overlays::SplashOverlayComponent::_isHide());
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
        ASSERT_TRUE(animations.animationsVO());
        EXPECT_EQ(animations.animationsVO()->size(), animationRows) << "asked for again, never twice";
        EXPECT_TRUE(vess::entities::entityTypes::effects::EffectsManager::instance().isInitialized());
        timersAfterRestart.push_back(lastingTimers());
    }
    EXPECT_EQ(VessSharedGame::GameStatus(), VessSharedGame::LOADED);
    EXPECT_TRUE(net.batchTimerRunning());
    EXPECT_TRUE(net.keepAliveTimerRunning());
    // A timer a restart failed to stop (the batch flush, the ping, or another) adds one per restart,
    // and stays: two more after the third restart than after the first. A load's timer that outlasts
    // the watch adds one to a single count only.
    ASSERT_EQ(timersAfterRestart.size(), 3u);
    EXPECT_LE(timersAfterRestart[0], timersAfterFirstStart);
    EXPECT_LT(timersAfterRestart[2], timersAfterRestart[0] + 2)
        << "after the restarts: " << timersAfterRestart[0] << ", " << timersAfterRestart[1] << ", "
        << timersAfterRestart[2];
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
    // While the start runs, with the splash up on its own layer below.
    ASSERT_TRUE(runUntil([&] {
        const auto& splash = game->splashOverlay();
        return splash && splash->parent() == vess::ui::LayerEnum::splashLayer().get() &&
               game->startsBegun() >= 1 && splash->overlay()->bar()->visible();
    }));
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

    // The splash is up as well, on its own layer below.
    ASSERT_EQ(game->splashOverlay()->parent(), vess::ui::LayerEnum::splashLayer().get());
    backquote();
    ASSERT_EQ(overlay->parent(), consoleLayer.get());
    ASSERT_EQ(game->displayRoot()->numChildren(), 3);
    EXPECT_EQ(game->displayRoot()->getChildAt(2), overlay->display()) << "the overlay is on top";
    // A second show in a row does nothing.
    overlay->showVIZ();
    EXPECT_EQ(consoleLayer->components().size(), 1u);

    backquote();
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_TRUE(consoleLayer->components().empty());
    EXPECT_EQ(game->displayRoot()->numChildren(), 2);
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
    // Stopped once the staged download has begun and before the start has ended. The settling of
    // the work in flight before a frame carries the first stage through the chain of loopback
    // deliveries that started it, so the restart comes with that stage done (80) on every run.
    ASSERT_TRUE(runUntil([&] { return game->isloadStartedForAssets(); }, 10));
    ASSERT_EQ(game->getPercentAssetsDownloaded(), 80);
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

// The refresh alert drawn from the served art, its button pressed twice before the restart runs:
// one restart, which fetches the configuration again.
TEST_F(GameRootRun, TheRefreshAlertsButtonPressedTwiceRestartsOnceWithAFreshConfiguration) {
    startServer();
    startGame();
    ASSERT_TRUE(reachesStartup(1));
    backend::VessClientErrorReportManager::showGenericBlockingPopup(2, "Refresh", "A service failed.");
    std::shared_ptr<vess::ui::popups::AlertView> view;
    ASSERT_TRUE(runUntil(
        [&] {
            auto alert = r51core::popups::PopupManager::instance()
                             .getStagedPopupOfType<vess::ui::popups::RefreshAppPopup>();
            view = alert ? std::dynamic_pointer_cast<vess::ui::popups::AlertView>(alert->display()) : nullptr;
            return view && view->isAllReady() && !view->buttons().empty();
        },
        10));
    auto configs = [&] {
        int n = 0;
        for (const auto& r : server->records()) {
            n += r.value("kind", "") == "config" ? 1 : 0;
        }
        return n;
    };
    const int before = configs();
    view->buttons()[0]->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    view->buttons()[0]->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    ASSERT_TRUE(reachesStartup(2));
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(game->startsBegun(), 2);
    EXPECT_EQ(configs(), before + 1);
    EXPECT_FALSE(
        r51core::popups::PopupManager::instance().isTypeActive<vess::ui::popups::RefreshAppPopup>(true));
}

// The settings page opens in the page shell of the running game, and its parts reach the real
// player settings: a switch saves on the server, the language button opens the language page.
TEST_F(GameRootRun, TheSettingsOpenInTheRunningGameAndTheirSwitchesReachTheServer) {
    startServer();
    startGame(960, 640);
    ASSERT_TRUE(reachesStartup(1));
    auto& settings = vess::managers::UserSettingsManager::instance();
    settings.showSettings();
    EXPECT_TRUE(settings.isSettingsPopupOpen);
    std::shared_ptr<vess::ui::settings::UserSettingsView> page;
    ASSERT_TRUE(runUntil(
        [&] {
            const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
            auto view = shell ? shell->view() : nullptr;
            page = view ? std::dynamic_pointer_cast<vess::ui::settings::UserSettingsView>(view->subView())
                        : nullptr;
            return page && page->isAllReady() && page->column() && page->column()->musicToggle() &&
                   page->column()->musicToggle()->switchArt();
        },
        10));
    auto commands = [&](const std::string& name) {
        int n = 0;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") == "batch" && r.contains("commands")) {
                for (const auto& c : r["commands"]) {
                    n += c.is_string() ? (c.get<std::string>() == name ? 1 : 0)
                                       : (c.value("command", "") == name ? 1 : 0);
                }
            }
        }
        return n;
    };
    // The player's music is on (the server's new player, through the real user record), and
    // switching off needs no confirmation.
    const auto& music = page->column()->musicToggle();
    ASSERT_TRUE(music->active());
    const int before = commands("user.setMusic");
    music->switchArt()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_FALSE(music->active());
    EXPECT_TRUE(runUntil([&] { return commands("user.setMusic") == before + 1; }, 10));

    page->column()->languageButton()->art()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    EXPECT_TRUE(runUntil(
        [&] {
            const auto& shell = vess::ui::popups::PopupManagerBV::instance().activePopup();
            auto view = shell ? shell->view() : nullptr;
            return view &&
                   std::dynamic_pointer_cast<vess::ui::settings::LanguageSelectionView>(view->subView());
        },
        10));
    EXPECT_TRUE(page->isOpen()) << "the settings page waits in the history";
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
    // The splash went at once, so that the popup can be seen.
    EXPECT_TRUE(vess::ui::overlays::SplashOverlayComponent::_isHide());
    ASSERT_TRUE(game->splashOverlay());
    EXPECT_EQ(game->splashOverlay()->parent(), nullptr);
    EXPECT_FALSE(game->splashOverlay()->isFinallyHidden());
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
    // The blocking popup forced the splash off first.
    EXPECT_TRUE(vess::ui::overlays::SplashOverlayComponent::_isHide());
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
                                        "TradingPostManager::reset",
                                        "HogManager::reset",
                                        "HogMasteryManager::reset",
                                        "HOGEventManager::reset",
                                        "HogStaticDataManager::reset",
                                        "QuestManager::reset",
                                        "AchievementManager::reset",
                                        "T4KingdomManager::reset",
                                        "StaticDataABTestManager::reset",
                                        "ABTestManager::reset",
                                        "AnimationManager::reset",
                                        "ViewManager::reset",
                                        "TransitionManager::reset",
                                        "PopupManager::killAll",
                                        "VessXmlStaticDataManager::reset",
                                        "CraftViewManager::reset",
                                        "UserIslandManager::reset",
                                        "FriendIslandManager::reset",
                                        "UserInitialDataManager::reset",
                                        "UserP0DataManager::reset",
                                        "UserInventoryManager::reset",
                                        "FrameManager::reset",
                                        "GameNotificationManager::reset",
                                        "ItemTransactionManager::reset",
                                        "NewspaperManager::reset",
                                        "UserSocialNetworksManager::reset",
                                        "UserState::reset",
                                        "EffectsManager::reset",
                                        "IdlePopupManager::reset",
                                        "PopupManagerBV::dispose",
                                        "ProcessManager::reset",
                                        "TutorialManager::reset",
                                        "MasterTextureManager::reset",
                                        "PromotionalEventDataManager::reset",
                                        "UserUnlocksManager::reset",
                                        "PlayerStructureManager::reset",
                                        "StructureStaticDataManager::reset",
                                        "StructuresFSMDescription::reset",
                                        "RuleManager::reset",
                                        "CraftManager::reset",
                                        "CraftSlotManager::reset",
                                        "resetProgress",
                                        "WorldHUD::reset",
                                        "ToolkitJuggler::reset",
                                        "UILayoutManager::reset",
                                        "display-list root",
                                        "initializeGpuLayer",
                                        "VessUIManager::initializeUI",
                                        "UserSocialNetworksManager::initialize",
                                        "loading overlay",
                                        "preloader glue",
                                        "console command restart"}));
    EXPECT_EQ(
        names(VessSharedGame::mainManagerSteps()),
        (std::vector<std::string>{
            "Profiler::enter initMainManagers", "Game::initMainManagers", "VessPopupPriorityManager",
            "TooltipManager::activate", "TutorialManager::initialize",
            "PromotionalEventDataManager::initialize", "RuleManager::initialize",
            "CraftViewManager::initialize", "CraftManager::initialize", "UserInitialDataManager::initialize",
            "HogMasteryManager::initialize", "DavaveInfoSyncManager::initialize",
            "StructureStaticDataManager::initialize", "PlayerStructureManager::initialize",
            "MaterialManager::initialize", "ItemTransactionManager::initialize",
            "TradingPostManager::initialize", "UserUnlocksManager::initialize",
            "UserInventoryManager::initialize", "CraftSlotManager::initialize",
            "StructuresFSMDescription::initialize", "EffectsManager::init",
            "GameNotificationManager::initialize providers when enabled", "UserState::initialize",
            "ConsoleCommandManager::initialize", "AnimationManager::initialize", "FrameManager::init",
            "Profiler::exit initMainManagers", "NewspaperManager::initialize", "IdlePopupManager::intialize",
            // The native services, before the rate-the-app start.
            "CrittercismManager::initialize", "VessNativeExtensionManager::initialize",
            "RateThisAppManager::initialize",
            // The story templates, then the viral facade before the logins.
            "VazViralManager::initialize", "ViralInterfaceController::initialize",
            "UserSocialNetworksManager::connect",
            // Last: the message centre, its first fetch deferred.
            "MessageCenterManager::initialize"}));
    EXPECT_EQ(names(VessSharedGame::startupSteps()),
              (std::vector<std::string>{"Gantry::startup unless started",
                                        "Profiler::enter App.startup",
                                        "FacebookMobile::logMobileInstall",
                                        "UserIslandManager::initialize",
                                        "HogStaticDataManager::initialize",
                                        "HogManager::initialize",
                                        "DavaveIslandManager::initialize",
                                        "T3SceneManager::initialize",
                                        "KingdomRevisitsManager::initialize",
                                        "SceneInfoCommand::registerCommand",
                                        "IslandCommands::registerCommands",
                                        "VisitCommands::registerCommands",
                                        "NewspaperCommand::registerCommand",
                                        "VxkCommand::registerCommand",
                                        "NativeStartupCommand::registerCommand",
                                        "FriendsInfoCommand::registerCommand",
                                        "UserSocialNetworksManager::registerCommands",
                                        "SceneCommands::registerCommands",
                                        "QuestCommands::registerCommands",
                                        "AchievementCommand::registerCommand",
                                        "KingdomArcsCommand::registerCommand",
                                        "KingdomHudCommand::registerCommand",
                                        "SceneSelectorCommand::registerCommand",
                                        "KingdomUnlockCommand::registerCommand",
                                        "QuestBookCommand::registerCommand",
                                        "CraftCommand::registerCommand",
                                        "MessageCommand::registerCommand",
                                        "MessageCentreCommand::registerCommand",
                                        "HelpingCommands::registerCommands",
                                        "CraftSlotsCommands::registerSubcommands",
                                        "TutorialSavesCommand::registerCommand",
                                        "TutorialCommand::registerCommand",
                                        "TradeCommand::registerCommand",
                                        "stage scale mode noScale, quality high",
                                        "ABTestManager::initialize",
                                        "GameStatus GameLoaded",
                                        "Game::startup",
                                        "view initial_view",
                                        "UserIslandManager::setCurrentCityId",
                                        "QuestManager::initialize",
                                        "AchievementManager::initialize",
                                        "T4KingdomManager::initialize",
                                        "Profiler::exit App.startup",
                                        "VessClientErrorReportManager::flushPendingErrors"}));
    EXPECT_EQ(names(VessSharedGame::initialisationSteps()),
              (std::vector<std::string>{"alm_storage_low listener", "loader file types atf, ba, pex",
                                        "initializeVIZConsole", "AssetsCatalog macro values",
                                        "startReinitialize"}));
    EXPECT_EQ(
        names(VessSharedGame::addedToStageSteps()),
        (std::vector<std::string>{"StageReference: stage, align TL, scale mode noScale",
                                  "DeviceConfigManager::initStage", "stage size and UI scale",
                                  "StaticSplashOverlay", "initialise 50 ms later", "stage resize listener"}));
    EXPECT_EQ(names(VessSharedGame::constructionSteps()),
              (std::vector<std::string>{"role classes: VessDataManager, VessClientErrorReportManager",
                                        "role classes: VessTrackerEventPriorityManager",
                                        "HogSceneScreenAdapter::install", "LayerEnum::initialize",
                                        "BaseAssetLoader::registerClasses", "AssetsContentManager::activate",
                                        "appName"}));
}

} // namespace
