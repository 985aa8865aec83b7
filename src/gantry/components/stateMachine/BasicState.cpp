/*
 * Implements a state that leaves by its first usable transition. On each tick it evaluates the
 * transitions in order and asks the machine to move to the target; on entry it can dispatch a
 * named event through the machine's property bag.
 */
#include "gantry/components/stateMachine/BasicState.h"

#include "gantry/components/stateMachine/IMachine.h"
#include "gantry/components/stateMachine/ITransition.h"
#include "gantry/engine/entity/IPropertyBag.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/Event.h"

namespace gantry {

const korvex::injection::TypeDescription& BasicState::describeStatic() {
    return korvex::injection::describe<BasicState>(
        "com.gantry.components.stateMachine::BasicState", [](auto& d) {
            korvex::injection::declareType<IState>("com.gantry.components.stateMachine::IState");
            d.field("enterEvent", "String", &BasicState::enterEvent);
            d.field("transitions", "com.gantry.core::OrderedArray", &BasicState::transitions,
                    {korvex::injection::Metadata{
                        "TypeHint", {{"type", "com.gantry.components.stateMachine.ITransition"}}}});
        });
}

BasicState::BasicState() : transitions(std::make_shared<OrderedArray>()) {}

// The key is the length before the insert, so the third transition added to an empty list gets
// "2". The list must not be null.
void BasicState::addTransition(const std::shared_ptr<ITransition>& transition) {
    transitions->set(std::to_string(transitions->length()), korvex::injection::FieldValue(transition));
}

void BasicState::tick(IMachine& machine) {
    // The list is a public, described field and so may have been set to null.
    if (!transitions) {
        return;
    }
    for (const auto& value : transitions->values()) {
        auto transition = value.as<ITransition>();
        // The order matters: setCurrentState changes the machine, so it runs only after the
        // transition has evaluated true.
        if (transition && transition->evaluate(machine) &&
            machine.setCurrentState(transition->getTargetState())) {
            return;
        }
    }
}

void BasicState::enter(IMachine& machine) {
    if (enterEvent.empty()) {
        return;
    }
    // A machine without a property bag has nowhere to dispatch, so the event is skipped.
    if (IPropertyBag* bag = machine.propertyBag()) {
        bag->eventDispatcher().dispatchEvent(platform::Event(enterEvent));
    }
}

} // namespace gantry
