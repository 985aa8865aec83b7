// The rules the theatre and social meter pages compute by: which addresses the more tile may open,
// the theatre's background by device and its gaps, the ink bar's frame and reached levels, and the
// scene tile's countdown text.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "r51core/managers/I18nManager.h"
#include "vess/ui/popups/views/SocialMeterView.h"
#include "vess/ui/popups/views/T3PopupView.h"
#include "vess/ui/tiles/PlaySocialSceneTile.h"

namespace {

using vess::ui::PlaySocialSceneTile;
using vess::ui::popups::SocialMeterView;
using vess::ui::popups::T3PopupView;

TEST(T3PopupViewRules, OnlyAbsoluteWebAddressesLeaveTheGame) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case c :
         {Case{"https://www.example.com/theater", true}, Case{"http://example.com", true},
          Case{"ftp://example.com/file", false}, Case{"javascript:alert(1)", false},
          Case{"file:///etc/passwd", false}, Case{"/theater/more", false}, Case{"www.example.com", false},
          Case{"https://", false}, Case{"", false}, Case{"HTTPS://EXAMPLE.COM", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(T3PopupView::isOpenableUrl(c.url), c.opens);
    }
}

TEST(T3PopupViewRules, TheBackgroundFollowsTheDevice) {
    struct Case {
        bool tablet;
        bool retina;
        const char* url;
        double x;
    };
    const std::string folder = "$CATALOG$/img/t3/background/$UISCALE$/";
    // The `_pad` picture belongs to the tablet without retina alone; a retina tablet takes the
    // same picture as a phone. Only tablets shift it sideways, by 56, or by twice that, 112, on
    // retina.
    for (const Case c : {Case{false, false, "k.jxr", 0}, Case{false, true, "k.jxr", 0},
                         Case{true, false, "k_pad.jxr", 56}, Case{true, true, "k.jxr", 112}}) {
        SCOPED_TRACE(std::string(c.tablet ? "tablet" : "phone") + (c.retina ? " retina" : ""));
        const auto background = T3PopupView::backgroundFor("k", c.tablet, c.retina);
        EXPECT_EQ(background.url, folder + c.url);
        EXPECT_EQ(background.x, c.x);
    }
}

TEST(T3PopupViewRules, TheGapIsCutToAWholeNumberAndFloorsAtZero) {
    struct Case {
        double viewHeight;
        double uiScale;
        // The gap is a third of the height left after the 470 of content, so 1280 leaves 810 and a
        // gap of 270. The margin is 5 times the scale, except where the leftover height is
        // negative and the scale is above 1 up to 2.
        double gap;
        double margin;
    };
    // Logo 100, scene tile 250 and more tile 120: 470 of the view's height.
    for (const Case c : {Case{640, 1, 56, 5},       // 170 / 3 cut
                         Case{471, 1, 0, 5},        // 1 / 3 cut to 0, not negative: the margin stays
                         Case{400, 1, 0, 5},        // negative at scale 1: the margin stays
                         Case{400, 2, 0, 0},        // negative above 1 up to 2: no margin
                         Case{400, 1.5, 0, 0},      //
                         Case{400, 3, 0, 15},       // above 2 the margin stays
                         Case{1280, 2, 270, 10}}) { // room enough at scale 2
        SCOPED_TRACE(std::to_string(c.viewHeight) + " at " + std::to_string(c.uiScale));
        const auto gaps = T3PopupView::layoutGaps(c.viewHeight, 100, 250, 120, c.uiScale);
        EXPECT_EQ(gaps.gap, c.gap);
        EXPECT_EQ(gaps.margin, c.margin);
    }
}

TEST(SocialMeterViewRules, TheBarStartsAtFrameTwoAndIsFullJustBelowTheMax) {
    struct Case {
        std::int32_t ink;
        std::int32_t max;
        std::uint32_t frame;
    };
    // The frame is ceil(101 x ink / max) + 1, held at 101: 99 of 100 gives ceil(99.99) + 1 = 101,
    // and a full bar's 102 is cut back to it. Zero ink stands apart, since the formula gives 1 but
    // frame 2 is expected.
    for (const Case c : {Case{0, 100, 2}, Case{50, 100, 52}, Case{99, 100, 101}, Case{100, 100, 101},
                         Case{120, 150, 82}, Case{150, 150, 101}, Case{400, 150, 101}}) {
        SCOPED_TRACE(std::to_string(c.ink) + " of " + std::to_string(c.max));
        EXPECT_EQ(SocialMeterView::barFrame(SocialMeterView::barValue(c.ink, c.max)), c.frame);
    }
}

TEST(SocialMeterViewRules, LevelsAreReachedFromTheFirstUpToTheFirstAboveTheInk) {
    const std::vector<std::int32_t> levels = {50, 100, 150};
    struct Case {
        std::int32_t ink;
        std::int32_t reached;
    };
    // The result counts the levels at or below the ink, so 50 reaches the first level and 49 none.
    // Ink past the last level stays at 3.
    for (const Case c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{120, 2}, Case{150, 3}, Case{900, 3}}) {
        SCOPED_TRACE(c.ink);
        EXPECT_EQ(SocialMeterView::rewardIndexOf(c.ink, levels), c.reached);
    }
    // With no levels there is nothing to reach, whatever the ink.
    EXPECT_EQ(SocialMeterView::rewardIndexOf(10, {}), 0);
}

TEST(PlaySocialSceneTileRules, TheCountdownSaysDaysOverADayThenHoursThenLessThanOne) {
    // The unit words come from the texts, so they have to be parsed before the first countdown is
    // built.
    r51core::managers::I18nManager::instance().parse(
        "<texts><generic><DAYS>days</DAYS><HOURS>hours</HOURS><HOUR>hour</HOUR></generic></texts>");
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Days round up and hours round down: 86401 seconds reads "2 days", while one second less is
    // exactly a day and reads "24 hours". 7199 is still "1 hours", with the plural word. Zero and
    // negative times give an empty text.
    for (const Case c : {Case{86401, "2 days"}, Case{172800, "2 days"}, Case{172801, "3 days"},
                         Case{86400, "24 hours"}, Case{3600, "1 hours"}, Case{7199, "1 hours"},
                         Case{3599, "< 1 hour"}, Case{1, "< 1 hour"}, Case{0, ""}, Case{-5, ""}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(PlaySocialSceneTile::countdownText(c.seconds), c.text);
    }
}

} // namespace
