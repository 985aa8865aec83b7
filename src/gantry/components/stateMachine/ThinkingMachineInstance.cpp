/*
 * Runs one machine over a shared description: a change of state leaves the old state, enters the
 * new one, notes the virtual time and queues a think for a timed state's duration. When that think
 * comes, tick lets the state act if its time has run out, and a change made there starts the next
 * round. Lookups go to the description and find nothing when there is none.
 */
#include "gantry/components/stateMachine/ThinkingMachineInstance.h"

#include "gantry/components/stateMachine/BasicThinkingState.h"
#include "gantry/components/stateMachine/IState.h"
#include "gantry/components/stateMachine/MachineDescription.h"
#include "gantry/engine/core/TimeMath.h"
#include "gantry/engine/debug/Logger.h"
#include "gantry/engine/entity/IEntity.h"
#include "korvex/injection/ClassDescriptor.h"
#include "korvex/injection/Injector.h"
#include "platform/core/Error.h"

namespace gantry {

const korvex::injection::TypeDescription& ThinkingMachineInstance::describeStatic() {
    return korvex::injection::describe<ThinkingMachineInstance>(
        "com.gantry.components.stateMachine::ThinkingMachineInstance", [](auto& d) {
            korvex::injection::declareType<IMachine>("com.gantry.components.stateMachine::IMachine");
            d.template extends<ThinkingComponent>();
        });
}

std::int64_t ThinkingMachineInstance::durationOf(const std::shared_ptr<IState>& state) {
    auto* thinking = dynamic_cast<BasicThinkingState*>(state.get());
    // A state of another class counts as 0, which setCurrentState takes as no think to queue.
    return thinking ? thinking->getDuration(*this) : 0;
}

bool ThinkingMachineInstance::setCurrentState(const std::string& name) {
    // Tests the field and not getCurrentState, which calls this method when there is no state yet
    // and would recurse.
    if (currentState_ && description && getStateName(currentState_.get()) == name) {
        return true;
    }
    std::shared_ptr<IState> next = description ? description->getState(name) : nullptr;
    if (!next) {
        return false;
    }
    // Tells a tick in progress that the state was set, so that it leaves previousState_ as written
    // below.
    stateSet_ = true;
    std::shared_ptr<IState> old = currentState_;
    previousState_ = old;
    // Both fields move before the callbacks run: during exit the machine already names the new
    // state as current and the old one as previous. The local `old` keeps that state alive through
    // its exit.
    currentState_ = next;
    if (old) {
        old->exit(*this);
    }
    next->enter(*this);
    enteredStateTime_ = static_cast<double>(virtualTime());
    // Read after enter, so a property that the entry callback changes counts for this stay.
    const std::int64_t duration = durationOf(next);
    if (duration > 0) {
        think([this] { tick(); }, duration);
    }
    return true;
}

std::shared_ptr<IState> ThinkingMachineInstance::getCurrentState() {
    if (!currentState_ && description) {
        // The result is dropped: a default name the description lacks leaves the state null, and
        // the next call tries again.
        setCurrentState(description->defaultState);
    }
    return currentState_;
}

std::shared_ptr<IState> ThinkingMachineInstance::getState(const std::string& name) const {
    return description ? description->getState(name) : nullptr;
}

std::optional<std::string> ThinkingMachineInstance::getStateName(const IState* state) const {
    return description ? description->getStateName(state) : std::nullopt;
}

void ThinkingMachineInstance::addState(const std::string&, const std::shared_ptr<IState>&) {
    throw platform::Error("Not implemented as machine description is shared.");
}

std::string ThinkingMachineInstance::currentStateName() {
    auto state = getCurrentState();
    return getStateName(state.get()).value_or("");
}

void ThinkingMachineInstance::setCurrentStateName(const std::string& name) {
    if (!setCurrentState(name)) {
        Logger::warn(korvex::injection::objectText(korvexDescription().qualifiedName), "set currentStateName",
                     "Could not transition to state '" + name + "'");
    }
}

IPropertyBag* ThinkingMachineInstance::propertyBag() const {
    return owner();
}

void ThinkingMachineInstance::setPropertyBag(IPropertyBag*) {
    throw platform::Error("Hardcoded");
}

void ThinkingMachineInstance::setEnteredStateTime(double time) {
    enteredStateTime_ = time;
    if (dynamic_cast<BasicThinkingState*>(currentState_.get()) != nullptr) {
        // Entered at 1000 with a duration of 1000 and a clock at 1400, 400 ms are spent, so the
        // think is due in 600 ms, at 2000.
        const double spent = static_cast<double>(virtualTime()) - time;
        think([this] { tick(); }, truncateToTime(static_cast<double>(durationOf(currentState_)) - spent));
    }
}

double ThinkingMachineInstance::timeRemaining() {
    if (dynamic_cast<BasicThinkingState*>(currentState_.get()) == nullptr) {
        return 0;
    }
    // Goes below 0 when read late: a duration of 500 entered at 1000 and read at 1530 gives -30,
    // which is why tick tests for 0 or less.
    return static_cast<double>(durationOf(currentState_)) -
           (static_cast<double>(virtualTime()) - enteredStateTime_);
}

void ThinkingMachineInstance::tick() {
    // Cleared first, so the test at the end sees only changes made during this tick, the entry of
    // the default state among them.
    stateSet_ = false;
    if (!currentState_) {
        getCurrentState();
    }
    if (currentState_ && timeRemaining() <= 0) {
        // A local copy, because the state's tick may replace currentState_ while it is still
        // running.
        std::shared_ptr<IState> state = currentState_;
        state->tick(*this);
    }
    if (!stateSet_ && currentState_) {
        // After a tick without a change, the previous and the current state are the same one.
        previousState_ = currentState_;
    }
}

} // namespace gantry
