// The countdown to a timed kingdom's end: its text by the time left, and when it asks to be
// refreshed again.
#include "vess/quests/ui/components/T2TimerUIComponent.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ServerClock.h"
#include "platform/text/TextField.h"

namespace {

using backend::VO::IslandTypeVO;
using backend::VO::ServerClock;
using vess::quests::ui::components::T2TimerUIComponent;

// Pins the server clock to one fixed moment and checks the countdown against kingdoms whose end is
// set relative to it. A record goes in through setFromIslandVO, which writes the text field and
// returns the milliseconds to the next refresh, -1 for no further refresh or 0 for no record. The
// clock's provider is shared state, so SetUp keeps the previous one and TearDown puts it back. The
// unit differences are tested apart, on plain millisecond values.
constexpr double NOW = 1'800'000'000; // seconds
constexpr int MINUTE = 60, HOUR = 3600, DAY = 86400;

class T2Timer : public ::testing::Test {
protected:
    ServerClock::Provider previous_;
    std::shared_ptr<platform::TextField> field = std::make_shared<platform::TextField>();

    void SetUp() override {
        previous_ = ServerClock::setProvider([] { return std::optional<double>(NOW); });
    }
    void TearDown() override { ServerClock::setProvider(previous_); }

    static std::shared_ptr<IslandTypeVO> kingdom(int secondsLeft, int tier = 2) {
        auto island = std::make_shared<IslandTypeVO>();
        island->key = "timed";
        island->tier = tier;
        // The window opened a day ago, so the end alone decides whether it is still open. The sums
        // fit 32 bits: ten days and five hours past NOW is 1,800,882,000, below 2,147,483,647.
        island->startTime = static_cast<std::int32_t>(NOW - DAY);
        island->endTime = static_cast<std::int32_t>(NOW + secondsLeft);
        return island;
    }
};

TEST_F(T2Timer, WritesTheTimeLeftInTheFormOfItsBandAndRefreshesEachMinuteBelowTwoDays) {
    struct Case {
        const char* name;
        int secondsLeft;
        const char* text;
        int next;
    };
    // The band goes by whole days: 7 days 30 minutes is still 7, not more, so it reads "7D 0Hrs",
    // while 8 days reads "8 Days". Smaller units are cut, not rounded: 5 h 30 min 20 s gives "5H
    // 30Mins", and 86,399 s gives "23H 59Mins".
    const Case cases[] = {
        {"more than a week: whole days, set once", 10 * DAY + 5 * HOUR, "10 Days", -1},
        {"eight days", 8 * DAY, "8 Days", -1},
        {"exactly a week: the day-and-hours form", 7 * DAY + 30 * MINUTE, "7D 0Hrs", -1},
        {"three days five hours", 3 * DAY + 5 * HOUR + 59 * MINUTE, "3D 5Hrs", -1},
        {"two whole days: no more minute refresh", 2 * DAY, "2D 0Hrs", -1},
        {"thirty hours: one day shown, refreshed each minute", 30 * HOUR, "1D 6Hrs", 60000},
        {"exactly one day", DAY, "1D 0Hrs", 60000},
        {"five hours thirty minutes", 5 * HOUR + 30 * MINUTE + 20, "5H 30Mins", 60000},
        {"one second under a day", DAY - 1, "23H 59Mins", 60000},
        {"under a minute", 40, "0H 0Mins", 60000},
        {"the end itself: no longer active", 0, "", -1},
        {"after the end", -5, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover text shows that an empty result was really written by the timer.
        field->setText("old");
        T2TimerUIComponent timer("timed", field);
        EXPECT_EQ(timer.setFromIslandVO(kingdom(c.secondsLeft)), c.next);
        EXPECT_EQ(field->text(), c.text);
    }
}

TEST_F(T2Timer, KingdomsWithoutACountdownClearTheTextAndAMissingRecordLeavesIt) {
    T2TimerUIComponent timer("timed", field);
    field->setText("old");
    EXPECT_EQ(timer.setFromIslandVO(kingdom(3 * DAY, 1)), -1) << "tier 1";
    EXPECT_EQ(field->text(), "");

    auto notStarted = kingdom(3 * DAY);
    notStarted->startTime = static_cast<std::int32_t>(NOW + HOUR);
    field->setText("old");
    EXPECT_EQ(timer.setFromIslandVO(notStarted), -1);
    EXPECT_EQ(field->text(), "");

    // The clock stays off for the rest of this test; TearDown restores the saved provider.
    ServerClock::setProvider(nullptr);
    field->setText("old");
    EXPECT_EQ(timer.setFromIslandVO(kingdom(3 * DAY)), -1) << "no server time yet: no window is open";
    EXPECT_EQ(field->text(), "");

    // A missing record differs from a closed window: 0 instead of -1, and the old text stays.
    field->setText("old");
    EXPECT_EQ(timer.setFromIslandVO(nullptr), 0);
    T2TimerUIComponent unknown("no_such_kingdom", field);
    EXPECT_EQ(unknown.refresh(), 0);
    EXPECT_EQ(field->text(), "old");
}

TEST_F(T2Timer, TheUnitWordsCanBeChangedAndAGoneFieldIsNotWritten) {
    T2TimerUIComponent timer("timed", field);
    // Words are set before the call that writes the text; nine days is past a week, so the full
    // day word is used.
    timer.daysFull = "days";
    timer.space = "_";
    timer.setFromIslandVO(kingdom(9 * DAY));
    EXPECT_EQ(field->text(), "9_days");

    field.reset();
    EXPECT_EQ(timer.setFromIslandVO(kingdom(HOUR)), 60000) << "the art went first: nothing to write";
}

TEST(T2TimerDiffs, WholeUnitsAreRoundedDownTowardTheEarlierWhole) {
    const double start = 1'000'000;
    EXPECT_EQ(T2TimerUIComponent::getDaysDiff(start, start + 2 * 86400000.0 - 1), 1);
    EXPECT_EQ(T2TimerUIComponent::getHoursDiff(start, start + 3600000.0 * 5 + 1), 5);
    EXPECT_EQ(T2TimerUIComponent::getMinutesDiff(start, start + 59999), 0);
    // One millisecond past the end is -1/60000 of a minute, which rounds down to -1; cutting
    // toward zero would give 0, the same as a last minute still running.
    EXPECT_EQ(T2TimerUIComponent::getMinutesDiff(start, start - 1), -1) << "past the end";
}

} // namespace
