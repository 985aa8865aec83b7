#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// A building that holds one of a kingdom's ink characters ("character", "character_revisit"):
// while locked, a tap leads to the workshop page where the character is crafted (or to the lock
// popup while it cannot be crafted yet); when it unlocks, the camera goes to it and the character
// effect plays, once the kingdom view of its island is shown.
class CharacterGameplayController
    : public DescribedController<CharacterGameplayController, StructureGameplayController> {
public:
    static constexpr const char* CHARACTER_UNLOCK = "character_unlock";
    static constexpr const char* DETAILS_PAGE_VIEW = "details_page_view";

    explicit CharacterGameplayController(entities::WorldObjectEntity* owner);
    ~CharacterGameplayController() override;

    // The building rule; when it answers false, "idle_forever".
    bool applyServerState() override;
    // The exit callback of "locked".
    void onExitLockState();
    void performActionOnClick() override;
    void showClickUI() override;
    void dispose() override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    // The art of the new type record; no event.
    void onLevelUpgrade() override;

private:
    // The camera and the effect once the kingdom view of the building's island is shown; true when
    // they ran.
    bool checkForUnlockShow();

    platform::ListenerHandle switchedViewHandle_;
};

} // namespace vess::fsm::gameplaycontrollers
