// The console's `tutorial`: each launch answer, a step ended from the console, the status line
// before, during and after a run, what it names when the player's taps are held back, and the
// test driver `autoplay`.
#include "vess/tutorial/utils/TutorialCommand.h"

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "vess/tutorial/TutorialManagerFixture.h"

namespace {

using tutorialtest::TutorialManagerFixture;
using vess::tutorial::utils::TutorialCommand;

// Commands go through the same entry the console uses, on the manager the base fixture sets up, so
// a test can compare the answer text with the state of that manager.
class TutorialCommandTest : public TutorialManagerFixture {
protected:
    // The words are those after `tutorial` itself: {"launch", "rate_this_app"} stands for
    // `tutorial launch rate_this_app`, and an empty list for the bare command.
    static std::string line(const std::vector<std::string>& words) { return TutorialCommand::run(words); }
};

// The launches share one manager and their order matters: the last answer depends on
// qel_kingdom_quest_2 still holding its first step. "64" is 1 << 6, which marks
// upgrade_btn_highlight as played; "6" is the new-user field the status line prints.
TEST_F(TutorialCommandTest, LaunchSaysWhetherTheTutorialStartedAndWhyNot) {
    // Bit 6 of the interactive field: "upgrade_btn_highlight" is played.
    startUp(R"(<t key="rate_this_app" saveState="1"><s><type>show_popup</type></s></t>
               <t key="qel_kingdom_quest_2"><s><type>hold</type></s><s><type>zoom</type></s></t>
               <t key="upgrade_btn_highlight"/>)",
            "64", "6");
    // The popup step ends inside the launch call, so the answer already tells of the end. The
    // tutorial has saveState 1, but the test has confirmed no save yet, hence 0.
    EXPECT_EQ(line({"launch", "rate_this_app"}),
              "tutorial launch rate_this_app: started and ended, 1 steps run, 0 skipped, 0 saves confirmed");
    EXPECT_EQ(line({"launch", "no_such_key"}),
              "tutorial launch no_such_key: not started, not in the definitions");
    EXPECT_EQ(line({"launch", "upgrade_btn_highlight"}),
              "tutorial launch upgrade_btn_highlight: not started, already played");
    // This key is absent from the definitions above too, yet it gets its own answer, so it must be
    // recognised before the lookup that gives "not in the definitions".
    EXPECT_EQ(line({"launch", "new_user_part1"}),
              "tutorial launch new_user_part1: use isFirstTutorialPlayed for this check");
    EXPECT_EQ(line({"launch", "qel_kingdom_quest_2"}),
              "tutorial launch qel_kingdom_quest_2: started, qel_kingdom_quest_2 playing step 0 of 2 (hold)");
    // The same key started at the top of this test; what refuses it now is the other tutorial in
    // progress, which the answer names along with its step.
    EXPECT_EQ(line({"launch", "rate_this_app"}),
              "tutorial launch rate_this_app: not started, qel_kingdom_quest_2 playing step 0 of 2 (hold)");
}

