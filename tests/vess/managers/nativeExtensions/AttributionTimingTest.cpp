// When the install announcement (which carries the device's identifiers) goes out during the real
// mobile start at the local server: only once the consent chain of a configuration from the server
// has settled, never after an offline start or a refused download consent, and once per process.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/NativeDialogFacility.h"
#include "platform/core/ScriptedDialogFacility.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/display/Capabilities.h"
#include "platform/display/NativeApplication.h"
#include "platform/net/HttpClient.h"
#include "server/GameServer.h"
#include "support/FrameSteps.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/VessMobile.h"
#include "vess/managers/LaunchConfiguration.h"
#include "vess/managers/nativeExtensions/KochavaExtension.h"
#include "vess/managers/nativeExtensions/KochavaManager.h"
#include "vess/managers/nativeExtensions/NativeFakes.h"

namespace {

using nativetest::Os;
using vess::managers::nativeExtensions::KochavaExtension;
using vess::managers::nativeExtensions::KochavaManager;
using Lines = std::vector<std::string>;

class AttributionTiming : public ::testing::Test {
protected:
    testsupport::TempDir content, data, storage, app;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<platform::desktop::DesktopRuntime> runtime;
    std::shared_ptr<vess::VessMobile> game;
    std::shared_ptr<platform::ScriptedDialogFacility> dialogs =
        std::make_shared<platform::ScriptedDialogFacility>();
    std::shared_ptr<Lines> calls;
    platform::DebugOutput::Sink oldSink;

    void SetUp() override {
        oldSink = platform::DebugOutput::setSink([](std::string_view) {});
        desktopgametest::writeWorld(content, app);
        // As a script run: the virtual clock a frame at a time (`runUntil`), the server on the
        // run's dates, so that what has gone out by a time never depends on the machine's speed.
        platform::desktop::ScriptRun::useVirtualClock();
        KochavaManager::instance().reset();
        vess::managers::LaunchConfiguration::instance().reset();
        calls = nativetest::recordCalls(KochavaExtension::EXTENSION_ID,
                                        {{"isSupported", platform::amf::Value(true)}});
    }
    void TearDown() override {
        game.reset();
        runtime.reset();
        platform::net::HttpClient::instance().reset();
        server.reset();
        platform::NativeDialogFacility::install(nullptr);
        KochavaManager::instance().reset();
        nativetest::forceOs(Os::Desktop);
        platform::DebugOutput::setSink(std::move(oldSink));
    }

    void startServer(int port = 0) {
        gameserver::ServerOptions options;
        options.dataDir = data.path();
        options.contentDir = content.path();
        options.port = port;
        options.scriptClock = true;
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
    }
    // The game on a forced device, its configuration fetched from `baseUrl`.
    void startGame(Os os, const std::string& baseUrl) {
        std::ofstream(app.path() / "base_config_url.txt") << baseUrl << "\n";
        runtime = desktopgametest::headlessRuntime(app, storage);
        platform::NativeDialogFacility::install(dialogs);
        nativetest::forceOs(os);
        game = std::make_shared<vess::VessMobile>(
            runtime->stage(), [this] { return runtime->gpuStagePtr(); },
            os == Os::IOS ? vess::device::DeviceOs::IOS : vess::device::DeviceOs::Android);
        game->addToStage();
    }
    // Frames until `done` holds or `seconds` of the virtual clock have passed; returns `done()`.
    template <class Done> bool runUntil(Done done, double seconds = 30) {
        return frames.until(done, seconds);
    }
    testsupport::FrameSteps frames;
    [[nodiscard]] int configReplies() const {
        int n = 0;
        for (const auto& r : server->records()) {
            n += r.value("kind", "") == "config" ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] int announcements() const {
        int n = 0;
        for (const auto& c : *calls) {
            n += c.rfind("startAttribution(", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    // Answers the open dialogs one by one with `answers` (button indexes), checking that nothing
    // was announced while a dialog was still up.
    void answer(const Lines& answers) {
        for (const auto& a : answers) {
            ASSERT_TRUE(runUntil([&] { return dialogs->open() > 0; })) << "a dialog waits for " << a;
            EXPECT_EQ(announcements(), 0) << "announced while the consent chain still runs";
            ASSERT_TRUE(dialogs->pressButton(a));
        }
    }
    // A first start with every consent given (`answers`: the notice, then push and download on
    // Android); then a soft restart, whose chain skips its done steps.
    void firstStartThenSoftRestart(Os os, const Lines& answers) {
        startServer();
        startGame(os, server->baseUrl());
        answer(answers);
        ASSERT_TRUE(runUntil([&] { return announcements() == 1; }));
        EXPECT_TRUE(KochavaManager::instance().isRegistered());
        const int configs = configReplies();
        vess::VessSharedGame::requestGameRefresh();
        ASSERT_TRUE(runUntil([&] { return configReplies() > configs; }));
        (void)runUntil([] { return false; }, 2);
        EXPECT_EQ(announcements(), 1) << "a registered install is not announced again";
        EXPECT_EQ(dialogs->open(), 0U);
    }
};

TEST_F(AttributionTiming, OnAndroidTheAnnouncementFollowsTheDownloadConsentOnceAProcess) {
    firstStartThenSoftRestart(Os::Android, {"0", "0", "0"});
}

TEST_F(AttributionTiming, OnIOSTheAnnouncementFollowsTheNoticeOnceAProcess) {
    firstStartThenSoftRestart(Os::IOS, {"0"});
}

TEST_F(AttributionTiming, ARefusedDownloadConsentClosesTheAppWithoutAnAnnouncement) {
    startServer();
    platform::NativeApplication::instance().reset();
    startGame(Os::Android, server->baseUrl());
    answer({"0", "0", "1"});
    ASSERT_TRUE(runUntil([&] { return platform::NativeApplication::instance().exitRequested(); }));
    (void)runUntil([] { return false; }, 0.5);
    EXPECT_EQ(announcements(), 0);
    EXPECT_FALSE(KochavaManager::instance().isRegistered());
}

// The first start finds no server (the offline launch set): nothing is announced. Once the server
// answers, the soft restart's configuration comes from it and the announcement follows its chain.
TEST_F(AttributionTiming, AnOfflineStartAnnouncesNothingAndTheNextSoftRestartFromTheServerDoes) {
    startServer();
    const int port = server->port();
    const std::string url = server->baseUrl();
    server.reset();
    startGame(Os::Android, url);
    ASSERT_TRUE(
        runUntil([] { return vess::managers::LaunchConfiguration::instance().usingOfflineSet(); }, 60));
    (void)runUntil([&] { return dialogs->open() > 0; }, 2);
    EXPECT_EQ(dialogs->open(), 0U) << "an offline start asks for no consent";
    EXPECT_EQ(announcements(), 0);
    EXPECT_FALSE(KochavaManager::instance().isRegistered());

    startServer(port);
    vess::VessSharedGame::requestGameRefresh();
    answer({"0", "0", "0"});
    ASSERT_TRUE(runUntil([&] { return announcements() == 1; }));
}

} // namespace
