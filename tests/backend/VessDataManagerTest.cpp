/*
 * Drives the client's gateway stack from queued call to answered callback, with a scripted remote,
 * a hand-advanced clock and recorded popups in place of the real ones. Replies are normally
 * scripted first, because start() already asks for the meta data that lists the known services. A
 * test then queues calls through dm().send and advances the clock: net()'s batch timer sends them
 * as one numbered batch, and the reply is routed back to the callbacks and the registered common
 * handlers. The tests share the fixture's state, so one that runs several cases calls nextCase()
 * between them. Time is in milliseconds on the test clock but in seconds in serverTime().
 */
#include "backend/VessDataManager.h"

#include <cmath>

#include "GatewayFixture.h"
#include "backend/ServiceEnum.h"
#include "platform/storage/FileStore.h"
#include "r51core/utils/Redaction.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/TempDir.h"

using namespace gatewaytest;

namespace {
// Sets just the service name in each row and leaves the other fields at their defaults. A test
// that needs a once-per-session, blocker or signed service fills in its MetaRow by hand.
std::vector<MetaRow> rows(std::initializer_list<const char*> names) {
    std::vector<MetaRow> out;
    for (const char* n : names) {
        out.push_back({n});
    }
    return out;
}
} // namespace

// The meta-data request goes out without Credentials, while the batch calls of the next test do
// carry them. Sending becomes possible only with the meta reply, so metaReceived() and canSend()
// are checked together.
TEST_F(GatewayTest, MetaDataFirstThenHeadersAndTheGatewayAddress) {
    start(rows({"user.getP0Data"}));
    ASSERT_EQ(remote->requests().size(), 1u);
    const auto& meta = remote->requests()[0];
    EXPECT_EQ(meta.command(), "service_meta.get_meta_data");
    EXPECT_EQ(meta.url, "http://127.0.0.1:1/mock/amfgw?session=abc");
    EXPECT_EQ(meta.header("gameVersion").asString(), "1.2.3");
    EXPECT_EQ(meta.header("clientSSTS").asString(), "77");
    EXPECT_FALSE(meta.hasHeader("Credentials"));
    EXPECT_FALSE(meta.hasHeader("bypassSecurity"));
    EXPECT_TRUE(net().metaReceived());
    EXPECT_TRUE(dm().canSend());
    EXPECT_NEAR(dm().serverTime(), 1000.0, 0.01); // the meta reply's server time, advanced by the local clock
}

TEST_F(GatewayTest, TwentySixCallsGoAsTwentyFiveThenOneAfterTheReply) {
    remote->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
    start(rows({"user.getUserStats"}));
    int answered = 0;
    // 26 is one more than a batch takes. The index is passed as argument, so the queued calls
    // differ from one another.
    for (int i = 0; i < 26; ++i) {
        dm().send("user.getUserStats", [&](const TransportVOPtr&) { ++answered; }, nullptr, {Value(i)});
    }
    // 200 ms is enough for the batch timer to fire once. Most other tests advance 250 ms for the
    // same purpose.
    time.advance(200);
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_EQ(batches()[0].arg(1).size(), 25u);
    // Argument 0 of callServices is the batch's sequence number, counted from 1, and argument 1 is
    // the list of calls.
    EXPECT_EQ(batches()[0].arg(0).asInt(), 1);
    time.advance(1000); // the first batch is unanswered and not timed out: nothing more goes
    EXPECT_EQ(batches().size(), 1u);
    remote->respond(batches()[0].id, FakeRemotingReply::result(okBatchReply(batches()[0])));
    time.advance(1);
    ASSERT_EQ(batches().size(), 2u); // flushed at once after the reply was handled
    EXPECT_EQ(batches()[1].arg(1).size(), 1u);
    EXPECT_EQ(batches()[1].arg(0).asInt(), 2);
    // Still 25: the second batch has gone out but is held like the first, so the 26th call has no
    // answer yet.
    EXPECT_EQ(answered, 25);
    EXPECT_EQ(batches()[1].header("Credentials").get("userid").asString(),
              r51core::backend::BuildSettings::credentialsUser());
}

// Within a batch the answers run from the last call to the first, so three calls queued as A, B, C
// are answered C, B, A. Handlers for keys at the top level of the reply run after all of them, and
// may rely on the callbacks having finished.
TEST_F(GatewayTest, RepliesRunLastCallFirstThenTopLevelHandlers) {
    remote->on("service_gateway.callServices", [](const CapturedRemotingRequest& r) {
        Value reply = okBatchReply(r);
        reply.set("newUnlockedList", Value::array({Value("x")}));
        return FakeRemotingReply::result(reply);
    });
    start(rows({"a.one", "b.two", "c.three"}));
    std::vector<std::string> order;
    net().registerCommonDataHandler("newUnlockedList", [&](const Value&) { order.push_back("handler"); });
    dm().send(
        "a.one", [&](const TransportVOPtr&) { order.push_back("A"); }, nullptr);
    dm().send(
        "b.two", [&](const TransportVOPtr&) { order.push_back("B"); }, nullptr);
    dm().send(
        "c.three", [&](const TransportVOPtr&) { order.push_back("C"); }, nullptr);
    time.advance(250);
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A", "handler"}));
}

