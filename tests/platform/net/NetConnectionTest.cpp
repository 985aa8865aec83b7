// NetConnection on the fake remoting transport, and its event mapping over the HTTP
// transport on the scripted HTTP fake, all on the virtual clock.
#include "platform/net/NetConnection.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/net/AsyncErrorEvent.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/net/FakeRemotingTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRemotingTransport.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/NetStatusEvent.h"
#include "platform/net/SecurityErrorEvent.h"
#include "support/VirtualTime.h"

using namespace platform::net;
using platform::amf::RemotingHeader;
using platform::amf::RemotingMessage;
using platform::amf::RemotingPacket;
using platform::amf::Value;

namespace {

const char* GATEWAY = "http://game.example/ios/amfgw?sid=1";

// Everything a connection reported, in order: "result <debug>", "status <debug>", "header <name>",
// "netStatus <code> <description>", "securityError", "ioError", "asyncError <id>".
struct ConnectionLog {
    std::vector<std::string> lines;
    std::vector<platform::ScopedListener> listeners;

    explicit ConnectionLog(NetConnection& nc) {
        listeners.emplace_back(nc.addEventListener(NetStatusEvent::NET_STATUS, [this](platform::Event& e) {
            auto& s = static_cast<NetStatusEvent&>(e);
            lines.push_back("netStatus " + s.code() + " " + s.level() + " " + s.description());
        }));
        listeners.emplace_back(
            nc.addEventListener(SecurityErrorEvent::SECURITY_ERROR, [this](platform::Event& e) {
                lines.push_back("securityError " +
                                std::to_string(static_cast<SecurityErrorEvent&>(e).errorID()));
            }));
        listeners.emplace_back(nc.addEventListener(IOErrorEvent::IO_ERROR, [this](platform::Event& e) {
            lines.push_back("ioError " + std::to_string(static_cast<IOErrorEvent&>(e).errorID()));
        }));
        listeners.emplace_back(nc.addEventListener(AsyncErrorEvent::ASYNC_ERROR, [this](platform::Event& e) {
            auto& a = static_cast<AsyncErrorEvent&>(e);
            lines.push_back("asyncError " + std::to_string(a.errorID()) + " " + a.text());
        }));
    }

    Responder responder() {
        return Responder([this](const Value& v) { lines.push_back("result " + v.toDebugString()); },
                         [this](const Value& v) { lines.push_back("status " + v.toDebugString()); });
    }
};

class NetConnectionTest : public ::testing::Test {
protected:
    NetConnectionTest() { nc_.connect(GATEWAY); }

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
    nc_.call("service_gateway.callServices", log_.responder(), 1, Value::array({payload}));
    nc_.call("user.getP0Data", log_.responder());

    ASSERT_EQ(fake_->requests().size(), 2u);
    const CapturedRemotingRequest& first = fake_->requests()[0];
    EXPECT_EQ(first.url, GATEWAY);
    EXPECT_EQ(first.command(), "service_gateway.callServices");
    EXPECT_EQ(first.responseUri(), "/1");
    ASSERT_EQ(first.args().size(), 2u);
    EXPECT_EQ(first.arg(0).asNumber(), 1);
    EXPECT_EQ(first.arg(1).at(0).get("level").asInt(), 4);
    ASSERT_EQ(first.packet.headers.size(), 3u);
    EXPECT_EQ(first.packet.headers[0].name, "gameVersion");
    EXPECT_TRUE(first.packet.headers[0].mustUnderstand);
    EXPECT_EQ(first.header("gameVersion").asString(), "1.3");
    EXPECT_EQ(first.header("Credentials").get("userid").asString(), "abcdefg");
    EXPECT_EQ(fake_->requests()[1].responseUri(), "/2");
    EXPECT_TRUE(fake_->requests()[1].args().empty());
}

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
    fake_->replyTo("service_meta.get_meta_data", FakeRemotingReply::result("meta", 20)
                                                     .withHeader("MajorVersionHeader", "12")
                                                     .withHeader("RefreshBrowser", true));
    nc_.call("service_meta.get_meta_data", log_.responder());
    time_.advance(19);
    EXPECT_TRUE(log_.lines.empty());
    time_.advance(1);
    EXPECT_EQ(log_.lines, (std::vector<std::string>{"header major 12", "header refresh", "result \"meta\""}));
    EXPECT_EQ(nc_.pendingCalls(), 0u);
}

