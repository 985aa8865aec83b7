#pragma once

#include <string>

#include "gantry/components/stateMachine/BasicThinkingState.h"

namespace vess::fsm {

// The game's state: callbacks on entry and exit and a duration read from a value of the machine
// (the controller), each named by text. The controller's class description is its table of those
// names: a callback is a described method, a duration value a readable field or accessor. A name
// the controller lacks is skipped.
class BaseState : public gantry::BasicThinkingState {
public:
    std::string enterCallback;
    std::string exitCallback;
    std::string durationFunction;
    // The state's own name, as the description keys it.
    std::string state;

    // The enter event, then the enter callback.
    void enter(gantry::IMachine& machine) override;
    void exit(gantry::IMachine& machine) override;
    // The controller's value when present and not 0 (its getter read twice), its fraction cut, in
    // 64 bits (NaN and the infinities give 0); else the fixed duration.
    [[nodiscard]] std::int64_t getDuration(gantry::IMachine& machine) override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace vess::fsm
