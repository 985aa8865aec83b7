/*
 * Checks two jobs of Preloader: turning launch parameters into tracking values and a geo log
 * address, and polling an application until its start-up progress reads 100. The tracking tests
 * start from one complete parameter set and spoil entries in it; the device id comes from the
 * shared DeviceConfigManager, which the fixture fills first. The poll tests run on a virtual
 * clock, so frames pass when a test advances it, and FakeApp counts the reads to show in which one
 * startup was called.
 */
#include "r51core/Preloader.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "r51core/device/IMobileDeviceIdentification.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/VirtualTime.h"

using platform::amf::Value;
using r51core::BiTrackerValues;
using r51core::Preloader;

namespace {

struct FixedDevice : r51core::device::IMobileDeviceIdentification {
    [[nodiscard]] std::string deviceUid() const override { return "dev42"; }
};

// A complete set that passes the checks. Each call builds a new object, so spoiling an entry in
// one case does not carry over to the next.
Value trackingParameters() {
    Value p = Value::object();
    p.set("bi_app_tag", Value::string("vess_app"));
    p.set("socialNetworkUserId", Value::string("sn7"));
    p.set("socialNetwork", Value::string("android"));
    p.set("gameVersion", Value::string("1.5.2"));
    p.set("appLocale", Value::string("fr_fr"));
    p.set("userFbLanguage", Value::string("EN_us"));
    p.set("activeServerType", Value::integer(0));
    p.set("userId", Value::string("1001"));
    return p;
}

struct RecordingTracker : r51core::IBiTracker {
    std::vector<BiTrackerValues> starts;
    // Counts as initialised from the first recorded start on.
    [[nodiscard]] bool isInitialized() const override { return !starts.empty(); }
    void initialize(const BiTrackerValues& v, bool) override { starts.push_back(v); }
};

class PreloaderTrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        r51core::managers::DeviceConfigManager::instance().setMobileDeviceIdentification(
            std::make_shared<FixedDevice>());
    }
};

} // namespace

TEST_F(PreloaderTrackingTest, WorksOutTheTrackingValuesFromTheLaunchParameters) {
    const auto v = Preloader::biTrackerValuesFrom(trackingParameters());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->userId, "dev42_1001"); // the device's id, not socialNetworkUserId
    EXPECT_EQ(v->appTag, "vess_app");
    EXPECT_EQ(v->network, "a");
    // The part before the underscore becomes lower case and the part after it upper case: "fr_fr"
    // gives "fr_FR", and "EN_us" gives "en_US" below.
    EXPECT_EQ(v->locale, "fr_FR");
    EXPECT_EQ(v->language, "en_US");
    // The world is one higher than the server type: activeServerType 0 gives world 1. Zero is
    // therefore a valid server type, not a missing one.
    EXPECT_EQ(v->world, 1);
}

