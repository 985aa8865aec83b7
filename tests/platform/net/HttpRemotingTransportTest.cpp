// NetConnection over the HTTP remoting transport: the mapping of HTTP outcomes to connection
// events on the scripted HTTP fake, and a round trip over real HTTP against a loopback AMF0
// endpoint that decodes the request and answers with the envelope codec.
#include "platform/net/HttpRemotingTransport.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/amf/RemotingPacket.h"
#include "platform/core/MainLoop.h"
#include "platform/net/ConnectionLog.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/NetConnection.h"
#include "platform/net/NetStatusEvent.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"

using namespace platform::net;
using nettest::ConnectionLog;
using platform::amf::RemotingMessage;
using platform::amf::RemotingPacket;
using platform::amf::Value;

namespace {

// The connection posts to this address and the fake looks up its scripted replies by it, so both
// sides use the one constant.
const char* GATEWAY = "http://game.example/ios/amfgw?sid=1";

// The mapping of HTTP outcomes to connection events, through the real HTTP remoting transport.
class HttpRemotingMappingTest : public ::testing::Test {
protected:
    // Runs after all members are built, so log_ is already listening when the connection is made.
    HttpRemotingMappingTest() { nc_.connect(GATEWAY); }

    // Encodes a successful reply to the first call on a connection, whose response address is /1.
    // The result is built from a byte range, so zero bytes in the packet are kept.
    static std::string replyBytes(const Value& body) {
        RemotingPacket reply;
        reply.messages.push_back(RemotingMessage{"/1/onResult", "null", body, false});
        auto bytes = reply.encode();
        return std::string(bytes.begin(), bytes.end());
    }

    // The order of the members matters. The transport holds a plain pointer to client_, so client_
    // must be built before nc_ and destroyed after it.
    testsupport::VirtualTime time_;
    std::shared_ptr<FakeHttpTransport> http_ = std::make_shared<FakeHttpTransport>();
    HttpClient client_{http_};
    NetConnection nc_{std::make_shared<HttpRemotingTransport>(&client_)};
    ConnectionLog log_{nc_};
};

TEST_F(HttpRemotingMappingTest, HttpOutcomesToConnectionEvents) {
    using F = FakeHttpResponse::Failure;
    // Never answers, so this case ends only when the time-out set below runs out.
    FakeHttpResponse stalled = FakeHttpResponse::failing(F::Stall);
    FakeHttpResponse cut = FakeHttpResponse::ok(replyBytes("x"));
    // Announces ten bytes more than the body holds, which the client takes for a reply that was
    // cut short.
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
        // Advances by exactly the time-out, which is enough for the stalled case; the other cases
        // have ended by then. The time is virtual, so nothing really waits.
        time_.advance(10000);
        // The whole log is compared, so each outcome must give exactly one line and must not reach
        // the responder as a result.
        EXPECT_EQ(log_.lines, std::vector<std::string>{c.line});
    }
}

TEST_F(HttpRemotingMappingTest, UndecodableReplyIsABadVersionStatus) {
    // The length 6 is needed for the second body: it starts with a zero byte, so without a length
    // the string would be empty and repeat the third case.
    const std::string bodies[] = {"<html>Bad gateway</html>", std::string("\x00\x00\x00\x00\x00\x01", 6), ""};
    for (const auto& body : bodies) {
        log_.lines.clear();
        http_->serveOnce(GATEWAY, FakeHttpResponse::ok(body, "application/x-amf"));
        nc_.call("a.b", log_.responder());
        time_.advance(1);
        ASSERT_EQ(log_.lines.size(), 1u);
        // rfind with position 0 tests for a prefix; the description after it may vary with the way
        // decoding fails.
        EXPECT_EQ(log_.lines[0].rfind("netStatus NetConnection.Call.BadVersion error ", 0), 0u)
            << log_.lines[0];
    }
}

TEST_F(HttpRemotingMappingTest, PostsAmfAndALateReplyWithinTheDefaultTimeOutIsDelivered) {
    FakeHttpResponse late = FakeHttpResponse::ok(replyBytes("late but fine"), "application/x-amf");
    // No time-out is set in this test, so the delay is measured against the default one.
    late.delayMs = 90000; // far beyond any batch time-out the gateway waits for
    http_->serve(GATEWAY, late);
    nc_.call("service_gateway.callServices", log_.responder(), 7);
    time_.advance(90000);
    EXPECT_EQ(log_.lines, std::vector<std::string>{"result \"late but fine\""});
    // A single request also shows that the long wait caused no second send.
    ASSERT_EQ(http_->requests().size(), 1u);
    const HttpRequest& sent = http_->requests()[0];
    EXPECT_EQ(sent.method, HttpMethod::POST);
    EXPECT_EQ(sent.contentType, "application/x-amf");
    // The body that was sent is read back with the packet codec, to check the call itself and not
    // just that something was posted.
    RemotingPacket decoded =
        RemotingPacket::decode(reinterpret_cast<const std::uint8_t*>(sent.body.data()), sent.body.size());
    EXPECT_EQ(decoded.version, 0);
    ASSERT_EQ(decoded.messages.size(), 1u);
    EXPECT_EQ(decoded.messages[0].targetUri, "service_gateway.callServices");
    // The arguments of the call travel as an array, so the 7 is its first element.
    EXPECT_EQ(decoded.messages[0].body.at(0).asNumber(), 7);
}

