// The step runner on test rows: immediate steps running through within the launch, step numbers of
// ends, device classes, jumps, the end of the last step, stale ends and the reset's reach.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TutorialManagerFixture.h"
#include "platform/core/Error.h"

namespace {

using tutorialtest::HoldAction;
using tutorialtest::TutorialManagerFixture;
using vess::events::TutorialEvent;

class TutorialStepRunnerTest : public TutorialManagerFixture {
protected:
    // The steps as "<type>" or "<type>@<device>" or "<type>#<label>".
    static std::string tutorial(const std::string& key, const std::vector<std::string>& steps,
                                const std::string& attributes = "") {
        std::string xml = "<t key=\"" + key + "\" " + attributes + ">";
        for (const auto& s : steps) {
            std::string type = s;
            std::string extra;
            std::string label;
            if (const auto at = s.find('@'); at != std::string::npos) {
                type = s.substr(0, at);
                extra = "<device>" + s.substr(at + 1) + "</device>";
            }
            if (const auto hash = s.find('#'); hash != std::string::npos) {
                type = s.substr(0, hash);
                label = " label=\"" + s.substr(hash + 1) + "\"";
            }
            xml += "<s" + label + "><type>" + type + "</type>" + extra + "</s>";
        }
        return xml + "</t>";
    }
    void sendEnd(std::optional<std::int32_t> stepNum) {
        if (stepNum) {
            manager().dispatchEvent(TutorialEvent::stepCompleted(*stepNum));
        } else {
            manager().dispatchEvent(TutorialEvent(std::string(TutorialEvent::STEP_COMPLETED)));
        }
    }
};

TEST_F(TutorialStepRunnerTest, AnAllImmediateTutorialRunsAndEndsWithinTheLaunch) {
    startUp(tutorial("rate_this_app",
                     {"show_popup", "zoom", "glow_effect", "mark_tutorial", "kill_all_popups"},
                     "saveState=\"1\""));
    heard.clear();
    EXPECT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_EQ(manager().getCurrentTutorialVO(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial_start:rate_this_app"}));
    // The mark step's save and the end's, with the same arguments; each confirmation its own end.
    ASSERT_EQ(saves.size(), 2U);
    EXPECT_EQ(saves[0].args, saves[1].args);
    confirm(0);
    confirm(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial_start:rate_this_app", "end_tutorial:rate_this_app",
                                               "end_tutorial:rate_this_app"}));
    EXPECT_EQ(manager().lastRun().stepsRun, 5);
    EXPECT_EQ(manager().lastRun().savesConfirmed, 2);
}

TEST_F(TutorialStepRunnerTest, ASteplessTutorialEndsAtOnce) {
    startUp(R"(<t key="rate_this_app" saveState="1"/>)");
    EXPECT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_EQ(saves.size(), 1U);
}

TEST_F(TutorialStepRunnerTest, AnEndCompletesTheCurrentStepByItsNumber) {
    struct Case {
        std::optional<std::int32_t> stepNum;
        bool completes;
    };
    const Case cases[] = {{5, false}, {3, false}, {-1, true}, {4, true}, {std::nullopt, true}};
    for (const auto& c : cases) {
        startUp(tutorial("rate_this_app", {"show_popup", "show_popup", "zoom", "zoom", "hold", "hold"}));
        ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
        ASSERT_EQ(manager().numberOfStepsCompleted(), 4);
        sendEnd(c.stepNum);
        EXPECT_EQ(manager().numberOfStepsCompleted(), c.completes ? 5 : 4) << c.stepNum.value_or(-99);
        EXPECT_EQ(manager().numberOfStepsCompleted() + manager().numberOfStepsRemaining(), 6);
        manager().reset();
    }
}

TEST_F(TutorialStepRunnerTest, ANumberedActionEndsItsOwnStepOnly) {
    startUp(tutorial("rate_this_app", {"hold_numbered", "hold_numbered", "hold"}));
    ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    auto first = current();
    first->finish();
    ASSERT_EQ(manager().numberOfStepsCompleted(), 1);
    // The first action's number is 0: a second end from it is not the current step's.
    manager().dispatchEvent(TutorialEvent::stepCompleted(first->stepNum));
    EXPECT_EQ(manager().numberOfStepsCompleted(), 1);
    current()->finish();
    EXPECT_EQ(manager().numberOfStepsCompleted(), 2);
}

TEST_F(TutorialStepRunnerTest, AStepForAnotherDeviceIsCountedWithoutRunning) {
    // The screen is big: the small step and the web step are passed over.
    startUp(tutorial("rate_this_app", {"hold@big", "hold@small", "hold@web", "hold"}) +
            tutorial("upgrade_btn_highlight", {"hold@small", "hold@big"}));
    ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    current()->finish();
    EXPECT_EQ(actions.size(), 2U) << "steps 1 and 2 made no action";
    EXPECT_EQ(manager().numberOfStepsCompleted(), 3);
    current()->finish();
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_EQ(manager().lastRun().stepsRun, 2);
    EXPECT_EQ(manager().lastRun().stepsSkipped, 2);

    // On a small screen (4 inches tall) the small step runs.
    platform::Capabilities::setScreenResolution(800, 400);
    actions.clear();
    ASSERT_TRUE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));
    current()->finish();
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_EQ(actions.size(), 1U);
}

TEST_F(TutorialStepRunnerTest, AStepNothingCanStartIsLoggedAndPassed) {
    startUp(tutorial("rate_this_app", {"circle_cut_sprite", "no_such_step", "", "hold"}));
    ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    EXPECT_TRUE(manager().isTutorialPlaying());
    EXPECT_EQ(manager().numberOfStepsCompleted(), 3);
    EXPECT_TRUE(traced("no step of type \"no_such_step\""));
    EXPECT_TRUE(traced("no step of type \"circle_cut_sprite\""));
}

