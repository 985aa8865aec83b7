#pragma once

#include <functional>
#include <memory>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IWorldObjectOverlay.h"

namespace backend::VO {
class VessMacroQuestTypeVO;
}

namespace vess::fsm::gameplaycontrollers {

// The overlays above a kingdom island on the world map: the lock of a locked kingdom, the image
// of its active macro quest and the zeppelin of the last kingdom visited. The island controller
// sets their priorities itself (the quest's 1 puts it in front of a lock or zeppelin).
class IIslandOverlay : public virtual IWorldObjectOverlay {
public:
    virtual void setPriority(int priority) = 0;
    virtual void setScale(double scaleX, double scaleY) = 0;
    // Shifts it from where it stands, in the overlay layer's coordinates.
    virtual void moveBy(double dx, double dy) = 0;
    // The crafted item flies to the lock, which opens with its sound; `onComplete` runs once.
    virtual void playUnlockAnimation(std::function<void()> onComplete) = 0;
    // Loads the quest's image.
    virtual void setMacroQuest(std::shared_ptr<const backend::VO::VessMacroQuestTypeVO> quest) = 0;
};

} // namespace vess::fsm::gameplaycontrollers