// Follows one run of three steps with the middle one skipped. Status is read before the launch, in
// the last step and after the save is confirmed, so the counters are checked while they change as
// well as at the end.
TEST_F(TutorialCommandTest, StepEndsTheCurrentStepAndStatusFollowsTheRun) {
    startUp(R"(<t key="qel_kingdom_quest_2" saveState="1">
                 <s><type>hold</type></s><s><type>zoom</type><device>small</device></s><s><type>hold</type></s>
               </t>)",
            "", "6");
    EXPECT_EQ(TutorialCommand::status(),
              "tutorial: none playing; none run; new-user field 6; input on; view none");
    EXPECT_EQ(line({"step"}), "tutorial step: none playing");

    ASSERT_TRUE(manager().tryLaunchingTutorial("qel_kingdom_quest_2"));
    // Kept from before the console ends the step, because current() gives another action once the
    // run has moved on to step 2.
    auto first = current();
    // The small step is passed over on this big screen.
    EXPECT_EQ(line({"step"}), "tutorial step: qel_kingdom_quest_2 playing step 0 of 3 (hold) ended; now "
                              "qel_kingdom_quest_2 playing step 2 of 3 (hold)");
    EXPECT_EQ(first->resets, 0) << "a console end leaves the action to its own end";
    // The count of steps run includes the one now playing: steps 0 and 2 make 2, step 1 is the one
    // skipped. That is why the number is still 2 after the run ends.
    EXPECT_EQ(TutorialCommand::status(),
              "tutorial: qel_kingdom_quest_2 playing step 2 of 3 (hold); 2 steps run, 1 "
              "skipped, 0 saves confirmed; new-user field 6; input on; view none");
    EXPECT_EQ(line({"step"}),
              "tutorial step: qel_kingdom_quest_2 playing step 2 of 3 (hold) ended; none playing");
    // Confirms the first save, index 0. This alone takes the status from "0 saves confirmed" to "1
    // save confirmed"; the tutorial had already ended.
    confirm(0);
    EXPECT_EQ(TutorialCommand::status(),
              "tutorial: none playing; qel_kingdom_quest_2 ended with 2 steps run, 1 "
              "skipped, 1 save confirmed; new-user field 6; input on; view none");
    EXPECT_EQ(line({}), "usage: tutorial launch KEY | step | status | tap_cut | tap_outside | next_line | "
                        "autoplay [until KEY STEP]");
    EXPECT_EQ(line({"launch"}), "usage: tutorial launch KEY | step | status | tap_cut | tap_outside | "
                                "next_line | autoplay [until KEY STEP]");
}

// The driver on a tutorial of two conversations around a highlight: it waits for the launch,
// advances each line and taps the overlay's cut through the stage, one act a pause, and stops once
// no tutorial plays; the script's next line waits meanwhile.
class TutorialAutoplayTest : public TutorialCommandTest {
protected:
    // The base set-up comes first because the callbacks below use its manager and current action.
    // The stage is registered so that the driver's tap reaches the listener here, which records
    // the position and then finishes the step as the real overlay would.
    void SetUp() override {
        TutorialCommandTest::SetUp();
        r51core::device::StageReference::setStage(stage.get());
        clicks = stage->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
            const auto& click = static_cast<platform::MouseEvent&>(e);
            taps.push_back({click.stageX, click.stageY});
            // The overlay's tap ends its step.
            current()->finish();
        });
        // Step 0 speaks two lines, step 2 one; step 1 is the highlight.
        TutorialCommand::setLineAdvancer([this]() -> std::string {
            // The number of completed steps doubles as the index of the playing one: 0 during the
            // first step, 1 during the highlight.
            const int step = manager().numberOfStepsCompleted();
            // isTutorialPlaying is tested first so that linesLeft is not read once the run is
            // over, when three completed steps would index past its end. A refused call leaves
            // linesAt and the counters untouched.
            if (!manager().isTutorialPlaying() || step == 1 || linesLeft[step] == 0) {
                return "no conversation open";
            }
            linesAt.push_back(platform::MainLoop::instance().now());
            // Step 0 starts with 2 lines: the first call leaves 1 and the step goes on, the second
            // leaves 0 and finishes it, which moves the run to the highlight.
            if (--linesLeft[step] == 0) {
                current()->finish();
                return "the conversation ended";
            }
            return std::to_string(linesLeft[step]) + " lines left";
        });
        // Offers a point just while step 1 plays and a tap inside the cut is asked for; otherwise
        // nullopt tells the driver there is nothing to tap.
        TutorialCommand::setOverlayProbe([this](bool inside) -> std::optional<TutorialCommand::Point> {
            if (!inside || !manager().isTutorialPlaying() || manager().numberOfStepsCompleted() != 1) {
                return std::nullopt;
            }
            // Stage coordinates, inside the 960 by 640 stage; the click listener must get the same
            // pair back.
            return TutorialCommand::Point{120, 80};
        });
    }
    void TearDown() override {
        // Both callbacks are static state of TutorialCommand and capture this fixture, so they are
        // cleared before it is destroyed; left in place they would point to a dead object in the
        // next test.
        TutorialCommand::setLineAdvancer(nullptr);
        TutorialCommand::setOverlayProbe(nullptr);
        r51core::device::StageReference::setStage(nullptr);
        TutorialCommandTest::TearDown();
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    // Declared after the stage it listens to, so it is destroyed first, while that stage still
    // exists.
    platform::ScopedListener clicks;
    std::vector<std::pair<double, double>> taps;
    // Loop time of each advanced line, from which the pause between two acts is measured.
    std::vector<double> linesAt;
    // Lines still to speak, indexed by step. The size fits the three-step tutorials these tests
    // launch; a longer one needs more entries.
    int linesLeft[3] = {2, 0, 1};
};

