/*
 * Checks the display helpers mostly by tables: durations, clock times, grouped numbers, pictures
 * fitted into frames, and text shrunk to a width. The clock and number helpers read the localised
 * texts and the launch locale from global managers, so those tests fill them through launchIn()
 * and texts() before asking for a result. The day texts are also cached inside DisplayUtils, which
 * is why one test changes them and calls reset(). The shrinking test runs on the metrics double,
 * so its widths can be worked out by hand.
 */
#include "vess/ui/utils/DisplayUtils.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/amf/Value.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/MetricsDouble.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"
#include "support/VirtualTime.h"

namespace {

using vess::ui::DisplayUtils;

// Replaces the launch variables as a whole, so a locale set by an earlier call does not linger.
void launchIn(const std::string& locale) {
    auto vars = platform::amf::Value::object();
    vars.set("appLocale", locale);
    r51core::Game::setFlashVars(vars);
}

// The arguments are pasted into the XML as they are and must not contain markup. The separator
// matters for a locale the platform has no grouping sign for.
void texts(const std::string& am, const std::string& pm, const std::string& separator = "'") {
    r51core::managers::I18nManager::instance().parse("<texts><generic><AM>" + am + "</AM><PM>" + pm +
                                                     "</PM><NUMBER_FORMATTER>" + separator +
                                                     "</NUMBER_FORMATTER></generic></texts>");
}

// The second column is the default form, the third the one asked for with true.
struct SecondsCase {
    std::int32_t seconds;
    const char* plain;
    const char* full;
};

TEST(DisplayUtilsTest, DurationsInSeconds) {
    // The plain form leaves out a zero tail but keeps the space before it: 3600 gives "1h " and
    // 90000 gives "1d 1h ". A zero in the middle stays, so 86460 = 86400 + 60 gives "1d 0h 01:00".
    // The full form writes minutes and seconds even when they are zero, and the hours too once
    // there are days.
    const SecondsCase cases[] = {
        {0, "", "00:00"},
        {-5, "", "00:00"}, // negative counts as 0
        {59, "00:59", "00:59"},
        {60, "01:00", "01:00"},
        {3599, "59:59", "59:59"},
        {3600, "1h ", "1h 00:00"},
        {7200, "2h ", "2h 00:00"},
        {3661, "1h 01:01", "1h 01:01"},
        {86399, "23h 59:59", "23h 59:59"},
        {86400, "1d ", "1d 0h 00:00"},
        {86460, "1d 0h 01:00", "1d 0h 01:00"},
        {90000, "1d 1h ", "1d 1h 00:00"},
        {90061, "1d 1h 01:01", "1d 1h 01:01"},
        {30 * 86400 + 5, "30d 0h 00:05", "30d 0h 00:05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayUtils::formatTime(c.seconds), c.plain) << c.seconds;
        EXPECT_EQ(DisplayUtils::formatTime(c.seconds, true), c.full) << c.seconds;
    }
}

// The three texts belong to the default call, the one with the first flag and the one with the
// second flag.
struct MillisCase {
    double ms;
    const char* plain;
    const char* full;
    const char* withMinutes;
};

TEST(DisplayUtilsTest, DurationsInMilliseconds) {
    // Parts of a second are cut off, not rounded: 59999 is still 59 seconds and 3599999.9 is still
    // 59:59. NaN and negative values count as 0. The default form grows with the value, from "59
    // s" to "01:00" to "01:00:00". The first flag forces all three parts and the second at least
    // minutes and seconds.
    const MillisCase cases[] = {
        {0, "00 s", "00:00:00", "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00 s", "00:00:00", "00:00"},
        {-1000, "00 s", "00:00:00", "00:00"},
        {999, "00 s", "00:00:00", "00:00"},
        {5000, "05 s", "00:00:05", "00:05"},
        {59999, "59 s", "00:00:59", "00:59"},
        {60000, "01:00", "00:01:00", "01:00"},
        {65000, "01:05", "00:01:05", "01:05"},
        {3599999.9, "59:59", "00:59:59", "59:59"},
        {3600000, "01:00:00", "01:00:00", "01:00:00"},
        {90000000, "25:00:00", "25:00:00", "25:00:00"}, // hours are not limited to a day
        {360000000, "100:00:00", "100:00:00", "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayUtils::formatTimeNew(c.ms), c.plain) << c.ms;
        EXPECT_EQ(DisplayUtils::formatTimeNew(c.ms, true), c.full) << c.ms;
        EXPECT_EQ(DisplayUtils::formatTimeNew(c.ms, false, true), c.withMinutes) << c.ms;
    }
}

// The hours are local ones. The test turns them into the UTC time it passes in.
struct ClockCase {
    int hours, minutes, seconds;
    const char* twelve;
    const char* twelveWithSeconds;
    const char* twentyFour;
    const char* twentyFourWithSeconds;
};

// Local times in a zone two hours east of UTC, so that a clock read in UTC would show up.
TEST(DisplayUtilsTest, ClockTimesInBothForms) {
    testsupport::VirtualTime time(0, 120);
    launchIn("de_DE");
    texts("vorm.", "nachm.");
    // Hours 0 and 12 both read 12 on the twelve-hour clock and differ by the day text alone. The
    // hour is padded in one form only, the twenty-four-hour one without seconds: "09:07" against
    // "9:07:00".
    const ClockCase cases[] = {
        {0, 5, 0, "12:05 vorm.", "12:05:00 vorm.", "00:05", "0:05:00"},
        {9, 7, 0, "9:07 vorm.", "9:07:00 vorm.", "09:07", "9:07:00"},
        {11, 59, 59, "11:59 vorm.", "11:59:59 vorm.", "11:59", "11:59:59"},
        {12, 30, 4, "12:30 nachm.", "12:30:04 nachm.", "12:30", "12:30:04"},
        {23, 59, 9, "11:59 nachm.", "11:59:09 nachm.", "23:59", "23:59:09"},
    };
    constexpr double DAY = 86400000.0;
    for (const auto& c : cases) {
        // Some day in 2026, given in UTC: the local hour is two more.
        const double wall = 20000 * DAY + ((c.hours - 2) * 3600 + c.minutes * 60 + c.seconds) * 1000.0 + 999;
        EXPECT_EQ(DisplayUtils::getClockTime(wall, true), c.twelve) << c.hours;
        EXPECT_EQ(DisplayUtils::getClockTimeWithSeconds(wall, true), c.twelveWithSeconds) << c.hours;
        EXPECT_EQ(DisplayUtils::getClockTime(wall, false), c.twentyFour) << c.hours;
        EXPECT_EQ(DisplayUtils::getClockTimeWithSeconds(wall, false), c.twentyFourWithSeconds) << c.hours;
    }
}

TEST(DisplayUtilsTest, DayTextsAreReadOnceUntilReset) {
    testsupport::VirtualTime time(0, 0);
    texts("AM", "PM");
    // This first call stores both day texts, not just the one it prints: the afternoon below still
    // reads "PM", although that text had not been used before the change.
    EXPECT_EQ(DisplayUtils::getClockTime(3 * 3600000.0, true), "3:00 AM");
    texts("午前", "午後");
    EXPECT_EQ(DisplayUtils::getClockTime(15 * 3600000.0, true), "3:00 PM");
    DisplayUtils::reset();
    EXPECT_EQ(DisplayUtils::getClockTime(15 * 3600000.0, true), "3:00 午後");
}

struct GroupCase {
    const char* locale;
    double num;
    const char* expected;
};

TEST(DisplayUtilsTest, GroupedNumbersPerLocale) {
    texts("AM", "PM", "'");
    // Digits are grouped in threes from the right, so 999 has no separator and 12345 splits into
    // 12 and 345. French and Russian use a no-break space, which keeps a number from being torn
    // apart at a line end.
    const GroupCase cases[] = {
        {"en_US", 1234567, "1,234,567"},
        {"es_LA", 1234567, "1,234,567"},
        {"ja_JP", 1234567, "1,234,567"},
        {"zh_TW", 1234567, "1,234,567"},
        {"ko_KR", 1234567, "1,234,567"},
        {"pt_BR", 1234567, "1.234.567"},
        {"de_DE", 1234567, "1.234.567"},
        {"it_IT", 1000, "1.000"},
        {"fr_FR", 1234567, "1\u00A0234\u00A0567"},
        {"ru_RU", 12345, "12\u00A0345"},
        {"en_US", 999, "999"},
        {"en_US", 0, "0"},
        {"en_US", 100000, "100,000"},
        // The platform has no separator for this locale: the localised text steps in.
        {"xx_XX", 1234567, "1'234'567"},
        // No locale at all: not grouped.
        {"", 1234567, "1234567"},
        // Left open by the game, which passes whole non-negative counts: sign and fraction stay
        // outside the groups instead of being split.
        {"en_US", -1234567, "-1,234,567"},
        {"en_US", 1234.5, "1,234.5"},
    };
    for (const auto& c : cases) {
        // The locale is read from the launch variables, so it has to be in place before the number
        // is formatted.
        launchIn(c.locale);
        EXPECT_EQ(DisplayUtils::getFormattedTextForNumbers(c.num, true), c.expected)
            << c.locale << " " << c.num;
    }
    // With false the number stays ungrouped even for a locale that has a separator.
    launchIn("en_US");
    EXPECT_EQ(DisplayUtils::getFormattedTextForNumbers(1234567, false), "1234567");
}

// The size comes from the drawn rectangle, so the shape measures exactly w x h at scale 1.
std::shared_ptr<platform::Shape> box(double w, double h) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(0xFF0000);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

TEST(DisplayUtilsTest, PicturesScaleIntoTheirFrames) {
    auto container = std::make_shared<platform::Sprite>();
    container->addChild(box(108, 108));
    auto image = box(200, 100);
    // The default border leaves 100 of the frame's 108. The picture, 200 x 100, is halved to 100 x
    // 50 to keep its proportions, then centred: x = (108 - 100) / 2 = 4 and y = (108 - 50) / 2 =
    // 29.
    auto placed = DisplayUtils::centerImage(*container, image);
    EXPECT_EQ(placed, image);
    EXPECT_EQ(image->parent(), container.get());
    EXPECT_DOUBLE_EQ(image->width(), 100);
    EXPECT_DOUBLE_EQ(image->height(), 50);
    EXPECT_DOUBLE_EQ(image->x(), 4);
    EXPECT_DOUBLE_EQ(image->y(), 29);

    // Measured at the current displayed size but set absolutely.
    auto scaled = box(100, 100);
    scaled->setScaleX(2);
    // The shape shows 200 x 100, so the tighter ratio is 50 / 200 = 0.25. It is written to both
    // axes and replaces the earlier 2 instead of multiplying it.
    DisplayUtils::scaleImage(*scaled, 50, 100);
    EXPECT_DOUBLE_EQ(scaled->scaleX(), 0.25);
    EXPECT_DOUBLE_EQ(scaled->scaleY(), 0.25);

    auto frame = std::make_shared<platform::Sprite>();
    frame->addChild(box(50, 40));
    auto unscaled = box(10, 10);
    // The last argument turns scaling off. Centring 10 x 10 in 50 x 40 gives 20 and 15, and the
    // offsets 3 and -2 move that to 23 and 13. The border of 4 has no part in the result.
    DisplayUtils::centerImage(*frame, unscaled, 4, 3, -2, false);
    EXPECT_DOUBLE_EQ(unscaled->scaleX(), 1);
    EXPECT_DOUBLE_EQ(unscaled->x(), 23);
    EXPECT_DOUBLE_EQ(unscaled->y(), 13);
}

struct ShrinkCase {
    const char* what;
    std::int32_t width;
    std::int32_t target;
    double size; // expected
};

// Ten characters at size 20 measure 100 with the metrics double (each half the size wide), so a
// size s fits a width w when 5 s + 6 <= w.
class DisplayUtilsShrinkTest : public texttest::WithMetricsDouble {};

TEST_F(DisplayUtilsShrinkTest, StepsDownFromTheTargetOneAtATime) {
    // A width of 60 allows 5 s + 6 <= 60, so 10 is the largest whole size. From 20 the steps go
    // 19, 18 and on to 10. From 10 the first size tried is 9, because the target is lowered before
    // it is applied. A width of 10 fits no size down to 2, where the stepping ends. A target of 2
    // or less leaves no step to take, so the size stays 20.
    const ShrinkCase cases[] = {
        {"fits at once: untouched whatever the target", 200, 30, 20},
        {"steps from the target down to the first fit", 60, 20, 10},
        {"the target itself is never applied", 60, 10, 9},
        {"a target below the fit still steps once", 60, 5, 4},
        {"stops at 2", 10, 15, 2},
        {"a target of 2 changes nothing", 10, 2, 20},
        {"the default target changes nothing", 10, 0, 20},
    };
    for (const auto& c : cases) {
        // A new field for each case, since the size left by one case would change the start of the
        // next.
        platform::TextField tf;
        tf.setWordWrap(true);
        tf.setDefaultTextFormat(platform::TextFormat(std::string("Verdana"), 20.0));
        tf.setText("abcdefghij");
        DisplayUtils::shrinkTextSizeToFitInWidth(tf, c.width, c.target);
        // Wrapping is switched off in all the cases, also where the size is left alone, as a
        // wrapped text would not show its full width on one line.
        EXPECT_FALSE(tf.wordWrap()) << c.what;
        EXPECT_EQ(tf.getTextFormat().size, c.size) << c.what;
    }
}

} // namespace
