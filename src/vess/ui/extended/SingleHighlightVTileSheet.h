#pragma once

#include <memory>

#include "vess/ui/base/VTileSheet.h"

namespace vess::ui {

// A vertical sheet in which one tile at most is highlighted: a tile that highlights itself turns
// the others off. Screens hear the choice through the same event on the sheet.
class SingleHighlightVTileSheet : public VTileSheet {
public:
    static constexpr const char* Event_TILE_SELECTED = "EventTileSelected";

    SingleHighlightVTileSheet(ConstructionKey key, int nRowTiles, int hCardSpacing, int nColTiles = 1,
                              int vCardSpacing = 0, int shiftAmount = 1, int extraTilesInstantiated = 1,
                              TileCallback selectCallback = nullptr, TileCallback deselectCallback = nullptr);

    [[nodiscard]] std::shared_ptr<ITile> selectedTile() const { return selectedTile_.lock(); }

private:
    void onTileSelected(platform::Event& e);

    // Not owned: the sheet's list holds the tiles, and a disposed tile is forgotten with it.
    std::weak_ptr<ITile> selectedTile_;
    platform::ScopedListener selected_;
};

} // namespace vess::ui
