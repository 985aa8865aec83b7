#pragma once

#include <string>

#include "vess/ui/popups/VessPopup.h"

namespace vess::crafts::ui::popups {

// Stand-in until the character lock popup lands: remembers what it was opened for.
class CraftingCharacterLockPopup : public vess::ui::popups::VessPopup {
public:
    CraftingCharacterLockPopup(ConstructionKey key, std::string kingdom, bool isKingdomLocked)
        : VessPopup(key), kingdom_(std::move(kingdom)), isKingdomLocked_(isKingdomLocked) {}

    [[nodiscard]] const std::string& kingdom() const { return kingdom_; }
    [[nodiscard]] bool isKingdomLocked() const { return isKingdomLocked_; }

private:
    std::string kingdom_;
    bool isKingdomLocked_;
};

} // namespace vess::crafts::ui::popups
