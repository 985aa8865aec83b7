#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/ComScoreLib.h"
#include "analytics/RVTAnalytics.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Capabilities.h"
#include "platform/display/NativeApplication.h"
#include "platform/extensions/ExtensionContext.h"
#include "r51core/Game.h"
#include "support/RecordingNative.h"
#include "support/VirtualTime.h"
#include "vess/managers/nativeExtensions/NativeStartupCommand.h"
#include "vess/managers/nativeExtensions/VessNativeExtensionManager.h"

namespace {

using platform::amf::Value;
using vess::managers::nativeExtensions::NativeStartupCommand;
using vess::managers::nativeExtensions::VessNativeExtensionManager;

class NativeStartup : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
        auto vars = Value::object();
        vars.set("com_score_c2_key", "c2-value");
        vars.set("com_score_publisher_key", "publisher-secret");
        vars.set("appEnv", "Dev");
        vars.set("rvt_ios_api_key", "ios-key");
        vars.set("rvt_ios_secret_key", "ios-secret");
        vars.set("rvt_android_api_key", "android-key");
        vars.set("rvt_android_secret_key", "android-secret");
        r51core::Game::setFlashVars(vars);
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old_)); }

    // A device whose package has both the analytics library and the measurement bridge.
    void device(const std::string& manufacturer) {
        platform::Capabilities::setManufacturer(manufacturer);
        rvt = testsupport::RecordingNative::install(analytics::RVTAnalytics::EXTENSION_ID);
        comScore = testsupport::RecordingNative::install(analytics::ComScoreLib::EXTENSION_ID);
    }
    [[nodiscard]] bool tracedLine(const std::string& start) const {
        return std::any_of(traced.begin(), traced.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
    static VessNativeExtensionManager& manager() { return VessNativeExtensionManager::instance(); }

    testsupport::VirtualTime time;
    std::vector<std::string> traced;
    std::shared_ptr<testsupport::RecordingNative> rvt;
    std::shared_ptr<testsupport::RecordingNative> comScore;

private:
    platform::DebugOutput::Sink old_;
};

// Three starts of one process on an Android device: the analytics library starts once and its
// relays are registered once; each run starts a new measurement bridge, the previous one destroyed
// first, so one bridge stays alive.
TEST_F(NativeStartup, RunsAgainAtEveryStartWithOneAnalyticsStartAndOneLiveBridge) {
    device("Android Linux");
    // How many bridges are alive when each new one asks for its native context.
    std::vector<int> liveAtMaking;
    platform::ExtensionContext::setNativeFactory(
        analytics::ComScoreLib::EXTENSION_ID, [this, &liveAtMaking](const std::string&) {
            liveAtMaking.push_back(analytics::ComScoreLib::liveCount());
            ++comScore->made;
            return comScore;
        });
    for (int run = 0; run < 3; ++run) {
        manager().initialize();
    }
    EXPECT_EQ(rvt->functions(), (std::vector<std::string>{"initialize", "logAnalyticsEventAppStart"}));
    EXPECT_EQ(rvt->calls[0].args, (std::vector<std::string>{"android-key", "android-secret"}));
    EXPECT_EQ(comScore->made, 3);
    EXPECT_EQ(liveAtMaking, (std::vector<int>{0, 0, 0})) << "the previous bridge goes before a new one";
    EXPECT_EQ(comScore->count("setAppName"), 3);
    EXPECT_EQ(comScore->calls[0].args, std::vector<std::string>{"BrindleOrvaneDev"});
    EXPECT_EQ(comScore->calls[1].args, (std::vector<std::string>{"c2-value", "publisher-secret"}));
    EXPECT_EQ(comScore->calls[2].args, std::vector<std::string>{"true"});
    EXPECT_EQ(analytics::ComScoreLib::liveCount(), 1);
    EXPECT_EQ(NativeStartupCommand::status(),
              "native start-up: 3 runs, analytics started 1, measurement bridges live 1");

    // One relay pair: each deactivation and activation reaches the library once.
    rvt->calls.clear();
    auto& app = platform::NativeApplication::instance();
    app.setActive(false);
    app.setActive(true);
    EXPECT_EQ(rvt->functions(),
              (std::vector<std::string>{"logAnalyticsEventAppBackground", "logAnalyticsEventAppForeground"}));
    for (const auto& line : traced) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << "no key is traced: " << line;
    }
}

// The desktop: the package has no measurement bridge (traced at each run), the analytics library
// starts without a native call, and no key reaches a native side.
TEST_F(NativeStartup, OnTheDesktopTheBridgeCannotBeMadeAndAnalyticsStartsSilently) {
    rvt = testsupport::RecordingNative::install(analytics::RVTAnalytics::EXTENSION_ID);
    manager().initialize();
    manager().initialize();
    EXPECT_TRUE(tracedLine("some issue while initializing comscore"));
    EXPECT_FALSE(manager().hasMeasurementBridge());
    EXPECT_TRUE(rvt->calls.empty());
    EXPECT_TRUE(manager().analyticsReady());
    EXPECT_TRUE(analytics::RVTAnalytics::hasInstance());
    EXPECT_FALSE(tracedLine("some issue while initializing rvtanalytics"));
    EXPECT_EQ(NativeStartupCommand::status(),
              "native start-up: 2 runs, analytics started 1, measurement bridges live 0");
}

// A device package without the analytics library: the failure is traced on four lines, no relay is
// registered, the flag stays clear and the next run tries again; the bridge starts all the same.
TEST_F(NativeStartup, AFailedAnalyticsStartIsTracedAndTriedAgainAtTheNextRun) {
    platform::Capabilities::setManufacturer("Adobe iOS");
    comScore = testsupport::RecordingNative::install(analytics::ComScoreLib::EXTENSION_ID);
    platform::ExtensionContext::setNoContext(analytics::RVTAnalytics::EXTENSION_ID, true);
    manager().initialize();
    const auto at = std::find(traced.begin(), traced.end(), "some issue while initializing rvtanalytics");
    ASSERT_NE(at, traced.end());
    ASSERT_GE(traced.end() - at, 4);
    EXPECT_EQ(*(at + 1), "0");
    EXPECT_EQ(*(at + 2), "RVTAnalytics extension is not supported on this platform.");
    EXPECT_FALSE(manager().analyticsReady());
    EXPECT_EQ(analytics::ComScoreLib::liveCount(), 1);

    rvt = testsupport::RecordingNative::install(analytics::RVTAnalytics::EXTENSION_ID);
    manager().initialize();
    EXPECT_TRUE(manager().analyticsReady());
    // iOS starts the library but sends no app-start event.
    EXPECT_EQ(rvt->functions(), std::vector<std::string>{"initialize"});
    EXPECT_EQ(rvt->calls[0].args, (std::vector<std::string>{"ios-key", "ios-secret"}));
    EXPECT_EQ(manager().analyticsStarts(), 1);
}

// Without `appEnv` the measurement app name is the application's name alone.
TEST_F(NativeStartup, WithoutAnEnvironmentTheMeasurementAppNameStandsAlone) {
    device("Android Linux");
    auto vars = r51core::Game::getFlashVars();
    (void)vars.remove("appEnv");
    r51core::Game::setFlashVars(vars);
    manager().initialize();
    ASSERT_FALSE(comScore->calls.empty());
    EXPECT_EQ(comScore->calls[0].args, std::vector<std::string>{"BrindleOrvane"});
}

} // namespace