// Calls made before the meta data arrives are queued, not refused. Two calls with the same command
// and arguments are not merged either: both travel in the batch and each callback runs once.
TEST_F(GatewayTest, CallsBeforeTheMetaDataWaitAndEqualArgumentsGetTheirOwnReplies) {
    remote->replyTo(NetController::META_DATA_COMMAND, FakeRemotingReply::hold());
    remote->on("service_gateway.callServices",
               [](const CapturedRemotingRequest& r) { return FakeRemotingReply::result(okBatchReply(r)); });
    // The third argument is false in the tests that script the meta reply themselves. The rows
    // passed here are empty for the same reason: the services come from the scripted reply.
    start(rows({}), 30000.0, false);
    int first = 0;
    int second = 0;
    dm().send("user.getP1Data", [&](const TransportVOPtr&) { ++first; }, nullptr, {Value(1)});
    dm().send("user.getP1Data", [&](const TransportVOPtr&) { ++second; }, nullptr, {Value(1)});
    time.advance(500);
    EXPECT_TRUE(batches().empty());
    // Request 0 is the held meta-data call, as no batch could go out before it. Answering it
    // releases the two waiting calls on a later tick of the batch timer.
    remote->respond(remote->requests()[0].id, FakeRemotingReply::result(metaReply(rows({"user.getP1Data"}))));
    time.advance(500);
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_EQ(batchCommands(batches()[0]).size(), 2u);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(GatewayTest, OncePerSessionCallsAreDroppedAndEmptyBatchesKeepTheirNumber) {
    remote->on("service_gateway.callServices",
               [](const CapturedRemotingRequest& r) { return FakeRemotingReply::result(okBatchReply(r)); });
    // The second field marks user.getP0Data as callable once per session; user.getUserStats keeps
    // the default and may be repeated.
    std::vector<MetaRow> meta = {{"user.getP0Data", true}, {"user.getUserStats"}};
    start(meta);
    int replies = 0;
    dm().send(
        "user.getP0Data", [&](const TransportVOPtr&) { ++replies; }, nullptr);
    time.advance(250);
    dm().send(
        "user.getP0Data", [&](const TransportVOPtr&) { ++replies; }, nullptr);
    time.advance(250);
    ASSERT_EQ(batches().size(), 1u); // only duplicates queued: nothing sent
    // The dropped duplicate gets no reply of its own, so its callback does not run. A caller must
    // not wait for a second answer from a once-per-session service.
    EXPECT_EQ(replies, 1);
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { ++replies; }, nullptr);
    time.advance(250);
    ASSERT_EQ(batches().size(), 2u);
    EXPECT_EQ(batches()[1].arg(0).asInt(), 2); // the sequence did not move for the empty flush
}

// The batch sequence must outlive dm().reset() and a new start(): three sessions with one batch
// each send 1, 2, 3. Starting again from 1 in each session would fail the loop at the end.
TEST_F(GatewayTest, SequenceNumbersContinueAcrossSoftRestarts) {
    remote->on("service_gateway.callServices",
               [](const CapturedRemotingRequest& r) { return FakeRemotingReply::result(okBatchReply(r)); });
    for (int session = 0; session < 3; ++session) {
        dm().reset();
        start(rows({"user.getUserStats"}));
        dm().send(
            "user.getUserStats", [](const TransportVOPtr&) {}, nullptr);
        time.advance(250);
    }
    auto sent = batches();
    ASSERT_EQ(sent.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i].arg(0).asInt(), i + 1);
    }
    EXPECT_TRUE(net().batchTimerRunning());
}

// A reply whose sequenceBroken is "yes" ends the session: the batch timer stops, one refresh popup
// is shown and the caller is not answered. The field's mere presence is not enough, as "no" is
// handled like an ordinary reply.
TEST_F(GatewayTest, BrokenSequenceGivesUpAndForeignStampIsDropped) {
    int answered = 0;
    remote->on("service_gateway.callServices", [](const CapturedRemotingRequest& r) {
        Value reply = okBatchReply(r);
        // Batch 1 is answered "no" and later batches "yes", so the same handler serves both halves
        // of the test.
        reply.set("sequenceBroken", Value(r.arg(0).asInt() == 1 ? "no" : "yes"));
        return FakeRemotingReply::result(reply);
    });
    start(rows({"user.getUserStats"}));
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { ++answered; }, nullptr);
    time.advance(250);
    EXPECT_EQ(answered, 1); // "no" is handled normally
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { ++answered; }, nullptr);
    time.advance(250);
    EXPECT_EQ(answered, 1);
    ASSERT_EQ(popups->refreshes.size(), 1u);
    EXPECT_FALSE(net().batchTimerRunning());
    EXPECT_TRUE(dm().askedToRefresh());
}

