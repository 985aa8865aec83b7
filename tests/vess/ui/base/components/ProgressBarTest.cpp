/*
 * Tests two progress bars, one that scales a fill and one that moves a clip to a frame, under a
 * clock the test advances by hand. Setting a progress either applies it at once or starts a tween
 * in the shared toolkit juggler, which the clock's frames carry forward. Callbacks count when a
 * bar comes to rest, becomes full or ends its flourish. The juggler is reset before each test,
 * since tweens left in it would otherwise mix with those being examined.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "platform/text/TextField.h"
#include "support/VirtualTime.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/base/components/ProgressBarFrameComponent.h"
#include "vess/ui/base/managers/UILayoutManager.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::ProgressBarFrameComponent;
using vess::ui::ProgressBarScaleComponent;
using vess::ui::ToolkitJuggler;

// The default width is odd on purpose of the rounding test: half of 101 falls between two pixels.
std::shared_ptr<platform::Shape> fill(double w = 101) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics()->beginFill(0x00ff00);
    s->graphics()->drawRect(0, 0, w, 10);
    s->graphics()->endFill();
    return s;
}

std::shared_ptr<platform::MovieClip> clip(int frames) {
    return std::make_shared<platform::MovieClip>(std::vector<platform::MovieClip::Frame>(frames));
}

class ProgressBarTest : public ::testing::Test {
protected:
    // Constructed with the fixture, hence already in place when SetUp resets the juggler.
    testsupport::VirtualTime time;
    // The juggler's driver joins this test's main loop.
    void SetUp() override { ToolkitJuggler::reset(); }
    // The toolkit's tweens move with the clock's frames.
    void run(double ms) {
        // Goes in 10 ms steps so that a tween passes through intermediate values; a time that is
        // no multiple of 10 is rounded up to the next step.
        for (double t = 0; t < ms; t += 10) {
            time.advance(10);
        }
    }
    // Length in seconds of the first tween found for the bar, or -1 when it has none, a value no
    // real tween length can be confused with.
    template <class T> static double tweenSeconds(const T& bar) {
        auto tweens = ToolkitJuggler::instance().tweensOf(bar.get());
        return tweens.empty() ? -1 : tweens.front()->totalTime();
    }
};

TEST_F(ProgressBarTest, ScaleBarRunsFromTheMinimumToFullAndReportsTheFillOnce) {
    auto bar = WaitingForAssetsSprite::create<ProgressBarScaleComponent>(fill(), false);
    bar->minimumScale = 0.12;
    bar->snapToPixels = false;
    int maxed = 0;
    bar->onMaxedCallback = [&] { ++maxed; };
    struct Case {
        double current, total, scale;
        int maxed;
    };
    // The cases build on each other, so the maxed count is a running total. At half way the scale
    // is 0.12 + 0.5 * 0.88 = 0.56; 15 of 10 is capped at 1; a total of 0 leaves both scale and
    // count as the case before left them.
    for (auto c : {Case{0, 10, 0.12, 0}, Case{5, 10, 0.56, 0}, Case{15, 10, 1, 1}, Case{3, 0, 1, 1}}) {
        bar->setProgress(c.current, c.total);
        EXPECT_NEAR(bar->scale(), c.scale, 1e-12) << c.current << "/" << c.total;
        EXPECT_EQ(maxed, c.maxed) << c.current << "/" << c.total << " (a total of 0 changes nothing)";
    }

    auto reversed = WaitingForAssetsSprite::create<ProgressBarScaleComponent>(fill(), false);
    reversed->reversed = true;
    int reversedMaxed = 0;
    reversed->onMaxedCallback = [&] { ++reversedMaxed; };
    // A reversed bar shrinks as progress rises, so full progress means scale 0, and that is what
    // reports the fill.
    reversed->setProgress(10, 10);
    EXPECT_EQ(reversed->scale(), 0);
    EXPECT_EQ(reversedMaxed, 1);
    reversed->setProgress(0, 10);
    EXPECT_EQ(reversed->scale(), 1);
}

TEST_F(ProgressBarTest, RisingChangesTweenOverTheTimeBetweenUpdatesAndFallingOnesJump) {
    auto bar = WaitingForAssetsSprite::create<ProgressBarScaleComponent>(fill(), true);
    bar->snapToPixels = false;
    // Starts the bar empty, so that the changes below are rising ones and get a tween.
    bar->setTargetScale(0);
    bar->setProgress(0.5);
    EXPECT_DOUBLE_EQ(tweenSeconds(bar), 1) << "the very first change counts from 1000 ms ago";
    run(250);
    // 250 ms have passed since the last change, and the new tween is given the same length.
    bar->setProgress(0.8);
    EXPECT_DOUBLE_EQ(tweenSeconds(bar), 0.25);
    int idle = 0, maxed = 0;
    bar->onIdleCallback = [&] { ++idle; };
    bar->onMaxedCallback = [&] { ++maxed; };
    run(300);
    EXPECT_NEAR(bar->targetScale(), 0.8, 1e-9);
    EXPECT_EQ(idle, 1);

    // A set time replaces the measured one: 350 ms lie between the two changes, yet the tween
    // lasts a full second.
    bar->animationTime = 1000;
    run(50);
    bar->setProgress(1);
    EXPECT_DOUBLE_EQ(tweenSeconds(bar), 1);
    run(500);
    // From 0.8 to 1 the middle is 0.9; the tolerance leaves room for a clock step or so.
    EXPECT_NEAR(bar->targetScale(), 0.9, 0.011) << "half way through a linear second";
    EXPECT_EQ(maxed, 0) << "full only when the change has finished";
    run(600);
    EXPECT_EQ(maxed, 1);

    bar->setProgress(0.2);
    EXPECT_NEAR(bar->targetScale(), 0.2, 1e-12) << "a falling change on a normal bar is applied at once";
    // One for reaching 0.8, one for reaching 1 and one for the jump, which counts as coming to
    // rest although no tween ran.
    EXPECT_EQ(idle, 3);
}

TEST_F(ProgressBarTest, SnapToPixelsRoundsTheFillAndDisposalStopsTheTween) {
    auto shape = fill(101);
    auto bar = WaitingForAssetsSprite::create<ProgressBarScaleComponent>(shape, false);
    bar->setProgress(0.5);
    // Half of 101 is 50.5, rounded up to 51.
    EXPECT_EQ(shape->width(), 51);

    auto animated = WaitingForAssetsSprite::create<ProgressBarScaleComponent>(fill(), true);
    animated->setTargetScale(0);
    animated->setProgress(1);
    EXPECT_TRUE(ToolkitJuggler::instance().containsTweens(animated.get()));
    animated->dispose();
    EXPECT_FALSE(ToolkitJuggler::instance().containsTweens(animated.get()));
    auto* raw = animated.get();
    auto second = WaitingForAssetsSprite::create<ProgressBarScaleComponent>(fill(), true);
    second->setTargetScale(0);
    second->setProgress(1);
    second.reset(); // destroyed without dispose: its tween goes with it
    EXPECT_EQ(ToolkitJuggler::instance().size(), 0u);
    (void)raw;
    // Lets frames pass after the second bar is destroyed: a tween left in the juggler would now
    // run against a target that no longer exists.
    run(100);
}

TEST_F(ProgressBarTest, FrameBarTargetsRoundedFramesAndLabelsThePercentage) {
    auto timeline = clip(100);
    auto bar = WaitingForAssetsSprite::create<ProgressBarFrameComponent>(timeline, false);
    auto label = std::make_shared<platform::TextField>();
    bar->labelTf = label;
    EXPECT_EQ(bar->totalFrames(), 100u);
    EXPECT_FALSE(timeline->isPlaying());
    struct Case {
        double fraction;
        int frame;
        const char* text;
    };
    // Frames count from 1, so 100 frames are 99 steps: 1 + 0.5 * 99 = 50.5 rounds to 51. The label
    // follows the fraction and not the frame, hence 50%.
    for (auto c : {Case{0.5, 51, "50%"}, Case{0, 1, "0%"}, Case{1, 100, "100%"}}) {
        bar->setProgress(c.fraction);
        EXPECT_EQ(timeline->currentFrame(), c.frame) << c.fraction;
        EXPECT_EQ(label->text(), c.text);
    }
    bar->setProgress(0, 0);
    EXPECT_EQ(timeline->currentFrame(), 100) << "0 of 0 changes nothing";
}

TEST_F(ProgressBarTest, AnAnimatedFillReportsOnceAndTheFlourishPlaysToItsEnd) {
    // Plain bar: the full check runs at the frame set and at the end of the change, one report.
    auto plain = WaitingForAssetsSprite::create<ProgressBarFrameComponent>(clip(100), true);
    int plainMaxed = 0;
    plain->onMaxedCallback = [&] { ++plainMaxed; };
    plain->setProgress(1);
    // The first change takes 1000 ms, so 1100 ms see it through to the end.
    run(1100);
    EXPECT_EQ(plain->currentFrame(), 100u);
    EXPECT_EQ(plainMaxed, 1);

    // Star bar: 100 bar frames in a 130-frame clip.
    auto holder = std::make_shared<platform::Sprite>();
    auto timeline = clip(130);
    holder->addChild(timeline);
    auto star = WaitingForAssetsSprite::create<ProgressBarFrameComponent>(timeline, true);
    // Ends the bar's own range at frame 100 and leaves 101 to 130 for the flourish; full progress
    // must stop at 100 and not at the end of the clip.
    star->setTotalFrames(100);
    star->useFlourish = true;
    star->animationTime = 0.5;
    int maxed = 0, idle = 0, flourished = 0;
    star->onMaxedCallback = [&] { ++maxed; };
    star->onIdleCallback = [&] { ++idle; };
    star->onFlourishComplete = [&] { ++flourished; };
    star->setProgress(0.4);
    EXPECT_FALSE(timeline->filters().empty()) << "darkened below full";
    // Finishes the change to 0.4, which accounts for the single idle report expected below.
    run(600);
    star->setProgress(1);
    run(600);
    EXPECT_EQ(maxed, 1);
    EXPECT_EQ(idle, 1) << "the flourish stops the tween, so the filling change never idles";
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_TRUE(timeline->filters().empty());
    // The flourish has 30 frames to go. The limit of 40 ends the loop even if the callback does
    // not come, and the expectation after it then fails.
    for (int i = 0; i < 40 && flourished == 0; ++i) {
        platform::MovieClip::advancePlaying();
        platform::MovieClip::runPendingScripts();
    }
    EXPECT_EQ(flourished, 1);
    EXPECT_EQ(timeline->currentFrame(), 130);
    EXPECT_FALSE(timeline->isPlaying());
}

} // namespace
