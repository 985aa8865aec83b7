#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Event.h"
#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::tutorial::tutorialActions {

// The base of every step action. Making one starts its step: the action keeps the step, listens
// for "reset_tutorials" and runs `startStep`, all before `create` returns, so a subclass reads its
// settings in its constructor and a maker that numbers the action does so afterwards.
//
// An action is held by its own registrations on the bus (and whatever popup or timer it starts),
// not by the step runner: once it has ended or been reset and dropped them, it goes.
class TutorialBaseAction : public std::enable_shared_from_this<TutorialBaseAction> {
public:
    virtual ~TutorialBaseAction() = default;
    TutorialBaseAction(const TutorialBaseAction&) = delete;
    TutorialBaseAction& operator=(const TutorialBaseAction&) = delete;

    template <class Action, class... Args> static std::shared_ptr<Action> create(Args&&... args) {
        auto action = std::shared_ptr<Action>(new Action(std::forward<Args>(args)...));
        action->begin();
        return action;
    }

    // The step's index in its tutorial, or -1 when no maker set it: a -1 end completes whatever
    // step is current.
    std::int32_t stepNum = -1;

    [[nodiscard]] const datatypes::StepsVO& step() const { return _stepsVO; }

    // Takes the action down from outside, as "reset_tutorials" does: the runner's early end of a
    // tutorial whose step still waits.
    void resetAction() { onReset(nullptr); }

protected:
    explicit TutorialBaseAction(datatypes::StepsVO step) : _stepsVO(std::move(step)) {}

    virtual void startStep() {}
    // The step is over: tear down, then tell the runner with this action's step number. Subclasses
    // that override it call this one once their step is over.
    virtual void endStep(platform::Event* event = nullptr);
    // Takes the action down. Runs on "reset_tutorials" and at the start of `endStep`, so it may run
    // twice; overrides drop their own registrations and displays, then call this one.
    virtual void onReset(platform::Event* event);
    // `endStep()` as a callback for a popup or a timer: it holds the action weakly, so a callback
    // that comes after the action is gone (reset, or ended) does nothing, and it runs once.
    [[nodiscard]] std::function<void()> endStepCallback();

    datatypes::StepsVO _stepsVO;

private:
    void begin();
    void onResetEvent(platform::Event& event) { onReset(&event); }

    bool listening_ = false;
    // The tutorial run whose step this action is (0: made outside the step runner). An end after
    // that run is over completes nothing.
    std::uint64_t run_ = 0;
};

} // namespace vess::tutorial::tutorialActions
