// NetConnection on the fake remoting transport, on the virtual clock.
#include "platform/net/NetConnection.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/net/ConnectionLog.h"
#include "platform/net/NetStatusEvent.h"
#include "support/VirtualTime.h"
#include "support/net/FakeRemotingTransport.h"

using namespace platform::net;
using platform::amf::Value;

using nettest::ConnectionLog;

namespace {

// Already ends in a query, so text such as "&PHPSESSID=42" can be appended to it as a further
// parameter.
const char* GATEWAY = "http://game.example/ios/amfgw?sid=1";

class NetConnectionTest : public ::testing::Test {
protected:
    // The constructor body runs after all the members are built, so each test starts with a
    // connection that is connected and already logged.
    NetConnectionTest() { nc_.connect(GATEWAY); }

    // Declaration order matters: the clock is built first and destroyed last, the transport exists
    // before the connection that takes it, and the log goes away before the connection it was
    // built on.
    testsupport::VirtualTime time_;
    std::shared_ptr<FakeRemotingTransport> fake_ = std::make_shared<FakeRemotingTransport>();
    NetConnection nc_{fake_};
    ConnectionLog log_{nc_};
};

TEST_F(NetConnectionTest, CallCarriesCommandArgumentsAndPersistentHeaders) {
    nc_.addHeader("gameVersion", false, "1.2");
    nc_.addHeader("catalogVersion", false, "7");
    Value creds = Value::object();
    creds.set("userid", "abcdefg").set("password", "");
    nc_.addHeader("Credentials", false, creds);
    nc_.addHeader("gameVersion", true, "1.3"); // replaced by name, keeps its place

    Value payload = Value::object();
    payload.set("level", 4);
    // What follows the responder becomes the argument list: here 1 is argument 0 and the array
    // holding the payload is argument 1. The second call passes nothing, so its list must be
    // empty.
    nc_.call("service_gateway.callServices", log_.responder(), 1, Value::array({payload}));
    nc_.call("user.getP0Data", log_.responder());

    ASSERT_EQ(fake_->requests().size(), 2u);
    const CapturedRemotingRequest& first = fake_->requests()[0];
    EXPECT_EQ(first.url, GATEWAY);
    EXPECT_EQ(first.command(), "service_gateway.callServices");
    // Response URIs number the calls of one connection from 1, so this call gets "/1" and the next
    // "/2". A reply is matched to its call by this URI.
    EXPECT_EQ(first.responseUri(), "/1");
    ASSERT_EQ(first.args().size(), 2u);
    EXPECT_EQ(first.arg(0).asNumber(), 1);
    EXPECT_EQ(first.arg(1).at(0).get("level").asInt(), 4);
    // Four addHeader calls leave three headers, because the second "gameVersion" overwrote the
    // first one in slot 0, both its value and its mustUnderstand flag.
    ASSERT_EQ(first.packet.headers.size(), 3u);
    EXPECT_EQ(first.packet.headers[0].name, "gameVersion");
    EXPECT_TRUE(first.packet.headers[0].mustUnderstand);
    EXPECT_EQ(first.header("gameVersion").asString(), "1.3");
    EXPECT_EQ(first.header("Credentials").get("userid").asString(), "abcdefg");
    EXPECT_EQ(fake_->requests()[1].responseUri(), "/2");
    EXPECT_TRUE(fake_->requests()[1].args().empty());
}

// Each request must hold a snapshot of the headers. All the checks come after the last change, so
// a request that merely referred to the connection's header list would show the final state,
// without "Credentials", in all three. The clock is not moved, because the fake has the request as
// soon as call() returns.
TEST_F(NetConnectionTest, HeadersOfTheMomentOfTheCallAreSent) {
    nc_.call("a.first", log_.responder());
    nc_.addHeader("Credentials", false, "late");
    nc_.call("a.second", log_.responder());
    nc_.removeHeader("Credentials");
    nc_.call("a.third", log_.responder());
    EXPECT_FALSE(fake_->requests()[0].hasHeader("Credentials"));
    EXPECT_EQ(fake_->requests()[1].header("Credentials").asString(), "late");
    EXPECT_FALSE(fake_->requests()[2].hasHeader("Credentials"));
}

TEST_F(NetConnectionTest, ReplyHeadersReachTheClientByNameBeforeTheResult) {
    auto client = std::make_shared<RemotingClient>();
    client->on("MajorVersionHeader",
               [this](const Value& v) { log_.lines.push_back("header major " + v.asString()); });
    client->on("RefreshBrowser", [this](const Value&) { log_.lines.push_back("header refresh"); });
    nc_.setClient(client);
    // The second argument of result() is the delay in virtual milliseconds, so the log is still
    // empty at 19 and full at 20.
    fake_->replyTo("service_meta.get_meta_data", FakeRemotingReply::result("meta", 20)
                                                     .withHeader("MajorVersionHeader", "12")
                                                     .withHeader("RefreshBrowser", true));
    nc_.call("service_meta.get_meta_data", log_.responder());
    time_.advance(19);
    EXPECT_TRUE(log_.lines.empty());
    time_.advance(1);
    // The headers are delivered in the order they have in the reply, and the result follows in the
    // same clock step. The log puts string results in quotes.
    EXPECT_EQ(log_.lines, (std::vector<std::string>{"header major 12", "header refresh", "result \"meta\""}));
    EXPECT_EQ(nc_.pendingCalls(), 0u);
}

TEST_F(NetConnectionTest, UnknownOrFailingHeaderReceiverIsAnAsyncErrorAndTheResultStillComes) {
    auto client = std::make_shared<RemotingClient>();
    client->on("Broken", [](const Value&) { throw platform::TypeError("bad header value", 1034); });
    nc_.setClient(client);
    // "Nobody" has no receiver and "Broken" has one that throws. Neither may stop the headers
    // after it or the result: the missing receiver is reported as error 2095, while the thrown
    // error keeps its own number and message.
    fake_->replyTo("x.y", FakeRemotingReply::result(5).withHeader("Nobody", 1).withHeader("Broken", 2));
    nc_.call("x.y", log_.responder());
    time_.advance(1);
    EXPECT_EQ(
        log_.lines,
        (std::vector<std::string>{
            "asyncError 2095 Error #2095: flash.net.NetConnection was unable to invoke callback Nobody.",
            "asyncError 1034 bad header value", "result 5"}));
}

TEST_F(NetConnectionTest, StatusReplyGoesToTheStatusCallbackOrBecomesANetStatusEvent) {
    Value fault = Value::object();
    fault.set("code", "Server.Processing").set("level", "error").set("description", "boom");
    fake_->replyTo("svc.fails", FakeRemotingReply::status(fault));
    // The same fault meets three responders: one with a status callback, one with just a result
    // callback and one with no callbacks. The last two have nowhere to deliver a status, so the
    // connection dispatches it as an event.
    nc_.call("svc.fails", log_.responder());
    nc_.call("svc.fails", Responder([this](const Value&) { log_.lines.push_back("unexpected result"); }));
    nc_.call("svc.fails", Responder());
    time_.advance(1);
    ASSERT_EQ(log_.lines.size(), 3u);
    // rfind with position 0 tests for a prefix. The order in which the fault's fields are printed
    // is left open.
    EXPECT_EQ(log_.lines[0].rfind("status {", 0), 0u) << log_.lines[0];
    EXPECT_EQ(log_.lines[1], "netStatus Server.Processing error boom");
    EXPECT_EQ(log_.lines[2], "netStatus Server.Processing error boom");
}

TEST_F(NetConnectionTest, ScriptOrderOnceThenHandlerThenStandingThenHeld) {
    fake_->replyTo("s.m", FakeRemotingReply::result("standing"));
    fake_->replyOnce("s.m", FakeRemotingReply::result("once"));
    nc_.call("s.m", log_.responder());
    nc_.call("s.m", log_.responder());
    // Installed after two calls whose replies are still due, yet the second of them gets
    // "standing": the fake picks a reply when the call is made, not when it is delivered. From
    // here on the handler wins over the standing reply.
    fake_->on("s.m", [](const CapturedRemotingRequest& r) { return FakeRemotingReply::result(r.arg(0)); });
    nc_.call("s.m", log_.responder(), "echoed");
    nc_.call("other.call", log_.responder()); // nothing scripted: held
    time_.advance(1);
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"result \"once\"", "result \"standing\"", "result \"echoed\""}));
    ASSERT_EQ(fake_->pendingIds().size(), 1u);
    EXPECT_FALSE(fake_->last().answered);
    // A held call is answered by its id. The delay of 1000 needs the full advance below before the
    // result shows.
    fake_->respond(fake_->last().id, FakeRemotingReply::result("late", 1000));
    time_.advance(1000);
    EXPECT_EQ(log_.lines.back(), "result \"late\"");
    EXPECT_TRUE(fake_->last().answered);
}

