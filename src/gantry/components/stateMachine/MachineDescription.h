#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gantry/engine/core/Dictionary.h"
#include "gantry/engine/entity/EntityComponent.h"

namespace gantry {

class IState;

// The shared half of a machine: named states and the default one, read once and used by every
// machine of a kind.
class MachineDescription : public EntityComponent {
public:
    MachineDescription();

    std::string defaultState;
    // Of BasicState.
    std::shared_ptr<Dictionary> states;

    void addState(const std::string& name, const std::shared_ptr<IState>& state);
    void removeState(const std::string& name);
    // Null when absent or not a state.
    [[nodiscard]] std::shared_ptr<IState> getState(const std::string& name) const;
    [[nodiscard]] std::optional<std::string> getStateName(const IState* state) const;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace gantry
