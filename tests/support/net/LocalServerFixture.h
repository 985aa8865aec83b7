#pragma once

// A test that starts the local game server in-process on a loopback port, with content generated
// from a seed, and drives the client's main loop against it as a script run does: on the virtual
// clock a frame at a time, the server's replies let finish before each frame and the server on the
// run's dates, so that a result never depends on how busy the machine is.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "ContentGenerator.h"
#include "platform/amf/Value.h"
#include "platform/codec/Json.h"
#include "platform/core/DebugOutput.h"
#include "platform/desktop/ScriptRun.h"
#include "platform/net/HttpClient.h"
#include "r51core/Game.h"
#include "server/GameServer.h"
#include "support/FrameSteps.h"
#include "support/GeneratedWorld.h"
#include "support/TempDir.h"

namespace testsupport {

class LocalServerFixture : public ::testing::Test {
protected:
    // Set in a test's constructor: the content's seed and the server's options (the folders are
    // the fixture's own).
    std::uint32_t seed = 7;
    gameserver::ServerOptions options = [] {
        gameserver::ServerOptions o;
        o.socialNetwork = "mock";
        return o;
    }();

    TempDir content;
    TempDir serverData;
    std::unique_ptr<contentgen::ContentGenerator> world;
    std::unique_ptr<gameserver::GameServer> server;
    int port = 0;

    void SetUp() override {
        oldSink = platform::DebugOutput::setSink([](std::string_view) {});
        // The tables the tests read come from the generator itself; its files from the shared world.
        world = std::make_unique<contentgen::ContentGenerator>(seed);
        writeWorld(seed, content.path());
        platform::desktop::ScriptRun::useVirtualClock();
        options.scriptClock = true;
        options.dataDir = serverData.path();
        options.contentDir = content.path();
        server = std::make_unique<gameserver::GameServer>(options);
        port = server->start();
    }
    void TearDown() override {
        // Closes the kept-alive connections, so the server stops at once.
        platform::net::HttpClient::instance().reset();
        server.reset();
        platform::DebugOutput::setSink(std::move(oldSink));
    }

    // Frames until `done` holds or `seconds` of the virtual clock have passed; returns `done()`.
    template <class Done> bool runUntil(Done done, double seconds = 10) {
        return frames.until(done, seconds);
    }
    FrameSteps frames;

    // The launch configuration the server gives this device; undefined, with a failure, where it fails.
    platform::amf::Value launchConfiguration(const std::string& deviceId) {
        httplib::Client http("127.0.0.1", port);
        auto res = http.Post("/pages/getConfigForMobile?device_id=" + deviceId, "", "text/plain");
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : httplib::to_string(res.error()));
        if (!res || res->status != 200) {
            return platform::amf::Value::undefined();
        }
        return platform::Json::parse(res->body);
    }
    // The launch configuration handed to the game, as the start-up hands it.
    void useLaunchConfiguration(const std::string& deviceId) {
        auto parameters = launchConfiguration(deviceId);
        ASSERT_FALSE(parameters.isNullish());
        r51core::Game::setFlashVars(parameters);
    }

private:
    platform::DebugOutput::Sink oldSink;
};

} // namespace testsupport