TEST_F(NetConnectionTest, UnknownOrFailingHeaderReceiverIsAnAsyncErrorAndTheResultStillComes) {
    auto client = std::make_shared<RemotingClient>();
    client->on("Broken", [](const Value&) { throw platform::TypeError("bad header value", 1034); });
    nc_.setClient(client);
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
    nc_.call("svc.fails", log_.responder());
    nc_.call("svc.fails", Responder([this](const Value&) { log_.lines.push_back("unexpected result"); }));
    nc_.call("svc.fails", Responder());
    time_.advance(1);
    ASSERT_EQ(log_.lines.size(), 3u);
    EXPECT_EQ(log_.lines[0].rfind("status {", 0), 0u) << log_.lines[0];
    EXPECT_EQ(log_.lines[1], "netStatus Server.Processing error boom");
    EXPECT_EQ(log_.lines[2], "netStatus Server.Processing error boom");
}

TEST_F(NetConnectionTest, ScriptOrderOnceThenHandlerThenStandingThenHeld) {
    fake_->replyTo("s.m", FakeRemotingReply::result("standing"));
    fake_->replyOnce("s.m", FakeRemotingReply::result("once"));
    nc_.call("s.m", log_.responder());
    nc_.call("s.m", log_.responder());
    fake_->on("s.m", [](const CapturedRemotingRequest& r) { return FakeRemotingReply::result(r.arg(0)); });
    nc_.call("s.m", log_.responder(), "echoed");
    nc_.call("other.call", log_.responder()); // nothing scripted: held
    time_.advance(1);
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"result \"once\"", "result \"standing\"", "result \"echoed\""}));
    ASSERT_EQ(fake_->pendingIds().size(), 1u);
    EXPECT_FALSE(fake_->last().answered);
    fake_->respond(fake_->last().id, FakeRemotingReply::result("late", 1000));
    time_.advance(1000);
    EXPECT_EQ(log_.lines.back(), "result \"late\"");
    EXPECT_TRUE(fake_->last().answered);
}

TEST_F(NetConnectionTest, EveryScriptedFailureIsOneEventAndNoResponderCall) {
    using K = RemotingFailure::Kind;
    struct Case {
        FakeRemotingReply reply;
        std::string line;
    };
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
        fake_->replyOnce("f.f", c.reply);
        nc_.call("f.f", log_.responder());
        time_.advance(1);
        EXPECT_EQ(log_.lines, std::vector<std::string>{c.line});
    }
    EXPECT_EQ(nc_.pendingCalls(), 0u);
}

TEST_F(NetConnectionTest, ConnectionTimeOutOnHeldRequests) {
    nc_.setTimeoutMs(5000);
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
    fake_->replyTo("a.b", FakeRemotingReply::result(1, 100));
    nc_.call("a.b", log_.responder());
    nc_.close();
    EXPECT_FALSE(nc_.connected());
    time_.advance(200);
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_EQ(fake_->cancelledCount(), 1u);
    EXPECT_THROW(nc_.call("a.b", log_.responder()), platform::Error);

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
    time_.advance(1);
    nc_.call("next.do", log_.responder());
    EXPECT_EQ(fake_->last().url, std::string(GATEWAY) + "&PHPSESSID=42");
    EXPECT_EQ(fake_->last().header("sessionTicket").asString(), "T-1");
    EXPECT_EQ(log_.lines,
              std::vector<std::string>{"result true"}); // no asyncError: handled by the connection
}

TEST_F(NetConnectionTest, ArgumentsTheEncoderRefusesRaiseAnIOError) {
    Value deep = Value::array();
    Value cursor = deep;
    for (int i = 0; i < 2000; ++i) {
        Value inner = Value::array();
        cursor.push(inner);
        cursor = inner;
    }
    nc_.call("too.deep", log_.responder(), deep);
    EXPECT_TRUE(log_.lines.empty()); // reported from the loop
    time_.advance(1);
    EXPECT_EQ(log_.lines, std::vector<std::string>{"ioError 2032"});
}

// The mapping of HTTP outcomes to connection events, through the real HTTP remoting transport.
class HttpRemotingMappingTest : public ::testing::Test {
protected:
    HttpRemotingMappingTest() { nc_.connect(GATEWAY); }

