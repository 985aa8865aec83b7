#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace backend::VO {
class SceneRewardVO;
class UserSceneVO;
} // namespace backend::VO

namespace vess::HOG::managers {

class HogManager;

// What the scene flow takes from the tutorial, which sits above it: the tutorial's own scene
// manager, which `HogManager::instance()` hands out while the tutorial's scene phase lasts, and
// the fixed drops of a new player's first plays of a few early scenes, which replace the drops the
// server drew. The tutorial's wiring installs them; with none the normal manager plays every scene
// and the server's drops stand.
struct TutorialSceneParts {
    using RewardList = std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>;

    // Asked only while the tutorial's scene phase lasts, so the manager is made when first needed.
    std::function<HogManager&()> sceneManager;
    // From the player's record of the scene as the start reply carries it; empty for other plays.
    std::function<RewardList(const backend::VO::UserSceneVO&)> fixedInkDrops;

    // Empty parts take them back.
    static void install(TutorialSceneParts parts);
    [[nodiscard]] static const TutorialSceneParts& installed();
};

} // namespace vess::HOG::managers
