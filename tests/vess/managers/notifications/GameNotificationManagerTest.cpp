// The device notifications: the blackout window's rule and times, the manager's scheduling over a
// recording device service on a forced Android, the inactivity reminder, the consent switch and the
// soft restart, and the push registration over a fake push service up to the server call.
#include "vess/managers/notifications/GameNotificationManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Capabilities.h"
#include "platform/display/NativeApplication.h"
#include "platform/extensions/PushNotificationService.h"
#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/notifications/AndroidPushNotificationProvider.h"
#include "vess/managers/notifications/RecordingNotificationService.h"

namespace {

using vess::managers::notifications::AndroidPushNotificationProvider;
using vess::managers::notifications::GameNotificationManager;
using Window = GameNotificationManager::BlackoutWindow;
using Lines = std::vector<std::string>;

// Seconds in a day. Being 64 bits wide, it also makes the product day * DAY in local a 64-bit one.
constexpr std::int64_t DAY = 86400;
// 2026-01-10 00:00 UTC.
constexpr std::int64_t MIDNIGHT_UTC = 1768003200;

// Seconds since the epoch of a local wall time on the day `day` after the base, in zone `tz`.
std::int64_t local(int day, int h, int m, int s, int tz) {
    // The offset is in minutes and positive east of UTC, so it is subtracted to get from wall time
    // to UTC. For example, 23:30 on day 0 with an offset of 120 is 84600 - 7200 = 77400 seconds
    // after the base, which is 21:30 UTC.
    return MIDNIGHT_UTC + day * DAY + h * 3600 + m * 60 + s - static_cast<std::int64_t>(tz) * 60;
}

// Times become minutes of the day, so "22:00-07:00" gives 22 * 60 = 1320 and 7 * 60 = 420. A
// window that starts or ends at 00:00, or starts and ends at the same minute, is refused, while
// 00:30 is accepted as minute 30. Hours need two digits and the dash takes no spaces, but the
// pattern may stand inside longer text.
TEST(Blackout, TheRuleGivesAWindowOnlyForTheExactPatternAwayFromMidnight) {
    struct Case {
        const char* rule;
        bool defined;
        unsigned start, end;
    };
    for (const auto& c : {Case{"22:00-07:00", true, 1320, 420}, Case{"01:00-06:00", true, 60, 360},
                          Case{"00:00-07:00", false, 0, 420}, Case{"23:00-00:00", false, 1380, 0},
                          Case{"08:00-08:00", false, 480, 480}, Case{"7:00-9:00", false, 0, 0},
                          Case{"22:00 - 07:00", false, 0, 0}, Case{"00:30-07:00", true, 30, 420},
                          Case{"quiet hours 22:00-07:00 local", true, 1320, 420}, Case{"", false, 0, 0}}) {
        SCOPED_TRACE(c.rule);
        const Window w = GameNotificationManager::parseBlackout(c.rule);
        EXPECT_EQ(w.defined, c.defined);
        // For a refused rule start and end are left unchecked, so the numbers in those rows carry
        // no promise.
        if (c.defined) {
            EXPECT_EQ(w.start, c.start);
            EXPECT_EQ(w.end, c.end);
        }
    }
}

TEST(Blackout, ATimeInsideMovesToTheEndMinuteInTheDevicesZone) {
    const Window night = GameNotificationManager::parseBlackout("22:00-07:00");
    const Window early = GameNotificationManager::parseBlackout("01:00-06:00");
    struct Case {
        const char* name;
        // A reference, so the windows have to outlive the table of cases; both are locals declared
        // above it.
        const Window& window;
        std::int64_t time;
        bool inside;
        std::int64_t moved;
    };
    // East of UTC by two hours, so that the local day is not the UTC day.
    const int tz = 120;
    // In a window that crosses midnight the target day depends on the side: 23:30 is past the
    // start and ends on the next day, while 03:15 is already on the day of the end. The whole end
    // minute belongs to the window, so 07:00:40 is inside and moves back 40 seconds to 07:00:00,
    // and 07:01 is the first minute outside.
    const Case cases[] = {
        {"23:30 goes to 07:00 of the next day", night, local(0, 23, 30, 0, tz), true, local(1, 7, 0, 0, tz)},
        {"03:15 goes to 07:00 of the same day", night, local(0, 3, 15, 0, tz), true, local(0, 7, 0, 0, tz)},
        {"07:00:40 is in its end minute", night, local(0, 7, 0, 40, tz), true, local(0, 7, 0, 0, tz)},
        {"22:00 starts it", night, local(0, 22, 0, 0, tz), true, local(1, 7, 0, 0, tz)},
        {"21:59 is outside", night, local(0, 21, 59, 0, tz), false, 0},
        {"07:01 is outside", night, local(0, 7, 1, 0, tz), false, 0},
        {"03:00 goes to 06:00", early, local(0, 3, 0, 0, tz), true, local(0, 6, 0, 0, tz)},
        {"06:01 is outside", early, local(0, 6, 1, 0, tz), false, 0},
        {"00:59 is outside", early, local(0, 0, 59, 0, tz), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameNotificationManager::isInBlackout(c.window, c.time, tz), c.inside);
        // Rows outside the window hold 0 as a filler, which is not an expected result.
        if (c.inside) {
            EXPECT_EQ(GameNotificationManager::moveToBlackoutEnd(c.window, c.time, tz), c.moved);
        }
    }
    // A default window is undefined and contains no time, so a missing or refused rule blocks
    // nothing.
    EXPECT_FALSE(GameNotificationManager::isInBlackout(Window{}, local(0, 23, 0, 0, tz), tz)) << "no window";
}

const char* const TEXTS = R"(<texts>
  <notifications>
    <inactive_text>Come back, it has been %X% days</inactive_text>
    <energy_text>Energy is full</energy_text>
  </notifications>
</texts>)";

