/*
 * Drives the tracking wrapper through a real start from launch parameters and reads back the lines
 * it sends. Each test sets the flash vars, the priority table and the A/B shard list, starts the
 * tracker through Preloader, makes tracking calls and compares the recorded lines. Most lines wait
 * in the log manager's queue, so a test has to flush before it reads them. The wrapper's state is
 * static and a start counts once per process, which is why tests that loop over several
 * configurations call freshProcess for each.
 */
#include "r51core/backend/managers/TrackerWrapper.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/Game.h"
#include "r51core/Preloader.h"
#include "r51core/backend/ClientErrorReportManager.h"
#include "r51core/backend/managers/TrackerEventPriorityManager.h"
#include "r51core/managers/ABTestManager.h"
#include "tracker/TrackerFixture.h"

namespace {

using platform::amf::Value;
using r51core::backend::managers::TrackerEventPriorityManager;
using r51core::backend::managers::TrackerWrapper;
using Fields = std::vector<std::string>;

// The game's table adds no entries; a test table may.
class Priorities final : public TrackerEventPriorityManager {
public:
    Priorities() = default;
    void set(const std::string& code, int priority) { priorities_[code] = priority; }
};

class RecordingReporter final : public r51core::backend::ClientErrorReportManager {
public:
    std::vector<std::string> reports; // "code file: message"
    // Keeps the code, file and text and calls neither callback. A null error is recorded with an
    // empty message.
    void reportError(const std::exception* error, std::int32_t code, const std::string& file,
                     std::function<void()>, std::function<void()>) override {
        reports.push_back(std::to_string(code) + " " + file + ": " + (error ? error->what() : ""));
    }
};

// A complete set of parameters that starts tracking as it stands. Each call builds a new object,
// so a test can change or remove one field without touching the next test's set.
Value launchParameters() {
    Value p = Value::object();
    p.set("bi_app_tag", "vess_local");
    p.set("socialNetworkUserId", "17");
    p.set("socialNetwork", "mock");
    p.set("gameVersion", "1.2.3");
    p.set("appLocale", "en_us");
    p.set("userFbLanguage", "de_de");
    p.set("activeServerType", 0);
    p.set("userId", 17);
    p.set("baseUrl", "http://127.0.0.1:9/");
    return p;
}

class TrackerWrapperTest : public trackertest::TrackerFixture {
protected:
    Priorities table;
    RecordingReporter reporter;

    void SetUp() override {
        TrackerFixture::SetUp();
        TrackerWrapper::setEndpoint(ENDPOINT);
        r51core::backend::ClientErrorReportManager::install(&reporter);
    }
    void TearDown() override {
        // The reporter is a member of this fixture and is installed by address, so it has to be
        // uninstalled before the fixture goes away.
        r51core::backend::ClientErrorReportManager::install(nullptr);
        TrackerFixture::TearDown();
    }

