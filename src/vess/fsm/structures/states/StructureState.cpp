/*
 * Builds the injection type description of StructureState: its qualified class name, and BaseState
 * as the type it extends.
 */
#include "vess/fsm/structures/states/StructureState.h"

#include "korvex/injection/ClassDescriptor.h"

namespace vess::fsm {

const korvex::injection::TypeDescription& StructureState::describeStatic() {
    return korvex::injection::describe<StructureState>(
        "com.tovrin.vess.fsm.structures.states::StructureState",
        [](auto& d) { d.template extends<BaseState>(); });
}

} // namespace vess::fsm
