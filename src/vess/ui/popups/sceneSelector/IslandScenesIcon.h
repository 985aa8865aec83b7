#pragma once

#include "vess/quests/ui/icons/IslandListIcon.h"

namespace vess::ui::popups::sceneSelector {

// One kingdom of the scene selector's column: the quest book's kingdom entry drawn with the
// selector's location tile; a tap selects it in its column.
class IslandScenesIcon : public vess::quests::ui::icons::IslandListIcon {
public:
    IslandScenesIcon(ConstructionKey key, Island islandTypeVO, bool useWideTiles = false)
        : IslandListIcon(key, std::move(islandTypeVO), useWideTiles) {}
};

} // namespace vess::ui::popups::sceneSelector
