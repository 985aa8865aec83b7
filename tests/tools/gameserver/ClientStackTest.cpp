// The server as the game's own remoting stack sees it: the platform's NetConnection over HTTP,
// driven by the main loop.
#include <set>

#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRemotingTransport.h"
#include "platform/net/NetConnection.h"
#include "support/RunUntil.h"

namespace toolstest {
namespace {

namespace pamf = platform::amf;
namespace pnet = platform::net;

// Drives the real client stack against the running server. SetUp connects a NetConnection with the
// URL and headers from a launch's configuration; call() turns its asynchronous calls into blocking
// ones by running the main loop, and batch() packs several commands into one gateway call.
class ClientStack : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        launch_ = std::make_unique<Launch>(port_, "dev-stack");
        // The transport gets a bare pointer to the HTTP client, so http_ has to outlive nc_.
        nc_ =
            std::make_unique<pnet::NetConnection>(std::make_shared<pnet::HttpRemotingTransport>(http_.get()));
        const auto& c = launch_->config;
        // The path is joined on with no separator, so baseUrl must end in a slash.
        nc_->connect(c["baseUrl"].get<std::string>() + "ios/amfgw?" + c["queryString"].get<std::string>());
        nc_->addHeader("gameVersion", false, c["gameVersion"].get<std::string>());
        nc_->addHeader("catalogVersion", false, c["catalogVersion"].get<std::string>());
        nc_->addHeader("clientSSTS", false, c["clientSSTS"].get<double>());
        receiver_ = std::make_shared<pnet::RemotingClient>();
        nc_->setClient(receiver_);
    }
    void TearDown() override {
        // The client goes first, so that its kept-alive connections close before the server waits on them.
        nc_.reset();
        http_.reset();
        ServerFixture::TearDown();
    }

    // Only a result handler is given, so a call that gets no result shows up as a failed wait
    // naming the command, and the empty Value is returned.
    pamf::Value call(const std::string& command, std::vector<pamf::Value> args = {}) {
        pamf::Value result;
        bool done = false;
        nc_->call(command, pnet::Responder([&](const pamf::Value& v) {
                      result = v;
                      done = true;
                  }),
                  std::move(args));
        // The reply is delivered by the main loop, so blocking without running it would never see
        // done become true.
        EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return done; }, 5)) << command;
        return result;
    }

    // The same seq goes into the gateway's arguments and into each call's digest, so the two must
    // agree.
    pamf::Value batch(double seq, const std::vector<std::string>& commands) {
        pamf::Value cred = pamf::Value::object();
        cred.set("userid", std::string(r51core::backend::build_secrets::CREDENTIALS_USER));
        cred.set("password", "");
        nc_->addHeader("Credentials", false, cred);
        pamf::Value calls = pamf::Value::array();
        for (const auto& c : commands) {
            pamf::Value r = pamf::Value::object();
            // Split at the first dot: "user.getP0Data" becomes service "user" and method
            // "getP0Data".
            r.set("service_name", c.substr(0, c.find('.')));
            r.set("method_name", c.substr(c.find('.') + 1));
            r.set("args", pamf::Value::array({"", launch_->digest("", seq)}));
            calls.push(r);
        }
        return call("service_gateway.callServices", {seq, calls});
    }

    std::unique_ptr<pnet::HttpClient> http_ = std::make_unique<pnet::HttpClient>();
    std::unique_ptr<Launch> launch_;
    std::unique_ptr<pnet::NetConnection> nc_;
    std::shared_ptr<pnet::RemotingClient> receiver_;
};

// The third command is refused on purpose, to show that one failure in a batch neither stops the
// later calls nor shifts their replies.
TEST_F(ClientStack, getsTheMetaDataThenAMixedBatch) {
    pamf::Value meta = call("service_meta.get_meta_data");
    EXPECT_EQ(meta.alias(), "r51core.backend.VO.TransportVO");
    pamf::Value list = meta.get("payload").get("serviceMetaCollectionVo").get("arrayOfServiceMetaVo");
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i)
        names.insert(list.at(i).get("serviceName").asString());
    // The set drops repeated names, so this counts distinct services.
    EXPECT_EQ(names.size(), 76u);

    pamf::Value reply =
        batch(1, {"user.getP0Data", "user.getP1Data", "crafting.startCraft", "user.getP2Data"});
    pamf::Value rets = reply.get("rets");
    ASSERT_EQ(rets.size(), 4u);
    EXPECT_EQ(rets.at(1).get("payload").get("userMeta").get("UserVO").alias(),
              "com.tovrin.backend.VO.UserVO");
    // Sent without its arguments, so it must carry an error; the fallback of 0 makes a missing
    // code fail here.
    EXPECT_NE(rets.at(2).get("errorVO").get("errorCode").asNumber(0), 0);
    EXPECT_EQ(rets.at(3).get("command").asString(), "user.getP2Data");
    EXPECT_EQ(reply.get("clientSSTS").asNumber(), launch_->config["clientSSTS"].get<double>());
}

TEST_F(ClientStack, deliversInjectedReplyHeadersToTheClientObject) {
    std::string refresh;
    // The handler must be registered before the batch, whose reply brings the header.
    receiver_->on("RefreshBrowser", [&](const pamf::Value& v) { refresh = v.asString(); });
    ASSERT_EQ(
        addFault({{"target", "batch"}, {"kind", "header"}, {"header", "RefreshBrowser"}, {"value", "yesSS"}}),
        200);
    pamf::Value reply = batch(1, {"user.getUserStats"});
    // The injected header comes in addition to the normal reply, which still holds its one result.
    EXPECT_EQ(reply.get("rets").size(), 1u);
    EXPECT_EQ(refresh, "yesSS");
}

} // namespace
} // namespace toolstest
