/*
 * Works out how long a timed state lasts and when it runs out, from either a property of the
 * machine or a fixed number. The expiry is built on the duration, so both follow the same choice
 * of source. Neither result is stored: the property is read again on each call, so a changed value
 * counts from the next one.
 */
#include "gantry/components/stateMachine/BasicThinkingState.h"

#include "gantry/components/stateMachine/IMachine.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/ProcessManager.h"
#include "gantry/engine/entity/IPropertyBag.h"
#include "gantry/engine/entity/PropertyReference.h"
#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

const korvex::injection::TypeDescription& BasicThinkingState::describeStatic() {
    return korvex::injection::describe<BasicThinkingState>(
        "com.gantry.components.stateMachine::BasicThinkingState", [](auto& d) {
            korvex::injection::declareType<IThinkingState>(
                "com.gantry.components.stateMachine::IThinkingState");
            d.template extends<BasicState>();
            d.field("durationProperty", "com.gantry.entity::PropertyReference",
                    &BasicThinkingState::durationProperty);
            d.template writeOnly<std::int32_t>(
                "duration", "int", [](BasicThinkingState& s, std::int32_t ms) { s.setDuration(ms); });
        });
}

std::int64_t BasicThinkingState::getDuration(IMachine& machine) {
    // The property answers only when a reference is set and the machine has a bag; otherwise the
    // fixed number does, which is 0 until set.
    if (durationProperty) {
        if (IPropertyBag* bag = machine.propertyBag()) {
            return bag->getProperty(*durationProperty).asInt();
        }
    }
    return duration_;
}

std::int64_t BasicThinkingState::getTimeForNextTick(IMachine& machine) {
    ProcessManager* manager = Gantry::processManager();
    // At virtual time 2000 a duration of 500 gives 2500; without a process manager the clock
    // counts as 0 and the result is 500.
    return (manager ? manager->virtualTime() : 0) + getDuration(machine);
}

} // namespace gantry
