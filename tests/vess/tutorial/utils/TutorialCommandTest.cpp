// The console's `tutorial`: each launch answer, a step ended from the console, the status line
// before, during and after a run, and what it names when the player's taps are held back.
#include "vess/tutorial/utils/TutorialCommand.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/tutorial/TutorialManagerFixture.h"

namespace {

using tutorialtest::TutorialManagerFixture;
using vess::tutorial::utils::TutorialCommand;

class TutorialCommandTest : public TutorialManagerFixture {
protected:
    static std::string line(const std::vector<std::string>& words) { return TutorialCommand::run(words); }
};

TEST_F(TutorialCommandTest, LaunchSaysWhetherTheTutorialStartedAndWhyNot) {
    // Bit 6 of the interactive field: "upgrade_btn_highlight" is played.
    startUp(R"(<t key="rate_this_app" saveState="1"><s><type>show_popup</type></s></t>
               <t key="qel_kingdom_quest_2"><s><type>hold</type></s><s><type>zoom</type></s></t>
               <t key="upgrade_btn_highlight"/>)",
            "64", "6");
    EXPECT_EQ(line({"launch", "rate_this_app"}),
              "tutorial launch rate_this_app: started and ended, 1 steps run, 0 skipped, 0 saves confirmed");
    EXPECT_EQ(line({"launch", "no_such_key"}),
              "tutorial launch no_such_key: not started, not in the definitions");
    EXPECT_EQ(line({"launch", "upgrade_btn_highlight"}),
              "tutorial launch upgrade_btn_highlight: not started, already played");
    EXPECT_EQ(line({"launch", "new_user_part1"}),
              "tutorial launch new_user_part1: use isFirstTutorialPlayed for this check");
    EXPECT_EQ(line({"launch", "qel_kingdom_quest_2"}),
              "tutorial launch qel_kingdom_quest_2: started, qel_kingdom_quest_2 playing step 0 of 2 (hold)");
    EXPECT_EQ(line({"launch", "rate_this_app"}),
              "tutorial launch rate_this_app: not started, qel_kingdom_quest_2 playing step 0 of 2 (hold)");
}

TEST_F(TutorialCommandTest, StepEndsTheCurrentStepAndStatusFollowsTheRun) {
    startUp(R"(<t key="qel_kingdom_quest_2" saveState="1">
                 <s><type>hold</type></s><s><type>zoom</type><device>small</device></s><s><type>hold</type></s>
               </t>)",
            "", "6");
    EXPECT_EQ(TutorialCommand::status(),
              "tutorial: none playing; none run; new-user field 6; input on; view none");
    EXPECT_EQ(line({"step"}), "tutorial step: none playing");

    ASSERT_TRUE(manager().tryLaunchingTutorial("qel_kingdom_quest_2"));
    auto first = current();
    // The small step is passed over on this big screen.
    EXPECT_EQ(line({"step"}), "tutorial step: qel_kingdom_quest_2 playing step 0 of 3 (hold) ended; now "
                              "qel_kingdom_quest_2 playing step 2 of 3 (hold)");
    EXPECT_EQ(first->resets, 0) << "a console end leaves the action to its own end";
    EXPECT_EQ(TutorialCommand::status(),
              "tutorial: qel_kingdom_quest_2 playing step 2 of 3 (hold); 2 steps run, 1 "
              "skipped, 0 saves confirmed; new-user field 6; input on; view none");
    EXPECT_EQ(line({"step"}),
              "tutorial step: qel_kingdom_quest_2 playing step 2 of 3 (hold) ended; none playing");
    confirm(0);
    EXPECT_EQ(TutorialCommand::status(),
              "tutorial: none playing; qel_kingdom_quest_2 ended with 2 steps run, 1 "
              "skipped, 1 save confirmed; new-user field 6; input on; view none");
    EXPECT_EQ(line({}), "usage: tutorial launch KEY | step | status | tap_cut | tap_outside | next_line");
    EXPECT_EQ(line({"launch"}), "usage: tutorial launch KEY | step | status | tap_cut | tap_outside | next_line");
}

TEST(TutorialCommandInput, NamesEverythingThatHoldsTapsBack) {
    struct Case {
        TutorialCommand::Input input;
        const char* says;
    };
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
