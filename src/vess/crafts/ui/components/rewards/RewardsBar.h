#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/ui/layout/LayoutContainer.h"
#include "vess/util/common/ItemAmount.h"

namespace platform {
class Sprite;
}

namespace vess::crafts::ui::components::rewards {

class RewardsItem;

// A row of rewards: the label "REWARDS" and one reward item per reward, centred both ways with 40
// points between them. `keyToIgnore` and every key beginning with an excluded prefix are never
// shown ("ink_black" is paid out with the banners, not as an item); with nothing to show, the
// label goes too. The details pages and the quest description use it.
class RewardsBar : public vess::ui::RowContainer {
public:
    static inline const std::vector<std::string> EXCLUDED_ITEM_PREFIXES{"ink_black"};
    static constexpr double ITEM_SPACING = 40;

    explicit RewardsBar(ConstructionKey key, vess::util::common::ItemAmount::List rewards = {},
                        std::optional<std::string> keyToIgnore = std::nullopt);

    [[nodiscard]] const vess::util::common::ItemAmount::List& items() const { return items_; }
    // Applied now when the label art is in, else when it arrives.
    void setItems(vess::util::common::ItemAmount::List rewards);
    [[nodiscard]] const std::vector<std::shared_ptr<RewardsItem>>& rewardItems() const {
        return rewardItems_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& rewardsLabel() const { return rewardsLabel_; }
    // Whether a reward of this key is left out.
    [[nodiscard]] bool isHidden(const std::string& itemKey) const;

    std::optional<std::string> keyToIgnore;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // Each reward item as it is added.
    virtual void updateRewardsItem(const std::shared_ptr<RewardsItem>& rewardItem) {
        static_cast<void>(rewardItem);
    }
    // The base widget's asset request and ready handling, without the label.
    void addAssetsRequiredSuper();
    void onAssetsArrivedSuper();

private:
    void applyItems();

    vess::util::common::ItemAmount::List items_;
    std::vector<std::shared_ptr<RewardsItem>> rewardItems_;
    std::shared_ptr<platform::Sprite> rewardsLabel_;
    bool labelArrived_ = false;
};

} // namespace vess::crafts::ui::components::rewards
