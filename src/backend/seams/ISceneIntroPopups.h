#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class SceneVO;
}

namespace backend::seams {

// The scene intro popups and the popup that asks for more quests first, as the scene tiles open
// them. `play` starts the scene; `onClose` (may be null) runs when the popup closes.
class ISceneIntroPopups {
public:
    using Scenes = std::vector<std::shared_ptr<VO::SceneVO>>;

    virtual ~ISceneIntroPopups() = default;
    // The intro of one scene.
    virtual void showSceneIntroPopup(const std::shared_ptr<VO::SceneVO>& scene, std::function<void()> play,
                                     std::function<void()> onClose) = 0;
    // The two-layer intro of a chain, its modules in order.
    virtual void showLSDSceneIntroPopup(const Scenes& scenes, std::function<void()> play,
                                        std::function<void()> onClose) = 0;
    // The scene is not open yet: the kingdom's quests come first.
    virtual void showCompleteMoreQuestsToUnlockPopup(const std::string& islandKey) = 0;
};

} // namespace backend::seams
