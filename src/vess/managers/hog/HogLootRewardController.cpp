#include "vess/managers/hog/HogLootRewardController.h"

#include <cmath>

#include "platform/core/DebugOutput.h"
#include "platform/core/IntConversion.h"
#include "platform/core/Random.h"

namespace vess::managers::hog {

void HogLootRewardController::initLootRewardData(std::int32_t objectCount, const RewardList* rewardList,
                                                 bool showInkDropMoment) {
    showInkDropMoment_ = showInkDropMoment;
    selectedLootRewards_ = rewardList ? *rewardList : RewardList{};
    lootRewardDict_.emplace();
    const double k = static_cast<double>(selectedLootRewards_.size());
    // No rewards would divide by zero, and no objects would give negative finds: nothing drops.
    if (k == 0 || objectCount <= 0) {
        if (k != 0) {
            platform::trace("HogLootRewardController: " + std::to_string(selectedLootRewards_.size()) +
                            " rewards for a module of " + std::to_string(objectCount) +
                            " objects; none drops");
        }
        return;
    }
    const std::int32_t s = platform::toInt32((objectCount - 1) / k);
    auto& random = platform::Random::instance();
    for (std::size_t i = 0; i < selectedLootRewards_.size(); ++i) {
        const std::int32_t index =
            static_cast<std::int32_t>(i) * s + platform::toInt32(std::floor(s * random.next()));
        // A later reward on a taken find replaces the earlier one.
        (*lootRewardDict_)[index] = selectedLootRewards_[i];
    }
}

std::optional<std::string> HogLootRewardController::getInkColorForObject(std::int32_t itemsFound) const {
    if (!lootRewardDict_) {
        return std::nullopt;
    }
    const auto it = lootRewardDict_->find(itemsFound - 1);
    if (it == lootRewardDict_->end() || !it->second || !it->second->rewardTypeKey) {
        return std::nullopt;
    }
    return *it->second->rewardTypeKey;
}

void HogLootRewardController::resetLootRewardData() {
    selectedLootRewards_.clear();
    lootRewardDict_.reset();
}

} // namespace vess::managers::hog
