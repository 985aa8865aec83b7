// The mobile entry on the desktop runtime (headless) against the local game server on a loopback
// port, in real time: the required-version gate and the optional update through the server's
// version switches, and the back key during the start.
#include "vess/VessMobile.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/desktop/DesktopRuntime.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Keyboard.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLMonitor.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "server/GameServer.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/UserState.h"
#include "vess/audio/AudioManager.h"
#include "vess/device/DeviceLifecycle.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/ui/overlays/SplashOverlayComponent.h"
#include "vess/ui/popups/GamePopupFront.h"
#include "vess/ui/popups/GameUpdatePopup.h"

namespace {

class VessMobileRun : public ::testing::Test {
protected:
    testsupport::TempDir content, data, storage, app;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<platform::desktop::DesktopRuntime> runtime;
    std::shared_ptr<vess::VessMobile> game;
    platform::DebugOutput::Sink oldSink;

    void SetUp() override {
        oldSink = platform::DebugOutput::setSink([](std::string_view) {});
        // With the files of the game's asset table: the start waits for its staged download.
        desktopgametest::writeWorld(content, app);
    }
    void TearDown() override {
        game.reset();
        runtime.reset();
        platform::net::HttpClient::instance().reset();
        server.reset();
        platform::DebugOutput::setSink(std::move(oldSink));
    }

    void start(const std::string& requiredVersion, const std::string& latestVersion) {
        gameserver::ServerOptions options;
        options.dataDir = data.path();
        options.contentDir = content.path();
        options.requiredVersion = requiredVersion;
        options.latestVersion = latestVersion;
        options.faults = true; // the version switch
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        std::ofstream(app.path() / "base_config_url.txt") << server->baseUrl() << "\n";

        runtime = desktopgametest::headlessRuntime(app, storage);
        platform::Capabilities::setApplicationVersion("1.5.2", "1.5.2");
        game =
            std::make_shared<vess::VessMobile>(runtime->stage(), [this] { return runtime->gpuStagePtr(); });
        game->addToStage();
    }

    template <class Done> bool runUntil(Done done, double seconds = 30) {
        return testsupport::runMainLoopUntil(done, seconds);
    }
    [[nodiscard]] int recordsOf(const std::string& kind) const {
        int n = 0;
        for (const auto& r : server->records()) {
            n += r.value("kind", "") == kind ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] int updateRequests() const {
        int n = 0;
        for (const auto& r : game->popupFront().requests()) {
            n += r.rfind("update popup: ", 0) == 0 ? 1 : 0;
        }
        return n;
    }
};

} // namespace

TEST_F(VessMobileRun, ANewerRequiredVersionStopsTheStartBeforeTheFrameworkSequence) {
    start("1.6.0", "0.0");
    ASSERT_TRUE(runUntil([&] { return game->stoppedForUpdate(); }));
    EXPECT_EQ(updateRequests(), 1);
    EXPECT_EQ(game->updatePrompts().buildNumber(), "1.6.0");
    // A while longer: the gateway never starts, so nothing asks for the meta data.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    (void)runUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(recordsOf("meta"), 0);
    EXPECT_EQ(game->startupsReached(), 0);
}

TEST_F(VessMobileRun, AnOlderOrSameMinorRequiredVersionStartsAndTheLatestIsOfferedAtWorldLoad) {
    start("1.5.9", "1.7");
    ASSERT_TRUE(runUntil([&] {
        return game->startupsReached() >= 1 && vess::managers::UserInitialDataManager::instance().isP2Ready();
    }));
    EXPECT_FALSE(game->stoppedForUpdate());
    if (!game->splashOverlay()) {
        // The real world map finished loading in the same turns as the start-up data (a warm cache,
        // a quick run): its load made the one offer, and the splash's steps before it cannot be
        // watched in this run.
        EXPECT_EQ(updateRequests(), 1);
        GTEST_SKIP() << "the world loaded before the start-up data was seen";
    }
    EXPECT_EQ(updateRequests(), 0);
    // The connectivity probe started before the texts with its built-in address, the local server's
    // ping page, and found it reachable.
    ASSERT_TRUE(game->connectivityMonitor());
    EXPECT_EQ(game->connectivityMonitor()->url(), server->baseUrl() + "files/ping.php");
    EXPECT_TRUE(runUntil([&] { return recordsOf("ping") >= 1 && game->connectivityMonitor()->available(); }));
    EXPECT_TRUE(game->popupFront().blockingPopups().empty());
    EXPECT_EQ(r51core::managers::DeviceConfigManager::instance().deviceUid().empty(), false);

    // Escape is the desktop's back key: while no loading overlay was ever hidden it does nothing,
    // and never leaves the game.
    platform::NativeApplication::instance().reset();
    runtime->stage().handleKey(true, platform::Keyboard::BACK);
    EXPECT_FALSE(platform::NativeApplication::instance().exitRequested());
    EXPECT_FALSE(game->exitConfirmation().isExitConfirm());

    game->worldLoaded(); // a returning player: the first tutorial counts as played
    EXPECT_EQ(updateRequests(), 1);
    // The splash waits for the world HUD as well; once it has gone the back key asks to leave.
    EXPECT_FALSE(game->splashOverlay());
    EXPECT_FALSE(vess::ui::overlays::SplashOverlayComponent::_isHide());
    runtime->stage().handleKey(true, platform::Keyboard::BACK);
    EXPECT_FALSE(game->exitConfirmation().isExitConfirm());
    r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
        vess::ui::overlays::SplashOverlayComponent::WORLD_HUD_READY);
    EXPECT_TRUE(vess::ui::overlays::SplashOverlayComponent::_isHide());
    runtime->stage().handleKey(true, platform::Keyboard::BACK);
    EXPECT_TRUE(game->exitConfirmation().isExitConfirm());
    EXPECT_FALSE(platform::NativeApplication::instance().exitRequested());
}

