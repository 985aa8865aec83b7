#pragma once

#include <memory>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers::friends {

// The social meter on a friend's hub: while the meter may be filled, its overlay (in visit mode)
// offers the help and the first tap sends "socialHelp.helpMeter"; a later tap only stops the
// overlay reacting. Locked at level 0, as any building.
class SocialMeterGameplayController
    : public DescribedController<SocialMeterGameplayController, DavaveIslandGameplayController> {
public:
    static constexpr const char* HELP_METER = "socialHelp.helpMeter";

    explicit SocialMeterGameplayController(entities::WorldObjectEntity* owner);

    void showClickUI() override;
    [[nodiscard]] const std::shared_ptr<IDavaveBuildingOverlay>& meterOverlay() const { return overlay_; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    void constructed() override;
    [[nodiscard]] bool canRegisterOverlay() override;

private:
    std::shared_ptr<IDavaveBuildingOverlay> overlay_;
};

} // namespace vess::fsm::gameplaycontrollers::friends