// Stands in for the device's push service. It keeps the handlers it is given, and a test plays the
// device's answer by calling onToken or onFailure itself.
class FakePushService final : public platform::PushNotificationService {
public:
    bool allowed = true;
    Lines registrations;
    TokenHandler onToken;
    FailureHandler onFailure;
    [[nodiscard]] bool notificationsAllowed() const override { return allowed; }
    void registerManually(const std::string& projectId, bool option) override {
        // The flag is joined to the project id, so one text comparison checks both arguments.
        registrations.push_back(projectId + (option ? " true" : " false"));
    }
    // Replaces both handlers at once. Listening with empty handlers therefore drops the earlier
    // ones, and a test sees that as onToken turning false.
    void listen(TokenHandler token, FailureHandler failure) override {
        onToken = std::move(token);
        onFailure = std::move(failure);
    }
};

// Runs the manager singleton over a recording device, with a clock and rules set by the test. The
// device belongs to the fixture and outlives the providers, so what is scheduled on it can still
// be checked after the manager is reset.
class Notifications : public gamedata2::GameDataFixture {
protected:
    GameNotificationManager& manager = GameNotificationManager::instance();
    std::shared_ptr<vess::test::RecordingNotificationService> device =
        std::make_shared<vess::test::RecordingNotificationService>();
    // Read before SetUp overwrites the process-wide value, so that TearDown can put it back.
    std::string manufacturer = platform::Capabilities::manufacturer();

