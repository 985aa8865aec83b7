// A desktop start at the local game server whose launch configuration carries the outside services'
// keys: the game sends no device identifier to anyone and writes none of the keys' values to its log.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/core/DebugOutput.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/display/Capabilities.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "server/GameServer.h"
#include "support/FrameSteps.h"
#include "support/TempDir.h"
#include "vess/DesktopGameRun.h"
#include "vess/VessMobile.h"
#include "vess/managers/nativeExtensions/KochavaManager.h"

namespace {

using Lines = std::vector<std::string>;

// Values no other part of the start could produce, so any sighting is a leak.
const std::vector<std::pair<std::string, std::string>> SECRETS = {
    {"rvt_ios_secret_key", "iosSecret7Qx2Lm9"},   {"rvt_android_secret_key", "andSecret4Vb8Kp1"},
    {"rvt_secret_key", "webSecret3Hn6Wd5"},       {"com_score_c2_key", "c2Key8Rt1Zy4"},
    {"com_score_publisher_key", "pubKey2Mc7Gs3"},
};

class DesktopPrivacy : public ::testing::Test {
protected:
    testsupport::TempDir content, data, storage, app;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<platform::desktop::DesktopRuntime> runtime;
    std::shared_ptr<vess::VessMobile> game;
    platform::DebugOutput::Sink oldSink;
    Lines logged;

    void SetUp() override {
        oldSink = platform::DebugOutput::setSink([this](std::string_view l) { logged.emplace_back(l); });
        desktopgametest::writeWorld(content, app);
        vess::managers::nativeExtensions::KochavaManager::instance().reset();
    }
    void TearDown() override {
        game.reset();
        runtime.reset();
        platform::net::HttpClient::instance().reset();
        server.reset();
        platform::DebugOutput::setSink(std::move(oldSink));
    }
};

TEST_F(DesktopPrivacy, TheStartSendsNoDeviceIdentifierAndLogsNoServiceKey) {
    gameserver::ServerOptions options;
    options.dataDir = data.path();
    options.contentDir = content.path();
    options.faults = true; // the service switch
    // As a script run: the virtual clock a frame at a time, the server on the run's dates.
    options.scriptClock = true;
    platform::desktop::ScriptRun::useVirtualClock();
    server = std::make_unique<gameserver::GameServer>(options);
    server->start();
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [name, value] : SECRETS) {
        keys[name] = value;
    }
    httplib::Client control("127.0.0.1", server->port());
    auto res = control.Post("/__control/services", nlohmann::json{{"keys", keys}}.dump(), "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;

    std::ofstream(app.path() / "base_config_url.txt") << server->baseUrl() << "\n";
    runtime = desktopgametest::headlessRuntime(app, storage);
    game = std::make_shared<vess::VessMobile>(runtime->stage(), [this] { return runtime->gpuStagePtr(); });
    game->addToStage();
    testsupport::FrameSteps frames;
    ASSERT_TRUE(frames.until([&] { return game->startupsReached() >= 1; }, 60));
    (void)frames.until([] { return false; }, 2);
    // The keys did reach the game, so the log had the chance to leak them.
    for (const auto& [name, value] : SECRETS) {
        EXPECT_EQ(r51core::Game::getFlashVars().get(name).asString(), value) << name;
    }

    const auto records = server->records();
    ASSERT_FALSE(records.empty());
    for (const auto& r : records) {
        const std::string text = r.dump();
        SCOPED_TRACE(text);
        EXPECT_NE(r.value("kind", ""), "cpiStartup");
        EXPECT_EQ(r.value("path", "").find("cpi/startup"), std::string::npos);
        for (const char* field : {"advertising_id", "android_id", "idfa", "device_ua", "origination_ip"}) {
            EXPECT_EQ(text.find(field), std::string::npos) << field;
        }
    }
    ASSERT_FALSE(logged.empty());
    for (const auto& line : logged) {
        for (const auto& [name, value] : SECRETS) {
            EXPECT_EQ(line.find(value), std::string::npos) << name << " logged: " << line;
        }
        EXPECT_EQ(line.find("cpi/startup"), std::string::npos) << line;
    }
}

} // namespace
