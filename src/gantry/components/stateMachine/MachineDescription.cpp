/*
 * Keeps a table of named states and answers lookups both ways: a name leads to its state through
 * the dictionary's key, and a state to its name by a walk over the entries. Machines on one
 * description see the same table, so a state added or removed here changes for all of them at
 * once.
 */
#include "gantry/components/stateMachine/MachineDescription.h"

#include "gantry/components/stateMachine/IState.h"
#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

const korvex::injection::TypeDescription& MachineDescription::describeStatic() {
    return korvex::injection::describe<MachineDescription>(
        "com.gantry.components.stateMachine::MachineDescription", [](auto& d) {
            d.template extends<EntityComponent>();
            d.field("defaultState", "String", &MachineDescription::defaultState);
            d.field("states", "Dictionary", &MachineDescription::states,
                    {korvex::injection::Metadata{
                        "TypeHint", {{"type", "com.gantry.components.stateMachine.BasicState"}}}});
        });
}

MachineDescription::MachineDescription() : states(std::make_shared<Dictionary>()) {}

void MachineDescription::addState(const std::string& name, const std::shared_ptr<IState>& state) {
    // Needs `states` to be set; a name already in use gets the new state in place of the old.
    states->set(name, korvex::injection::FieldValue(state));
}

void MachineDescription::removeState(const std::string& name) {
    states->remove(name);
}

std::shared_ptr<IState> MachineDescription::getState(const std::string& name) const {
    return states ? states->get(name).as<IState>() : nullptr;
}

std::optional<std::string> MachineDescription::getStateName(const IState* state) const {
    if (state == nullptr || !states) {
        return std::nullopt;
    }
    for (const auto& [name, value] : states->entries()) {
        // Compared by identity, so when one state stands under two names, the first in the
        // dictionary's order answers. A value that is no state gives null here and cannot match,
        // since a null `state` was turned away above.
        if (value.as<IState>().get() == state) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace gantry
