/*
 * Runs the analytics wrapper against a recording native library and a captured debug output. Each
 * test picks a platform through the manufacturer string, drives the wrapper, then compares the
 * recorded function names, arguments and traced lines. The wrapper's global instance can be
 * initialized just once until it is reset, so the order of initialize, instance and reset matters
 * throughout.
 */
#include "analytics/RVTAnalytics.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/ExtensionContext.h"
#include "support/RecordingNative.h"

namespace {

using analytics::RVTAnalytics;
using platform::amf::Value;

class RVTAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the old one back before the
        // fixture dies.
        old_ = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old_)); }
    // The manufacturer string is what selects the platform here, so call this before the
    // initialize whose behaviour is under test.
    static void runOn(const std::string& manufacturer) {
        platform::Capabilities::setManufacturer(manufacturer);
    }
    // Every operation once, in the order of the library's table.
    static void everyEvent(RVTAnalytics& a) {
        a.logAnalyticsEvent("tapped");
        a.startAutoEventService();
        a.logAnalyticsEventAppStart();
        a.logAnalyticsEventAppEnd();
        a.logAnalyticsEventAppForeground();
        a.logAnalyticsEventAppBackground();
        auto details = Value::object();
        details.set("k", "v");
        a.logAnalyticsEventWithContext("scope", details);
        a.flushAnalyticsQueue();
    }

    // As a member initializer this installs the recorder before SetUp and the test body, so the
    // first initialize is already recorded.
    std::shared_ptr<testsupport::RecordingNative> native =
        testsupport::RecordingNative::install(RVTAnalytics::EXTENSION_ID);
    std::vector<std::string> traced;

private:
    platform::DebugOutput::Sink old_;
};

// Which operations reach the library, by platform: the desktop none but the referral store, iOS
// neither the app-start nor the lifecycle events, Android all.
TEST_F(RVTAnalyticsTest, EachPlatformCallsOnlyWhatTheLibraryRunsThere) {
    struct Case {
        const char* manufacturer;
        std::vector<std::string> functions;
    };
    const Case cases[] = {
        {"Vess desktop", {"showReferralStore", "hideReferralStore"}},
        {"Adobe iOS",
         {"initialize", "logAnalyticsEvent", "logAnalyticsEventWithContext", "flushAnalyticsQueue",
          "showReferralStore", "hideReferralStore"}},
        {"Android Linux",
         {"initialize", "logAnalyticsEvent", "startAutoEventService", "logAnalyticsEventAppStart",
          "logAnalyticsEventAppEnd", "logAnalyticsEventAppForeground", "logAnalyticsEventAppBackground",
          "logAnalyticsEventWithContext", "flushAnalyticsQueue", "showReferralStore", "hideReferralStore"}},
    };
    // One recorder serves the three cases, so its calls are cleared at the start of each round;
    // the comparison covers names, order and count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manufacturer);
        runOn(c.manufacturer);
        native->calls.clear();
        RVTAnalytics::initialize("key", "secret");
        auto& a = RVTAnalytics::instance();
        everyEvent(a);
        a.showReferralStore("com.example.vess", "device-1");
        a.hideReferralStore();
        EXPECT_EQ(native->functions(), c.functions);
        // Without this reset the next round's initialize would throw, as a global instance would
        // still exist.
        RVTAnalytics::reset();
    }
}

TEST_F(RVTAnalyticsTest, InitializeHandsTheKeysOnAndMissingOnesAsNull) {
    runOn("Android Linux");
    RVTAnalytics::initialize(std::nullopt, "secret");
    ASSERT_EQ(native->calls.size(), 1u);
    // A missing key keeps its place as the text "null", so the secret stays the second argument.
    EXPECT_EQ(native->calls[0].args, (std::vector<std::string>{"null", "secret"}));
    // The secret may go to the library but must not show up in any traced line.
    for (const auto& line : traced) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

// Two lists paired by position; values of any kind as text, a number in decimal.
TEST_F(RVTAnalyticsTest, AContextEventSendsKeysAndValuesAsTwoListsPairedByPosition) {
    runOn("Adobe iOS");
    RVTAnalytics::initialize("key", "secret");
    // Drops the recorded initialize, so that index 0 below is the first context event.
    native->calls.clear();
    auto details = Value::object();
    details.set("user_id", "me_1");
    details.set("count", 12);
    details.set("first", true);
    // A null value must still fill its position, as an empty text; leaving it out would shift the
    // values after it against their keys.
    details.set("gone", Value::null());
    RVTAnalytics::instance().logAnalyticsEventWithContext("user_info", details);
    RVTAnalytics::instance().logAnalyticsEventWithContext("empty", Value::object());
    ASSERT_EQ(native->calls.size(), 2u);
    // The arguments are the scope, the key list and the value list, in that order.
    const auto& keys = native->calls[0].args[1];
    const auto& values = native->calls[0].args[2];
    EXPECT_EQ(native->calls[0].args[0], "user_info");
    // No order is promised across the map; the pairs are: a key's value stands at its position.
    const auto split = [](const std::string& list) {
        // Drops the first and last character and cuts the rest at each bar. The bar added at the
        // end flushes the last item, so "[x|]" gives "x" and an empty text. An empty list "[]"
        // would give one empty item, which is why the empty event is compared as raw text below.
        std::vector<std::string> items;
        std::string item;
        for (char ch : list.substr(1, list.size() - 2) + "|") {
            if (ch == '|') {
                items.push_back(item);
                item.clear();
            } else {
                item += ch;
            }
        }
        return items;
    };
    const auto keyList = split(keys);
    const auto valueList = split(values);
    // Equal sizes have to hold before the loop, which reads both lists with one index.
    ASSERT_EQ(keyList.size(), 4u) << keys;
    ASSERT_EQ(valueList.size(), 4u) << values;
    const std::map<std::string, std::string> expected = {
        {"user_id", "me_1"}, {"count", "12"}, {"first", "true"}, {"gone", ""}};
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        // Stops at an unknown key, since expected.at would throw for it.
        ASSERT_EQ(expected.count(keyList[i]), 1u) << keyList[i];
        EXPECT_EQ(valueList[i], expected.at(keyList[i])) << keyList[i];
    }
    // An event without details still sends both lists, each as an empty pair of brackets.
    EXPECT_EQ(native->calls[1].args, (std::vector<std::string>{"empty", "[]", "[]"}));
}

