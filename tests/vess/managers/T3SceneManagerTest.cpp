// The theatre's timed scenes: windows from local midnights in two zones, the running and the next
// row, the one timer's events on the virtual clock, the remaining-time texts and the page reopened
// once after a trade.
#include "vess/managers/T3SceneManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "r51core/managers/I18nManager.h"
#include "support/VirtualTime.h"

namespace {

using vess::managers::T3SceneManager;
constexpr double DAY = T3SceneManager::DAY_MS;
constexpr double HOUR = 3600000.0;
// 2013-12-26T00:00:00Z.
constexpr double DEC26_UTC = 1388016000000.0;

// Only these three fields matter to the schedule here. The length may be a fraction of a day, as
// 12.4 below, and the start stays text so that the manager's own parsing takes part in the tests.
std::shared_ptr<backend::VO::T3SceneVO> row(const std::string& key, const std::string& start, double days) {
    auto r = std::make_shared<backend::VO::T3SceneVO>();
    r->key = key;
    r->start_date = start;
    r->scene_duration = days;
    return r;
}

class T3Scenes : public ::testing::Test {
protected:
    // Held in an optional so that a test can set another zone: emplace destroys the old clock
    // before it builds the new one, so two virtual clocks do not exist side by side.
    std::optional<testsupport::VirtualTime> time{std::in_place, 1.7e12, 0};
    T3SceneManager& t3 = T3SceneManager::instance();
    // The scenes' clock stands in December 2013 while the device clock starts at 1.7e12, years
    // later. A manager that read the device clock by mistake would find no row running.
    double server = DEC26_UTC;
    std::vector<std::string> events;
    // Declared after `events`, so these are destroyed first and no listener can write into a
    // vector that is already gone.
    std::vector<platform::ScopedListener> listeners;

    void SetUp() override {
        // The three units in singular and plural, the words from which the remaining-time texts
        // are put together.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><DAY_LEFT>day</DAY_LEFT><DAYS_LEFT>days</DAYS_LEFT><HOUR_LEFT>hour</HOUR_LEFT>"
            "<HOURS_LEFT>hours</HOURS_LEFT><MINUTE_LEFT>minute</MINUTE_LEFT><MINUTES_LEFT>minutes</"
            "MINUTES_LEFT>"
            "</generic></texts>");
        // The clock is a callback that reads the field at each question, so a test moves the time
        // just by assigning `server`.
        t3.setServerClock([this] { return server; });
        for (const char* type :
             {T3SceneManager::INIT_DONE, T3SceneManager::SCENE_EXPIRED, T3SceneManager::NEW_SCENE_RELEASED}) {
            listeners.emplace_back(
                t3.addEventListener(type, [this](platform::Event& e) { events.push_back(e.type()); }));
        }
    }
    // The server clock moves on by `ms`; then one second of the device clock, one tick of the
    // manager's timer.
    void pass(double ms) {
        // The server clock has to move before the tick, or the tick would judge the rows by the
        // old time. pass(3 * DAY) is thus a three-day jump seen by a single tick, not three days
        // of ticks.
        server += ms;
        time->advance(1000);
    }
    // An empty text stands for no running row, so that a null row can be compared like a key.
    [[nodiscard]] std::string active() const {
        const auto r = t3.getActiveT3Scene();
        return r ? backend::VO::textOf(r->key) : "";
    }
};

// The zone is in minutes east of Greenwich and is subtracted from the UTC midnight: at 60 the
// result is 1388012400000, at -300 it is 1388034000000. A text that is not a whole, existing
// month/day/year date gives no value at all, rather than zero or a date rolled over into the next
// month.
TEST_F(T3Scenes, StartDatesAreLocalMidnightsOfTheRuntimesZone) {
    struct Case {
        const char* text;
        int tzMinutes;
        std::optional<double> expected;
    } cases[] = {
        {"12/26/2013", 0, DEC26_UTC},
        {"12/26/2013", 60, DEC26_UTC - HOUR},       // east of Greenwich: midnight comes earlier
        {"12/26/2013", -300, DEC26_UTC + 5 * HOUR}, // New York
        {"2/29/2016", 0, 1456704000000.0},
        {"2/29/2015", 0, std::nullopt}, // no such day
        {"13/1/2013", 0, std::nullopt},
        {"12/26/2013x", 0, std::nullopt},
        {"", 0, std::nullopt},
        {"26.12.2013", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.tzMinutes));
        time.emplace(1.7e12, c.tzMinutes);
        EXPECT_EQ(T3SceneManager::parseStartDate(c.text), c.expected);
    }
}

