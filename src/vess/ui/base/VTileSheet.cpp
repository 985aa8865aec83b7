/*
 * Fixes a tile sheet to the Y axis, giving the base constructor Y_AXIS and setting the same fill
 * direction, and turns its scroll policy off; callers choose the rest.
 */
#include "vess/ui/base/VTileSheet.h"

namespace vess::ui {

VTileSheet::VTileSheet(ConstructionKey key, int maxColumns, int hSpacing, int maxRows, int vSpacing,
                       int shiftAmount, int extraTilesInstantiated, TileCallback selectCallback,
                       TileCallback deselectCallback)
    : TileSheet(key, maxColumns, hSpacing, maxRows, vSpacing, shiftAmount, extraTilesInstantiated,
                std::move(selectCallback), std::move(deselectCallback), Y_AXIS) {
    fillDirection = std::string(Y_AXIS);
    setScrollPolicy(SCROLL_POLICY_OFF);
}

} // namespace vess::ui
