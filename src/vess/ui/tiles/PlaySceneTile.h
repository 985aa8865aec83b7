#pragma once

#include <memory>
#include <vector>

#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/tiles/PlaySceneTileShared.h"

namespace vess::ui {

// The scene tile of a building's context menu: a chain opens the two-layer intro, a single scene
// the standard one; the intro's play button starts the scene.
class PlaySceneTile : public PlaySceneTileShared {
public:
    PlaySceneTile(ConstructionKey key, PlaySceneTileData data) : PlaySceneTileShared(key, std::move(data)) {}

    // The sheet record of a tile of this class for `data`; the record's value is the scene's name.
    [[nodiscard]] static TileCreationData creationData(PlaySceneTileData data);

protected:
    void
    addPlatformSpecificClickAction(const std::vector<std::shared_ptr<backend::VO::SceneVO>>& scenes) override;
};

} // namespace vess::ui