// The window includes its start and excludes its end. Fractions of a day count in full: 0.4 of a
// day is 9.6 hours, so 12.4 days end 1071360000 ms after the start.
TEST_F(T3Scenes, AWindowRunsFromItsStartUntilJustBeforeItsEnd) {
    struct Case {
        const char* name;
        double days;
        double offsetMs;
        bool running;
    } cases[] = {
        {"before the start", 3, -1, false},
        {"at the start", 3, 0, true},
        {"a millisecond before the end", 3, 3 * DAY - 1, true},
        {"at the end", 3, 3 * DAY, false},
        {"12.4 days: 12 days 9.6 hours in, just before", 12.4, 12 * DAY + 9.6 * HOUR - 1, true},
        {"12.4 days: at 12 days 9.6 hours", 12.4, 12 * DAY + 9.6 * HOUR, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows go in while the clock still stands at the previous case's offset. The answer
        // must therefore come from the clock at the moment of the question, not from what was
        // running at loading.
        t3.onRows({row("a", "12/26/2013", c.days)});
        server = DEC26_UTC + c.offsetMs;
        EXPECT_EQ(active(), c.running ? "a" : "");
    }
}

TEST_F(T3Scenes, OverlappingRowsPassTheTrackingOnWhenTheFirstExpires) {
    // A runs days 0-5, B days 3-8.
    t3.onRows({row("a", "12/26/2013", 5), row("b", "12/29/2013", 5)});
    EXPECT_EQ((std::vector<std::string>{"init_done"}), events);
    EXPECT_EQ(active(), "a");
    // Day 3: both windows are open now. The active row changes to B, while the timer still has A's
    // end to report.
    pass(3 * DAY);
    EXPECT_EQ(active(), "b") << "the later start wins at once";
    EXPECT_EQ((std::vector<std::string>{"init_done"}), events) << "without an event";
    // Day 5 less two seconds. The timer has ticked once more, and A has not ended yet.
    pass(2 * DAY - 2000);
    EXPECT_EQ(events.size(), 1U);
    pass(2000);
    EXPECT_EQ((std::vector<std::string>{"init_done", "scene_expired"}), events) << "A's end, on day 5";
    // Day 8, the end of B. The timer had to go over to B after A's expiry, or this second event
    // would be missing.
    pass(3 * DAY);
    EXPECT_EQ((std::vector<std::string>{"init_done", "scene_expired", "scene_expired"}), events);
    EXPECT_EQ(active(), "");
    pass(10 * DAY);
    EXPECT_EQ(events.size(), 3U) << "no timer once nothing runs or comes";
}

// The clock starts at noon on 25 December. The rows are given out of date order, so "two" must win
// by its start and not by its place, and the row whose date cannot be read must neither be chosen
// nor stop the others.
TEST_F(T3Scenes, WithNothingRunningTheNearestStartIsAwaited) {
    server = DEC26_UTC - 0.5 * DAY;
    t3.onRows({row("five", "12/30/2013", 1), row("two", "12/27/2013", 1), row("bad", "soon", 1)});
    ASSERT_TRUE(t3.getNextT3Scene());
    EXPECT_EQ(backend::VO::textOf(t3.getNextT3Scene()->key), "two");
    // From noon on the 25th, 1.5 days lead exactly to the midnight at which "two" starts.
    pass(1.5 * DAY);
    EXPECT_EQ((std::vector<std::string>{"init_done", "new_t3_scene"}), events);
    EXPECT_EQ(active(), "two");
    pass(DAY);
    EXPECT_EQ((std::vector<std::string>{"init_done", "new_t3_scene", "scene_expired"}), events);
    // Midnight of the 30th: after an expiry with nothing running, the timer waits for the next
    // start again.
    pass(2 * DAY);
    EXPECT_EQ(events.back(), "new_t3_scene") << "then the one in five days";
    EXPECT_EQ(active(), "five");
}

// A unit is used once more than one of it is left, and the number is cut down: exactly 24 hours
// stay "24 hours" and exactly one hour is "60 minutes", while 49 hours become "2 days". The
// singular goes with 1 alone, so 59 seconds read "0 minutes".
TEST_F(T3Scenes, TheRemainingTimeSaysDaysHoursOrMinutesInWholeNumbers) {
    struct Case {
        double remainingMs;
        const char* text;
    } cases[] = {
        {36 * HOUR, "1 day"},      {24 * HOUR, "24 hours"}, {HOUR, "60 minutes"},  {59000, "0 minutes"},
        {2 * HOUR + 1, "2 hours"}, {60000, "1 minute"},     {49 * HOUR, "2 days"},
    };
    for (const int tz : {0, 330}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " in zone " + std::to_string(tz));
            // The zone comes before the rows, so that the manager's start and the one computed two
            // lines below are the same midnight.
            time.emplace(1.7e12, tz);
            t3.onRows({row("a", "12/26/2013", 3)});
            const double start = *T3SceneManager::parseStartDate("12/26/2013");
            server = start + 3 * DAY - c.remainingMs;
            EXPECT_EQ(t3.getTimeRemainingForActiveT3Scene(), std::optional<std::string>(c.text));
            // Naming the running row by its key must give the same text as asking without a key.
            EXPECT_EQ(t3.getTimeRemainingForActiveT3Scene(std::string("a")),
                      std::optional<std::string>(c.text));
        }
    }
    server = *T3SceneManager::parseStartDate("12/26/2013") + 4 * DAY;
    EXPECT_EQ(t3.getTimeRemainingForActiveT3Scene(), std::nullopt) << "nothing runs";
    EXPECT_EQ(t3.getTimeRemainingForActiveT3Scene(std::string("a")), std::nullopt) << "ended";
    EXPECT_EQ(t3.getTimeRemainingForActiveT3Scene(std::string("nope")), std::nullopt);
}

