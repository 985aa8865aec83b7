// The real client stack (gateway, data manager, libcurl remoting) against the local game server on
// a loopback port, in real time.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "GatewayFixture.h"
#include "backend/RepeatableCall.h"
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

// The same player starts the game on a second device: the server stamps every reply with the newer
// session. The first device's scene finish ends in the game-opened-elsewhere refresh popup, with the
// batch handled, instead of a reply dropped and a scene that waits for ever.
TEST_F(GameServerEndToEnd, ASecondDeviceOfThePlayerEndsTheFirstInTheOpenedElsewherePopup) {
    auto& dm = backend::VessDataManager::instance();
    auto& net = NetController::instance();
    dm.initialize(net);
    ASSERT_TRUE(runUntil([&] { return net.metaReceived(); }));
    TransportVOPtr stats;
    dm.send(
        "user.getUserStats", [&](const TransportVOPtr& r) { stats = r; },
        [&](const TransportVOPtr& r) { stats = r; });
    ASSERT_TRUE(runUntil([&] { return stats != nullptr; }));
    EXPECT_EQ(stats->errorCode(), 0) << stats->errorText();

    // The second device: the same device id finds the same player and opens a new session.
    const auto second = launchConfiguration("e2e-device");
    ASSERT_FALSE(second.isNullish());
    ASSERT_NE(second.get("clientSSTS").asString(),
              r51core::Game::getFlashVars().get("clientSSTS").asString());

    int heard = 0;
    dm.send(
        "scene.finish", [&](const TransportVOPtr&) { ++heard; }, [&](const TransportVOPtr&) { ++heard; },
        {Value("qel_observatory_location_garden")});
    ASSERT_TRUE(runUntil([&] { return !popups->refreshes.empty(); }));
    runUntil([] { return false; }, 0.2);
    ASSERT_EQ(popups->refreshes.size(), 1u);
    EXPECT_NE(popups->refreshes[0].title.find("MULTIPLE_GAME_HEADER"), std::string::npos);
    EXPECT_EQ(heard, 0) << "a reply of the other session is handed to nobody";
    EXPECT_EQ(net.batchInFlight(), nullptr);
    EXPECT_EQ(dm.pendingCount(), 0u);
    EXPECT_TRUE(dm.askedToRefresh());
}

