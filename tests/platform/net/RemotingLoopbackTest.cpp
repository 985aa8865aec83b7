// A remoting call round trip over real HTTP, against a loopback AMF0 endpoint that decodes the
// request and answers with the envelope codec.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/amf/RemotingPacket.h"
#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRemotingTransport.h"
#include "platform/net/LoopbackServer.h"
#include "platform/net/NetConnection.h"
#include "platform/net/NetStatusEvent.h"

using namespace platform::net;
using platform::amf::RemotingPacket;
using platform::amf::Value;

namespace {

TEST(RemotingLoopbackTest, CallRoundTripWithHeadersBothWays) {
    // The main loop is shared by the whole process, so it is reset here and again at the end to
    // keep this test's work apart from that of others.
    platform::MainLoop::instance().reset();
    nettest::LoopbackServer server;
    // Guards seenType and seen, which the handler writes on a server thread and the test reads on
    // its own.
    std::mutex seenMutex;
    std::string seenType;
    RemotingPacket seen;
    // Routes match on the path alone, so the "?sid=abc" in the gateway URL does not get in the
    // way.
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
        Value result = Value::object();
        result.set("echo", request.messages.at(0).body.at(0));
        // header() gives a pointer that is null when the request has no such header. "none" in the
        // result would therefore mean that the credentials were lost on the way.
        result.set("ticket", request.header("Credentials")
                                 ? request.header("Credentials")->value.get("userid")
                                 : Value("none"));
        // For the first call this makes "/1/onResult", the address by which the connection finds
        // the responder.
        reply.messages.push_back({request.messages.at(0).responseUri + "/onResult", "null", result, false});
        auto bytes = reply.encode();
        res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
    });
    server.server().Post("/ios/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 503;
        res.set_content("maintenance", "text/plain");
    });
    server.start();

    HttpClient client;
    NetConnection nc(std::make_shared<HttpRemotingTransport>(&client));
    nc.connect(server.url("/ios/amfgw?sid=abc"));
    Value creds = Value::object();
    creds.set("userid", "abcdefg").set("password", "");
    nc.addHeader("Credentials", false, creds);
    auto receiver = std::make_shared<RemotingClient>();
    std::string major;
    receiver->on("MajorVersionHeader", [&](const Value& v) { major = v.asString(); });
    nc.setClient(receiver);

    Value result;
    bool done = false;
    // The callback writes plain locals without a lock, because it runs in the main-loop passes
    // that pumpUntil makes on this thread.
    nc.call("service_gateway.callServices", Responder([&](const Value& v) {
                result = v;
                done = true;
            }),
            "ping");
    ASSERT_TRUE(nettest::pumpUntil([&] { return done; }));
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
    // Connecting again points the same connection at the other route.
    nc.connect(server.url("/ios/broken"));
    // An unexpected result also fills `status`, so the wait ends at once and the comparison shows
    // what happened, instead of running into the time limit.
    nc.call("x.y", Responder([&](const Value&) { status = "unexpected result"; }));
    ASSERT_TRUE(nettest::pumpUntil([&] { return !status.empty(); }));
    EXPECT_EQ(status, "NetConnection.Call.Failed HTTP: Status 503");
    client.reset(); // closes the kept-alive connections, so the server stops at once
    // Joins the server thread while the locals captured by the handlers are still alive.
    server.stop();
    platform::MainLoop::instance().reset();
}

} // namespace
