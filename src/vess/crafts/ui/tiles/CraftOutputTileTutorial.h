#pragma once

#include <vector>

#include "vess/crafts/ui/tiles/CraftOutputTile.h"

namespace vess::crafts::ui::tiles {

// The output tile of the tutorial's pages: the tutorial moves on by its own events, so a collect
// only brings the tile up to date and calls the collect callback; it announces nothing, stays
// collectable and posts no story. It never glows.
class CraftOutputTileTutorial : public CraftOutputTile {
public:
    using CraftOutputTile::CraftOutputTile;

    void setGlowFilter(const std::vector<std::shared_ptr<platform::BitmapFilter>>&) {}

protected:
    void onCollected(const r51core::backend::VO::TransportVOPtr& reply) override;
};

} // namespace vess::crafts::ui::tiles
