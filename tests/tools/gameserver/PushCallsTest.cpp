// The local game server's push registrations: "pushnotifications.registerToken" keeps the latest
// token per player, refuses other platforms and empty tokens, and the launch configuration names a
// project id only when the server is started with one.
#include "server/PushCalls.h"

#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using GameServerPush = ServerFixture;

nlohmann::json tokens(int port) {
    httplib::Client c("localhost", port);
    auto res = c.Get("/__control/push_tokens");
    return res && res->status == 200 ? nlohmann::json::parse(res->body) : nlohmann::json();
}

TEST_F(GameServerPush, TheLatestTokenIsKeptPerPlayerAndBadArgumentsAreRefused) {
    Launch l(port_, "dev-push");
    const std::string uid = std::to_string(l.config.at("userId").get<long long>());
    double seq = 1;
    auto code = [&](std::vector<Value> args) {
        return errorCodeOf(
            l.batch(seq++, {{"pushnotifications.registerToken", std::move(args)}}).get("rets")->items()[0]);
    };
    EXPECT_EQ(code({S("android"), S("first")}), 0);
    EXPECT_EQ(code({S("android"), S("second")}), 0);
    EXPECT_EQ(tokens(port_)[uid], (nlohmann::json{{"platform", "android"}, {"token", "second"}}));

    EXPECT_NE(code({S("web"), S("third")}), 0) << "another platform";
    EXPECT_NE(code({S("ios"), S("")}), 0) << "an empty token";
    EXPECT_NE(code({S("ios"), S(std::string(gameserver::PushTokenLedger::MAX_TOKEN + 1, 'x'))}), 0);
    EXPECT_NE(code({S("ios")}), 0) << "a missing token";
    EXPECT_EQ(tokens(port_)[uid].at("token"), "second") << "a refusal keeps the earlier token";
}

TEST_F(GameServerPush, TheProjectIdIsInTheLaunchConfigurationOnlyWhenTheServerHasOne) {
    EXPECT_FALSE(Launch(port_, "dev-push-a").config.contains("google_project_id"));
    gameserver::ServerOptions opt;
    opt.googleProjectId = "vess-project";
    restartServer(opt);
    EXPECT_EQ(Launch(port_, "dev-push-b").config.at("google_project_id"), "vess-project");
}

} // namespace
} // namespace toolstest
