/*
 * Listens on the sheet itself for the selection event and uses its tile to clear the highlight on
 * the other rendered tiles. The chosen tile is not highlighted here: it is expected to have done
 * that itself. The listener is a member of the sheet, so its capture of the sheet ends with it.
 */
#include "vess/ui/extended/SingleHighlightVTileSheet.h"

#include "vess/events/UITileEvent.h"
#include "vess/ui/tiles/UITile.h"

namespace vess::ui {

SingleHighlightVTileSheet::SingleHighlightVTileSheet(ConstructionKey key, int nRowTiles, int hCardSpacing,
                                                     int nColTiles, int vCardSpacing, int shiftAmount,
                                                     int extraTilesInstantiated, TileCallback selectCallback,
                                                     TileCallback deselectCallback)
    : VTileSheet(key, nRowTiles, hCardSpacing, nColTiles, vCardSpacing, shiftAmount, extraTilesInstantiated,
                 std::move(selectCallback), std::move(deselectCallback)) {
    selected_ = addEventListener(Event_TILE_SELECTED, [this](platform::Event& e) { onTileSelected(e); });
}

void SingleHighlightVTileSheet::onTileSelected(platform::Event& e) {
    auto* event = dynamic_cast<events::UITileEvent*>(&e);
    if (event == nullptr) {
        return;
    }
    const auto& chosen = event->params;
    bool any = false;
    for (const auto& tile : renderedTiles()) {
        if (!tile) {
            continue;
        }
        any = true;
        auto* uiTile = dynamic_cast<UITile*>(tile.get());
        if (uiTile != nullptr && uiTile->isHighlighted() && tile != chosen) {
            uiTile->highlight(false);
        }
    }
    // With no rendered tile the previous selection stays; otherwise the choice is remembered, even
    // when no highlight had to be cleared.
    if (any) {
        selectedTile_ = chosen;
    }
}

} // namespace vess::ui
