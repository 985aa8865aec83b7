// Where the chain's progress bar scrolls to show the current quest's tile.
#include "vess/quests/ui/components/TiledQuestProgressBar.h"

#include <gtest/gtest.h>

namespace {

using vess::quests::ui::components::TiledQuestProgressBar;

// Ten tiles of 100 on a sheet 500 wide at UI scale 1: g = 5, the step s = 100 + 5 x 9 / 10 = 104.5,
// the total T = 1045, the greatest scroll M = T - W + 2g = 555.
TEST(TiledQuestProgressBar, TheCurrentTileStartsAtZeroIsCentredInTheMiddleAndNeverScrollsBeyondTheEnd) {
    struct Case {
        const char* name;
        int index, count;
        double sheetWidth;
        int rendered;
        double tileWidth, uiScale, expected;
    };
    const double s = 104.5;
    const std::vector<Case> cases = {
        {"the first tile", 0, 10, 500, 10, 100, 1, 0},
        {"the second, still within the first half view", 1, 10, 500, 10, 100, 1, 0},
        {"a middle tile, centred", 4, 10, 500, 10, 100, 1, 4 * s + s / 2 - 250},
        {"the third from the end, centred", 7, 10, 500, 10, 100, 1, 7 * s + s / 2 - 250},
        // W = 400: M = 655, and centring the ninth tile (p = 836, not past T - W/2 = 845) would give
        // 688.25, past the last tile.
        {"near the end: centring would pass M, so M", 8, 10, 400, 10, 100, 1, 655},
        {"past T - W/2: the end", 9, 10, 500, 10, 100, 1, 555},
        {"fewer tiles than the sheet holds: nothing to scroll", 2, 3, 500, 3, 100, 1, 0},
        {"no tile rendered yet", 4, 10, 500, 0, 100, 1, 0},
        // At UI scale 2 the gap is 10 (not cut): s = 200 + 10 x 4 / 5 = 208, T = 1040, M = 1040 - 600 + 20.
        {"UI scale 2, the last", 4, 5, 600, 5, 200, 2, 460},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(TiledQuestProgressBar::scrollPosFor(c.index, c.count, c.sheetWidth, c.rendered,
                                                        c.tileWidth, c.uiScale),
                    c.expected, 1e-9);
    }
}

} // namespace
