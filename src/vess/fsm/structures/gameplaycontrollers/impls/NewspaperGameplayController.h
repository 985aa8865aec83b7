#pragma once

#include <string>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// The hub's newspaper: the daily buzz page once unlocked. Its info badge stands over it until its
// tutorial has been played.
class NewspaperGameplayController
    : public DescribedController<NewspaperGameplayController, DavaveIslandGameplayController> {
public:
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_Davave_OpenDailyBuzz.mp3";
    static constexpr const char* TUTORIAL = "davave_island_newspaper";
    explicit NewspaperGameplayController(entities::WorldObjectEntity* owner);

    void registerOverlay(const OverlayPtr& overlay, bool showAllOverlays = false) override;
    void performActionOnClick() override;
    void showClickUI() override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    void constructed() override;
};

} // namespace vess::fsm::gameplaycontrollers
