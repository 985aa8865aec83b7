#pragma once

#include <functional>
#include <memory>

#include "vess/ui/consts/UIFilters.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
}

namespace vess::ui {
class UITile;
}

namespace vess::ui::popups {

// What an unlock popup hands the workshop's unlock tile. The tile belongs to the workshop, which
// sits above the popups, so the game root hands its maker to the unlock views.
struct UnlockTileRequest {
    // The recipe that crafts the unlock item; may be null (no recipe makes it).
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe;
    // The player already holds what the unlock needs.
    bool unlockRequirementsMet = false;
    // Asks for the unlock.
    std::function<void()> unlockCallback;
    // Closes the popup that holds the tile; required.
    std::function<void()> closePopupCallback;
    // Applied to the tile on every update; empty clears.
    UIFilters::FilterList glow;
};

using UnlockTileMaker = std::function<std::shared_ptr<vess::ui::UITile>(UnlockTileRequest)>;

} // namespace vess::ui::popups
