#pragma once

#include <string>

namespace backend::seams {

class IStructureEntity;

// The popups a kingdom's building opens when it is tapped while locked.
class IBuildingPopups {
public:
    virtual ~IBuildingPopups() = default;
    // Through the popup queue; the building outlives the call only.
    virtual void showBuildingUnlockPopup(IStructureEntity& building) = 0;
    // At once, bypassing the queue.
    virtual void showCompleteMoreQuestsToUnlockPopup(const std::string& islandKey) = 0;
    virtual void showCraftingCharacterLockPopup(const std::string& kingdom) = 0;
};

} // namespace backend::seams