// The log is compared whole, so a responder callback that ran in addition to the event would show
// up as an extra line and fail the case.
TEST_F(NetConnectionTest, EveryScriptedFailureIsOneEventAndNoResponderCall) {
    using K = RemotingFailure::Kind;
    struct Case {
        FakeRemotingReply reply;
        std::string line;
    };
    // The third argument of fail() is the HTTP status, which ends up in the event's description.
    // Security and IOError come out as event types of their own instead of a netStatus event.
    const Case cases[] = {
        {FakeRemotingReply::fail(K::HttpStatus, 0, 502),
         "netStatus NetConnection.Call.Failed error HTTP: Status 502"},
        {FakeRemotingReply::fail(K::Network), "netStatus NetConnection.Call.Failed error HTTP: Failed"},
        {FakeRemotingReply::fail(K::Timeout), "netStatus NetConnection.Call.Failed error HTTP: Timeout"},
        {FakeRemotingReply::fail(K::BadReply),
         "netStatus NetConnection.Call.BadVersion error scripted failure"},
        {FakeRemotingReply::fail(K::Security), "securityError 2048"},
        {FakeRemotingReply::fail(K::IOError), "ioError 2032"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        log_.lines.clear();
        // A one-time script, used up by the call below, so a case leaves nothing behind for the
        // next one.
        fake_->replyOnce("f.f", c.reply);
        nc_.call("f.f", log_.responder());
        time_.advance(1);
        EXPECT_EQ(log_.lines, std::vector<std::string>{c.line});
    }
    EXPECT_EQ(nc_.pendingCalls(), 0u);
}

TEST_F(NetConnectionTest, FailureCallbackHearsOfEveryCallWithoutAnAnswerOnceAfterTheEvent) {
    using K = RemotingFailure::Kind;
    platform::amf::RemotingPacket foreign; // a well-formed reply that answers some other call
    platform::amf::RemotingMessage other;
    // A reply is addressed to the call's response URI plus "/onResult". The four calls of this
    // test are numbered 1 to 4, so 99 matches none of them.
    other.targetUri = "/99/onResult";
    other.responseUri = "null";
    other.body = Value(1);
    foreign.messages.push_back(other);
    struct Case {
        FakeRemotingReply reply;
        std::vector<std::string> lines;
    };
    // Lines are in the order expected: the event first, then the callback. The callback's status
    // is the HTTP status where there was one, as with 500, and 0 otherwise.
    const Case cases[] = {
        {FakeRemotingReply::fail(K::HttpStatus, 0, 500),
         {"netStatus NetConnection.Call.Failed error HTTP: Status 500", "failure 500"}},
        {FakeRemotingReply::fail(K::Timeout),
         {"netStatus NetConnection.Call.Failed error HTTP: Timeout", "failure 0"}},
        {FakeRemotingReply::fail(K::Security), {"securityError 2048", "failure 0"}},
        {FakeRemotingReply::raw(foreign), {"failure 0"}}, // nothing for the connection to report
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front());
        log_.lines.clear();
        fake_->replyOnce("f.f", c.reply);
        Responder responder = log_.responder();
        // Added to the log's ordinary responder, so a result or status callback running as well
        // would also leave a line.
        responder.failure = [this](const RemotingFailure& f) {
            log_.lines.push_back("failure " + std::to_string(f.status));
        };
        nc_.call("f.f", responder);
        time_.advance(1);
        EXPECT_EQ(log_.lines, c.lines);
    }
}

