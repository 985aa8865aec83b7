// The end-of-scene banner on the generated "Scene_Complete" bundle from the local game server's CDN.
#include "vess/HOG/ui/SceneCompleteAnimation.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "assets/GpuCdnFixture.h"
#include "assets/data/AssetClip.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/VessSharedGame.h"
#include "vess/events/hog/SceneAnimationEvent.h"

namespace {

using vess::HOG::ui::SceneCompleteAnimation;

// The GPU area is set to a SIZE by SIZE square before a banner is made, so its centre is SIZE / 2
// on both axes. The counters tell how often each callback came.
class SceneCompleteAnimationTest : public assettest::GpuCdnFixture {
protected:
    void SetUp() override {
        GpuCdnFixture::SetUp();
        vess::VessSharedGame::setGpuAppSize(SIZE, SIZE);
    }
    void TearDown() override {
        // The banner goes while the stage it stands on still exists. It is null in a test that
        // disposed it itself or used a local one.
        if (banner) {
            banner->dispose();
            banner.reset();
        }
        r51core::managers::DeviceConfigManager::instance().reset();
        vess::VessSharedGame::setGpuAppSize(0, 0);
        GpuCdnFixture::TearDown();
    }
    // Made on the stage, and built.
    void make(bool autoPlay) {
        banner = SceneCompleteAnimation::make(
            autoPlay, [this] { ++completions; }, [this] { ++failures; });
        stage_->addChild(banner);
        // Building takes turns of the loop, so the animation may be asked for only once isLoaded()
        // holds.
        ASSERT_TRUE(runUntil([&] { return banner->isLoaded(); }));
        ASSERT_EQ(failures, 0);
        ASSERT_TRUE(banner->animation());
    }

    // Runs the loop with the GPU stage's clips advanced 40 ms a turn, until `done`.
    template <class F> bool playUntil(F done) {
        // The clip moves inside the polled condition, so each poll is one 40 ms step and done()
        // sees the state just after it.
        return runUntil(
            [&] {
                stage_->advanceTime(40);
                return done();
            },
            5000);
    }
    std::shared_ptr<SceneCompleteAnimation> banner;
    int completions = 0;
    int failures = 0;
};

} // namespace

TEST_F(SceneCompleteAnimationTest, WithoutAutoPlayItIsBuiltHiddenAndPlaysOnlyWhenAsked) {
    int ready = 0;
    banner = SceneCompleteAnimation::make(false, [this] { ++completions; });
    // The call must not be remembered either: the banner is still hidden after the build and
    // completes nothing.
    banner->play(); // before the tree exists: nothing
    // Listening starts before the banner joins the stage, so the ready event cannot slip past.
    auto handle =
        banner->addEventListener(vess::events::hog::SceneAnimationEvent::SCENE_COMPLETE_ANIMATION_READY,
                                 [&](platform::Event&) { ++ready; });
    stage_->addChild(banner);
    ASSERT_TRUE(runUntil([&] { return banner->isLoaded(); }));
    ASSERT_TRUE(banner->animation());
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(banner->animation()->visible());
    // 30 turns of 40 ms are 1.2 s of clip time.
    for (int i = 0; i < 30; ++i) {
        stage_->advanceTime(40);
    }
    EXPECT_EQ(completions, 0) << "nothing plays until asked";

    banner->play();
    EXPECT_TRUE(banner->animation()->visible());
    ASSERT_TRUE(playUntil([&] { return completions > 0; }));
    // Another 1.2 s past the end gives a second, unwanted completion the time to show up.
    for (int i = 0; i < 30; ++i) {
        stage_->advanceTime(40);
    }
    EXPECT_EQ(completions, 1) << "once per played animation, not looping";
    banner->play();
    ASSERT_TRUE(playUntil([&] { return completions > 1; }));
    for (int i = 0; i < 30; ++i) {
        stage_->advanceTime(40);
    }
    EXPECT_EQ(completions, 2);
}

// The banner is read, not glimpsed: its text shows at full strength over most of the frames it
// plays, fading only at its end (a clip that fades from its first frame leaves a faint strip).
TEST_F(SceneCompleteAnimationTest, TheBannersTextShowsAtFullStrengthForMostOfItsPlay) {
    make(true);
    const auto text = banner->getChildForName("textClip", true, banner->animation().get());
    ASSERT_TRUE(text);
    int turns = 0; // of 40 ms each
    int full = 0;
    ASSERT_TRUE(playUntil([&] {
        // Checked before counting, so the turn in which the clip completes is left out of both
        // sums.
        if (completions > 0) {
            return true;
        }
        ++turns;
        full += text->alpha() >= 0.99 ? 1 : 0;
        return false;
    }));
    ASSERT_GT(turns, 0);
    // Three quarters, kept in whole numbers: of 30 turns 23 must be at full strength, since 92 >=
    // 90 while 22 would give 88.
    EXPECT_GE(full * 4, turns * 3) << full << " of " << turns << " turns at full strength";
    EXPECT_GE(turns, 25) << "on screen for at least a second of the clip's time";
}

TEST_F(SceneCompleteAnimationTest, TheTextsCentreLandsOnTheCentreOfTheGpuAreaAtEachContentScale) {
    for (const double c : {1.0, 2.0, 0.25}) {
        SCOPED_TRACE(c);
        // The scale is set before the banner is built, and each round builds a new one, so nothing
        // placed for the previous scale is carried over.
        r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(c);
        completions = 0;
        make(true);
        const auto text = banner->getChildForName("textClip", true, banner->animation().get());
        ASSERT_TRUE(text);
        // The local point grows with the scale: a quarter of TEXT_WIDTH at 1, half of it at 2, a
        // sixteenth at 0.25. All three must land on the same global point.
        const auto centre = text->localToGlobal(platform::Point{SceneCompleteAnimation::TEXT_WIDTH * c / 4,
                                                                SceneCompleteAnimation::TEXT_HEIGHT * c / 4});
        EXPECT_NEAR(centre.x, SIZE / 2.0, 1e-6);
        EXPECT_NEAR(centre.y, SIZE / 2.0, 1e-6);
        EXPECT_NE(banner->x(), 0) << "the banner itself moved";
        banner->dispose();
        banner.reset();
    }
}

TEST_F(SceneCompleteAnimationTest, AnUnloadableSymbolReportsItsFailureAndNeverCompletes) {
    // Created directly, as make() asserts that there was no failure. TearDown does not know this
    // banner, so the test disposes it.
    auto broken = SceneCompleteAnimation::create<SceneCompleteAnimation>(
        true, [this] { ++completions; }, [this] { ++failures; });
    broken->initialize("Animation", "$CATALOG$/assets/test/failing/$OS$/$SCALE$/", false);
    // A failed load also ends in isLoaded(), otherwise this wait would run out.
    ASSERT_TRUE(runUntil([&] { return broken->isLoaded(); }));
    EXPECT_EQ(failures, 1);
    // Asking a banner without its animation to play must be harmless and must not count as a
    // completion.
    broken->play();
    settle(60);
    EXPECT_EQ(completions, 0);
    broken->dispose();
}
