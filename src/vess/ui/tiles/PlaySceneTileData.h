#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend::VO {
class SceneVO;
}

namespace vess::ui {

// What a scene tile shows and does: its scene (required), a material whose picture goes into the
// ink holder, whether a flippable tile glows for the searched material, and the close callback
// handed to the intro popup. The tile keeps the scene record by identity, so it travels beside the
// sheet's data value rather than inside it.
struct PlaySceneTileData {
    std::shared_ptr<backend::VO::SceneVO> sceneVO;
    std::string itemKey;
    bool showGlow = false;
    std::function<void()> onSubPopCloseCallback;
};

} // namespace vess::ui