// The server stamps a reply with the player's newest session: another device opened the game. The
// batch is handled (the next one may go), the player gets the game-opened-elsewhere refresh popup
// once, and no caller is handed data of a session that is no longer this client's.
TEST_F(GatewayTest, AReplyOfAnotherLiveSessionEndsInTheOpenedElsewherePopup) {
    remote->on("service_gateway.callServices", [](const CapturedRemotingRequest& r) {
        // The second argument is the session stamp put on the reply. The client runs with 77, as
        // the first test's clientSSTS header shows, so 999 belongs to another session.
        return FakeRemotingReply::result(okBatchReply(r, "999"));
    });
    start(rows({"user.getUserStats", "scene.finish"}));
    int answered = 0;
    int failed = 0;
    dm().send(
        "scene.finish", [&](const TransportVOPtr&) { ++answered; }, [&](const TransportVOPtr&) { ++failed; });
    time.advance(250);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(failed, 0); // the refresh popup is the whole answer
    EXPECT_EQ(net().batchInFlight(), nullptr) << "the batch was handled";
    // The call has left the pending list although neither callback ran, so a dropped answer leaves
    // nothing behind that waits.
    EXPECT_EQ(dm().pendingCount(), 0u);
    // The clock runs on from the reply's 2000 s during the rest of the 250 ms, so the value is
    // rounded down before it is compared.
    EXPECT_DOUBLE_EQ(std::floor(dm().serverTime()), 2000.0); // the server time was still taken
    ASSERT_EQ(popups->refreshes.size(), 1u);
    // The texts are not loaded here: the keys stand for them.
    EXPECT_NE(popups->refreshes[0].title.find("MULTIPLE_GAME_HEADER"), std::string::npos);
    EXPECT_NE(popups->refreshes[0].body.find("MULTIPLE_GAME_BODY"), std::string::npos);
    EXPECT_TRUE(dm().askedToRefresh());
    // A later reply of the other session shows nothing more.
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { ++answered; }, nullptr);
    time.advance(250);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(answered, 0);
}

// A reply stamped for the live session after this client cleared its own (a soft restart is under
// way): nobody waits for it any more, and it is ignored with a log line.
TEST_F(GatewayTest, AReplyAfterTheSessionWasClearedIsIgnoredAndLogged) {
    remote->on("service_gateway.callServices", [](const CapturedRemotingRequest& r) {
        // 77 is the stamp this client started with. It fails to match here only because the
        // client's own is cleared before the reply comes.
        return FakeRemotingReply::result(okBatchReply(r, "77"));
    });
    start(rows({"user.getUserStats"}));
    int answered = 0;
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { ++answered; }, nullptr);
    // Cleared after the call is queued and before the timer sends it. With no session of its own
    // the client shows no popup, unlike the mismatch with 999 in the previous test.
    dm().clearClientSSTS();
    time.advance(250);
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(popups->refreshes.empty());
    bool logged = false;
    for (const auto& l : traced) {
        logged |= l.find("another client session") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// Covers when a reply's signature is checked. A wrong digest fails the call only if security is
// on, bypassSecurity is not set and the service's meta row says its data is hashed. The two rows
// that change one of the last two conditions succeed without a matching digest.
TEST_F(GatewayTest, SigningTable) {
    struct Case {
        const char* name;
        std::string security;
        std::string bypass;
        bool goodHash;
        bool hashData;
        bool expectSuccess;
    };
    const Case cases[] = {
        {"signed and matching", "Y", "", true, true, true},
        {"signed and wrong", "Y", "", false, true, false},
        {"wrong but bypassed", "Y", "Y", false, true, true},
        {"service not signed", "Y", "", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty request log and a sequence that starts at 1 again: the checks
        // below read batch 0 and build their key with a fixed 1.
        nextCase();
        std::map<std::string, Value> fv = {{"app_security_enabled", Value(c.security)}};
        if (!c.bypass.empty()) {
            fv["bypassSecurity"] = Value(c.bypass);
        }
        setFlashVars(fv);
        bool good = c.goodHash;
        bool signedService = c.hashData;
        remote->on("service_gateway.callServices", [good, signedService](const CapturedRemotingRequest& r) {
            std::string json = R"({"answer":42})";
            // The digest covers the payload text followed by game version, batch sequence and
            // signing constant. For the first batch the suffix is "|1.2.3|1|" plus the constant,
            // so a digest made for one batch does not fit another.
            std::string key = "|1.2.3|" + std::to_string(r.arg(0).asInt()) + "|" +
                              r51core::backend::BuildSettings::signingConstant();
            Value payload = Value::object();
            Value t = transportVO("user.getUserStats");
            // A signed service sends its payload as JSON text under "data", with the digest next
            // to the payload. An unsigned one sends the fields directly. The success callback
            // reads answer as 42 in both forms, so the text is decoded before the caller sees it.
            if (signedService) {
                payload.set("data", Value(json));
                t.set("payload", payload);
                // The wrong digest has the 32 characters of a hexadecimal MD5, so it is rejected
                // for its value and not for its length.
                t.set("hash", Value(good ? platform::Md5::hash(json + key) : std::string(32, '0')));
            } else {
                payload.set("answer", Value(42));
                t.set("payload", payload);
            }
            Value reply = Value::object();
            reply.set("rets", Value::array({t}));
            reply.set("serverTime", Value(1.0));
            return FakeRemotingReply::result(reply);
        });
        MetaRow row{"user.getUserStats"};
        // The client learns from the meta row whether to expect a digest, so the row has to agree
        // with the form of reply scripted above.
        row.hashData = c.hashData;
        start({row});
        int successes = 0;
        std::vector<TransportVOPtr> failures;
        dm().send(
            "user.getUserStats",
            [&](const TransportVOPtr& r) {
                ++successes;
                EXPECT_EQ(r->payload.get("answer").asInt(), 42);
            },
            [&](const TransportVOPtr& r) { failures.push_back(r); }, {Value("x")});
        time.advance(250);
        // The arguments went out as [JSON text, digest of the text + key suffix].
        Value args = batches().at(0).arg(1).at(0).get("args");
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args.at(0).asString(), R"(["x"])");
        std::string key = "|1.2.3|1|" + r51core::backend::BuildSettings::signingConstant();
        EXPECT_EQ(args.at(1).asString(), platform::Md5::hash(std::string(R"(["x"])") + key));
        EXPECT_EQ(successes, c.expectSuccess ? 1 : 0);
        // A failed check reaches the failure callback as an ordinary error, code 303 with
        // ignore_and_continue. The command is kept, so the caller can tell which call failed.
        if (!c.expectSuccess) {
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0]->errorCode(), 303);
            EXPECT_EQ(failures[0]->errorAction(), "ignore_and_continue");
            EXPECT_EQ(failures[0]->command, "user.getUserStats");
        }
    }
}

