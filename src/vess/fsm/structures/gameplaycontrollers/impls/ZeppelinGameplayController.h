#pragma once

#include <string>

#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// The hub's zeppelin: locked until its first level, then the hub house page.
class ZeppelinGameplayController : public DavaveIslandGameplayController {
public:
    explicit ZeppelinGameplayController(entities::WorldObjectEntity* owner);

    void showClickUI() override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace vess::fsm::gameplaycontrollers
