#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/SceneRewardVO.h"

namespace vess::managers::hog {

// Spreads a module's rewards over its finds: which find drops which reward, and the ink colour the
// found object glows with. One per scene manager; set up again for every module.
class HogLootRewardController {
public:
    using Reward = std::shared_ptr<backend::VO::SceneRewardVO>;
    using RewardList = std::vector<Reward>;

    // Reward i lands on one of the finds i*s+1 .. i*s+s, s = (objectCount - 1) / k cut, so that no
    // reward waits for the last find. With no rewards, or no object to find, the table stays empty.
    void initLootRewardData(std::int32_t objectCount, const RewardList* rewardList,
                            bool showInkDropMoment = false);
    // The item key of the reward that falls on that find (1 for the first); none without one.
    [[nodiscard]] std::optional<std::string> getInkColorForObject(std::int32_t itemsFound) const;
    // Forgets the module's rewards and drops the table: no drop shows afterwards.
    void resetLootRewardData();
    void inkDropMoment(bool value) { showInkDropMoment_ = value; }

    [[nodiscard]] bool showInkDropMoment() const { return showInkDropMoment_; }
    // Find index (0 for the first find) to reward; null after a reset.
    [[nodiscard]] const std::map<std::int32_t, Reward>* lootRewardDict() const {
        return lootRewardDict_ ? &*lootRewardDict_ : nullptr;
    }
    [[nodiscard]] const RewardList& selectedLootRewards() const { return selectedLootRewards_; }

private:
    std::optional<std::map<std::int32_t, Reward>> lootRewardDict_;
    RewardList selectedLootRewards_;
    bool showInkDropMoment_ = false;
};

} // namespace vess::managers::hog