// A fault answers the callers through their failure path and frees the slot. If data for that
// batch still arrives, the common handlers get it, but the callers, already answered, do not, and
// the batch now in flight is left alone.
TEST_F(GatewayTest, FaultedBatchIsAnsweredOnceAndItsLateReplyOnlyFeedsHandlers) {
    remote->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
    start(rows({"user.getUserStats", "level.update"}));
    std::vector<std::string> events;
    net().registerCommonDataHandler("userStatsVO", [&](const Value&) { events.push_back("top-level"); });
    dm().registerCommonPayloadHandlers("echo", [&](const Value&) { events.push_back("payload"); });
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { events.push_back("success"); },
        [&](const TransportVOPtr& r) { events.push_back("failure " + std::to_string(r->errorCode())); });
    time.advance(250);
    auto first = batches().at(0);
    // Holding the shared pointer keeps the batch alive once the slot is emptied, so that a late
    // reply can be handed to it below.
    std::shared_ptr<r51core::backend::BatchServiceCall> faulted = net().batchInFlight();
    ASSERT_NE(faulted, nullptr);
    Value fault = Value::object();
    fault.set("faultString", Value("boom"));
    remote->respond(first.id, FakeRemotingReply::status(fault));
    time.advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failure 303"}));
    EXPECT_EQ(net().batchInFlight(), nullptr);
    EXPECT_EQ(dm().pendingCount(), 0u);
    // The next batch can go at once.
    dm().send(
        "level.update", [&](const TransportVOPtr&) { events.push_back("level"); }, nullptr);
    time.advance(250);
    ASSERT_EQ(batches().size(), 2u);
    // The remote still holds every batch, so batch 2 stays in flight while the late reply of batch
    // 1 is delivered.
    ASSERT_NE(net().batchInFlight(), nullptr);

    // The connection delivers one answer per request, so the late reply of the faulted batch is
    // handed to the batch itself, as a second delivery would be.
    events.clear();
    Value late = okBatchReply(first);
    // Adds a top-level key with a registered handler, so both kinds of common handler are
    // exercised: first the one for a key inside a call's payload, then the one for a key of the
    // reply itself.
    late.set("userStatsVO", Value::object());
    faulted->onBatchServiceReply(late);
    EXPECT_EQ(events, (std::vector<std::string>{"payload", "top-level"})); // nobody answered twice
    ASSERT_NE(net().batchInFlight(), nullptr);
    // Releasing the slot must depend on which batch is finishing. If batch 1 emptied it here, a
    // third batch could go out while batch 2 was still unanswered.
    EXPECT_EQ(net().batchInFlight()->sequence(), 2); // and the newer batch keeps its slot
}