TEST_F(T3Scenes, ATradeWhileAScenesWaitsForEnergyReopensTheTheatreOnce) {
    t3.onRows({row("a", "12/26/2013", 3)});
    std::vector<std::string> pages;
    t3.setPageOpener(
        [&pages](const T3SceneManager::Row& r) { pages.push_back(backend::VO::textOf(r->key)); });
    // Arms the waiting. The event that ends it is sent on the manager itself, and the first one
    // uses the waiting up.
    t3.waitForEnergyTrade();
    t3.dispatchEvent(platform::Event(T3SceneManager::OUT_OF_ENERGY_POPUP));
    EXPECT_EQ((std::vector<std::string>{"a"}), pages);
    t3.dispatchEvent(platform::Event(T3SceneManager::OUT_OF_ENERGY_POPUP));
    EXPECT_EQ(pages.size(), 1U) << "later trades do not reopen it";
    // Closing the out-of-energy popup stops the waiting as well.
    t3.waitForEnergyTrade();
    t3.removeEnergyListener();
    t3.dispatchEvent(platform::Event(T3SceneManager::OUT_OF_ENERGY_POPUP));
    EXPECT_EQ(pages.size(), 1U);
    // Without a running row the page does not open.
    server += 10 * DAY;
    // Ten days on, the three-day scene is over, so even a direct launch finds no row to hand to
    // the opener.
    t3.launchT3ScenePopup();
    EXPECT_EQ(pages.size(), 1U);
}

TEST_F(T3Scenes, AResetStopsTheTimerAndForgetsTheSchedule) {
    t3.onRows({row("a", "12/26/2013", 1)});
    ASSERT_TRUE(t3.initDone());
    t3.reset();
    EXPECT_FALSE(t3.initDone());
    EXPECT_TRUE(t3.schedule().empty());
    // Well past the one-day scene's end, with a tick: a timer left running would report the expiry
    // here.
    pass(2 * DAY);
    EXPECT_EQ((std::vector<std::string>{"init_done"}), events) << "no expiry from a dropped timer";
}

} // namespace