TEST_F(NetConnectionTest, ConnectionTimeOutOnHeldRequests) {
    nc_.setTimeoutMs(5000);
    // No reply is scripted, so the fake holds the request and the connection's own time-out has to
    // end it, at exactly 5000 and not at 4999.
    nc_.call("slow.call", log_.responder());
    time_.advance(4999);
    EXPECT_TRUE(log_.lines.empty());
    time_.advance(1);
    EXPECT_EQ(log_.lines,
              std::vector<std::string>{"netStatus NetConnection.Call.Failed error HTTP: Timeout"});
    fake_->respond(fake_->last().id, FakeRemotingReply::result("too late")); // already failed: ignored
    time_.advance(1);
    EXPECT_EQ(log_.lines.size(), 1u);
}

TEST_F(NetConnectionTest, CloseAndDestructionDropRepliesInFlight) {
    // A standing reply due after 100 ms. Both halves of the test end the connection before that
    // and then advance 200, well past the moment it would have arrived.
    fake_->replyTo("a.b", FakeRemotingReply::result(1, 100));
    nc_.call("a.b", log_.responder());
    nc_.close();
    EXPECT_FALSE(nc_.connected());
    time_.advance(200);
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_EQ(fake_->cancelledCount(), 1u);
    EXPECT_THROW(nc_.call("a.b", log_.responder()), platform::Error);

    // Declared outside the block so that it outlives the connection: a result delivered after the
    // destructor would land here and be noticed.
    std::vector<std::string> seen;
    {
        NetConnection shortLived(fake_);
        shortLived.connect(GATEWAY);
        shortLived.call("a.b", Responder([&](const Value&) { seen.emplace_back("result"); }));
    }
    time_.advance(200);
    EXPECT_TRUE(seen.empty());
}

