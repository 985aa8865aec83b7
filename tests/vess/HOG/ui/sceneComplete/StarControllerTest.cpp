// The tally's mastery stars on fake star clips and reward clips, on the virtual clock: the row set
// at once to the mastery before the play, then filled star by star, with a reward clip for each
// whole level, the tutorial's pause and resume, and the tier-3 cap.
#include "vess/HOG/ui/sceneComplete/StarController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneCompleteFixture.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/display/MovieClip.h"
#include "r51core/managers/GlobalEventManager.h"
#include "support/VirtualTime.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitActionFactory.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/components/ProgressBarFrameComponent.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::HOG::ui::sceneComplete::StarController;
using vess::ui::ProgressBarFrameComponent;

// The frames are default ones with no content, because the tests read only frame numbers and
// visibility.
std::shared_ptr<platform::MovieClip> clip(int frames) {
    return std::make_shared<platform::MovieClip>(std::vector<platform::MovieClip::Frame>(frames));
}

// Fixture for one row of stars. row() builds the fakes and the controller, run() drives clock and
// clips, and frames(), played() and `changes` tell what happened. starClips, formClips and bars
// share one index, so entry i of each belongs to star i and stands for level i + 1.
class StarControllerTest : public ::testing::Test {
protected:
    // Declared first, so the virtual clock is in place before the other members are built and is
    // destroyed after them.
    testsupport::VirtualTime time;
    scenecompletetest::Sounds sounds;
    std::vector<std::shared_ptr<platform::MovieClip>> starClips, formClips;
    StarController::Stars bars;
    // The level at each CHANGE event, cut to three characters: 3.6 becomes "3.600000" and then
    // "3.6". This works for one-digit levels.
    std::vector<std::string> changes;
    std::vector<platform::ListenerHandle> listeners;

    // The juggler is static and outlives a test, so it is reset on both sides to keep tweens from
    // running on into the next test.
    void SetUp() override { vess::ui::ToolkitJuggler::reset(); }
    void TearDown() override {
        backend::seams::SeamRegistry::instance().restoreDefaults();
        vess::ui::ToolkitJuggler::reset();
    }

    // `count` stars of 100 frames (the third with a flourish of ten more) and one reward clip of 20
    // frames a star.
    std::unique_ptr<StarController> row(int count, bool withForms, bool t3 = false) {
        // The lists are appended to, not replaced. A test that builds a second row must clear
        // starClips, formClips and bars first, or the new controller is handed the old bars as
        // well.
        for (int i = 0; i < count; ++i) {
            // The third clip is longer than the 100 frames its bar is told to fill, so a full star
            // and the end of its clip are different frames here.
            starClips.push_back(clip(i == 2 ? 110 : 100));
            auto bar = WaitingForAssetsSprite::create<ProgressBarFrameComponent>(starClips.back(), true);
            bar->setTotalFrames(100);
            // Half a second, which the tests' waits build on: 400 ms is still inside a fill, 600
            // ms is past it.
            bar->animationTime = 0.5;
            bars.push_back(bar);
            formClips.push_back(clip(20));
            // Hidden at build, as the tally leaves them.
            formClips.back()->setVisible(false);
        }
        // Without forms the controller gets no list at all, which differs from a list of empty
        // entries. formClips is filled either way, so tests can index it in both cases.
        std::optional<StarController::Forms> forms;
        if (withForms) {
            forms = formClips;
        }
        // The controller is given the address of the fixture's `sounds`, so a row must not outlive
        // the fixture; the tests keep it in a local.
        auto stars = std::make_unique<StarController>(bars, forms, nullptr, false, t3, &sounds);
        // The callback holds the controller's plain address. Returning the unique_ptr moves
        // ownership but not the object, so the address stays right.
        listeners.push_back(
            stars->addEventListener(StarController::CHANGE, [this, s = stars.get()](platform::Event&) {
                changes.push_back(std::to_string(s->currentLevel()).substr(0, 3));
            }));
        return stars;
    }
    // The clock, the tweens and the clips' frames, 10 ms a step.
    void run(double ms) {
        // The clock goes first so that tweens and timers settle before the clips move, and frame
        // scripts run last, on the frame just reached. Clips move per step and not by elapsed
        // time. A time that is not a multiple of 10 is rounded up to a whole step.
        for (double t = 0; t < ms; t += 10) {
            time.advance(10);
            platform::MovieClip::advancePlaying();
            platform::MovieClip::runPendingScripts();
        }
    }
    // Frame 1 is an empty star and 100 a full one. The cap makes the third star read 100 during
    // its flourish too, so all stars compare alike.
    [[nodiscard]] std::vector<int> frames() const {
        std::vector<int> out;
        for (const auto& c : starClips) {
            out.push_back(std::min(c->currentFrame(), 100));
        }
        return out;
    }
    // Counts plays since sounds.played was last cleared, comparing names by content.
    [[nodiscard]] int played(const char* sound) const {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), std::string(sound)));
    }
};