// The fault switchboard's six kinds on a scene finish, an energy purchase and a redeem, each on a
// new session of the player: what the caller hears, or the refresh popup, and how often the server
// was asked. A lost purchase is never reported as refused and never sent twice; a lost redeem is
// asked again under the same request id; a refused call is a refusal; another session's stamp is
// the opened-elsewhere popup and nothing else.
TEST_F(GameServerEndToEnd, FaultsOnAFinishAPurchaseAndARedeemEndInWhatThePlayerShouldBeTold) {
    using backend::RepeatableCall;
    enum class Told { ServerError, Refused, Unknown, Answered, OpenedElsewhere };
    struct Case {
        const char* kind;
        const char* command;
        Told told;
        int sent; // batches of the command the server answered
    };
    const char* finish = "scene.finish";
    const char* trade = "trading.makeTrade";
    const char* redeem = "quest.redeemMultipleMacroQuests";
    const Case cases[] = {
        {"close", finish, Told::ServerError, 1},
        {"hang", finish, Told::ServerError, 1},
        {"http500", finish, Told::ServerError, 1},
        {"malformed", finish, Told::ServerError, 1},
        {"errorRecord", finish, Told::Refused, 1},
        {"foreignSession", finish, Told::OpenedElsewhere, 1},
        {"close", trade, Told::Unknown, 1},
        {"hang", trade, Told::Unknown, 1},
        {"http500", trade, Told::Unknown, 1},
        {"malformed", trade, Told::Unknown, 1},
        {"errorRecord", trade, Told::Refused, 1},
        {"foreignSession", trade, Told::OpenedElsewhere, 1},
        // The resend is answered (here with the server's refusal of a line not completed).
        {"close", redeem, Told::Answered, 2},
        {"hang", redeem, Told::Answered, 2},
        {"http500", redeem, Told::Answered, 2},
        {"malformed", redeem, Told::Answered, 2},
        {"errorRecord", redeem, Told::Refused, 1},
        {"foreignSession", redeem, Told::OpenedElsewhere, 1},
    };
    auto& dm = backend::VessDataManager::instance();
    auto& net = NetController::instance();
    auto answered = [this](const std::string& command) {
        int n = 0;
        for (const auto& r : server->records()) {
            if (r.value("kind", "") == "batch" && r.contains("commands")) {
                for (const auto& c : r["commands"]) {
                    n += c.is_string() && c.get<std::string>() == command ? 1 : 0;
                }
            }
        }
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " on " + c.command);
        dm.reset();
        // A new process each time: the failures of a session are counted up to a limit.
        net.forgetProcessState();
        net.setDataManagerInstance(&dm);
        popups->refreshes.clear();
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration("e2e-device"));
        dm.initialize(net);
        ASSERT_TRUE(runUntil([&] { return net.metaReceived(); }));
        httplib::Client control("127.0.0.1", port);
        const std::string rule = std::string(R"({"target":")") + c.command + R"(","kind":")" + c.kind +
                                 R"(","ms":500,"count":1})"; // a hang drops the connection after 500 ms
        auto res = control.Post("/__control/faults", rule, "application/json");
        ASSERT_TRUE(res && res->status == 200) << rule;
        const int before = answered(c.command);

        std::optional<Told> told;
        TransportVOPtr reply;
        if (c.command == finish) {
            auto hear = [&](const TransportVOPtr& r) {
                reply = r;
                told = !r || r->errorCode() == 303 ? Told::ServerError
                       : r->isFailure()            ? Told::Refused
                                                   : Told::Answered;
            };
            dm.send(finish, hear, hear, {Value("no_such_scene")});
        } else {
            std::vector<Value> args = c.command == trade
                                          ? std::vector<Value>{Value("energy_10")}
                                          : std::vector<Value>{Value::array({Value("qel_quest1")})};
            RepeatableCall::send(c.command, args, c.command == redeem ? RepeatableCall::REDEEM_SENDS : 1,
                                 [&](RepeatableCall::Outcome o, const TransportVOPtr& r) {
                                     reply = r;
                                     told = o == RepeatableCall::Outcome::Unknown   ? Told::Unknown
                                            : o == RepeatableCall::Outcome::Refused ? Told::Refused
                                                                                    : Told::Answered;
                                 });
        }
        ASSERT_TRUE(runUntil([&] { return told.has_value() || !popups->refreshes.empty(); }, 8));
        runUntil([] { return false; }, 0.3); // nothing more comes for it
        if (c.told == Told::OpenedElsewhere) {
            EXPECT_FALSE(told.has_value());
            ASSERT_EQ(popups->refreshes.size(), 1u);
            EXPECT_NE(popups->refreshes[0].title.find("MULTIPLE_GAME_HEADER"), std::string::npos);
        } else {
            ASSERT_TRUE(told.has_value()) << (popups->refreshes.empty() ? "" : popups->refreshes[0].title);
            // A refusal of the redeem after the resend counts as answered: the server said what it did.
            const Told seen = c.told == Told::Answered && *told == Told::Refused ? Told::Answered : *told;
            EXPECT_EQ(static_cast<int>(seen), static_cast<int>(c.told));
            EXPECT_TRUE(popups->refreshes.empty());
            if (c.told == Told::Refused) {
                ASSERT_TRUE(reply);
                EXPECT_EQ(reply->errorCode(), 500);
            }
        }
        EXPECT_EQ(answered(c.command) - before, c.sent);
        EXPECT_EQ(net.batchInFlight(), nullptr);
        control.Delete("/__control/faults");
        if (c.told != Told::OpenedElsewhere) {
            // The connection goes on: the next call is answered, which clears the failure count.
            TransportVOPtr next;
            dm.send(
                "user.getUserStats", [&](const TransportVOPtr& r) { next = r; },
                [&](const TransportVOPtr& r) { next = r; });
            ASSERT_TRUE(runUntil([&] { return next != nullptr; }, 5));
            EXPECT_EQ(next->errorCode(), 0) << next->errorText();
        }
    }
}
