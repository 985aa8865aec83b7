#pragma once

#include <string>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// The game-progress house of the hub: its overlay counts the hub buildings ready for their next
// level, alternating "work_complete" and "work" at every recount so that the number is redrawn;
// a tap opens the hub house page.
class TradingPostGameplayController
    : public DescribedController<TradingPostGameplayController, DavaveIslandGameplayController> {
public:
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_Davave_OpenGameProgress.mp3";
    static constexpr const char* TUTORIAL = "davave_house";
    static constexpr const char* OVERLAY = "Stage3DTradingPostOverlay";

    explicit TradingPostGameplayController(entities::WorldObjectEntity* owner);

    // The building rule, then true: the state comes from the recount.
    bool applyServerState() override;
    void performActionOnClick() override;
    void showClickUI() override;
    // The number of hub buildings ready for their next level at the last recount.
    [[nodiscard]] int upradeLevel() const { return upradeLevel_; }
    void onUpgrade();

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    void constructed() override;

private:
    int upradeLevel_ = 0;
    std::string subState_;
};

} // namespace vess::fsm::gameplaycontrollers
