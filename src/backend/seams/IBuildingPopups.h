#pragma once

#include <string>

namespace backend::seams {

// The popup a kingdom's crafted character opens when it is tapped while locked.
class IBuildingPopups {
public:
    virtual ~IBuildingPopups() = default;
    virtual void showCraftingCharacterLockPopup(const std::string& kingdom) = 0;
};

} // namespace backend::seams
