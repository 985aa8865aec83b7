#pragma once

#include <string>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// The hub's trophy building: locked until its first level, then a coming-soon page. It registers
// an overlay offered to it only while its tutorial has not been played, and creates none.
class AchievementGameplayController
    : public DescribedController<AchievementGameplayController, DavaveIslandGameplayController> {
public:
    static constexpr const char* TUTORIAL = "davave_island_achievements";
    static constexpr const char* FEATURE = "achievements";
    explicit AchievementGameplayController(entities::WorldObjectEntity* owner);

    void registerOverlay(const OverlayPtr& overlay, bool showAllOverlays = false) override;
    void performActionOnClick() override;
    void showClickUI() override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
};

} // namespace vess::fsm::gameplaycontrollers
