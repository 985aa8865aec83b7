/*
 * Passes scene flow calls on to whichever manager HogManager::instance() returns during the call,
 * and stores neither that manager nor any result.
 */
#include "vess/HOG/managers/SceneFlowDoor.h"

#include <utility>

#include "vess/HOG/managers/HogManager.h"

namespace vess::HOG::managers {

SceneFlowDoor& SceneFlowDoor::door() {
    // Built on the first call and kept until the process exits, so a holder may keep the
    // reference.
    static SceneFlowDoor flow;
    return flow;
}

// The list, the parameters and the callback arrive by value and are moved on, so forwarding adds
// no copy of them.
void SceneFlowDoor::startScene(SceneList sceneVOList, bool switchView, bool checkRequirements,
                               std::optional<platform::amf::Value> extraParams,
                               std::function<void()> setPlaySceneTileStatus) {
    HogManager::instance().startScene(std::move(sceneVOList), switchView, checkRequirements,
                                      std::move(extraParams), std::move(setPlaySceneTileStatus));
}

bool SceneFlowDoor::isSceneActive() const {
    return HogManager::instance().isSceneActive();
}

std::uint32_t SceneFlowDoor::getMaxVisibleTiles() const {
    return HogManager::instance().getMaxVisibleTiles();
}

std::optional<std::string> SceneFlowDoor::getSceneObjectTitle(const std::optional<std::string>& name) const {
    return HogManager::instance().getSceneObjectTitle(name);
}

std::shared_ptr<platform::BitmapData>
SceneFlowDoor::getSTDSceneObjectSnap(const std::string& itemName) const {
    return HogManager::instance().getSTDSceneObjectSnap(itemName);
}

} // namespace vess::HOG::managers
