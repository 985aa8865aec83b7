#include "r51core/utils/Redaction.h"

#include <gtest/gtest.h>

namespace {

using r51core::utils::Redaction;

// The launch configuration's service keys: the secrets and the measurement bridge's two keys are
// masked, the ids that name an account in the clear stay readable.
TEST(Redaction, TheServiceKeysOfTheLaunchConfigurationThatAreSecret) {
    struct Case {
        const char* key;
        bool secret;
    };
    const Case cases[] = {
        {"com_score_c2_key", true},
        {"com_score_publisher_key", true},
        {"rvt_ios_secret_key", true},
        {"rvt_android_api_key", true},
        {"queryString", true},
        {"com_score_extid", false},
        {"rvt_ios_bundle_app_id", false},
        {"crittercism_ios_appId", false},
        {"appEnv", false},
        {"com_score_c2_key_hint", false},
    };
    auto launch = platform::amf::Value::object();
    for (const auto& c : cases) {
        EXPECT_EQ(Redaction::isSecretKey(c.key), c.secret) << c.key;
        launch.set(c.key, platform::amf::Value(std::string("value of ") + c.key));
    }
    const auto shown = Redaction::redact(launch);
    for (const auto& c : cases) {
        EXPECT_EQ(shown.get(c.key).asString() == Redaction::MASK, c.secret) << c.key;
    }
}

} // namespace