// Star i shows the part of the level between i and i + 1. At 1.3 the first star is full and the
// second holds 0.3: 99 x 0.3 = 29.7, rounded to 30, plus 1 gives frame 31.
TEST_F(StarControllerTest, TheWorkedExampleFillsFromOnePointThreeToThreePointSix) {
    auto stars = row(5, true);
    stars->setMasteryLevel(1.3, false);
    EXPECT_EQ(frames(), (std::vector<int>{100, 31, 1, 1, 1})) << "round(99 x 0.3) + 1";
    // Drops whatever the immediate set reported, so the list holds the animated run alone.
    changes.clear();
    bool done = false;
    stars->setMasteryLevel(3.6, true, [&] { done = true; });
    run(400);
    EXPECT_GT(frames()[1], 31);
    EXPECT_LT(frames()[1], 100) << "a 0.5 s fill";
    EXPECT_FALSE(formClips[1]->visible());
    // Now 600 ms in, past the half-second fill, with the reward clip started but not yet over.
    run(200);
    EXPECT_EQ(frames()[1], 100);
    EXPECT_TRUE(formClips[1]->visible()) << "level 2 reached: its reward clip plays";
    // One event at the whole level, none for the frames between.
    EXPECT_EQ(changes, (std::vector<std::string>{"2.0"}));
    run(3000);
    EXPECT_TRUE(done);
    // The fourth star holds 0.6: 99 x 0.6 = 59.4, rounded to 59, plus 1 gives frame 60.
    EXPECT_EQ(frames(), (std::vector<int>{100, 100, 100, 60, 1})) << "the row stops at 3.6";
    EXPECT_DOUBLE_EQ(stars->currentLevel(), 3.6);
    EXPECT_EQ(changes, (std::vector<std::string>{"2.0", "3.0", "3.6"}));
    // Levels 2 and 3 are the whole levels gained; the stop at 3.6 does not count as one.
    EXPECT_EQ(played(StarController::MASTER_LEVEL_SOUND), 2);
    EXPECT_EQ(played(StarController::REWARD_SOUND), 2) << "form1 and form2";
    // Three stars move: the second from 0.3, the third from empty and the fourth up to 0.6.
    EXPECT_EQ(played(StarController::STAR_TALLY_SOUND), 3);
    EXPECT_FALSE(formClips[1]->visible()) << "shrunk and hidden";
    EXPECT_FALSE(formClips[3]->visible()) << "no whole level 4: no clip";
}