TEST_F(TutorialAutoplayTest, WaitsForTheLaunchThenTapsAndAdvancesUntilNoTutorialPlays) {
    startUp(R"(<t key="qel_kingdom_quest_2" saveState="0">
                 <s><type>hold</type></s><s><type>hold</type></s><s><type>hold</type></s></t>)",
            "", "6");
    EXPECT_EQ(line({"autoplay"}), "tutorial autoplay: started, none playing");
    EXPECT_TRUE(TutorialCommand::autoplaying());
    // A second call while the driver runs does not restart it; it reports the tally so far.
    EXPECT_EQ(line({"autoplay"}), "tutorial autoplay: already running, 0 taps, 0 lines; running");
    pump(3000);
    EXPECT_TRUE(TutorialCommand::autoplaying()) << "no tutorial yet: it waits";
    ASSERT_TRUE(manager().tryLaunchingTutorial("qel_kingdom_quest_2"));
    pump(5000);
    EXPECT_FALSE(TutorialCommand::autoplaying());
    EXPECT_FALSE(manager().isTutorialPlaying());
    // The three lines are two from step 0 and one from step 2, with the single tap on step 1
    // between them.
    EXPECT_EQ(TutorialCommand::autoplaySummary(), "1 tap, 3 lines; ended");
    EXPECT_EQ(taps, (std::vector<std::pair<double, double>>{{120, 80}}));
    ASSERT_EQ(linesAt.size(), 3u);
    EXPECT_GE(linesAt[1] - linesAt[0], 400) << "one act a pause, on the loop's clock";
}

TEST_F(TutorialAutoplayTest, UntilAStepHandsBackAtThatStepsCutUntappedAndGoesOnWhenAskedAgain) {
    startUp(R"(<t key="qel_kingdom_quest_2" saveState="0">
                 <s><type>hold</type></s><s><type>hold</type></s><s><type>hold</type></s></t>)",
            "", "6");
    // In turn: no key before the number, a step that is not a number, a negative step, and a wrong
    // word in place of "until".
    for (const auto& bad : {"autoplay until 1", "autoplay until qel_kingdom_quest_2 x",
                            "autoplay until qel_kingdom_quest_2 -1", "autoplay till qel_kingdom_quest_2 1"}) {
        std::vector<std::string> words;
        std::istringstream in(bad);
        for (std::string w; in >> w;) {
            words.push_back(w);
        }
        // rfind with position 0 can match at the very start and nowhere else, so a result of 0
        // means "begins with".
        EXPECT_EQ(line(words).rfind("usage:", 0), 0u) << bad;
    }
    ASSERT_TRUE(manager().tryLaunchingTutorial("qel_kingdom_quest_2"));
    // "started" rather than "already running" also shows that none of the malformed commands set
    // the driver going.
    ASSERT_EQ(line({"autoplay", "until", "qel_kingdom_quest_2", "1"}).rfind("tutorial autoplay: started", 0),
              0u);
    pump(5000);
    EXPECT_FALSE(TutorialCommand::autoplaying());
    EXPECT_EQ(TutorialCommand::autoplaySummary(), "0 taps, 2 lines; at qel_kingdom_quest_2 step 1");
    EXPECT_TRUE(taps.empty()) << "the cut is left for the script to look at";
    EXPECT_EQ(manager().numberOfStepsCompleted(), 1);
    // Without "until" the driver now taps the cut it stopped at. Its counters begin again, so the
    // summary below has one line, not three.
    ASSERT_EQ(line({"autoplay"}).rfind("tutorial autoplay: started", 0), 0u);
    pump(5000);
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_EQ(TutorialCommand::autoplaySummary(), "1 tap, 1 line; ended");
}

