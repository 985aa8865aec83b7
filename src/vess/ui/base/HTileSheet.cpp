/*
 * Configures TileSheet for a horizontal layout: the base constructor gets x as its axis, then the
 * body makes tiles fill along x and turns the scroll policy off.
 */
#include "vess/ui/base/HTileSheet.h"

namespace vess::ui {

HTileSheet::HTileSheet(ConstructionKey key, int maxColumns, int hSpacing, int maxRows, int vSpacing,
                       int shiftAmount, int extraTilesInstantiated, TileCallback selectCallback,
                       TileCallback deselectCallback)
    : TileSheet(key, maxColumns, hSpacing, maxRows, vSpacing, shiftAmount, extraTilesInstantiated,
                std::move(selectCallback), std::move(deselectCallback), X_AXIS) {
    fillDirection = std::string(X_AXIS);
    setScrollPolicy(SCROLL_POLICY_OFF);
}

} // namespace vess::ui