    void SetUp() override {
        GameDataFixture::SetUp();
        r51core::managers::I18nManager::instance().parse(TEXTS);
        // The window and the three days of inactivity that the expected times below are worked out
        // from.
        putRules({}, {{"notifications", {{"blackout_period", "22:00-07:00"}, {"inactive_days", "3"}}}});
        // Midday on the device: 1.7e12 ms is 22:13 UTC.
        time.clock().setTimezoneOffsetMinutes(-600);
        // Hands out the same device for each provider that is made. The lambda captures this
        // fixture, so TearDown has to remove the maker before the fixture is gone.
        platform::LocalNotificationService::setMaker([this] { return device; });
        platform::Capabilities::setManufacturer("Android test device");
    }
    void TearDown() override {
        platform::Capabilities::setManufacturer(manufacturer);
        platform::LocalNotificationService::setMaker(nullptr);
        // Also clears the fake installed by the push tests, which inherit this TearDown.
        platform::PushNotificationService::install(nullptr);
        GameDataFixture::TearDown();
    }

    // Reads the main loop's clock, which the tests control, and cuts milliseconds down to the
    // whole seconds that fire times are given in.
    [[nodiscard]] static std::int64_t now() {
        return static_cast<std::int64_t>(platform::MainLoop::instance().clock().wallMs() / 1000);
    }
    // As the main managers start it: the static data are in by then.
    void start() {
        // One row for each blackout behaviour: "ignore" drops, "send_after_blackout" moves and
        // "send_anyway" keeps. The table goes in first because requests are looked up in it by
        // key, and an unknown key is refused.
        putTable<backend::VO::DeviceNotificationsVO>(
            GameNotificationManager::TYPES,
            {vess::test::notificationRow("user_inactive", "send_after_blackout", "inactive_text"),
             vess::test::notificationRow("energy_full", "ignore", "energy_text"),
             vess::test::notificationRow("crafting_complete", "send_after_blackout"),
             vess::test::notificationRow("island_expiring", "send_anyway")});
        // Consent comes before the provider. Initializing also schedules the user_inactive
        // reminder, which is why tests clear the recorded lines after start.
        manager.setEnabled(true);
        manager.initializeLocalNotificationProvider();
    }
};

TEST_F(Notifications, ARequestCancelsItsCodeFirstAndAnUnknownKeyTouchesNothing) {
    start();
    device->lines.clear();
    // One day after the fixture's midday, so well outside the night window and sent at the time
    // asked for.
    const std::int64_t noon = now() + DAY;
    // The first argument is the code the device files the notification under, the second is the
    // key of the table row. They are equal here, but one row can serve many codes, as with
    // "crafting_1_5" and "crafting_complete" below.
    manager.scheduleLocalNotification("energy_full", "energy_full", noon);
    manager.scheduleLocalNotification("energy_full", "energy_full", noon + 60);
    EXPECT_EQ(device->lines,
              (Lines{"cancel energy_full", "schedule energy_full " + std::to_string(noon),
                     "cancel energy_full", "schedule energy_full " + std::to_string(noon + 60)}));
    ASSERT_EQ(device->scheduled.count("energy_full"), 1U);
    EXPECT_EQ(device->scheduled["energy_full"].body, "Energy is full");
    EXPECT_TRUE(device->scheduled["energy_full"].removeWhenSelected);

    device->lines.clear();
    // The key is checked before the cancel. In the other order a mistyped key would wipe out the
    // notification already scheduled under that code.
    manager.scheduleLocalNotification("energy_full", "no_such_key", noon);
    EXPECT_TRUE(device->lines.empty()) << "no cancel either";
    EXPECT_TRUE(sawTrace("scheduleLocalNotification - unknown notification key no_such_key"));
    EXPECT_EQ(device->scheduled.count("energy_full"), 1U);
}

