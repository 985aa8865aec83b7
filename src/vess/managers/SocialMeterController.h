#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vess/util/common/ItemAmount.h"

namespace backend::VO {
class SceneVO;
}

namespace vess::managers {

// The hub's social ink meter: the ink the player holds (material "ink_social", filled by friends)
// against the reward levels of the rule "meter_reward_levels" (group "social"), whether the next
// social scene can be played, how much gold stands in for missing ink, and whether a meter reward
// is due since the last one. Owned by the hub island manager; levels, rewards and the social scene
// chains are read once, when it is made (after the rules and the scene data are in).
class SocialMeterController {
public:
    static constexpr const char* SOCIAL_INK = "ink_social";
    static constexpr const char* SOCIAL_INK_UPDATE_EVENT = "social_ink_update_event";

    SocialMeterController();
    // For a meter built from given levels (the rule's own reading is the default constructor's).
    explicit SocialMeterController(std::vector<std::int32_t> rewardLevels);

    [[nodiscard]] double getSocialInk() const;
    [[nodiscard]] std::int32_t getSocialInkNeededForNextScene() const;
    // The number of reward levels the ink held reaches.
    [[nodiscard]] std::int32_t meterLevel(double ink) const;
    [[nodiscard]] bool canPlaySocialScene() const;
    [[nodiscard]] std::int32_t getGoldNeededToPlaySocialScene() const;
    // The scene named by the hub's next social scene, or null.
    [[nodiscard]] std::shared_ptr<backend::VO::SceneVO> getSocialSceneToPlay() const;
    // True when a reward level lies above the starting ink's and strictly below `ink`; a starting
    // ink above the last level and above `ink` means the meter was emptied: it becomes 0.
    [[nodiscard]] bool checkForRewards(double ink);
    [[nodiscard]] bool checkInklingNotification() const;
    // The ink at the last meter reward: tells the message centre and "social_ink_update_event".
    void setInitialInk(std::int32_t ink);
    [[nodiscard]] std::int32_t initialInk() const { return initialInk_; }

    [[nodiscard]] const std::vector<std::int32_t>& rewardsLevel() const { return rewardLevels_; }
    [[nodiscard]] const std::map<std::int32_t, vess::util::common::ItemAmount::List>& rewardsByLevel() const {
        return rewardsByLevel_;
    }
    // The last level of the list; 0 without levels.
    [[nodiscard]] std::int32_t rewardLevelMax() const;

    // Marks every scene of every social scene chain not playable again. A chain ends at a scene
    // without `transition`, at one naming a scene that does not exist, or at a repeat (a data error).
    static void markSocialSceneChains();
    using SceneLookup = std::function<std::shared_ptr<backend::VO::SceneVO>(const std::string& name)>;
    // One chain from `root` along `transition`, scenes found through `find` (null for none).
    static void markChain(const std::shared_ptr<backend::VO::SceneVO>& root, const SceneLookup& find);

private:
    std::vector<std::int32_t> rewardLevels_;
    std::map<std::int32_t, vess::util::common::ItemAmount::List> rewardsByLevel_;
    std::int32_t initialInk_ = 0;
};

} // namespace vess::managers
