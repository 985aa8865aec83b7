#pragma once

#include <string>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// The hub's zeppelin: locked until its first level, then the hub house page.
class ZeppelinGameplayController
    : public DescribedController<ZeppelinGameplayController, DavaveIslandGameplayController> {
public:
    explicit ZeppelinGameplayController(entities::WorldObjectEntity* owner);

    void showClickUI() override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
};

} // namespace vess::fsm::gameplaycontrollers