TEST_F(Notifications, TheBlackoutRuleOfTheRowDropsMovesOrKeepsATimeInsideTheWindow) {
    start();
    const int tz = -600;
    // The next local 23:30 after now.
    const std::int64_t day = (now() - tz * 60) / DAY - (MIDNIGHT_UTC / DAY) + 1;
    // The day may be negative, since the fixture's clock at about 1.7e9 seconds lies before the
    // base of 1768003200; local handles that without a special case.
    const std::int64_t lateNight = local(static_cast<int>(day), 23, 30, 0, tz);
    device->lines.clear();
    manager.scheduleLocalNotification("energy_full", "energy_full", lateNight);
    // The cancel still goes out, so a dropped request also removes an earlier one with the same
    // code.
    EXPECT_EQ(device->lines, Lines{"cancel energy_full"}) << "ignore: cancelled, nothing scheduled";
    manager.scheduleLocalNotification("crafting_1_5", "crafting_complete", lateNight);
    // 23:30 lies before midnight, so the end of the window falls on the following day.
    EXPECT_EQ(device->scheduled["crafting_1_5"].fireTime, local(static_cast<int>(day) + 1, 7, 0, 0, tz));
    manager.scheduleLocalNotification("island_q_86400", "island_expiring", lateNight);
    EXPECT_EQ(device->scheduled["island_q_86400"].fireTime, lateNight) << "any other value: as asked";
}

TEST_F(Notifications, TheInactivityReminderStaysThreeDaysAheadOfTheLastActivation) {
    // Taken before start, because the reminder is scheduled during the start and counts from that
    // moment.
    const std::int64_t started = now();
    start();
    ASSERT_EQ(device->scheduled.count("user_inactive"), 1U);
    // Three days of 24 hours. The target is again midday on the device, so the row's blackout rule
    // does not move it.
    EXPECT_EQ(device->scheduled["user_inactive"].fireTime, started + 72 * 3600);
    EXPECT_EQ(device->scheduled["user_inactive"].body, "Come back, it has been 3 days");

    // The clock goes one day forward, given in milliseconds. The activation then schedules the
    // reminder anew from the later time: 24 + 72 = 96 hours after the start.
    time.clock().setWallMs(time.clock().wallMs() + DAY * 1000.0);
    platform::Event activate(platform::Event::ACTIVATE);
    platform::NativeApplication::instance().dispatchEvent(activate);
    EXPECT_EQ(device->scheduled["user_inactive"].fireTime, started + 96 * 3600) << "24 hours further";
}

TEST_F(Notifications, WithoutConsentNothingStartsAndASoftRestartCancelsNothing) {
    EXPECT_FALSE(manager.enabled());
    // Without consent the request is dropped silently and no provider is created for it.
    manager.scheduleLocalNotification("energy_full", "energy_full", now() + 60);
    EXPECT_EQ(manager.getLocalNotificationProvider(), nullptr);
    EXPECT_TRUE(device->lines.empty());

    start();
    manager.scheduleLocalNotification("energy_full", "energy_full", now() + 60);
    device->lines.clear();
    // Kept across the reset to show that the manager goes on handing out the very same object, so
    // the pointer stays valid afterwards.
    auto* released = manager.getLocalNotificationProvider();
    ASSERT_NE(released, nullptr);
    manager.reset();
    EXPECT_TRUE(device->lines.empty()) << "the reset cancels nothing";
    EXPECT_EQ(device->scheduled.size(), 2U) << "the reminder and the energy stay with the device";
    EXPECT_EQ(manager.getLocalNotificationProvider(), released) << "the released provider is handed out";
    // Called on the provider directly and then through the manager: both ways lead to the released
    // provider, which passes nothing on to the device.
    released->cancel("energy_full");
    manager.scheduleLocalNotification("energy_full", "energy_full", now() + 60);
    manager.cancelLocalNotification("energy_full");
    EXPECT_TRUE(device->lines.empty()) << "a released provider does nothing";
    EXPECT_TRUE(manager.enabled()) << "consent outlives the soft restart";

    // Withdrawing consent turns scheduling off at once, without another reset.
    manager.setEnabled(false);
    EXPECT_FALSE(manager.schedulingOn());
}

// Adds the push side to the notification fixture. The manufacturer set there names Android, and
// the tests go through the manager to the Android provider.
class Push : public Notifications {
protected:
    std::shared_ptr<FakePushService> push = std::make_shared<FakePushService>();

