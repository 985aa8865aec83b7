/*
 * Runs a `Stats` panel on a stage under a virtual clock and checks the sampled text, the newest
 * graph column and the frame-rate change on a click. The panel is put on the stage first, since it
 * shows and changes that stage's frame rate.
 */
#include "r51core/debug/Stats.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/VirtualTime.h"

using r51core::debug::Stats;

namespace {

class StatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage->setFrameRate(30);
        stage->addChild(stats);
    }
    // `n` frames at the stage's rate.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            time.advance(1000.0 / 30);
        }
    }

    testsupport::VirtualTime time;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<Stats> stats = std::make_shared<Stats>();
};

} // namespace

TEST_F(StatsTest, ShowsFourTimesTheFramesOfEachQuarterSecondSample) {
    ASSERT_TRUE(stats->fpsText());
    EXPECT_EQ(stats->fpsText()->text(), "FPS: ");
    // A frame lasts 33.3 ms, so seven stay short of the quarter second and the eighth passes it; 8
    // * 4 gives the 32 shown.
    frames(7); // 233 ms: no sample yet
    EXPECT_EQ(stats->fpsText()->text(), "FPS: ");
    frames(1); // 267 ms: a window of 8 frames
    EXPECT_EQ(stats->fpsText()->text(), "FPS: 32 / 30");
    EXPECT_EQ(stats->memText()->text().rfind("MEM: ", 0), 0u);
    EXPECT_NE(stats->msText()->text(), "MS: ");
    // The graph's newest column, on the left, has the frame-rate dot at its 50-frames-bar row:
    // 50 / 30 * 8 = 13, so row 37.
    EXPECT_EQ(stats->graph()->getPixel(0, 50 - 13), 0xFFFF00u);
    // Only one sample has been drawn, so the next column is still background.
    EXPECT_EQ(stats->graph()->getPixel(1, 50 - 13), static_cast<std::uint32_t>(Stats::BACKGROUND));
}

TEST_F(StatsTest, AClickLowOnThePanelLowersTheFrameRateAnyOtherRaisesIt) {
    const double h = stats->height();
    stats->onClick(h * 0.9);
    EXPECT_EQ(stage->frameRate(), 29);
    // The low click took 30 to 29, and these two bring it to 31.
    stats->onClick(h * 0.1);
    stats->onClick(h * 0.2);
    EXPECT_EQ(stage->frameRate(), 31);
    EXPECT_EQ(stats->fpsText()->text().rfind("FPS: ", 0), 0u);
    EXPECT_NE(stats->fpsText()->text().find(" / 31"), std::string::npos);
}
