// The real client stack (gateway, data manager, libcurl remoting) against the local game server on
// a loopback port, in real time.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "GatewayFixture.h"
#include "support/net/LocalServerFixture.h"

using namespace gatewaytest;

namespace {

class GameServerEndToEnd : public testsupport::LocalServerFixture {
protected:
    std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();

    GameServerEndToEnd() {
        options.faults = true; // only the rules a test adds misbehave
        options.hangLimitMs = 2000;
    }

    void SetUp() override {
        LocalServerFixture::SetUp();
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        // Made now: it links itself to the net controller and installs the game's error reporter.
        (void)backend::VessDataManager::instance();
        r51core::managers::ProcessManager::instance().init();
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration("e2e-device"));
    }

    // Makes the server's next batch reply misbehave; returns the control endpoint's status.
    int addBatchFault(const std::string& kind) const {
        httplib::Client control("127.0.0.1", port);
        auto res = control.Post("/__control/faults", R"({"target":"batch","kind":")" + kind + R"("})",
                                "application/json");
        return res ? res->status : -1;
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

TEST_F(GameServerEndToEnd, BatchTheServerFailsToDeliverAnswersEveryCallOnce) {
    auto& dm = backend::VessDataManager::instance();
    auto& net = NetController::instance();
    dm.initialize(net);
    ASSERT_TRUE(runUntil([&] { return net.metaReceived(); }));
    for (const char* kind : {"close", "http500", "malformed", "hang"}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(addBatchFault(kind), 200);
        // The hang outlasts the connection's time-out, set short for this one batch.
        net.connection()->setTimeoutMs(std::string(kind) == "hang" ? 500 : 180000);
        std::vector<TransportVOPtr> failures;
        int successes = 0;
        dm.send(
            "user.getUserStats", [&](const TransportVOPtr&) { ++successes; },
            [&](const TransportVOPtr& r) { failures.push_back(r); });
        ASSERT_TRUE(runUntil([&] { return !failures.empty() || successes > 0; }, 5));
        runUntil([] { return false; }, 0.1); // nothing more comes for it
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(failures[0]->errorCode(), 303);
        EXPECT_EQ(dm.pendingCount(), 0u);
        EXPECT_EQ(net.batchInFlight(), nullptr);
        EXPECT_EQ(net.successiveFailureCount(), 1u);

        // The next batch goes at once, and its reply clears the failure count.
        net.connection()->setTimeoutMs(180000);
        TransportVOPtr next;
        dm.send(
            "user.getUserStats", [&](const TransportVOPtr& r) { next = r; },
            [&](const TransportVOPtr& r) { next = r; });
        ASSERT_TRUE(runUntil([&] { return next != nullptr; }, 5));
        EXPECT_EQ(next->errorCode(), 0) << next->errorText();
        EXPECT_EQ(net.successiveFailureCount(), 0u);
    }
    EXPECT_TRUE(popups->refreshes.empty());
}