// The runtime's deactivate reaches the audio through the game's own lifecycle: everything is muted
// and the game marked inactive while in the background; activate brings back the player's settings.
TEST_F(VessMobileRun, DeactivateMutesTheGamesAudioAndActivateRestoresThePlayersSettings) {
    start("1.5.9", "0.0");
    ASSERT_TRUE(runUntil([&] {
        return game->startupsReached() >= 1 && vess::managers::UserInitialDataManager::instance().isP2Ready();
    }));
    const auto& profile = vess::UserState::instance().userProfile();
    ASSERT_TRUE(profile);
    profile->sound_on = 1;
    profile->music_on = 0; // so that "restored" differs from both "all muted" and "all on"
    auto& audio = vess::audio::AudioManager::instance();
    auto mutes = [&] {
        std::string s;
        for (const char* type : {"sound", "music", "ambience", "voice", "All"}) {
            s += audio.IsMuted(type) ? 'M' : '-';
        }
        return s;
    };
    const double frameRate = runtime->stage().frameRate();

    platform::NativeApplication::instance().dispatchEvent(platform::Event(platform::Event::DEACTIVATE));
    EXPECT_EQ(mutes(), "MMMMM");
    EXPECT_FALSE(audio.isGameActive());
    EXPECT_DOUBLE_EQ(runtime->stage().frameRate(), vess::device::DeviceLifecycle::BACKGROUND_FRAME_RATE);

    platform::NativeApplication::instance().dispatchEvent(platform::Event(platform::Event::ACTIVATE));
    EXPECT_EQ(mutes(), "-MM--");
    EXPECT_TRUE(audio.isGameActive());
    EXPECT_DOUBLE_EQ(runtime->stage().frameRate(), frameRate);
}

// The server is switched to a newer required version while the game runs: the restart's fresh
// configuration brings it, and that start stops at the blocking update popup, on screen.
TEST_F(VessMobileRun, TheVersionSwitchStopsTheNextStartAtTheBlockingUpdatePopup) {
    start("0.0", "0.0");
    ASSERT_TRUE(runUntil([&] {
        return game->startupsReached() >= 1 && vess::managers::UserInitialDataManager::instance().isP2Ready();
    }));
    EXPECT_EQ(updateRequests(), 0);
    httplib::Client control("127.0.0.1", server->port());
    auto res = control.Post("/__control/versions", R"({"required":"1.6.0"})", "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    const int configs = recordsOf("config");
    vess::VessSharedGame::requestGameRefresh();
    ASSERT_TRUE(runUntil([&] { return game->stoppedForUpdate(); }));
    EXPECT_EQ(recordsOf("config"), configs + 1);
    EXPECT_EQ(updateRequests(), 1);
    EXPECT_EQ(game->updatePrompts().buildNumber(), "1.6.0");
    EXPECT_TRUE(runUntil([&] {
        auto popup = r51core::popups::PopupManager::instance()
                         .getStagedPopupOfType<vess::ui::popups::GameUpdatePopup>();
        return popup && popup->display() && popup->display()->stage() != nullptr;
    }));
    EXPECT_EQ(game->startupsReached(), 1) << "the second start stops before its own start-up";
}
