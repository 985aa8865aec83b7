// Two gateway controllers side by side, each with its own data manager and transport: a batch
// works only on the controller and reply context it was made with.
#include "r51core/backend/NetController.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/amf/Value.h"
#include "r51core/Game.h"
#include "r51core/backend/DataManager.h"
#include "r51core/backend/VO/TransportVO.h"
#include "support/VirtualTime.h"
#include "support/net/FakeRemotingTransport.h"

namespace {

using platform::amf::Value;
using platform::net::CapturedRemotingRequest;
using platform::net::FakeRemotingReply;
using platform::net::FakeRemotingTransport;
using r51core::backend::DataManager;
using r51core::backend::NetController;
using r51core::backend::VO::TransportVOPtr;

// The framework's data manager with nothing of the game's on top.
class PlainDataManager : public DataManager {
public:
    PlainDataManager() : DataManager(this) {}
};

Value transportVO(const std::string& command, Value payload) {
    Value t = Value::typedObject("r51core.backend.VO.TransportVO");
    t.set("command", Value(command));
    t.set("errorVO", Value(nullptr));
    t.set("payload", std::move(payload));
    return t;
}

Value metaReply(double serverTime, const std::vector<std::string>& services) {
    Value list = Value::array();
    for (const auto& name : services) {
        Value m = Value::typedObject("r51core.backend.VO.ServiceMetaVo");
        m.set("serviceName", Value(name));
        list.push(m);
    }
    Value collection = Value::typedObject("r51core.backend.VO.ServiceMetaCollectionVo");
    collection.set("arrayOfServiceMetaVo", list);
    collection.set("batchTimeOut", Value(30000.0));
    Value payload = Value::object();
    payload.set("serviceMetaCollectionVo", collection);
    Value reply = transportVO(NetController::META_DATA_COMMAND, payload);
    reply.set("serverTime", Value(serverTime));
    return reply;
}

// Answers every call record of the batch with success, {echo: command}.
Value batchReply(const CapturedRemotingRequest& request, double serverTime) {
    Value rets = Value::array();
    Value records = request.arg(1);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string command =
            records.at(i).get("service_name").asString() + "." + records.at(i).get("method_name").asString();
        Value payload = Value::object();
        payload.set("echo", Value(command));
        rets.push(transportVO(command, payload));
    }
    Value reply = Value::object();
    reply.set("rets", rets);
    reply.set("serverTime", Value(serverTime));
    reply.set("clientSSTS", Value("77"));
    reply.set("newUnlockedList", Value::array());
    return reply;
}

// One gateway session: its own transport, controller and data manager, and what reached it.
struct Side {
    std::string name;
    std::shared_ptr<FakeRemotingTransport> remote = std::make_shared<FakeRemotingTransport>();
    NetController net; // declared before the data manager, which listens to it
    PlainDataManager dm;
    std::vector<std::string> events;

    Side(std::string n, double metaServerTime, const std::string& service) : name(std::move(n)) {
        remote->replyTo(NetController::META_DATA_COMMAND,
                        FakeRemotingReply::result(metaReply(metaServerTime, {service})));
        remote->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
        net.setRemotingTransport(remote);
        net.setDataManagerInstance(&dm);
    }

    void start() {
        dm.initialize(net);
        net.registerCommonDataHandler("newUnlockedList",
                                      [this](const Value&) { events.push_back(name + " top-level"); });
        dm.registerCommonPayloadHandlers(
            "echo", [this](const Value& v) { events.push_back(name + " payload " + v.asString()); });
    }

    void send(const std::string& command) {
        dm.send(
            command, [this](const TransportVOPtr& r) { events.push_back(name + " reply " + r->command); },
            [this](const TransportVOPtr&) { events.push_back(name + " failure"); });
    }

    [[nodiscard]] std::vector<CapturedRemotingRequest> batches() const {
        return remote->requestsFor("service_gateway.callServices");
    }
};

class TwoControllers : public ::testing::Test {
protected:
    void SetUp() override {
        Value fv = Value::object();
        fv.set("baseUrl", Value("http://127.0.0.1:1/"));
        fv.set("queryString", Value("session=abc"));
        fv.set("socialNetwork", Value("mock"));
        fv.set("gameVersion", Value("1.2.3"));
        fv.set("clientSSTS", Value("77"));
        r51core::Game::setFlashVars(fv);
    }

    testsupport::VirtualTime time;
};

TEST_F(TwoControllers, EachBatchReplyReachesOnlyItsOwnControllerAndDataManager) {
    Side a("A", 1000, "a.one");
    Side b("B", 5000, "b.two");
    a.start();
    b.start();
    time.advance(1);
    ASSERT_TRUE(a.net.metaReceived());
    ASSERT_TRUE(b.net.metaReceived());
    EXPECT_EQ(a.net.getServiceMetaData("b.two"), nullptr); // each keeps its own meta table

    a.send("a.one");
    b.send("b.two");
    time.advance(250);
    ASSERT_EQ(a.batches().size(), 1u);
    ASSERT_EQ(b.batches().size(), 1u);
    EXPECT_EQ(a.batches()[0].arg(0).asInt(), 1); // the sequences are counted apart
    EXPECT_EQ(b.batches()[0].arg(0).asInt(), 1);
    EXPECT_EQ(a.batches()[0].arg(1).at(0).get("service_name").asString(), "a");
    EXPECT_EQ(b.batches()[0].arg(1).at(0).get("service_name").asString(), "b");

    a.remote->respond(a.batches()[0].id, FakeRemotingReply::result(batchReply(a.batches()[0], 2000)));
    time.advance(1);
    EXPECT_EQ(a.events, (std::vector<std::string>{"A reply a.one", "A payload a.one", "A top-level"}));
    EXPECT_TRUE(b.events.empty());
    EXPECT_EQ(a.net.batchInFlight(), nullptr);
    ASSERT_NE(b.net.batchInFlight(), nullptr); // A's reply released only A's slot
    EXPECT_NEAR(a.dm.serverTime(), 2000, 1);   // each clock runs on from its own reply
    EXPECT_NEAR(b.dm.serverTime(), 5000, 1);

    // B's data manager has left its session: B ignores a reply with the stamp that A accepted.
    b.dm.clearClientSSTS();
    b.remote->respond(b.batches()[0].id, FakeRemotingReply::result(batchReply(b.batches()[0], 3000)));
    time.advance(1);
    EXPECT_TRUE(b.events.empty());
    EXPECT_EQ(b.dm.pendingCount(), 1u);
    EXPECT_NEAR(b.dm.serverTime(), 3000, 1); // the clock is still taken, on B's side only
    EXPECT_NEAR(a.dm.serverTime(), 2000, 1);
    EXPECT_EQ(a.events.size(), 3u);
}

} // namespace
