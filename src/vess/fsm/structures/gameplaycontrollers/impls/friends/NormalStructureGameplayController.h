#pragma once

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"

namespace vess::fsm::gameplaycontrollers::friends {

// Every other building on a friend's island: locked at level 0, idle otherwise; a tap does
// nothing beyond the building's tap reaction.
class NormalStructureGameplayController
    : public DescribedController<NormalStructureGameplayController, StructureGameplayController> {
public:
    explicit NormalStructureGameplayController(entities::WorldObjectEntity* owner);

    // The building rule, then true.
    bool applyServerState() override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
};

} // namespace vess::fsm::gameplaycontrollers::friends
