#pragma once

#include <memory>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers::friends {

// The game-progress house on a friend's hub: its overlay is made in visit mode but never shown,
// and a tap does nothing beyond the building's tap reaction.
class TradingPostGameplayController
    : public DescribedController<TradingPostGameplayController, DavaveIslandGameplayController> {
public:
    explicit TradingPostGameplayController(entities::WorldObjectEntity* owner);

    [[nodiscard]] const std::shared_ptr<IDavaveBuildingOverlay>& houseOverlay() const { return overlay_; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    void constructed() override;
    [[nodiscard]] bool canRegisterOverlay() override { return false; }

private:
    std::shared_ptr<IDavaveBuildingOverlay> overlay_;
};

} // namespace vess::fsm::gameplaycontrollers::friends