// A batch whose POST fails on the way: its callers are answered (once, through their failure
// path), the slot is freed, and the connection's failure counting goes on as before.
TEST_F(GatewayTest, BatchLostOnTheWayAnswersEveryCallOnceAndFreesTheSlot) {
    using K = platform::net::RemotingFailure::Kind;
    struct Case {
        const char* name;
        std::optional<FakeRemotingReply> reply; // none: held until the connection's time-out
    };
    const Case cases[] = {
        {"status 500", FakeRemotingReply::fail(K::HttpStatus, 0, 500)},
        {"refused or reset", FakeRemotingReply::fail(K::Network)},
        {"transport time-out", FakeRemotingReply::fail(K::Timeout)},
        {"held past the connection's time-out", std::nullopt},
        {"body that does not decode", FakeRemotingReply::fail(K::BadReply)},
        {"security error", FakeRemotingReply::fail(K::Security)},
        {"request not written", FakeRemotingReply::fail(K::IOError)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nextCase();
        // The first batch meets the scripted failure and later ones fall through to the normal
        // handler, so each case can also show that the connection recovers.
        remote->replyOnce("service_gateway.callServices", c.reply ? *c.reply : FakeRemotingReply::hold());
        remote->on("service_gateway.callServices", [](const CapturedRemotingRequest& r) {
            return FakeRemotingReply::result(okBatchReply(r));
        });
        start(rows({"user.getUserStats", "level.update"}));
        // Only the held case needs this: its batch leaves within the first 250 ms and must time
        // out within the 5000 ms advanced afterwards.
        net().connection()->setTimeoutMs(5000);
        std::vector<std::string> events;
        // Builds a callback that records its tag, the error code and the action as one string. A
        // null reply would be recorded as -1 instead of crashing the test.
        auto on = [&](const char* tag) {
            return [&events, tag](const TransportVOPtr& r) {
                events.push_back(std::string(tag) + " " + std::to_string(r ? r->errorCode() : -1) + " " +
                                 (r ? r->errorAction() : std::string()));
            };
        };
        dm().send("user.getUserStats", on("stats ok"), on("stats failed"));
        dm().send("level.update", on("level ok"), on("level failed"));
        time.advance(250);
        ASSERT_EQ(batches().size(), 1u);
        time.advance(5000);
        // The last call first, as for any batch reply.
        EXPECT_EQ(events, (std::vector<std::string>{"level failed 303 ignore_and_continue",
                                                    "stats failed 303 ignore_and_continue"}));
        EXPECT_EQ(dm().pendingCount(), 0u);
        EXPECT_EQ(net().batchInFlight(), nullptr);
        EXPECT_EQ(net().successiveFailureCount(), 1u); // counted once, by the connection's event
        EXPECT_TRUE(popups->refreshes.empty());

        events.clear();
        dm().send("user.getUserStats", on("stats ok"), on("stats failed"));
        time.advance(250);
        EXPECT_EQ(batches().size(), 2u);
        // The trailing space is what the recorder leaves when the action is empty, as it is on
        // success.
        EXPECT_EQ(events, (std::vector<std::string>{"stats ok 0 "}));
        // A good reply sets the count back to 0, so only failures in a row add up towards giving
        // up.
        EXPECT_EQ(net().successiveFailureCount(), 0u);
    }
}

// Two failures in a row are the limit. The first lost batch is answered through the failure
// callback without a popup; the second stops the batch timer and shows the popup, and its caller's
// callback does not run.
TEST_F(GatewayTest, SecondLostBatchInARowStillGivesUpAndLeavesNoCallWaiting) {
    remote->replyTo("service_gateway.callServices",
                    FakeRemotingReply::fail(platform::net::RemotingFailure::Kind::HttpStatus, 0, 503));
    start(rows({"user.getUserStats"}));
    int failures = 0;
    dm().send(
        "user.getUserStats", [](const TransportVOPtr&) {}, [&](const TransportVOPtr&) { ++failures; });
    time.advance(250);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(popups->refreshes.empty());
    dm().send(
        "user.getUserStats", [](const TransportVOPtr&) {}, [&](const TransportVOPtr&) { ++failures; });
    time.advance(250);
    ASSERT_EQ(batches().size(), 2u);
    ASSERT_EQ(popups->refreshes.size(), 1u); // the lost-connection popup, as before
    EXPECT_FALSE(net().batchTimerRunning());
    // The popup came first, so the data manager drops the answer; the call no longer waits.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(dm().pendingCount(), 0u);
    EXPECT_EQ(net().batchInFlight(), nullptr);
}

TEST_F(GatewayTest, ReplyWithoutServerTimeKeepsTheServerClock) {
    auto loggedNoServerTime = [this] {
        for (const auto& l : traced) {
            if (l.find("no server time") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // The meta-data reply without one: there is no earlier time to keep.
    Value meta = metaReply(rows({"user.getUserStats"}));
    meta.remove("serverTime");
    remote->replyTo(NetController::META_DATA_COMMAND, FakeRemotingReply::result(meta));
    start(rows({}), 30000.0, false);
    // NaN marks a server time that is not known yet. It compares unequal to everything, itself
    // included, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(dm().serverTime()));
    EXPECT_TRUE(loggedNoServerTime());

    nextCase();
    remote->on("service_gateway.callServices", [](const CapturedRemotingRequest& r) {
        Value reply = okBatchReply(r);
        reply.remove("serverTime");
        return FakeRemotingReply::result(reply);
    });
    start(rows({"user.getUserStats"})); // the meta data says 1000 s
    int answered = 0;
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { ++answered; }, nullptr);
    time.advance(250);
    EXPECT_EQ(answered, 1);
    // The meta data's 1000 s plus the 250 ms that have passed since. Had the missing field been
    // read as 0, the clock would have jumped back.
    EXPECT_NEAR(dm().serverTime(), 1000.25, 0.01); // kept, and still running on the local clock
    EXPECT_TRUE(loggedNoServerTime());
}

// The local flags due once a day count on the server's clock the data manager keeps: a flag set at
// the meta data's 1000 s is due again only once more than a day of that clock has gone by.
TEST_F(GatewayTest, TheDayFlagsCountDaysOnTheServersClock) {
    testsupport::TempDir storage;
    // Points storage at a directory of this test before any flag is written, so flags left by
    // earlier runs cannot decide the result.
    platform::FileStore::instance().setRoot(platform::FileRoot::Storage, storage.path());
    using r51core::utils::SharedObjectUtils;
    start(rows({"user.getUserStats"}));
    ASSERT_TRUE(SharedObjectUtils::setDayBasedSO("gateway_day_flag"));
    EXPECT_FALSE(SharedObjectUtils::checkDayBasedSO("gateway_day_flag", true)) << "set just now";
    // Exactly 86400 s after the flag was set. The comparison is strict, so the flag is not due
    // yet; the 2 s added below take it over the limit.
    time.advance(86400.0 * 1000);
    EXPECT_FALSE(SharedObjectUtils::checkDayBasedSO("gateway_day_flag", true)) << "a day, not more";
    time.advance(2000);
    EXPECT_TRUE(SharedObjectUtils::checkDayBasedSO("gateway_day_flag", false));
}

// A time-out frees the slot but does not use up the callbacks, so a late reply still reaches its
// caller. That differs from a faulted batch, whose callers have been answered by then.
TEST_F(GatewayTest, LateReplyOfATimedOutBatchDoesNotReleaseTheNewerOne) {
    remote->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
    start(rows({"user.getUserStats"}), 1000.0);
    int answered = 0;
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { ++answered; }, nullptr);
    time.advance(250);
    // The batch left within the first 250 ms and start() was given a 1000 ms time-out, so it has
    // expired by now and the next call can go out as batch 2.
    time.advance(1000); // timed out
    dm().send(
        "user.getUserStats", [&](const TransportVOPtr&) { ++answered; }, nullptr);
    time.advance(250);
    ASSERT_EQ(batches().size(), 2u);
    ASSERT_NE(net().batchInFlight(), nullptr);
    EXPECT_EQ(net().batchInFlight()->sequence(), 2);
    remote->respond(batches()[0].id, FakeRemotingReply::result(okBatchReply(batches()[0])));
    time.advance(1);
    EXPECT_EQ(answered, 1); // the late reply is still handled in full
    ASSERT_NE(net().batchInFlight(), nullptr);
    EXPECT_EQ(net().batchInFlight()->sequence(), 2);
}

// Failed pings count towards the same limit of two as lost batches. The first ping, after 120000
// ms, fails and halves the delay to 60000; the second, at 180000 ms in all, fails too, which
// brings up the popup and stops the keep-alive timer.
TEST_F(GatewayTest, PingDelayHalvesAndTheSecondFailureGivesUp) {
    remote->on("service_gateway.callServices",
               [](const CapturedRemotingRequest& r) { return FakeRemotingReply::result(okBatchReply(r)); });
    // Earlier rules are cleared first, so that the refusing one is the only answer a ping can get.
    http->clear();
    http->serve("http://127.0.0.1:1/files/ping.php",
                platform::net::FakeHttpResponse::failing(platform::net::FakeHttpResponse::Failure::Refused));
    start(rows({"user.getUserStats"}));
    time.advance(120000);
    EXPECT_EQ(net().successiveFailureCount(), 1u);
    EXPECT_DOUBLE_EQ(net().keepAliveDelay(), 60000);
    EXPECT_TRUE(popups->refreshes.empty());
    time.advance(60000);
    EXPECT_EQ(net().successiveFailureCount(), 2u);
    ASSERT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(popups->refreshes[0].title, "Internet Alert");
    EXPECT_EQ(popups->refreshes[0].buttons, (std::vector<std::string>{"Refresh"}));
    EXPECT_FALSE(net().keepAliveTimerRunning());
}

// Until the meta data has arrived a single failure is enough to give up, without the second chance
// a lost batch gets later.
TEST_F(GatewayTest, ConnectionFailureBeforeTheMetaDataGivesUpAtOnce) {
    remote->replyTo(NetController::META_DATA_COMMAND,
                    FakeRemotingReply::fail(platform::net::RemotingFailure::Kind::Network));
    start(rows({}), 30000.0, false);
    time.advance(10);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(net().successiveFailureCount(), 1u);
    EXPECT_FALSE(net().metaReceived());
    // The lost call is over: its time-out must not count it a second time nor ask again.
    time.advance(31000);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(net().successiveFailureCount(), 1u);
}

TEST_F(GatewayTest, MetaReplyWithoutItsAnswerGivesUpOnce) {
    // A packet that answers nothing raises no connection event: the call's own failure gives up.
    remote->replyTo(NetController::META_DATA_COMMAND,
                    FakeRemotingReply::raw(platform::amf::RemotingPacket{}));
    start(rows({}), 30000.0, false);
    time.advance(10);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    // Goes past the 30000 ms given to start(). A time-out still armed for the finished call would
    // show up here as a second popup and a count of 2.
    time.advance(31000);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(net().successiveFailureCount(), 1u);
    EXPECT_FALSE(net().metaReceived());
}

TEST_F(GatewayTest, MetaDataTimeOutAndUnusableMetaReplyGiveUp) {
    remote->replyTo(NetController::META_DATA_COMMAND, FakeRemotingReply::hold());
    start(rows({}), 30000.0, false);
    time.advance(29000);
    EXPECT_TRUE(popups->refreshes.empty());
    // 29000 + 1001 = 30001 ms, just past the time-out, while the check before it at 29000 ms still
    // finds no popup.
    time.advance(1001);
    EXPECT_EQ(popups->refreshes.size(), 1u);

    nextCase();
    // Here the call itself succeeds, but its result is a string with no service list to read. The
    // client gives up within 10 ms and does not wait for the time-out.
    remote->replyTo(NetController::META_DATA_COMMAND, FakeRemotingReply::result(Value("not a record")));
    start(rows({}), 30000.0, false);
    time.advance(10);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_FALSE(net().metaReceived());
}

TEST_F(GatewayTest, VersionHeaders) {
    remote->on("service_gateway.callServices", [](const CapturedRemotingRequest& r) {
        return FakeRemotingReply::result(okBatchReply(r)).withHeader("RefreshBrowser", Value("yes"));
    });
    remote->replyTo(NetController::META_DATA_COMMAND,
                    FakeRemotingReply::result(metaReply(rows({"user.getUserStats"})))
                        .withHeader("MajorVersionHeader", Value("2.0")));
    std::vector<std::string> majors;
    // Has to be registered before start(), because the version header arrives with the meta reply.
    // The second function answers false for every version and the third true for 2.0; with these
    // answers the first is called once, with "2.0", and a refresh is asked for.
    dm().setCallBackForMajorVersionChange([&](const std::string& v) { majors.push_back(v); },
                                          [](const std::string&, bool) { return false; },
                                          [](const std::string& v) { return v == "2.0"; });
    start(rows({}), 30000.0, false);
    EXPECT_EQ(majors, (std::vector<std::string>{"2.0"}));
    EXPECT_TRUE(dm().askedToRefresh());

    nextCase();
    remote->replyTo(NetController::META_DATA_COMMAND,
                    FakeRemotingReply::result(metaReply(rows({"user.getUserStats"}))));
    // The second half puts the header on a batch reply instead. RefreshBrowser leads to the New
    // Content popup, and a call has to be sent to receive it.
    remote->on("service_gateway.callServices", [](const CapturedRemotingRequest& r) {
        return FakeRemotingReply::result(okBatchReply(r)).withHeader("RefreshBrowser", Value("yes"));
    });
    start(rows({}), 30000.0, false);
    dm().send(
        "user.getUserStats", [](const TransportVOPtr&) {}, nullptr);
    time.advance(250);
    ASSERT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(popups->refreshes[0].title, "New Content");
    EXPECT_EQ(popups->refreshes[0].body, "New content has been released!  Please refresh.");
    EXPECT_TRUE(dm().askedToRefresh());
}

TEST_F(GatewayTest, ForceRefreshSkipsTheFailureCallbackAndMaxEnergyShowsItsAlert) {
    struct Case {
        int code;
        const char* action;
        const char* message;
        int expectFailureCalls;
        int expectRefresh;
        int expectMaxEnergy;
        const char* expectBody;
    };
    // The action decides who hears of an error. force_refresh shows a popup and skips the failure
    // callback, with a default text when the message is empty. Code 101003 shows the max-energy
    // alert instead, although its action is also force_refresh. With ignore_and_continue or no
    // action, the failure callback runs and no popup appears.
    const Case cases[] = {
        {105, "force_refresh", "Bad", 0, 1, 0, "Bad"},
        {105, "force_refresh", "", 0, 1, 0, "We have encountered and error and need to refresh the game."},
        {101003, "force_refresh", "x", 0, 0, 1, ""},
        {105, "ignore_and_continue", "x", 1, 0, 0, ""},
        {105, "", "x", 1, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        nextCase();
        remote->on("service_gateway.callServices", [&c](const CapturedRemotingRequest&) {
            Value reply = Value::object();
            reply.set("rets", Value::array({transportVO("user.getUserStats", Value::object(), c.code,
                                                        c.action, c.message)}));
            return FakeRemotingReply::result(reply);
        });
        start(rows({"user.getUserStats"}));
        int failures = 0;
        dm().send(
            "user.getUserStats", [](const TransportVOPtr&) {}, [&](const TransportVOPtr&) { ++failures; });
        time.advance(250);
        EXPECT_EQ(failures, c.expectFailureCalls);
        EXPECT_EQ(static_cast<int>(popups->refreshes.size()), c.expectRefresh);
        EXPECT_EQ(popups->maxEnergy, c.expectMaxEnergy);
        if (c.expectRefresh) {
            EXPECT_EQ(popups->refreshes[0].title, "Refresh");
            EXPECT_EQ(popups->refreshes[0].body, c.expectBody);
        }
    }
}

// The same force_refresh error as in the table above, but with the tutorial flag off and no
// callbacks to fall back on. The popup must still appear, and send() has to accept null for both
// callbacks.
TEST_F(GatewayTest, CriticalWhileTheFirstTutorialIsUnplayed) {
    tutorial->played = false;
    remote->on("service_gateway.callServices", [](const CapturedRemotingRequest&) {
        Value reply = Value::object();
        reply.set("rets", Value::array({transportVO("user.getUserStats", Value::object(), 105,
                                                    "force_refresh", "m")}));
        return FakeRemotingReply::result(reply);
    });
    start(rows({"user.getUserStats"}));
    dm().send("user.getUserStats", nullptr, nullptr); // no callbacks at all
    time.advance(250);
    EXPECT_EQ(popups->refreshes.size(), 1u);
}

TEST_F(GatewayTest, SlowConnectionPopupAfterThreeSecondsClosedByAnyReply) {
    remote->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
    std::vector<MetaRow> meta = {{"scene.start"}, {"level.update"}};
    // Only scene.start is marked as a blocker, so it alone can bring up the slow-connection popup.
    meta[0].showBlocker = true;
    start(meta);
    dm().send(
        "scene.start", [](const TransportVOPtr&) {}, nullptr);
    time.advance(2999);
    EXPECT_EQ(popups->slowShown, 0);
    // 2999 + 2 = 3001 ms after the call, so the popup appears between these two checks.
    time.advance(2);
    EXPECT_EQ(popups->slowShown, 1);
    remote->respond(batches()[0].id, FakeRemotingReply::result(okBatchReply(batches()[0])));
    time.advance(1);
    EXPECT_EQ(popups->slowClosed, 1);

    // A blocker call followed by a plain one: no popup, however long the reply takes.
    dm().send(
        "scene.start", [](const TransportVOPtr&) {}, nullptr);
    time.advance(1000);
    dm().send(
        "level.update", [](const TransportVOPtr&) {}, nullptr);
    // The plain call came 1000 ms after the blocker, before its 3 s were over, and cancelled the
    // wait. Another 10000 ms without a reply therefore leave the count at 1.
    time.advance(10000);
    EXPECT_EQ(popups->slowShown, 1);
}

// Errors with the same code, source and message share one queue entry, which keeps the newest
// stack trace. Three reports therefore leave two entries: "boom" with "stack 2", and "other" with
// no trace.
TEST_F(GatewayTest, ClientErrorsAreDeduplicatedAndFlushedEveryTenSeconds) {
    remote->on("service_gateway.callServices",
               [](const CapturedRemotingRequest& r) { return FakeRemotingReply::result(okBatchReply(r)); });
    start(rows({"error.logClientError"}));
    auto& reporter = backend::VessClientErrorReportManager::instance();
    reporter.reset(); // the flush timer on this test's clock
    reporter.reportError(305, "TrackerWrapper", "boom", std::string("stack 1"));
    reporter.reportError(305, "TrackerWrapper", "boom", std::string("stack 2"));
    reporter.reportError(305, "TrackerWrapper", "other", std::nullopt);
    EXPECT_EQ(reporter.queuedCount(), 2u);
    time.advance(9000);
    EXPECT_TRUE(batches().empty());
    // 10300 ms in all: the reporter hands over its queue at 10 s, and the remainder gives the
    // batch timer time to send the calls.
    time.advance(1300);
    ASSERT_EQ(batches().size(), 1u);
    Value records = batches()[0].arg(1);
    ASSERT_EQ(records.size(), 2u);
    bool sawLater = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Each queued error travels as a call of its own, with the error record as its first
        // argument.
        Value vo = records.at(i).get("args").at(0);
        EXPECT_EQ(vo.alias(), "r51core.backend.VO.ClientErrorVO");
        EXPECT_EQ(vo.get("user_id").asInt(), 42);
        EXPECT_EQ(vo.get("line").asInt(), 0);
        // Collected over all records because the test does not depend on the order in which the
        // queue is sent.
        sawLater |= vo.get("stack_trace").asString() == "stack 2";
    }
    EXPECT_TRUE(sawLater);
    EXPECT_EQ(reporter.queuedCount(), 0u);
    time.advance(10000); // an empty queue sends nothing
    EXPECT_EQ(batches().size(), 1u);
}

// Values are hidden in two ways: by the name of their key, and by their content where a harmless
// key such as note holds the signing constant. Ordinary fields must survive, or the dumps would be
// of no use, hence the last check on the game version.
TEST_F(GatewayTest, RedactionHidesSessionSecretsInDumps) {
    Value fv = Value::object();
    fv.set("queryString", Value("session=abc"));
    fv.set("fb_secret_key", Value("s"));
    fv.set("maps_api_key", Value("k"));
    fv.set("hash_user_complete", Value("h"));
    fv.set("note", Value("signed with " + r51core::backend::BuildSettings::signingConstant()));
    fv.set("gameVersion", Value("1.2.3"));
    Value self = Value::object();
    // An object placed inside itself: neither the redaction nor the dump may follow such a
    // reference without end.
    self.set("loop", self);
    fv.set("cycle", self);
    std::string text = r51core::utils::Redaction::redact(fv).toDebugString();
    // The one-letter values are searched with their quotes, since a bare s or k would also turn up
    // in key names and other text.
    for (const char* secret : {"session=abc", "\"s\"", "\"k\"", "\"h\""}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    }
    EXPECT_EQ(text.find(r51core::backend::BuildSettings::signingConstant()), std::string::npos);
    EXPECT_NE(text.find("1.2.3"), std::string::npos);
}
