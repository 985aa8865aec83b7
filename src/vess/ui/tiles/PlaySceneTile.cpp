#include "vess/ui/tiles/PlaySceneTile.h"

#include "backend/VO/SceneVO.h"
#include "backend/seams/ISceneIntroPopups.h"
#include "backend/seams/SeamRegistry.h"

namespace vess::ui {

TileCreationData PlaySceneTile::creationData(PlaySceneTileData data) {
    const std::string name = data.sceneVO ? backend::VO::textOf(data.sceneVO->name) : std::string();
    return {[data = std::move(data)]() -> std::shared_ptr<ITile> { return create<PlaySceneTile>(data); },
            platform::amf::Value(name)};
}

void PlaySceneTile::addPlatformSpecificClickAction(
    const std::vector<std::shared_ptr<backend::VO::SceneVO>>& scenes) {
    // The popup may outlive the menu and its tiles: play holds the scenes and the flow, not the tile.
    auto play = [flow = sceneFlow(), scenes] { startScenes(flow, scenes); };
    auto& intros = backend::seams::SeamRegistry::instance().get<backend::seams::ISceneIntroPopups>();
    if (scenes.size() > 1) {
        intros.showLSDSceneIntroPopup(scenes, play, tileData_.onSubPopCloseCallback);
    } else {
        intros.showSceneIntroPopup(scenes.front(), play, tileData_.onSubPopCloseCallback);
    }
}

} // namespace vess::ui