TEST_F(PreloaderTrackingTest, ChecksTheParametersInOrderAndStartsNothingWithoutAnAppTag) {
    struct Case {
        const char* emptied;
        const char* message;
    };
    // The rows stand in the order in which the checks run, and the inner loop below relies on
    // that. The messages do not always use the parameter's key: appLocale is reported as "app
    // locale".
    const Case cases[] = {
        {"socialNetworkUserId", "socialNetworkUserId in Flash Vars needs to be set."},
        {"socialNetwork", "socialNetwork in Flash Vars needs to be set."},
        {"gameVersion", "gameVersion in Flash Vars needs to be set."},
        {"appLocale", "app locale in Flash Vars needs to be set."},
        {"userFbLanguage", "user fb language in Flash Vars needs to be set."},
        {"activeServerType", "user active server in Flash Vars needs to be set."},
    };
    for (const auto& c : cases) {
        Value p = trackingParameters();
        p.set(c.emptied, Value::string(""));
        // Everything after the emptied one is missing too: the first failing check names it.
        bool after = false;
        for (const auto& cc : cases) {
            if (after) {
                p.set(cc.emptied, Value::null());
            }
            // Updated last, so the emptied parameter keeps its empty string and the rows behind it
            // become null. For gameVersion that nulls appLocale, userFbLanguage and
            // activeServerType. Comparing addresses works because both loops walk the same array
            // by reference.
            after = after || &cc == &c;
        }
        try {
            (void)Preloader::biTrackerValuesFrom(p);
            ADD_FAILURE() << c.emptied << " passed";
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }

    // A network name that is not known is an error rather than being passed on, and so is a locale
    // with no underscore to split at.
    Value unknown = trackingParameters();
    unknown.set("socialNetwork", Value::string("myspace"));
    EXPECT_THROW((void)Preloader::biTrackerValuesFrom(unknown), platform::Error);
    Value noUnderscore = trackingParameters();
    noUnderscore.set("appLocale", Value::string("french"));
    EXPECT_THROW((void)Preloader::biTrackerValuesFrom(noUnderscore), platform::Error);

    Value untagged = trackingParameters();
    untagged.set("bi_app_tag", Value::string(""));
    untagged.set("gameVersion", Value::null()); // no tag: nothing is checked either
    RecordingTracker tracker;
    EXPECT_FALSE(Preloader::initBiTrackerFromObject(untagged, tracker));
    EXPECT_TRUE(tracker.starts.empty());
}

TEST_F(PreloaderTrackingTest, GeoLogAddressPercentEncodesEveryValueAndLeavesTodaysValuesAsTheyAre) {
    Preloader::setGeoLogHost("http://127.0.0.1:9000");
    BiTrackerValues v;
    v.appTag = "vess_app";
    v.userId = "dev-42_1001";
    v.locale = "fr_FR";
    v.network = "a";
    EXPECT_EQ(
        Preloader::geoLogUrl(v),
        "http://127.0.0.1:9000/g?app=vess_app&user_id=dev-42_1001&app_locale=fr_FR&network=a&view_network=a");
    // Left as it is, the & would end user_id and start another parameter. The space becomes %20,
    // not a plus sign, and é becomes two escapes because it is two bytes in UTF-8.
    v.userId = "a&b=c d/é";
    EXPECT_EQ(Preloader::geoLogUrl(v), "http://127.0.0.1:9000/g?app=vess_app&user_id=a%26b%3Dc%20d%2F%C3%A9"
                                       "&app_locale=fr_FR&network=a&view_network=a");
}

namespace {

// An application whose progress the test sets; it records the glue's calls.
struct FakeApp : r51core::IR51App {
    int progress = 0;
    int reads = 0;
    std::vector<std::string> calls;
    void initializeApp() override { calls.push_back("initializeApp"); }
    // Stores the read count at the moment of the call, which ties startup to one particular poll.
    void startup() override { calls.push_back("startup at read " + std::to_string(reads)); }
    int startupProgressPercentComplete() override {
        ++reads;
        return progress;
    }
};

// The length of one frame in milliseconds at 60 frames a second, about 16.67.
constexpr double FRAME = 1000.0 / 60;

} // namespace

TEST(PreloaderPollTest, CallsStartupInTheFirstFrameThatReadsHundredAndOnlyOnce) {
    testsupport::VirtualTime time;
    FakeApp app;
    Preloader::initializationIfNoPreloader(app);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"initializeApp"}));
    time.advance(FRAME * 5);
    const int readsBefore = app.reads;
    EXPECT_GE(readsBefore, 5); // one read a frame
    app.progress = 100;
    time.advance(FRAME);
    // One more read than before: the poll that first sees 100 calls startup itself, not a frame
    // later.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"initializeApp",
                                                   "startup at read " + std::to_string(readsBefore + 1)}));
    time.advance(FRAME * 5);
    EXPECT_EQ(app.reads, readsBefore + 1); // the poll ended
}

TEST(PreloaderPollTest, ASoftRestartDuringLoadingEndsThePreviousStartsPoll) {
    testsupport::VirtualTime time;
    FakeApp app;
    Preloader::initializationIfNoPreloader(app);
    time.advance(FRAME * 3);
    // Nothing stops the first poll explicitly, so starting again has to retire it.
    Preloader::initializationIfNoPreloader(app); // the restart's start; the old poll is still queued
    time.advance(FRAME * 3);
    app.reads = 0;
    time.advance(FRAME * 4);
    // Over four frames a single poll reads about four times, with one read to spare; two polls
    // would read about eight times.
    EXPECT_LE(app.reads, 5); // one poll, not two
    app.progress = 100;
    time.advance(FRAME * 3);
    int startups = 0;
    for (const auto& c : app.calls) {
        // Searching backwards from position 0 is a starts-with test, so the entry counts whatever
        // read number follows it.
        startups += c.rfind("startup", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(startups, 1);
}
