#pragma once

#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/tiles/PlaySceneFlippableTileShared.h"

namespace vess::ui {

// The scene selector's tile. It adds nothing to its base; the selector builds its sheet from it.
class PlaySceneFlippableTile final : public PlaySceneFlippableTileShared {
public:
    PlaySceneFlippableTile(ConstructionKey key, PlaySceneTileData data)
        : PlaySceneFlippableTileShared(key, std::move(data)) {}

    // The sheet record of a tile of this class for `data`; the record's value is the scene's name.
    [[nodiscard]] static TileCreationData creationData(PlaySceneTileData data) {
        const std::string name = data.sceneVO ? backend::VO::textOf(data.sceneVO->name) : std::string();
        return {[data = std::move(data)]() -> std::shared_ptr<ITile> {
                    return create<PlaySceneFlippableTile>(data);
                },
                platform::amf::Value(name)};
    }
};

} // namespace vess::ui