TEST_F(RVTAnalyticsTest, TheSingleInstanceRules) {
    EXPECT_FALSE(RVTAnalytics::hasInstance());
    try {
        (void)RVTAnalytics::instance();
        ADD_FAILURE() << "no instance before initialize";
    } catch (const platform::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Forgot to call RVTAnalytics.initialze!");
    }
    RVTAnalytics::initialize("a", "b");
    // The address is kept to show later that the refused second initialize did not replace the
    // instance.
    RVTAnalytics* first = &RVTAnalytics::instance();
    try {
        RVTAnalytics::initialize("c", "d");
        ADD_FAILURE() << "a second initialize";
    } catch (const platform::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Can't initialize RVTAnalytics twice!");
    }
    EXPECT_EQ(&RVTAnalytics::instance(), first);

    // One built beside it warns, framed by two lines of asterisks above and below, and still starts
    // the library again.
    runOn("Android Linux");
    // Clears what the first initialize left, so that the checks below see the second object alone.
    native->calls.clear();
    traced.clear();
    RVTAnalytics beside("a", "b");
    const std::string stars(16, '*');
    // The whole trace is compared, so an extra line, a missing one or another order fails.
    EXPECT_EQ(traced,
              (std::vector<std::string>{stars, stars,
                                        "Creating a new RVTAnalytics instance when there is already a "
                                        "global instance available via RVTAnalytics.instance! ",
                                        stars, stars}));
    // The constructor itself starts the library; this object never went through the static
    // initialize.
    EXPECT_EQ(native->functions(), std::vector<std::string>{"initialize"});
}

// On a device whose package lacks the library, the start fails to its caller and leaves nothing;
// off the devices the referral store's calls without a context do nothing.
TEST_F(RVTAnalyticsTest, WithoutAContextADeviceStartFailsAndTheDesktopDoesNothing) {
    // Takes the extension context away while the recorder stays installed, so a call that still
    // got through would be seen.
    platform::ExtensionContext::setAvailable(false);
    runOn("Adobe iOS");
    EXPECT_THROW(RVTAnalytics::initialize("a", "b"), platform::Error);
    // A failed start must leave no instance, or the desktop initialize below would be refused as a
    // second one.
    EXPECT_FALSE(RVTAnalytics::hasInstance());
    EXPECT_THROW((void)RVTAnalytics::instance(), platform::Error);

    runOn("Vess desktop");
    RVTAnalytics::initialize("a", "b");
    RVTAnalytics::instance().showReferralStore("com.example.vess", "device-1");
    RVTAnalytics::instance().hideReferralStore();
    // Covers the whole test: neither the failed device start nor the two desktop store calls
    // reached the library.
    EXPECT_TRUE(native->calls.empty());
}

// The game passes the app id and the user id; the two addresses are the build's settings.
TEST_F(RVTAnalyticsTest, TheReferralStoreTakesTheBuildsAddresses) {
    // The store call is expected to work even though both keys are missing.
    RVTAnalytics::initialize(std::nullopt, std::nullopt);
    RVTAnalytics::instance().showReferralStore("com.example.vess", "device-1");
    ASSERT_EQ(native->calls.size(), 1u);
    const auto& args = native->calls[0].args;
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "com.example.vess");
    EXPECT_EQ(args[1], "device-1");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // address begins with the scheme.
    EXPECT_EQ(args[2].rfind("https://", 0), 0u);
    EXPECT_NE(args[2].find("/mobilenetwork/referralstore/bootstrap/"), std::string::npos);
    EXPECT_NE(args[3].find("/mobilenetwork/referralstore/v1/config"), std::string::npos);

    // A build whose app id is empty skips the store, traced.
    native->calls.clear();
    // The empty id is refused before the bridge: nothing is recorded and the trace gives the
    // reason.
    RVTAnalytics::instance().showReferralStore("");
    EXPECT_TRUE(native->calls.empty());
    EXPECT_NE(std::find(traced.begin(), traced.end(), "referral store not shown: no app id"), traced.end());
}

} // namespace
