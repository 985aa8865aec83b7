#pragma once

#include "vess/fsm/base/states/BaseState.h"

namespace vess::fsm {

// The state class of every island, building and crafter description.
class StructureState : public BaseState {
public:
    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace vess::fsm