    void SetUp() override {
        Notifications::SetUp();
        // The provider is a singleton that remembers a started registration even across the
        // manager's reset, so without this line one test's registration would block the next
        // one's.
        AndroidPushNotificationProvider::instance().reset();
        platform::PushNotificationService::install(push);
    }
    // Without a value the key is left out entirely, not set to empty text.
    void launchParameters(std::optional<std::string> projectId) {
        auto vars = platform::amf::Value::object();
        if (projectId) {
            vars.set("google_project_id", platform::amf::Value::string(*projectId));
        }
        r51core::Game::setFlashVars(vars);
    }
};

TEST_F(Push, WithoutAProjectIdTheRegistrationFailsAndALaterCallTriesAgain) {
    launchParameters(std::nullopt);
    manager.initializePushNotificationProvider();
    EXPECT_TRUE(push->registrations.empty());
    EXPECT_TRUE(sawTrace("ERROR-> Google Project can not be null for Push Notification"));
    EXPECT_TRUE(sawTrace("Push Notification Registration Failed"));
    // A failure before the service was asked does not count as initialized, so the call further
    // down, with an id, is free to register.
    EXPECT_FALSE(AndroidPushNotificationProvider::instance().isInitDone());

    launchParameters("vess-project");
    manager.initializePushNotificationProvider();
    EXPECT_EQ(push->registrations, Lines{"vess-project true"});
}

TEST_F(Push, AStartedRegistrationIsNeverRetriedWhateverItsEnd) {
    launchParameters("vess-project");
    manager.initializePushNotificationProvider();
    // Calling an empty handler would throw, so the test first makes sure that the provider is
    // listening.
    ASSERT_TRUE(push->onFailure);
    push->onFailure();
    EXPECT_FALSE(push->onToken) << "both events are let go";
    EXPECT_TRUE(sawTrace("Push Notification Registration Failed"));
    // The manager's reset does not reach the provider's memory of the started attempt, so the
    // count stays at one.
    manager.reset();
    manager.initializePushNotificationProvider();
    EXPECT_EQ(push->registrations.size(), 1U);
}

TEST_F(Push, NotificationsSwitchedOffInTheDeviceSettingsStopBeforeAnyHandler) {
    launchParameters("vess-project");
    push->allowed = false;
    manager.initializePushNotificationProvider();
    EXPECT_TRUE(push->registrations.empty());
    EXPECT_TRUE(sawTrace("Push Notifictions are disbled by user"));
    // Being switched off is reported by its own trace and does not run the failure path, and it
    // leaves the provider unstarted.
    EXPECT_FALSE(sawTrace("Push Notification Registration Failed"));
    push->allowed = true;
    manager.initializePushNotificationProvider();
    EXPECT_EQ(push->registrations.size(), 1U) << "not started, so free to try again";
}

TEST_F(Push, TheTokenGoesToTheServerWithTheDevicesPlatformAndIsRecorded) {
    launchParameters("vess-project");
    manager.initializePushNotificationProvider();
    // Drops whatever was sent before, so that the single call expected below can be no other than
    // the token's.
    forgetCalls();
    ASSERT_TRUE(push->onToken);
    push->onToken("tok-123");
    // Queued server calls go out here; until then there would be nothing for sent to return.
    flush();
    const auto calls = sent();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].command, "pushnotifications.registerToken");
    EXPECT_EQ(calls[0].args.at(0).asString(), "android");
    EXPECT_EQ(calls[0].args.at(1).asString(), "tok-123");
    const auto so =
        r51core::utils::SharedObjectUtils::getSharedObject(GameNotificationManager::ENABLED_STORE);
    ASSERT_TRUE(so);
    // The flag is stored as the text "true" and not as a boolean, so readers have to compare text.
    EXPECT_EQ(so->get(GameNotificationManager::ENABLED_PROPERTY).asString(), "true")
        << "written without waiting for the reply";
}

} // namespace
