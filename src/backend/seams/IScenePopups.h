#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace backend::VO {
class SceneProgressVO;
class SceneResultVO;
class SceneRewardVO;
class SceneVO;
} // namespace backend::VO

namespace backend::seams {

// The progression popups a scene run shows: the out-of-energy popup at a refused entry, the
// ready popup before play, and the result tally at the end.
class IScenePopups {
public:
    using Scenes = std::vector<std::shared_ptr<VO::SceneVO>>;
    using Results = std::vector<std::shared_ptr<VO::SceneResultVO>>;
    using Rewards = std::vector<std::vector<std::shared_ptr<VO::SceneRewardVO>>>;
    using Progress = std::vector<std::shared_ptr<VO::SceneProgressVO>>;

    struct SceneComplete {
        std::function<void()> onContinueCB;
        // Null when no play-again is offered.
        std::function<void()> playAgainCB;
        Scenes sceneVOList;
        Results resultVOList;
        Rewards rewards;
        Progress sceneProgressVOList;
        double masterLevel = 0;
        double previousMastery = 0;
        bool showPlayAgainBtn = false;
        // The caller's options (an object), or undefined.
        platform::amf::Value extraParams;
    };

    virtual ~IScenePopups() = default;
    // `triggerOrigin`: "location:scene".
    virtual void showOutOfEnergyPopup(const std::string& triggerOrigin) = 0;
    // Queued; its closing starts play.
    virtual void showReadyToStartPopup() = 0;
    virtual void showSceneCompletePopup(SceneComplete popup) = 0;
};

} // namespace backend::seams
