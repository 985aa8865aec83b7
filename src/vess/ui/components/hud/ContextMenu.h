#pragma once

#include <vector>

#include "backend/seams/ContextMenuTile.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui::components::hud {

// The row of a building's scene tiles under the HUD. Until the context menu itself is built it
// keeps the tiles it was given and shows one plain box per tile, so that the HUD's row has its
// size and tests can read what was asked for.
class ContextMenu : public RowContainer {
public:
    ContextMenu(ConstructionKey key, std::vector<backend::seams::ContextMenuTile> tiles);

    [[nodiscard]] const std::vector<backend::seams::ContextMenuTile>& tiles() const { return tiles_; }

private:
    std::vector<backend::seams::ContextMenuTile> tiles_;
};

} // namespace vess::ui::components::hud
