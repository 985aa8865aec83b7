#include "vess/ui/tiles/PlaySceneTile.h"

#include "backend/VO/SceneVO.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/LSDSceneIntroPopup.h"
#include "vess/ui/popups/SceneIntroPopup.h"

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
    std::shared_ptr<popups::SceneIntroPopup> intro;
    if (scenes.size() > 1) {
        intro = r51core::ui::UIComponent::create<popups::LSDSceneIntroPopup>(scenes, play);
    } else {
        intro = r51core::ui::UIComponent::create<popups::SceneIntroPopup>(scenes.front(), play);
    }
    if (tileData_.onSubPopCloseCallback) {
        intro->onCloseCallback = tileData_.onSubPopCloseCallback;
    }
    // Shown at once, even over popups already staged.
    r51core::popups::PopupManager::instance().displayIndependantPopup(intro);
}

} // namespace vess::ui
