#pragma once

#include <memory>
#include <string>

#include "gantry/components/stateMachine/IState.h"
#include "gantry/engine/core/OrderedArray.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

class ITransition;

// A state with ordered transitions, tried in order when the state is ticked, and an optional event
// dispatched on the machine's entity when it is entered.
class BasicState : public korvex::injection::Injectable, public virtual IState {
public:
    BasicState();

    std::string enterEvent;
    // Of ITransition, keyed "0", "1", ... by addTransition, or by name when read from XML.
    std::shared_ptr<OrderedArray> transitions;

    void addTransition(const std::shared_ptr<ITransition>& transition);
    // The first transition that evaluates true and whose target the machine accepts wins; one
    // whose target is refused is passed over.
    void tick(IMachine& machine) override;
    void enter(IMachine& machine) override;
    void exit(IMachine&) override {}

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace gantry
