/*
 * Fills the reward list once, in the constructor, by matching a scene record's name and play count
 * against a small built-in table.
 */
#include "vess/tutorial/misc/HardCodeNUFInkDrops.h"

#include <cstdint>
#include <string>

namespace vess::tutorial::misc {

namespace {

struct Row {
    const char* sceneName;
    std::int32_t count;
    std::vector<const char*> rewards;
};

const std::vector<Row>& rows() {
    // Built on the first call and shared by later ones.
    static const std::vector<Row> table = {
        {"qel_cottage_entrance", 0, {"qel_blue", "ink_yellow", "ink_red"}},
        {"qel_cottage_entrance", 1, {"qel_blue"}},
        {"qel_village_market", 0, {"qel_brown", "ink_blue"}},
        {"qel_village_market", 1, {"qel_brown"}},
        {"qel_village_market", 2, {"qel_brown"}},
        {"qel_cottage_emergency_std", 0, {"qel_blue"}},
    };
    return table;
}

} // namespace

HardCodeNUFInkDrops::HardCodeNUFInkDrops(const backend::VO::UserSceneVO& userScene) {
    const std::string name = userScene.sceneName.value_or("");
    for (const auto& row : rows()) {
        // Both must match: "qel_village_market" at count 0 gives two drops, at count 2 one, at
        // count 3 none.
        if (name != row.sceneName || userScene.count != row.count) {
            continue;
        }
        for (const char* key : row.rewards) {
            // A fresh record per drop, so no two entries share one.
            auto reward = std::make_shared<backend::VO::SceneRewardVO>();
            reward->rewardTypeKey = std::string(key);
            reward->amount = 1;
            _rewardList.push_back(reward);
        }
    }
}

} // namespace vess::tutorial::misc
