#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class RewardVO;
}
namespace platform {
class DisplayObjectContainer;
}

namespace vess::ui::popups {

// One reward of a preview's reward row. The reward record carries no fields, so the base shows
// nothing: a subclass that knows its rewards draws them in loadImage.
class RewardIcon : public UIComponentSprite {
public:
    using Reward = std::shared_ptr<backend::VO::RewardVO>;

    RewardIcon(ConstructionKey key, Reward rewardVO);

    [[nodiscard]] const Reward& rewardVO() const { return rewardVO_; }

protected:
    void onAssetsArrived() override;
    // Called once the icon is built, with the icon itself as the holder.
    virtual void loadImage(const Reward& rewardVO, platform::DisplayObjectContainer& holder);

private:
    Reward rewardVO_;
};

} // namespace vess::ui::popups
