#pragma once

#include <string>

#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// The hub's crafting building: its state follows the player's crafting slots ("work" while one
// crafts, "work_complete" while one is done, "idle_forever" otherwise), its art the "_1" look
// while a craft runs; a tap opens the slots popup or the workshop.
class ResearchGameplayController
    : public DescribedController<ResearchGameplayController, DavaveIslandGameplayController> {
public:
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenCraft.mp3";
    static constexpr const char* TUTORIAL = "davave_island_crafting";
    static constexpr const char* OVERLAY = "Stage3DCrafterOverlay";
    static constexpr const char* CRAFT_SLOT_UPDATE = "craftSlotUpdate";
    static constexpr const char* RESET_CRAFT_HELPERS = "socialHelp.resetCraftHelpers";

    explicit ResearchGameplayController(entities::WorldObjectEntity* owner);

    // The building rule, then true: the state comes from the crafting slots.
    bool applyServerState() override;
    void showClickUI() override;
    // Also run by the crafter overlay once its art has arrived.
    void onCraftStateChange();
    void helperReset() override;
    // 1 "work", 2 "work_complete", anything else "idle_forever".
    [[nodiscard]] static std::string getEntityStateEnumByCraftState(int craftState);
    [[nodiscard]] bool activeCraft() const { return _activeCraft; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    void constructed() override;

private:
    // A craft has been in progress while the controller lived; never cleared.
    bool _activeCraft = false;
};

} // namespace vess::fsm::gameplaycontrollers
