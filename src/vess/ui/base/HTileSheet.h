#pragma once

#include "vess/ui/base/tilesheet/TileSheet.h"

namespace vess::ui {

// A sheet that scrolls and fills along x, without bullets unless asked for.
class HTileSheet : public TileSheet {
public:
    HTileSheet(ConstructionKey key, int maxColumns, int hSpacing, int maxRows = 1, int vSpacing = 0,
               int shiftAmount = 1, int extraTilesInstantiated = 1, TileCallback selectCallback = nullptr,
               TileCallback deselectCallback = nullptr);
};

} // namespace vess::ui
