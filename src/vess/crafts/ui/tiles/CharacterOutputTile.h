#pragma once

#include "vess/crafts/ui/tiles/CraftOutputTile.h"

namespace vess::crafts::ui::tiles {

// The output tile of a character recipe: the character becomes a building, so nothing is tracked
// and nothing flies after the collect.
class CharacterOutputTile : public CraftOutputTile {
public:
    using CraftOutputTile::CraftOutputTile;

protected:
    void onCraftCollect() override {}
};

} // namespace vess::crafts::ui::tiles
