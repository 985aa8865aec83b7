/*
 * Lets a state call methods and read values of its controller by name, through the controller's
 * class description instead of a compiled interface. Entry and exit run the framework's own step
 * first and the named callback second. The duration comes from a named value when that is usable
 * and otherwise from the state's fixed duration.
 */
#include "vess/fsm/base/states/BaseState.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "gantry/components/stateMachine/IMachine.h"
#include "korvex/injection/ClassDescriptor.h"

namespace vess::fsm {

namespace {
// Null both when the machine has no class description and when the description lacks the name.
const korvex::injection::MemberDescription* memberOf(gantry::IMachine& machine, const std::string& name) {
    auto* described = dynamic_cast<korvex::injection::Injectable*>(&machine);
    return described ? described->korvexDescription().member(name) : nullptr;
}

void callMember(gantry::IMachine& machine, const std::string& name) {
    if (name.empty()) {
        return;
    }
    const auto* member = memberOf(machine, name);
    if (member != nullptr && member->kind == korvex::injection::MemberDescription::Kind::Method &&
        member->invoke) {
        // The cast cannot give null here: a member was found only because the same cast succeeded
        // in memberOf.
        member->invoke(*dynamic_cast<korvex::injection::Injectable*>(&machine));
    }
}

std::optional<korvex::injection::FieldValue> readValue(gantry::IMachine& machine, const std::string& name) {
    const auto* member = memberOf(machine, name);
    if (member == nullptr || !member->get) {
        return std::nullopt;
    }
    return member->get(*dynamic_cast<korvex::injection::Injectable*>(&machine));
}
} // namespace

const korvex::injection::TypeDescription& BaseState::describeStatic() {
    // These names match the child elements that the structure machine documents give a state, so
    // renaming one means changing the documents too.
    return korvex::injection::describe<BaseState>("com.tovrin.vess.fsm.base.states::BaseState", [](auto& d) {
        d.template extends<gantry::BasicThinkingState>();
        d.field("enterCallback", "String", &BaseState::enterCallback);
        d.field("exitCallback", "String", &BaseState::exitCallback);
        d.field("durationFunction", "String", &BaseState::durationFunction);
        d.field("state", "String", &BaseState::state);
    });
}

void BaseState::enter(gantry::IMachine& machine) {
    gantry::BasicThinkingState::enter(machine);
    callMember(machine, enterCallback);
}

void BaseState::exit(gantry::IMachine& machine) {
    gantry::BasicThinkingState::exit(machine);
    callMember(machine, exitCallback);
}

std::int64_t BaseState::getDuration(gantry::IMachine& machine) {
    if (!durationFunction.empty()) {
        auto tested = readValue(machine, durationFunction);
        // NaN differs from 0 and so passes this test, to be caught below. A value of -0.5 passes
        // as well and is cut to 0, which does not bring back the fixed duration.
        if (tested && !tested->isNone() && tested->asNumber() != 0) {
            // Wide: a building's build time is seconds times 1000 and passes 2^31 after 24.8 days.
            const double ms =
                readValue(machine, durationFunction).value_or(korvex::injection::FieldValue()).asNumber();
            if (!std::isfinite(ms)) {
                return 0;
            }
            // 1500.9 becomes 1500. The bounds lie just inside the 64-bit range of about 9.22e18,
            // because converting a double outside that range is undefined.
            return static_cast<std::int64_t>(std::clamp(std::trunc(ms), -9.0e18, 9.0e18));
        }
    }
    return fixedDuration();
}

} // namespace vess::fsm
