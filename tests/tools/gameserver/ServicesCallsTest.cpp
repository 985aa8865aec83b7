// The server's service switch: the outside services' keys go into the launch configuration, the ad
// A/B value into P0's shards; anything but a service key is refused and changes nothing.
#include "server/ServicesCalls.h"

#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ServerHarness.h"

namespace toolstest {
namespace {

using ServicesSwitch = ServerFixture;

int post(int port, const std::string& body) {
    httplib::Client c("localhost", port);
    auto res = c.Post("/__control/services", body, "application/json");
    return res ? res->status : -1;
}

std::string abValue(Launch& l) {
    (void)l.metaData();
    Value reply = l.batch(1, {{"user.getP0Data", {}}});
    const Value& tests =
        *payloadOf(reply.get("rets")->items()[0]).get("userABTestData")->get("abTestShards")->get("tests");
    return tests.str("is_burstly_enabled", "absent");
}

TEST_F(ServicesSwitch, KeysReachTheLaunchConfigurationAndTheAdValueTheShards) {
    std::string generated;
    {
        Launch before(port_, "dev-services-a");
        EXPECT_FALSE(before.config.contains("burstly_app_android_id"));
        // The generated A/B test's own value, which turns the ads off.
        generated = abValue(before);
        EXPECT_EQ(generated, "1");
    }
    ASSERT_EQ(post(port_, R"({"keys": {"com_score_c2_key": "c2", "com_score_publisher_key": "pub",
                                      "appEnv": "_local", "rvt_android_api_key": "api",
                                      "burstly_app_android_id": "ads", "crittercism_android_appId": "crash"},
                            "is_burstly_enabled": "2"})"),
              200);
    Launch after(port_, "dev-services-b");
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"com_score_c2_key", "c2"},
                                     {"com_score_publisher_key", "pub"},
                                     {"appEnv", "_local"},
                                     {"rvt_android_api_key", "api"},
                                     {"burstly_app_android_id", "ads"},
                                     {"crittercism_android_appId", "crash"}})
        EXPECT_EQ(after.config.value(key, "absent"), value) << key;
    EXPECT_EQ(after.config.at("isPayer"), false) << "the keys it had stay";
    EXPECT_EQ(abValue(after), "2");

    // A null drops a key again, and gives the A/B test back to the generated value.
    ASSERT_EQ(post(port_, R"({"keys": {"appEnv": null}, "is_burstly_enabled": null})"), 200);
    Launch dropped(port_, "dev-services-c");
    EXPECT_FALSE(dropped.config.contains("appEnv"));
    EXPECT_EQ(abValue(dropped), generated);
}

TEST_F(ServicesSwitch, AnythingButAServiceKeyIsRefusedWhole) {
    const char* refused[] = {
        "not json",
        R"(["keys"])",
        R"({"keys": {"burstly_app_id": "ads", "baseUrl": "http://elsewhere/"}})",
        R"({"keys": {"rvt_": "no name after the prefix"}})",
        R"({"keys": {"burstly_app_id": 12}})",
        R"({"is_burstly_enabled": 2})",
    };
    for (const char* body : refused)
        EXPECT_EQ(post(port_, body), 400) << body;
    Launch l(port_, "dev-services-d");
    EXPECT_FALSE(l.config.contains("burstly_app_id")) << "a refused switch changes nothing";
    EXPECT_NE(l.config.value("baseUrl", ""), "http://elsewhere/");
}

} // namespace
} // namespace toolstest
