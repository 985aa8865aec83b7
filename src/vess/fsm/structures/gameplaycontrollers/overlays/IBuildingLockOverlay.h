#pragma once

#include <functional>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IWorldObjectOverlay.h"

namespace vess::fsm::gameplaycontrollers {

// The lock above a locked building.
class IBuildingLockOverlay : public virtual IWorldObjectOverlay {
public:
    // Plays the opening with its own sound; `onComplete` runs once, when it has played.
    virtual void playUnlockAnimation(std::function<void()> onComplete) = 0;
    // The "laugh" loop that points at the next building to unlock.
    virtual void playHintAnimation() = 0;
};

} // namespace vess::fsm::gameplaycontrollers
