// The real client stack (gateway, data manager, libcurl remoting) against the local game server on
// a loopback port, in real time.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "ContentGenerator.h"
#include "GatewayFixture.h"
#include "server/GameServer.h"
#include "support/TempDir.h"

using namespace gatewaytest;

namespace {

class GameServerEndToEnd : public ::testing::Test {
protected:
    testsupport::TempDir content;
    testsupport::TempDir data;
    std::unique_ptr<gameserver::GameServer> server;
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
    platform::DebugOutput::Sink oldSink;

    void SetUp() override {
        oldSink = platform::DebugOutput::setSink([](std::string_view) {});
        contentgen::ContentGenerator(7).write(content.path());
        gameserver::ServerOptions options;
        options.dataDir = data.path();
        options.contentDir = content.path();
        options.signing = true;
        options.socialNetwork = "mock";
        server = std::make_unique<gameserver::GameServer>(options);
        int port = server->start();

        backend::GameServices::instance().reset();
        backend::GameServices::instance().setPopupFront(popups);
        r51core::managers::ProcessManager::instance().init();

        httplib::Client http("127.0.0.1", port);
        auto res = http.Post("/pages/getConfigForMobile?device_id=e2e-device", "", "text/plain");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        r51core::Game::setFlashVars(platform::Json::parse(res->body));
    }

    void TearDown() override {
        // Closes the kept-alive connections, so the server stops at once.
        platform::net::HttpClient::instance().reset();
        backend::GameServices::instance().reset();
        server.reset();
        platform::DebugOutput::setSink(std::move(oldSink));
    }

    template <class Done> bool runUntil(Done done, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            platform::MainLoop::instance().iterate();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

} // namespace

TEST_F(GameServerEndToEnd, MetaDataThenSignedBatchesRoundTrip) {
    auto& dm = backend::VessDataManager::instance();
    dm.initialize(NetController::instance());
    ASSERT_TRUE(runUntil([] { return NetController::instance().metaReceived(); }));
    EXPECT_NE(NetController::instance().getServiceMetaData("user.getP1Data"), nullptr);

    TransportVOPtr p0;
    TransportVOPtr p1;
    TransportVOPtr level;
    dm.send(
        "user.getP0Data", [&](const TransportVOPtr& r) { p0 = r; }, [&](const TransportVOPtr& r) { p0 = r; });
    dm.send(
        "user.getP1Data", [&](const TransportVOPtr& r) { p1 = r; }, [&](const TransportVOPtr& r) { p1 = r; });
    // A reply the server signs: the client checks its digest before anyone sees it.
    dm.send(
        "level.update", [&](const TransportVOPtr& r) { level = r; },
        [&](const TransportVOPtr& r) { level = r; });
    ASSERT_TRUE(runUntil([&] { return p0 && p1 && level; }));
    EXPECT_EQ(p0->errorCode(), 0) << p0->errorText();
    EXPECT_EQ(p1->errorCode(), 0) << p1->errorText();
    for (const char* key :
         {"userMeta", "userStructures", "userQuestInfo", "userInventory", "userCraftingSlots", "userScenes",
          "userUnlockedItemList", "userSnfDetails", "davaveIsland"}) {
        EXPECT_TRUE(p1->payload.has(key)) << key;
    }
    EXPECT_EQ(level->errorCode(), 0) << level->errorText();
    EXPECT_TRUE(popups->refreshes.empty());
    EXPECT_FALSE(std::isnan(dm.serverTime()));
}
