#pragma once

#include <memory>
#include <string>

namespace backend::VO {
class SceneVO;
}

namespace backend::seams {

class IStructureEntity;

// One tile of a building's context menu before it exists: a play tile of one scene, or the
// building's upgrade tile. The scene record and the building are kept by identity (an AMF value
// could hold neither); the building is held weakly, so a menu left open never keeps it alive.
struct ContextMenuTile {
    static constexpr const char* PLAY_SCENE_TILE = "PlaySceneTile";
    static constexpr const char* SHOW_UPGRADE_TILE = "ShowUpgradeTile";

    std::string tileClass;
    // Play tiles.
    std::shared_ptr<VO::SceneVO> sceneVO;
    // The upgrade tile.
    std::weak_ptr<IStructureEntity> structure;
};

} // namespace backend::seams
