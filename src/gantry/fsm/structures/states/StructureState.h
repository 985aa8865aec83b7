#pragma once

#include "gantry/fsm/base/states/BaseState.h"

namespace gantry::fsm {

// The state class of every island, building and crafter description.
class StructureState : public BaseState {
public:
    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace gantry::fsm