    static std::string replyBytes(const Value& body) {
        RemotingPacket reply;
        reply.messages.push_back(RemotingMessage{"/1/onResult", "null", body, false});
        auto bytes = reply.encode();
        return std::string(bytes.begin(), bytes.end());
    }

    testsupport::VirtualTime time_;
    std::shared_ptr<FakeHttpTransport> http_ = std::make_shared<FakeHttpTransport>();
    HttpClient client_{http_};
    NetConnection nc_{std::make_shared<HttpRemotingTransport>(&client_)};
    ConnectionLog log_{nc_};
};

TEST_F(HttpRemotingMappingTest, HttpOutcomesToConnectionEvents) {
    using F = FakeHttpResponse::Failure;
    FakeHttpResponse stalled = FakeHttpResponse::failing(F::Stall);
    FakeHttpResponse cut = FakeHttpResponse::ok(replyBytes("x"));
    cut.contentLength = cut.body.size() + 10;
    struct Case {
        const char* what;
        FakeHttpResponse response;
        std::string line;
    };
    const Case cases[] = {
        {"status 500", FakeHttpResponse::withStatus(500, "oops"),
         "netStatus NetConnection.Call.Failed error HTTP: Status 500"},
        {"status 404", FakeHttpResponse::withStatus(404),
         "netStatus NetConnection.Call.Failed error HTTP: Status 404"},
        {"refused", FakeHttpResponse::failing(F::Refused),
         "netStatus NetConnection.Call.Failed error HTTP: Failed"},
        {"reset", FakeHttpResponse::failing(F::Reset),
         "netStatus NetConnection.Call.Failed error HTTP: Failed"},
        {"short body", cut, "netStatus NetConnection.Call.Failed error HTTP: Failed"},
        {"time-out", stalled, "netStatus NetConnection.Call.Failed error HTTP: Timeout"},
        {"TLS", FakeHttpResponse::failing(F::Tls), "securityError 2048"},
    };
    nc_.setTimeoutMs(10000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log_.lines.clear();
        http_->serveOnce(GATEWAY, c.response);
        nc_.call("service_gateway.callServices", log_.responder(), 1);
        time_.advance(10000);
        EXPECT_EQ(log_.lines, std::vector<std::string>{c.line});
    }
}

TEST_F(HttpRemotingMappingTest, UndecodableReplyIsABadVersionStatus) {
    const std::string bodies[] = {"<html>Bad gateway</html>", std::string("\x00\x00\x00\x00\x00\x01", 6), ""};
    for (const auto& body : bodies) {
        log_.lines.clear();
        http_->serveOnce(GATEWAY, FakeHttpResponse::ok(body, "application/x-amf"));
        nc_.call("a.b", log_.responder());
        time_.advance(1);
        ASSERT_EQ(log_.lines.size(), 1u);
        EXPECT_EQ(log_.lines[0].rfind("netStatus NetConnection.Call.BadVersion error ", 0), 0u)
            << log_.lines[0];
    }
}

TEST_F(HttpRemotingMappingTest, PostsAmfAndALateReplyWithinTheDefaultTimeOutIsDelivered) {
    FakeHttpResponse late = FakeHttpResponse::ok(replyBytes("late but fine"), "application/x-amf");
    late.delayMs = 90000; // far beyond any batch time-out the gateway waits for
    http_->serve(GATEWAY, late);
    nc_.call("service_gateway.callServices", log_.responder(), 7);
    time_.advance(90000);
    EXPECT_EQ(log_.lines, std::vector<std::string>{"result \"late but fine\""});
    ASSERT_EQ(http_->requests().size(), 1u);
    const HttpRequest& sent = http_->requests()[0];
    EXPECT_EQ(sent.method, HttpMethod::POST);
    EXPECT_EQ(sent.contentType, "application/x-amf");
    RemotingPacket decoded =
        RemotingPacket::decode(reinterpret_cast<const std::uint8_t*>(sent.body.data()), sent.body.size());
    EXPECT_EQ(decoded.version, 0);
    ASSERT_EQ(decoded.messages.size(), 1u);
    EXPECT_EQ(decoded.messages[0].targetUri, "service_gateway.callServices");
    EXPECT_EQ(decoded.messages[0].body.at(0).asNumber(), 7);
}

} // namespace
