/*
 * Holds the name of a state to go to, with a condition that passes for any machine.
 */
#pragma once

#include <string>

#include "gantry/components/stateMachine/ITransition.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

// A transition that is always taken when its target exists.
class Transition : public korvex::injection::Injectable, public ITransition {
public:
    // The empty default lets the object be made without arguments and its target be filled in
    // afterwards.
    explicit Transition(std::string targetState = {}) : targetState(std::move(targetState)) {}

    std::string targetState;

    // Refers to the member itself, so it shows later writes and must not outlive the object.
    [[nodiscard]] const std::string& getTargetState() const override { return targetState; }
    [[nodiscard]] bool evaluate(IMachine&) override { return true; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace gantry
