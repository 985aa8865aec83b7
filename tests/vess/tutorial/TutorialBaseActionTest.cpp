/*
 * Drives the base action of tutorial steps through a scripted subclass, and listens on the shared
 * tutorial manager for the completions that it announces. Creating an action runs its start at
 * once; ending it first passes through its reset and then reports the step number to the manager's
 * listeners. A reset of the manager reaches the actions still waiting, and their registration
 * there is what keeps them alive. The manager is one instance shared by the tests, so the fixture
 * takes its listener off and resets it after each test.
 */
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace {

using vess::events::TutorialEvent;
using vess::tutorial::TutorialManager;
using vess::tutorial::datatypes::StepsVO;
using vess::tutorial::tutorialActions::TutorialBaseAction;

// An action whose start and reset are scripted by the test; it counts what ran.
class ScriptedAction : public TutorialBaseAction {
public:
    // Runs inside startStep, so it can end the step before create has returned; null leaves the
    // action waiting.
    std::function<void(ScriptedAction&)> onStart;
    int starts = 0;
    int resets = 0;
    // Copied during the start, which proves that the step's settings are already in place when
    // startStep runs.
    std::string nameAtStart;

    void finish() { endStep(); }

protected:
    // The constructor is protected, so tests go through create; the friendship lets that
    // base-class function construct this type.
    friend class TutorialBaseAction;
    ScriptedAction(StepsVO step, std::function<void(ScriptedAction&)> start)
        : TutorialBaseAction(std::move(step)), onStart(std::move(start)) {}

    void startStep() override {
        ++starts;
        nameAtStart = _stepsVO.data("name");
        if (onStart) {
            onStart(*this);
        }
    }
    void onReset(platform::Event* event) override {
        ++resets;
        // The base must still run: counting alone would leave the base's own teardown undone.
        TutorialBaseAction::onReset(event);
    }
};

StepsVO stepNamed(const std::string& name) {
    StepsVO step;
    step.action_data["name"] = name;
    return step;
}

class TutorialBaseActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        completions_ = TutorialManager::instance().addEventListener(
            std::string(TutorialEvent::STEP_COMPLETED), [this](platform::Event& e) {
                const auto& event = static_cast<TutorialEvent&>(e);
                // The fallback -99 differs from -1, the number of an unnumbered action, so an
                // event without a number can't pass for one.
                completed.push_back(event.data.get(TutorialEvent::STEP_NUM).asInt(-99));
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does; the reset
        // then ends what a test left waiting.
        completions_.remove();
        TutorialManager::instance().reset();
    }

    std::vector<std::int32_t> completed;

private:
    platform::ListenerHandle completions_;
};

TEST_F(TutorialBaseActionTest, MakingAnActionStartsItsStepWithItsSettings) {
    auto action = TutorialBaseAction::create<ScriptedAction>(stepNamed("crafting_popup"), nullptr);
    EXPECT_EQ(action->starts, 1);
    EXPECT_EQ(action->nameAtStart, "crafting_popup");
    EXPECT_EQ(action->stepNum, -1);
    EXPECT_TRUE(completed.empty());
}

TEST_F(TutorialBaseActionTest, AnEndInsideTheStartCompletesBeforeTheMakerRegainsControl) {
    auto action =
        TutorialBaseAction::create<ScriptedAction>(stepNamed("x"), [](ScriptedAction& a) { a.finish(); });
    // The list is already filled when create returns, so a maker that sets stepNum afterwards is
    // too late for a step that ends in its start.
    EXPECT_EQ(completed, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(action->resets, 1) << "the end tears the action down first";
}

TEST_F(TutorialBaseActionTest, EachEndReportsTheStepNumberItHasThen) {
    auto action = TutorialBaseAction::create<ScriptedAction>(stepNamed("x"), nullptr);
    action->finish();
    // The number is read at each end, not fixed at creation: -1, then 4, then -1 again.
    action->stepNum = 4;
    action->finish();
    action->stepNum = -1;
    action->finish();
    EXPECT_EQ(completed, (std::vector<std::int32_t>{-1, 4, -1}));
}

TEST_F(TutorialBaseActionTest, TheResetReachesEveryLiveActionAndNotEndedOnes) {
    auto live1 = TutorialBaseAction::create<ScriptedAction>(stepNamed("a"), nullptr);
    auto live2 = TutorialBaseAction::create<ScriptedAction>(stepNamed("b"), nullptr);
    auto ended = TutorialBaseAction::create<ScriptedAction>(stepNamed("c"), nullptr);
    ended->finish();
    TutorialManager::instance().reset();
    EXPECT_EQ(live1->resets, 1);
    EXPECT_EQ(live2->resets, 1);
    // The single reset counted here comes from its own finish.
    EXPECT_EQ(ended->resets, 1) << "ended before the reset, so the reset does not reach it";
    TutorialManager::instance().reset();
    EXPECT_EQ(live1->resets, 1) << "a reset action no longer listens";
}

TEST_F(TutorialBaseActionTest, AnActionLivesByItsRegistrationUntilItEnds) {
    std::weak_ptr<ScriptedAction> watched;
    {
        auto action = TutorialBaseAction::create<ScriptedAction>(stepNamed("x"), nullptr);
        watched = action;
    }
    ASSERT_FALSE(watched.expired()) << "nobody but its registration holds a waiting action";
    // The temporary pointer from lock keeps the action alive until finish has returned; after this
    // statement no owner is left.
    watched.lock()->finish();
    EXPECT_TRUE(watched.expired()) << "an ended action is not kept";
    EXPECT_EQ(completed, (std::vector<std::int32_t>{-1}));

    {
        auto action = TutorialBaseAction::create<ScriptedAction>(stepNamed("y"), nullptr);
        watched = action;
    }
    TutorialManager::instance().reset();
    EXPECT_TRUE(watched.expired()) << "a reset action is not kept either";
}

TEST(TutorialEvent, PlainEventsCarryTheTypeAlone) {
    TutorialEvent plain{std::string(TutorialManager::OBJECT_FOUND)};
    EXPECT_EQ(plain.type(), "object_found");
    EXPECT_FALSE(plain.tutorialKey.has_value());
    // A plain event leaves its data undefined, not an empty object.
    EXPECT_TRUE(plain.data.isUndefined());
    EXPECT_EQ(plain.specialTile, nullptr);

    const auto end = TutorialEvent::stepCompleted(3);
    EXPECT_EQ(end.type(), "step_completed");
    EXPECT_EQ(end.data.get(TutorialEvent::STEP_NUM).asInt(-1), 3);
}

} // namespace
