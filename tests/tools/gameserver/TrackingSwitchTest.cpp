// The server's tracking switch: off, the client finds no app tag and tracks nothing; on, it finds
// what its tracker start requires and a throttle that mutes nothing.
#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace {

using namespace toolstest;

using TrackingSwitch = ServerFixture;

TEST_F(TrackingSwitch, ServesTheAppTagItsFieldsAndTheThrottleOnlyWhenOn) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        gameserver::ServerOptions opt;
        opt.tracking = on;
        restartServer(opt);
        Launch l(port_, on ? "dev-tracking-on" : "dev-tracking-off");
        EXPECT_EQ(l.config.at("bi_app_tag"), on ? "vess_local" : "");
        EXPECT_EQ(l.config.at("biLogThreshold"), 4);
        for (const char* field : {"socialNetworkUserId", "socialNetwork", "gameVersion", "appLocale",
                                  "userFbLanguage", "activeServerType"})
            EXPECT_TRUE(l.config.contains(field)) << field;
        (void)l.metaData();
        Value reply = l.batch(1, {{"user.getP0Data", {}}});
        const auto& rets = reply.get("rets")->items();
        ASSERT_EQ(rets.size(), 1u);
        const Value& tests = *payloadOf(rets[0]).get("userABTestData")->get("abTestShards")->get("tests");
        EXPECT_EQ(tests.str("logging_throttle", "absent"), on ? "1" : "absent");
    }
}

} // namespace