TEST(RemotingLoopbackTest, CallRoundTripWithHeadersBothWays) {
    nettest::LoopbackServer server;
    // The handler runs on a server thread while the checks run on the test thread, so seenType and
    // seen are only touched under this lock.
    std::mutex seenMutex;
    std::string seenType;
    RemotingPacket seen;
    server.server().Post("/ios/amfgw", [&](const httplib::Request& req, httplib::Response& res) {
        RemotingPacket request =
            RemotingPacket::decode(reinterpret_cast<const std::uint8_t*>(req.body.data()), req.body.size());
        {
            std::lock_guard<std::mutex> lock(seenMutex);
            seenType = req.get_header_value("Content-Type");
            seen = request;
        }
        RemotingPacket reply;
        reply.version = 0;
        reply.headers.push_back({"MajorVersionHeader", false, Value("12")});
        // The result proves both directions: echo returns the first argument, and ticket returns
        // the userid from the Credentials header, or "none" if that header did not arrive.
        Value result = Value::object();
        result.set("echo", request.messages.at(0).body.at(0));
        result.set("ticket", request.header("Credentials")
                                 ? request.header("Credentials")->value.get("userid")
                                 : Value("none"));
        // The reply goes to the address the caller gave: "/1" becomes "/1/onResult", which leads
        // it back to the waiting responder.
        reply.messages.push_back({request.messages.at(0).responseUri + "/onResult", "null", result, false});
        auto bytes = reply.encode();
        res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
    });
    server.server().Post("/ios/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content("maintenance", "text/plain");
    });
    server.start();

    // Declared before the connection, whose transport keeps a pointer to it.
    HttpClient client;
    NetConnection nc(std::make_shared<HttpRemotingTransport>(&client));
    nc.connect(server.url("/ios/amfgw?sid=abc"));
    Value creds = Value::object();
    creds.set("userid", "abcdefg").set("password", "");
    nc.addHeader("Credentials", false, creds);
    auto receiver = std::make_shared<RemotingClient>();
    std::string major;
    // A header in the reply is delivered by calling the receiver's method of the same name, here
    // with "12".
    receiver->on("MajorVersionHeader", [&](const Value& v) { major = v.asString(); });
    nc.setClient(receiver);

    Value result;
    bool done = false;
    nc.call("service_gateway.callServices", Responder([&](const Value& v) {
                result = v;
                done = true;
            }),
            "ping");
    ASSERT_TRUE(nettest::pumpUntil([&] { return done; }));
    // Read as soon as the result is in, so the reply's headers must have been handed over by then.
    EXPECT_EQ(major, "12");
    EXPECT_EQ(result.get("echo").asString(), "ping");
    EXPECT_EQ(result.get("ticket").asString(), "abcdefg");
    {
        std::lock_guard<std::mutex> lock(seenMutex);
        EXPECT_EQ(seenType, "application/x-amf");
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_EQ(seen.messages[0].targetUri, "service_gateway.callServices");
        EXPECT_EQ(seen.messages[0].responseUri, "/1");
    }

    std::string status;
    platform::ScopedListener l = nc.addEventListener(NetStatusEvent::NET_STATUS, [&](platform::Event& e) {
        status = static_cast<NetStatusEvent&>(e).code() + " " + static_cast<NetStatusEvent&>(e).description();
    });
    // The same connection is pointed at a route that answers 503, so the failure has to come from
    // the new address.
    nc.connect(server.url("/ios/broken"));
    // If a result did arrive, it would fill status with a text that fails the check below, instead
    // of leaving the test to wait.
    nc.call("x.y", Responder([&](const Value&) { status = "unexpected result"; }));
    ASSERT_TRUE(nettest::pumpUntil([&] { return !status.empty(); }));
    EXPECT_EQ(status, "NetConnection.Call.Failed HTTP: Status 503");
    client.reset(); // closes the kept-alive connections, so the server stops at once
    server.stop();
}

} // namespace