TEST_F(NetConnectionTest, GatewayUrlAndPersistentHeadersRequestedByTheServer) {
    Value persistent = Value::object();
    persistent.set("name", "sessionTicket").set("mustUnderstand", false).set("data", "T-1");
    fake_->replyOnce("login.do", FakeRemotingReply::result(true)
                                     .withHeader("AppendToGatewayUrl", "&PHPSESSID=42")
                                     .withHeader("RequestPersistentHeader", persistent));
    nc_.call("login.do", log_.responder());
    // The reply has to be processed before the next call, since its headers change what that call
    // sends: the URL grows by the appended text and the described header joins the persistent
    // ones.
    time_.advance(1);
    nc_.call("next.do", log_.responder());
    EXPECT_EQ(fake_->last().url, std::string(GATEWAY) + "&PHPSESSID=42");
    EXPECT_EQ(fake_->last().header("sessionTicket").asString(), "T-1");
    EXPECT_EQ(log_.lines,
              std::vector<std::string>{"result true"}); // no asyncError: handled by the connection
}

TEST_F(NetConnectionTest, ArgumentsTheEncoderRefusesRaiseAnIOError) {
    Value deep = Value::array();
    // The loop relies on a copied array Value sharing its elements: pushing through the cursor
    // grows the tree under `deep`. After 2000 rounds it is 2001 arrays deep.
    Value cursor = deep;
    for (int i = 0; i < 2000; ++i) {
        Value inner = Value::array();
        cursor.push(inner);
        cursor = inner;
    }
    // The refusal must not be thrown at the caller. The call returns normally and the error
    // arrives as an event one clock step later.
    nc_.call("too.deep", log_.responder(), deep);
    EXPECT_TRUE(log_.lines.empty()); // reported from the loop
    time_.advance(1);
    EXPECT_EQ(log_.lines, std::vector<std::string>{"ioError 2032"});
}

} // namespace