TEST_F(TutorialStepRunnerTest, AJumpMovesToTheFirstLaterStepOfTheLabel) {
    struct Case {
        const char* label;
        std::int32_t landsOn; // -1: "label not found", nothing changes
    };
    // Step 2 is current when the jump comes.
    const Case cases[] = {
        {"twice", 4},   // the first of the two later steps carrying it
        {"here", -1},   // the current step's own label
        {"before", -1}, // an earlier step's
        {"next", 3},    // the very next step: no step is passed over
        {"nowhere", -1},
    };
    for (const auto& c : cases) {
        startUp(tutorial("rate_this_app", {"show_popup#before", "zoom", "hold#here", "hold#next",
                                           "hold#twice", "hold#twice"}));
        actions.clear();
        ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
        auto jumper = current();
        if (c.landsOn < 0) {
            try {
                manager().jumpToStep(c.label);
                ADD_FAILURE() << c.label << " was found";
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.message(), "label not found");
            }
            EXPECT_EQ(manager().numberOfStepsCompleted(), 2) << c.label;
            EXPECT_EQ(manager().numberOfStepsRemaining(), 4) << c.label;
        } else {
            manager().jumpToStep(c.label);
            EXPECT_EQ(actions.size(), 1U) << "the jump starts nothing";
            jumper->finish();
            EXPECT_EQ(manager().numberOfStepsCompleted(), c.landsOn) << c.label;
            EXPECT_EQ(manager().numberOfStepsRemaining(), 6 - c.landsOn) << c.label;
            EXPECT_EQ(current()->step().label, c.label);
            EXPECT_EQ(manager().lastRun().stepsSkipped, c.landsOn - 3) << c.label;
        }
        manager().reset();
    }
}

TEST_F(TutorialStepRunnerTest, TheEngineTutorialCountsRunSkippedAndConfirmedSaves) {
    // As the generated "test_engine": a mark, a small and a web step, a jump over two steps, and a
    // last step of a type nothing starts.
    manager().stepTable().add("jump", [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {
        manager().jumpToStep("after_basket");
        vess::tutorial::utils::TutorialStepTable::completeAtOnce();
    });
    startUp(R"(<t key="test_engine" saveState="1">
        <s><type>mark_tutorial</type></s>
        <s><type>hold</type><device>small</device></s>
        <s><type>hold</type><device>web</device></s>
        <s><type>jump</type></s>
        <s><type>hold</type></s>
        <s><type>hold</type></s>
        <s label="after_basket"><type>not_a_step_yet</type></s>
    </t>)");
    ASSERT_TRUE(manager().tryLaunchingTutorial("test_engine"));
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_TRUE(actions.empty());
    ASSERT_EQ(saves.size(), 2U);
    EXPECT_EQ(manager().pendingSaves(), 2);
    confirm(0);
    confirm(1);
    const auto& run = manager().lastRun();
    EXPECT_EQ(run.key, "test_engine");
    EXPECT_EQ(run.stepsRun, 3);
    EXPECT_EQ(run.stepsSkipped, 4);
    EXPECT_EQ(run.savesConfirmed, 2);
}

TEST_F(TutorialStepRunnerTest, AnEndAfterItsRunIsOverCompletesNothing) {
    startUp(tutorial("rate_this_app", {"hold", "hold"}) +
            tutorial("upgrade_btn_highlight", {"hold", "hold"}));
    ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    auto late = current();
    // The timed scene ends the tutorial early: its waiting step is taken down.
    manager().endTutorial();
    EXPECT_EQ(late->resets, 1);
    ASSERT_TRUE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));
    late->finish();
    EXPECT_EQ(manager().numberOfStepsCompleted(), 0) << "the ended run's action does not move the new run";

    // Across a soft restart too.
    auto waiting = current();
    manager().reset();
    startUp(tutorial("rate_this_app", {"hold", "hold"}) +
            tutorial("upgrade_btn_highlight", {"hold", "hold"}));
    ASSERT_TRUE(manager().tryLaunchingTutorial("upgrade_btn_highlight"));
    waiting->finish();
    EXPECT_EQ(manager().numberOfStepsCompleted(), 0);

    // Within one run a plain end keeps its meaning: it completes whatever step is current.
    current()->finish();
    sendEnd(-1);
    EXPECT_FALSE(manager().isTutorialPlaying());
}

TEST_F(TutorialStepRunnerTest, AResetReachesEveryLiveActionAndStopsTheRun) {
    startUp(tutorial("rate_this_app", {"hold", "hold"}));
    ASSERT_TRUE(manager().tryLaunchingTutorial("rate_this_app"));
    // An action made outside the runner (as the hint popup is) lives on its own.
    auto outside = vess::tutorial::tutorialActions::TutorialBaseAction::create<HoldAction>(
        vess::tutorial::datatypes::StepsVO{});
    auto step = current();
    manager().reset();
    EXPECT_EQ(step->resets, 1);
    EXPECT_EQ(outside->resets, 1);
    EXPECT_FALSE(manager().isTutorialPlaying());
    EXPECT_EQ(manager().numberOfStepsCompleted(), 0);
    EXPECT_EQ(manager().numberOfStepsRemaining(), 0);
    // No table until the next start-up, and the readiness of this process stays.
    EXPECT_FALSE(manager().tryLaunchingTutorial("rate_this_app"));
    EXPECT_TRUE(manager().isReady());
    EXPECT_TRUE(traced("tutorial doesn't exist---rate_this_app"));
}

} // namespace
