#pragma once

#include <memory>
#include <vector>

#include "vess/ui/layout/LayoutContainer.h"

namespace backend::VO {
class RewardVO;
}

namespace vess::ui::popups {

class RewardIcon;

// A row of reward icons under a preview's picture: left to right, centred, aligned to their tops,
// at most MAX_ITEMS. It takes a touch as one object and counts as ready once its icons are.
class RewardIconRow : public RowContainer {
public:
    static constexpr double DEFAULT_SPACING = 20;
    static constexpr std::size_t MAX_ITEMS = 10;

    using Reward = std::shared_ptr<backend::VO::RewardVO>;

    explicit RewardIconRow(ConstructionKey key);

    // Replaces every icon by the given rewards, in order, up to the first one refused.
    void setRewards(const std::vector<Reward>& rewards);
    // False, changing nothing, once the row holds MAX_ITEMS icons.
    bool addReward(const Reward& rewardVO);

    [[nodiscard]] const std::vector<std::shared_ptr<RewardIcon>>& icons() const { return icons_; }

    void dispose() override;

private:
    std::vector<std::shared_ptr<RewardIcon>> icons_;
};

} // namespace vess::ui::popups