TEST_F(StarControllerTest, RowsFromEachStartToEachTarget) {
    // The length of `frames` also sets how many stars the row gets, so the tier-3 case has three.
    struct Case {
        const char* name;
        double previous, target;
        bool t3;
        std::vector<int> frames;
        int rewardClips;
        double reached;
    };
    const Case cases[] = {
        {"2 to 3: one star, one clip", 2, 3, false, {100, 100, 100, 1, 1}, 1, 3},
        {"5 to 5: nothing moves", 5, 5, false, {100, 100, 100, 100, 100}, 0, 5},
        {"tier 3 from 1 to 4, held at 3", 1, 4, true, {100, 100, 100}, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // row() appends, so without these the second case would start with the five stars of the
        // first.
        starClips.clear();
        formClips.clear();
        bars.clear();
        sounds.played.clear();
        // The tier-3 row is built without forms, which is why its case expects no reward sound
        // although it gains levels 2 and 3.
        auto stars = row(static_cast<int>(c.frames.size()), !c.t3, c.t3);
        stars->setMasteryLevel(c.previous, false);
        changes.clear();
        bool done = false;
        stars->setMasteryLevel(c.target, true, [&] { done = true; });
        run(4000);
        // The callback is owed even when there is nothing to fill, as from 5 to 5.
        EXPECT_TRUE(done);
        EXPECT_EQ(frames(), c.frames);
        EXPECT_EQ(played(StarController::REWARD_SOUND), c.rewardClips);
        EXPECT_DOUBLE_EQ(stars->currentLevel(), c.reached);
        // The cap holds for the stored mastery as well as for the level shown: a target of 4 reads
        // back as 3.
        EXPECT_DOUBLE_EQ(stars->masteryLevel(), c.reached);
    }
}

TEST_F(StarControllerTest, TheTutorialHoldsTheChainAtTheClipsEndAndLetsItGo) {
    // A returning player owed the paper-house tutorial, which waits in the table; the tutorial's
    // pause and resume come on the global bus.
    auto& tutorials = vess::tutorial::TutorialManager::instance();
    // The status is every bit but this tutorial's, within 32 bits. A mask of 4, for example, would
    // give 0xFFFFFFFB, sent as the decimal text 4294967291.
    tutorials.setTutorialStatus(
        std::to_string(0xFFFFFFFFu &
                       ~static_cast<std::uint32_t>(
                           vess::tutorial::datatypes::TutorialEnum::getTutorialMask("paper_house_tutorial"))),
        "6");
    // The step's handler does nothing, so the tutorial stays on its single step until
    // endTutorial().
    tutorials.stepTable().add("wait", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
    auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
    parser->parse(platform::Xml::parse(
        R"(<tutorials><t key="paper_house_tutorial"><s><type>wait</type></s></t></tutorials>)"));
    tutorials.takeDefinitions(parser);
    std::vector<std::string> launched;
    // The manager is a singleton and the callback writes to a local, so the listener must end with
    // the test. It is declared after `launched` and therefore goes first.
    platform::ScopedListener started = tutorials.addEventListener("tutorial_start", [&](platform::Event& e) {
        launched.push_back(static_cast<vess::events::TutorialEvent&>(e).tutorialKey.value_or(""));
    });
    auto& global = r51core::managers::GlobalEventManager::instance();
    struct Case {
        const char* name;
        double resumeAfterMs; // after the pause
    };
    for (const Case c :
         {Case{"resume after the clip's end", 1000}, Case{"resume before the clip's end", 50}}) {
        SCOPED_TRACE(c.name);
        starClips.clear();
        formClips.clear();
        bars.clear();
        launched.clear();
        auto stars = row(5, true);
        stars->setMasteryLevel(1, false);
        bool done = false;
        stars->setMasteryLevel(3, true, [&] { done = true; });
        run(600);
        // The pause has to land while the reward clip is showing, or the case would not test
        // holding the chain.
        ASSERT_TRUE(formClips[1]->visible());
        EXPECT_EQ(launched, std::vector<std::string>{"paper_house_tutorial"});
        platform::Event pause(StarController::PAUSE_REWARD_ANIM);
        global.dispatchEvent(pause);
        EXPECT_TRUE(stars->paused());
        run(c.resumeAfterMs);
        // Only the long case has passed the clip's end, so only there is the hold itself visible.
        // In the short one the clip is still on its way and the resume comes first.
        if (c.resumeAfterMs > 500) {
            EXPECT_EQ(frames()[2], 1) << "held at the clip's end";
            EXPECT_TRUE(formClips[1]->visible()) << "stopped at its last frame, still shown";
            EXPECT_EQ(formClips[1]->currentFrame(), 20);
        }
        platform::Event resume(StarController::RESUME_REWARD_ANIM);
        global.dispatchEvent(resume);
        EXPECT_FALSE(stars->paused());
        run(4000);
        EXPECT_TRUE(done);
        EXPECT_EQ(frames(), (std::vector<int>{100, 100, 100, 1, 1}));
        EXPECT_FALSE(formClips[1]->visible()) << "shrunk away";
        // Both cases expect the launch, so the running tutorial is ended before the next row is
        // built.
        tutorials.endTutorial();
    }
}

// The reward's start is posted on the tutorial bus after the reward tutorial's launch, so the
// mastery wait that tutorial opens with ends at that very reward.
TEST_F(StarControllerTest, AMasteryRewardsStartEndsTheMasteryWaitOfTheTutorialItLaunches) {
    auto& tutorials = vess::tutorial::TutorialManager::instance();
    tutorials.setTutorialStatus(
        std::to_string(0xFFFFFFFFu &
                       ~static_cast<std::uint32_t>(
                           vess::tutorial::datatypes::TutorialEnum::getTutorialMask("paper_house_tutorial"))),
        "6");
    // Here the real wait handlers are needed, since the test is about one of them ending. The
    // table belongs to the singleton, so they are taken out again at the end.
    vess::tutorial::tutorialActions::waitActions::WaitActionFactory::installStepRows(tutorials.stepTable());
    auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
    // The second wait is for something this test does not cause. It keeps the tutorial playing and
    // the count of completed steps at exactly one after the mastery wait ends.
    parser->parse(platform::Xml::parse(
        R"(<tutorials><t key="paper_house_tutorial"><s><type>wait</type><action_type>mastery</action_type></s>)"
        R"(<s><type>wait</type><action_type>context_menu</action_type></s></t></tutorials>)"));
    tutorials.takeDefinitions(parser);
    int rewards = 0;
    platform::ScopedListener heard =
        tutorials.addEventListener("master_star_reward", [&](platform::Event&) { ++rewards; });
    auto stars = row(5, true);
    stars->setMasteryLevel(1, false);
    stars->setMasteryLevel(2, true);
    // 300 ms is inside the half-second fill, so a reward posted at the start of the fill would be
    // caught here.
    run(300);
    EXPECT_EQ(rewards, 0) << "the first star still filling";
    run(600);
    ASSERT_TRUE(formClips[1]->visible());
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(tutorials.isTutorialPlaying());
    EXPECT_EQ(tutorials.numberOfStepsCompleted(), 1) << "the mastery wait ended at the reward's start";
    tutorials.reset();
    vess::tutorial::tutorialActions::waitActions::WaitActionFactory::uninstallStepRows(tutorials.stepTable());
}

// Disposing at 200 ms lands in the first star's fill. The 4000 ms after it leave ample time for a
// leftover tween or callback to show itself.
TEST_F(StarControllerTest, NothingRunsOnceTheRowIsDisposed) {
    auto stars = row(5, true);
    stars->setMasteryLevel(0, false);
    bool done = false;
    stars->setMasteryLevel(3, true, [&] { done = true; });
    run(200);
    stars->dispose();
    run(4000);
    EXPECT_FALSE(done);
    EXPECT_LT(frames()[1], 100) << "no next star";
}

} // namespace
