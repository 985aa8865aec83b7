/*
 * Runs the loadImage hook after the base has handled the assets; the hook is empty here, so a
 * plain icon draws nothing.
 */
#include "vess/ui/popups/components/RewardIcon.h"

#include <utility>

#include "backend/VO/RewardVO.h"

namespace vess::ui::popups {

RewardIcon::RewardIcon(ConstructionKey key, Reward rewardVO)
    : UIComponentSprite(key), rewardVO_(std::move(rewardVO)) {}

void RewardIcon::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    loadImage(rewardVO_, *this);
}

void RewardIcon::loadImage(const Reward&, platform::DisplayObjectContainer&) {}

} // namespace vess::ui::popups
