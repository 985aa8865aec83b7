/*
 * Describes the transition to the injection framework, so that its target can be filled in as a
 * field by name, and declares the interface it implements under a qualified name.
 */
#include "gantry/components/stateMachine/Transition.h"

#include "gantry/components/stateMachine/IMachine.h"
#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

const korvex::injection::TypeDescription& Transition::describeStatic() {
    return korvex::injection::describe<Transition>(
        "com.gantry.components.stateMachine::Transition", [](auto& d) {
            korvex::injection::declareType<ITransition>("com.gantry.components.stateMachine::ITransition");
            d.field("targetState", "String", &Transition::targetState);
        });
}

} // namespace gantry
