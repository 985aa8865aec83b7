#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend::VO {
class SceneVO;
}

namespace vess::managers::hog {
class ISceneFlow;
}

namespace vess::ui {

// What a scene tile shows and does: its scene (required), a material whose picture goes into the
// ink holder, whether a flippable tile glows for the searched material, the close callback handed
// to the intro popup, and the scene flow its Play starts (handed in by the tile's maker; without
// one, Play starts nothing). The tile keeps the scene record by identity, so it travels beside the
// sheet's data value rather than inside it.
struct PlaySceneTileData {
    std::shared_ptr<backend::VO::SceneVO> sceneVO;
    std::string itemKey;
    bool showGlow = false;
    std::function<void()> onSubPopCloseCallback;
    // Not owned; the scene flow lives as long as the process.
    ::vess::managers::hog::ISceneFlow* sceneFlow = nullptr;
};

} // namespace vess::ui
