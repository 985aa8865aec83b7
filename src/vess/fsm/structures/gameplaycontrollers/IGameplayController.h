#pragma once

#include "vess/clickHandlers/IClickActionController.h"
#include "vess/entities/IWorldObjectController.h"

namespace vess::fsm::gameplaycontrollers {

// The controller of a map entity: what the entity and its click handler ask of it. The framework
// component interface comes with the machine every controller is (BaseGameplayController), so it is
// not repeated here.
class IGameplayController : public entities::IWorldObjectController,
                            public clickHandlers::IClickActionController {};

} // namespace vess::fsm::gameplaycontrollers