TEST_F(TutorialAutoplayTest, GivesUpWhenNoTutorialStarts) {
    startUp(R"(<t key="qel_kingdom_quest_2"><s><type>hold</type></s></t>)", "", "6");
    ASSERT_EQ(line({"autoplay"}), "tutorial autoplay: started, none playing");
    // The wait is bracketed: still running at 119000 on the loop's clock, given up by 121000. A
    // changed limit must move both numbers.
    pump(119000, 100);
    EXPECT_TRUE(TutorialCommand::autoplaying());
    pump(2000, 100);
    EXPECT_FALSE(TutorialCommand::autoplaying());
    EXPECT_EQ(TutorialCommand::autoplaySummary(), "0 taps, 0 lines; no tutorial started");
    EXPECT_TRUE(taps.empty());
}

TEST_F(TutorialAutoplayTest, HandsTheScriptBackWhenOneStepHoldsTooLong) {
    startUp(R"(<t key="qel_kingdom_quest_2" saveState="0"><s><type>hold</type></s></t>)", "", "6");
    // Nothing to tap or advance: the step holds for good.
    TutorialCommand::setLineAdvancer(nullptr);
    // With neither callback set the driver has no act to perform, so its counts stay at 0 while
    // the step's holding time runs.
    TutorialCommand::setOverlayProbe(nullptr);
    ASSERT_TRUE(manager().tryLaunchingTutorial("qel_kingdom_quest_2"));
    ASSERT_EQ(line({"autoplay"}).rfind("tutorial autoplay: started, qel_kingdom_quest_2 playing step 0", 0),
              0u);
    // The limit for one step is longer than the wait for a launch: still running at 179000, given
    // up by 181000.
    pump(179000, 100);
    EXPECT_TRUE(TutorialCommand::autoplaying());
    pump(2000, 100);
    EXPECT_FALSE(TutorialCommand::autoplaying());
    EXPECT_EQ(TutorialCommand::autoplaySummary().rfind(
                  "0 taps, 0 lines; stuck in qel_kingdom_quest_2 playing step 0", 0),
              0u)
        << TutorialCommand::autoplaySummary();
    EXPECT_TRUE(manager().isTutorialPlaying()) << "the driver gives up; the tutorial is left as it is";
}

// A plain TEST, since inputText works from the struct it is given and needs no manager or stage.
TEST(TutorialCommandInput, NamesEverythingThatHoldsTapsBack) {
    struct Case {
        TutorialCommand::Input input;
        const char* says;
    };
    // The flags are GPU stage touches, gesture mode and input blocker. The first two hold taps
    // back when false, the third when true; several reasons are joined in that order.
    const Case cases[] = {
        {{true, true, false}, "input on"},
        {{false, true, false}, "input off: GPU stage touches off"},
        {{true, false, false}, "input off: gesture mode off"},
        {{true, true, true}, "input off: input blocker up"},
        {{false, false, true}, "input off: GPU stage touches off, gesture mode off, input blocker up"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TutorialCommand::inputText(c.input), c.says);
    }
}

} // namespace