    // Tracking as the start-up leaves it: launch parameters with the threshold, the table, the
    // A/B tests ready with the throttle (none: not ready).
    void startWith(const std::optional<Value>& threshold, const std::optional<Value>& throttle,
                   bool withTable = true) {
        Value p = launchParameters();
        if (threshold) {
            p.set("biLogThreshold", *threshold);
        }
        // The threshold travels in the flash vars, so they have to be in place before the first
        // filtered call reads it.
        r51core::Game::setFlashVars(p);
        if (withTable) {
            TrackerEventPriorityManager::registerTable(&table);
        }
        // Without a throttle the shard list is still set, as an empty object.
        Value shards = Value::object();
        if (throttle) {
            shards.set("logging_throttle", *throttle);
        }
        r51core::managers::ABTestManager::instance().setAbTestShardList(shards);
        // A fatal assertion needs a function that returns void, so this helper cannot hand back a
        // result.
        ASSERT_TRUE(r51core::Preloader::initBiTrackerFromObject(p));
        // Flushed and forgotten here so that a test sees just the lines of its own calls.
        tracker.logManager()->flushQue(); // the start's system line
        forget();
    }
    TrackerWrapper& wrapper() { return TrackerWrapper::getTrackerWrapperInstance(); }
};

TEST_F(TrackerWrapperTest, TheFilterMatrix) {
    // Which of: error, game action, tutorial game action, clicked link, device info, payment.
    struct Case {
        // In "sent" each of the six calls has a letter if its line goes out and a dash if not.
        // Spaces and dashes are for the reader and are dropped before the comparison.
        const char* name;
        std::optional<Value> threshold;
        std::optional<Value> throttle;
        bool table;
        const char* sent;
    };
    // With "1.9" the error still goes out, while a throttle of 2 mutes it, so the fraction is not
    // rounded up.
    Value inARecord = Value::object();
    inARecord.set("value", "1.9");
    // Device info and payment go out in every row. The others need both a threshold that lets them
    // through and a registered table. The throttle then mutes from below as it grows: 2 stops the
    // error, 4 also the tutorial's action, 5 the plain action too, and the clicked link still
    // passes at 5.
    const std::vector<Case> cases = {
        {"threshold missing", std::nullopt, std::nullopt, true, "---- D P"},
        {"threshold 0", Value("0"), std::nullopt, true, "---- D P"},
        {"threshold 4, throttle absent", Value("4"), std::nullopt, true, "E A T C D P"},
        {"threshold 4 as a number, throttle 2", Value(4), Value("2"), true, "- A T C D P"},
        {"throttle 4 mutes the tutorial's actions", Value("4"), Value(4), true, "- A - C D P"},
        {"throttle 5 mutes every action", Value("4"), Value("5"), true, "- - - C D P"},
        {"a throttle in a record with a fraction", Value("4"), inARecord, true, "E A T C D P"},
        {"a throttle that is not a number counts as 0", Value("4"), Value("high"), true, "E A T C D P"},
        {"no registered table", Value("4"), std::nullopt, false, "---- D P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The threshold is fixed by the first filtered call, so without a fresh process the first
        // row's value would decide all the later ones. The endpoint and the reporter are set again
        // after it.
        freshProcess();
        TrackerWrapper::setEndpoint(ENDPOINT);
        r51core::backend::ClientErrorReportManager::install(&reporter);
        startWith(c.threshold, c.throttle, c.table);
        wrapper().trackError("IO_NET_FAILURE", "NetController");
        wrapper().trackGameAction("ctx", "upgrade", 3, 10);
        wrapper().trackGameAction("tutorial", "step_1", 3, 10, false, std::nullopt, true, Value(), true);
        wrapper().trackClickedLink("mobile", 3, 10);
        wrapper().trackDeviceInfo(Value::object());
        wrapper().trackPayment("crafting", "wood", 2, "wood", 3, 10, 40);
        tracker.logManager()->flushQue();
        std::string sent;
        bool actionSeen = false;
        auto lines = this->lines();
        std::reverse(lines.begin(), lines.end()); // a flush sends newest first
        for (const auto& l : lines) {
            const std::string tag = l.get("tag");
            if (tag == "system") {
                continue;
            }
            // A clicked link line under the app "click_track" is left out, so that C stands for
            // the line under the game's own app.
            if (tag == "clicked_link" && l.get("app") == "click_track") {
                continue;
            }
            // Both game actions carry the same tag. "step_1" marks the tutorial's one, which keeps
            // it a T even if the plain action was muted, and a second action line is a T as well.
            // A tag not known here becomes "?" and fails the comparison.
            const char* letter = tag == "error" ? "E"
                                 : tag == "game_action"
                                     ? (actionSeen || l.get("action") == "step_1" ? "T" : "A")
                                 : tag == "clicked_link" ? "C"
                                 : tag == "device_info"  ? "D"
                                 : tag == "money"        ? "P"
                                                         : "?";
            actionSeen = actionSeen || tag == "game_action";
            sent += letter;
        }
        // "- A - C D P" becomes "ACDP", so the order of the lines is checked along with their
        // presence.
        std::string expected;
        for (char ch : std::string(c.sent)) {
            if (ch != ' ' && ch != '-') {
                expected += ch;
            }
        }
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(TrackerWrapperTest, TheThresholdIsReadOnceAndTheThrottleFollowsTheABTests) {
    startWith(Value("4"), Value("2"));
    // -1 stands for a throttle that has not been read yet.
    EXPECT_EQ(TrackerWrapper::biLogSetting(), -1) << "not read before the first filtered call";
    // A throttle of 2 mutes this error, yet the call still reads both settings: the filter has to
    // know them before it can decide.
    wrapper().trackError("r", "c");
    EXPECT_EQ(wrapper().biLogThreshold(), 4);
    EXPECT_EQ(TrackerWrapper::biLogSetting(), 2);
    // Both sources change now: the flash vars say 0 and the A/B tests are reset. The next call
    // must pick up neither, the threshold because it is read once and the throttle because there
    // are no ready tests to read it from.
    Value later = r51core::Game::getFlashVars();
    later.set("biLogThreshold", "0");
    r51core::Game::setFlashVars(later);
    r51core::managers::ABTestManager::instance().reset();
    wrapper().trackError("r", "c");
    EXPECT_EQ(wrapper().biLogThreshold(), 4) << "fixed by the first call";
    EXPECT_EQ(TrackerWrapper::biLogSetting(), 2) << "kept while the A/B tests are not ready";
}

TEST_F(TrackerWrapperTest, OperationsShapeTheirLines) {
    startWith(Value("4"), std::nullopt);
    struct Case {
        const char* name;
        std::function<void()> track;
        Fields after; // what follows the tag of the first line
    };
    // The fields are compared in order and with repeats, so the payment's "subtype" has to appear
    // twice. A level of -1 goes out as 4294967295, its value as an unsigned 32-bit number, while
    // exp keeps its sign.
    const std::vector<Case> cases = {
        {"level and xp -1",
         [&] { wrapper().trackGameAction("castle", "upgrade", -1, -1); },
         {"context=castle", "action=upgrade", "exp=-1", "level=4294967295", "engaged=1", "world=1"}},
        {"an authorisation is a game action without an action",
         [&] { wrapper().trackAuthorization("login", 3, 0, "done", "facebook"); },
         {"context=login", "level=3", "engaged=1", "world=1", "step=done", "type=facebook"}},
        {"a network mapping with the secondary network",
         [&] { wrapper().trackSocialNetworkMappingInfo("keep_mobile", "social", 5, "f", "1001", 3, 0); },
         {"context=keep_mobile", "action=social", "engaged=1", "world=1", "secondary_network=f",
          "secondary_user_id=1001"}},
        {"a payment fills the shared money record and the player stats",
         [&] { wrapper().trackPayment("ink_meter", "ink", 3, "meter_level_2", 6, 40, 12); },
         {"type=ink_meter", "currency=ink", "amount=3", "subtype=meter_level_2", "subtype=meter_level_2",
          "balance=12", "exp=40", "level=6", "engaged=0", "world=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        c.track();
        tracker.logManager()->flushQue();
        ASSERT_FALSE(lines().empty());
        // A flush sends the newest line first, so the last one recorded is the first one the call
        // made.
        EXPECT_EQ(lines().back().after("tag"), c.after);
    }
}

TEST_F(TrackerWrapperTest, DataLoadingStepsReportTheirErrorsAndTrackingGoesOn) {
    startWith(Value("4"), std::nullopt);
    // The second start finds its timer running and the end for USER_P2_DATA finds none. Both
    // become reports with code 305 instead of exceptions that reach the caller, and neither sends
    // a line.
    wrapper().trackDataLoadingStart("USER_P0_DATA");
    wrapper().trackDataLoadingStart("USER_P0_DATA");
    wrapper().trackDataLoadingEnd(0, "USER_P2_DATA");
    EXPECT_EQ(reporter.reports,
              (Fields{"305 TrackerWrapper: Timing as already started for dataLoadingUSER_P0_DATA",
                      "305 TrackerWrapper: Key does not exists"}));
    // The rejected second start left the first timer in place, so this end still finds it. The
    // loading lines are read without a flush because they do not wait in the queue.
    wrapper().trackDataLoadingEnd(0, "USER_P0_DATA");
    Fields locations;
    for (const auto& l : lines()) {
        locations.push_back(l.get("location"));
    }
    EXPECT_EQ(locations, (Fields{"dataLoading_USER_P0_DATA_start", "dataLoading_USER_P0_DATA_end"}));
}

TEST_F(TrackerWrapperTest, AThrottledEndKeepsItsTimerUntilTheNextReset) {
    startWith(Value("4"), std::nullopt);
    r51core::managers::ABTestManager::instance().reset(); // the start went out before the A/B tests
    wrapper().trackDataLoadingStart("USER_P1_DATA");
    Value shards = Value::object();
    shards.set("logging_throttle", "2");
    r51core::managers::ABTestManager::instance().setAbTestShardList(shards);
    // The throttle of 2 now mutes the end. The filter stops the call before the timer is taken, so
    // the step stays behind until reset clears it.
    wrapper().trackDataLoadingEnd(0, "USER_P1_DATA");
    EXPECT_EQ(lines().size(), 1u) << "no end line";
    EXPECT_TRUE(tracker.hasStep("dataLoadingUSER_P1_DATA"));
    TrackerWrapper::reset();
    EXPECT_FALSE(tracker.hasStep("dataLoadingUSER_P1_DATA"));
}

TEST_F(TrackerWrapperTest, InitialisationFromTheLaunchParameters) {
    // Before a start, reset and the two calls made during start-up do nothing, but asking for the
    // wrapper or the tracker instance throws.
    EXPECT_NO_THROW(TrackerWrapper::reset()) << "allowed before initialisation";
    try {
        (void)TrackerWrapper::getTrackerWrapperInstance();
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Tracker is not initialized.");
    }
    EXPECT_THROW((void)TrackerWrapper::getTrackerInstance(), platform::Error);
    TrackerWrapper::trackAppActivation(3, 0);
    TrackerWrapper::trackSystemInfo(Value::object());
    EXPECT_TRUE(http->requests().empty()) << "the start-up's calls skip tracking until it starts";

    Value noTag = launchParameters();
    // An empty tag means no tracking: the start answers false and leaves the wrapper
    // uninitialised, so a later start can still succeed.
    noTag.set("bi_app_tag", "");
    EXPECT_FALSE(r51core::Preloader::initBiTrackerFromObject(noTag));
    EXPECT_FALSE(TrackerWrapper::isInitialized());

    r51core::Game::setFlashVars(launchParameters());
    ASSERT_TRUE(r51core::Preloader::initBiTrackerFromObject(launchParameters()));
    EXPECT_TRUE(TrackerWrapper::isInitialized());
    ASSERT_EQ(lines().size(), 1u) << "the page-load start goes out at once, the system line waits";
    const auto start = lines()[0];
    EXPECT_EQ(start.get("app"), "vess_local");
    // The locales arrive as "en_us" and "de_de" and go out formatted. "mock" goes out as "m", and
    // the activeServerType of 0 as world 1.
    EXPECT_EQ(start.get("app_locale"), "en_US");
    EXPECT_EQ(start.get("lang"), "de_DE");
    EXPECT_EQ(start.get("user_id").substr(start.get("user_id").size() - 3), "_17");
    EXPECT_EQ(start.get("network"), "m");
    EXPECT_EQ(start.get("view_network"), "m");
    EXPECT_EQ(start.get("world"), "1");
    EXPECT_EQ(start.after("tag"),
              (Fields{"context=page_load", "location=start", "path_name=default", "world=1"}));

    Value other = launchParameters();
    other.set("bi_app_tag", "other");
    EXPECT_FALSE(r51core::Preloader::initBiTrackerFromObject(other)) << "once per process";
    // Called directly, past Preloader's own check, to show that the wrapper itself also ignores a
    // second start.
    TrackerWrapper::initialize("x", "other", "f", "9", "fr_FR", "fr_FR", 7);
    TrackerWrapper::trackAppActivation(3, 0);
    tracker.logManager()->flushQue();
    EXPECT_EQ(lines().back().get("app"), "vess_local") << "a second initialisation changes nothing";
    EXPECT_EQ(lines().back().get("tag"), "system");
}

// A configuration with the tag but without a field the start needs: a clear log line, no tracking.
TEST_F(TrackerWrapperTest, AMissingRequiredParameterLeavesTrackingUninitialised) {
    struct Case {
        const char* field;
        // An undefined value stands for a field that is removed; any other value replaces the
        // field's own.
        Value value;
        const char* logged;
    };
    // The last two rows have their fields filled, but with values the enum lookups reject. The
    // text those lookups throw has to reach the same log line.
    const std::vector<Case> cases = {
        {"socialNetworkUserId", Value(), "socialNetworkUserId in Flash Vars needs to be set."},
        {"socialNetwork", Value(""), "socialNetwork in Flash Vars needs to be set."},
        {"gameVersion", Value(), "gameVersion in Flash Vars needs to be set."},
        {"appLocale", Value(""), "app locale in Flash Vars needs to be set."},
        {"userFbLanguage", Value(), "user fb language in Flash Vars needs to be set."},
        {"activeServerType", Value(""), "user active server in Flash Vars needs to be set."},
        {"socialNetwork", Value("googleplus"), "Unknown social network fullname: googleplus"},
        {"appLocale", Value("english"), "Invalid locale english"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.logged);
        freshProcess();
        std::vector<std::string> traced;
        auto old = platform::DebugOutput::setSink([&](std::string_view l) { traced.emplace_back(l); });
        Value p = launchParameters();
        if (c.value.isUndefined()) {
            p.remove(c.field);
        } else {
            p.set(c.field, c.value);
        }
        EXPECT_FALSE(r51core::Preloader::initBiTrackerFromObject(p));
        // The old sink goes back before the checks, as this one writes into a vector that lives
        // for one pass of the loop.
        platform::DebugOutput::setSink(std::move(old));
        EXPECT_FALSE(TrackerWrapper::isInitialized());
        // Both phrases have to be in the same line, so that the log names the cause next to the
        // fact that tracking did not start.
        bool named = false;
        for (const auto& line : traced) {
            named = named || (line.find("tracking not started") != std::string::npos &&
                              line.find(c.logged) != std::string::npos);
        }
        EXPECT_TRUE(named) << (traced.empty() ? std::string("nothing logged") : traced.back());
        EXPECT_TRUE(http->requests().empty());
        EXPECT_NO_THROW(TrackerWrapper::reset());
        // A failed start does not use up the one start a process has.
        EXPECT_TRUE(r51core::Preloader::initBiTrackerFromObject(launchParameters()))
            << "the next configuration with every field starts it";
    }
}

// The endpoint is worked out when it is asked for: "track/?" is appended to the baseUrl in the
// flash vars, while an absolute address is returned unchanged.
TEST_F(TrackerWrapperTest, TheEndpointFollowsTheGameServerUnlessAbsolute) {
    TrackerWrapper::setEndpoint("track/?");
    r51core::Game::setFlashVars(launchParameters());
    EXPECT_EQ(TrackerWrapper::endpoint(), "http://127.0.0.1:9/track/?");
    TrackerWrapper::setEndpoint("https://bi.example/log?");
    EXPECT_EQ(TrackerWrapper::endpoint(), "https://bi.example/log?");
}

} // namespace
