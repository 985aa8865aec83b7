#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gantry/components/stateMachine/IMachine.h"
#include "gantry/engine/components/ThinkingComponent.h"

namespace gantry {

class MachineDescription;

// One machine on a shared description: its current and previous state, when the current one was
// entered, and at most one pending think, its expiry. Timed states run out on virtual time; at
// expiry the state's transitions are tried in order. The island and building controllers extend
// it, override setCurrentState (calling this one first) and name the members the states call
// (enter and exit callbacks, duration values) in their class description.
//
// Make machines with std::make_shared, after the framework has started.
class ThinkingMachineInstance : public ThinkingComponent, public IMachine {
public:
    // Set by the owner before first use; shared, held by reference.
    std::shared_ptr<MachineDescription> description;

    // The change of state: the same state answers true and does nothing; a name the description
    // lacks answers false and changes nothing; else exit, entry, entry time and, for a duration
    // above 0, the expiry think (a duration of 0 leaves an earlier think pending). A change made
    // inside an exit or enter callback runs at once; the outer change then finishes its own steps.
    bool setCurrentState(const std::string& name) override;
    // Enters the default state first when there is none.
    [[nodiscard]] std::shared_ptr<IState> getCurrentState() override;
    [[nodiscard]] std::shared_ptr<IState> currentState() { return getCurrentState(); }
    [[nodiscard]] std::shared_ptr<IState> getPreviousState() const override { return previousState_; }
    [[nodiscard]] std::shared_ptr<IState> getState(const std::string& name) const override;
    [[nodiscard]] std::optional<std::string> getStateName(const IState* state) const override;
    // Throws "Not implemented as machine description is shared.".
    void addState(const std::string& name, const std::shared_ptr<IState>& state) override;
    // The description's name of getCurrentState(); empty when there is none.
    [[nodiscard]] std::string currentStateName() override;
    // A refused name writes "Could not transition to state '<name>'".
    void setCurrentStateName(const std::string& name) override;
    // The owner entity; writing throws "Hardcoded".
    [[nodiscard]] IPropertyBag* propertyBag() const override;
    void setPropertyBag(IPropertyBag* bag) override;

    [[nodiscard]] double enteredStateTime() const { return enteredStateTime_; }
    // Moves the expiry of a thinking state to `time` plus its duration (which must not lie in the
    // past: the think queue refuses it).
    void setEnteredStateTime(double time);
    // The current state's duration, read now, minus the virtual time since it was entered; 0 for a
    // state that does not think.
    [[nodiscard]] double timeRemaining();

    // The expiry step, and the callback of every think the machine queues.
    void tick() override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    [[nodiscard]] std::int64_t durationOf(const std::shared_ptr<IState>& state);

    std::shared_ptr<IState> currentState_;
    std::shared_ptr<IState> previousState_;
    double enteredStateTime_ = 0;
    bool stateSet_ = false;
};

} // namespace gantry
