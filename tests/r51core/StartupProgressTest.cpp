/*
 * Checks how StartupProgress turns the real percentage from its source into the one shown. While
 * the real value stalls, a creep of one point per 20 reads is added on top; the shown value does
 * not fall until a reset, and creep cannot take it to 100. State builds up from read to read, so
 * the number and order of reads in a test matter.
 */
#include "r51core/StartupProgress.h"

#include <vector>

#include <gtest/gtest.h>

using r51core::StartupProgress;

namespace {

struct FakeDownload : r51core::IStartupProgressSource {
    bool started = true;
    int assets = 0;
    int dataPart = 0; // what the game adds once its requests are out
    [[nodiscard]] bool isloadStartedForAssets() const override { return started; }
    [[nodiscard]] int getPercentAssetsDownloaded() const override { return assets; }
    [[nodiscard]] int checkResourcePartPercent(int p) const override { return p + dataPart; }
};

struct Fixture : ::testing::Test {
    FakeDownload source;
    // Bound to source, so source has to be declared first: members are constructed in that order.
    StartupProgress progress{source};

    // Reads `times` with the real value held at `assets`; returns the last value shown.
    int readAt(int assets, int times) {
        source.assets = assets;
        int shown = -1;
        for (int i = 0; i < times; ++i) {
            shown = progress.startupProgressPercentComplete();
        }
        return shown;
    }
};

} // namespace

using StartupProgressTest = Fixture;

TEST_F(StartupProgressTest, CreepsOnePointEveryTwentyReadsWhileTheRealValueStalls) {
    EXPECT_EQ(readAt(50, 19), 50);
    EXPECT_EQ(readAt(50, 1), 51); // the 20th read
    EXPECT_EQ(readAt(50, 19), 51);
    EXPECT_EQ(readAt(50, 1), 52);
}

TEST_F(StartupProgressTest, RealProgressUnderTheShownValueEatsTheCreepInsteadOfShowingAJump) {
    EXPECT_EQ(readAt(50, 100), 55);
    EXPECT_EQ(progress.increment(), 5);
    // The real value rose by 3, which uses up 3 of the 5 crept points: 53 + 2 is still 55. Then 60
    // overtakes the shown value and clears the rest.
    EXPECT_EQ(readAt(53, 1), 55);
    EXPECT_EQ(progress.increment(), 2);
    EXPECT_EQ(readAt(60, 1), 60);
    EXPECT_EQ(progress.increment(), 0);
}

TEST_F(StartupProgressTest, OnlyTheRealValueReachesHundred) {
    source.dataPart = 19;
    progress.setAmfRequestSended();
    // 80 + 19: the creep would make it 100 on every 20th read, which would end the start early.
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(readAt(80, 1), 99) << "read " << i;
    }
    source.dataPart = 20;
    EXPECT_EQ(readAt(80, 1), 100);
}

TEST_F(StartupProgressTest, NeverGoesBack) {
    const std::vector<int> real = {10, 40, 30, 0, 35, 41, 5};
    int last = 0;
    for (int r : real) {
        // The values shown are 10, 40, 40, 40, 40, 41, 41. Seven reads are too few for a creep
        // point.
        const int shown = readAt(r, 1);
        EXPECT_GE(shown, last) << "real " << r;
        last = shown;
    }
    EXPECT_EQ(last, 41);
}

TEST_F(StartupProgressTest, TheDataPartCountsOnlyOnceTheRequestsAreOutAndNothingBeforeTheDownload) {
    source.started = false;
    source.assets = 60;
    EXPECT_EQ(progress.startupProgressPercentComplete(), 0);
    source.started = true;
    source.dataPart = 20;
    EXPECT_EQ(readAt(60, 1), 60);
    progress.setAmfRequestSended();
    EXPECT_EQ(readAt(60, 1), 80);
}

TEST_F(StartupProgressTest, ResetStartsTheNextStartFromTheRealValue) {
    source.dataPart = 20;
    progress.setAmfRequestSended();
    // The real value is 70 + 20 = 90, and 60 reads add 3.
    EXPECT_EQ(readAt(70, 60), 93);
    progress.resetProgress();
    EXPECT_FALSE(progress.amfRequestSended());
    // dataPart is still 20, but the reset cleared the sent flag, so it no longer counts.
    EXPECT_EQ(readAt(10, 1), 10);
}
