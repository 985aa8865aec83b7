#pragma once

#include <memory>
#include <vector>

#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/UserSceneVO.h"

namespace vess::tutorial::misc {

// The fixed ink drops of a new player's first plays of three early scenes, which the scene flow
// puts in place of the drops the server drew, so that the first plays teach the inks in a set
// order. The server grants them through its own copy of the table.
class HardCodeNUFInkDrops {
public:
    // The player's record of the scene as the start reply carries it: its play count before this
    // play. Any scene or count outside the table gives no drops.
    explicit HardCodeNUFInkDrops(const backend::VO::UserSceneVO& userScene);

    // One record of amount 1 per drop, in the table's order.
    [[nodiscard]] const std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>& rewardList() const {
        return _rewardList;
    }

private:
    std::vector<std::shared_ptr<backend::VO::SceneRewardVO>> _rewardList;
};

} // namespace vess::tutorial::misc
