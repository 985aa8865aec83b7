/*
 * Calls describeStatic on the framework's classes in one place, so that their descriptions exist
 * before data refers to them by name. The results are dropped, because the calls are made only for
 * the entry they leave in the class tables. Gantry::startup runs this before it marks the
 * framework as started.
 */
#include "gantry/engine/FrameworkTypes.h"

#include "gantry/components/stateMachine/BasicState.h"
#include "gantry/components/stateMachine/BasicThinkingState.h"
#include "gantry/components/stateMachine/MachineDescription.h"
#include "gantry/components/stateMachine/ThinkingMachineInstance.h"
#include "gantry/components/stateMachine/Transition.h"
#include "gantry/engine/components/ThinkingComponent.h"
#include "gantry/engine/core/Array.h"
#include "gantry/engine/core/Dictionary.h"
#include "gantry/engine/core/GTGroup.h"
#include "gantry/engine/core/GTObject.h"
#include "gantry/engine/core/GTSet.h"
#include "gantry/engine/core/OrderedArray.h"
#include "gantry/engine/entity/Entity.h"
#include "gantry/engine/entity/EntityComponent.h"
#include "gantry/engine/entity/PropertyReference.h"
#include "gantry/engine/serialization/TestForMetadata.h"

namespace gantry {

// A new framework class that data may name needs a line here, or its name is unknown until
// something else asks for its description. Among the state machine classes a base stands ahead of
// its subclass, as BasicState does before BasicThinkingState.
void registerFrameworkTypes() {
    (void)Array::describeStatic();
    (void)Dictionary::describeStatic();
    (void)GTObject::describeStatic();
    (void)GTGroup::describeStatic();
    (void)GTSet::describeStatic();
    (void)Entity::describeStatic();
    (void)EntityComponent::describeStatic();
    (void)PropertyReference::describeStatic();
    (void)TestForMetadata::describeStatic();
    (void)OrderedArray::describeStatic();
    (void)ThinkingComponent::describeStatic();
    (void)Transition::describeStatic();
    (void)BasicState::describeStatic();
    (void)BasicThinkingState::describeStatic();
    (void)MachineDescription::describeStatic();
    (void)ThinkingMachineInstance::describeStatic();
}

} // namespace gantry
