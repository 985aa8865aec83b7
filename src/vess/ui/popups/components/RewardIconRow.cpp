/*
 * Lays reward icons out in a centred row, up to MAX_ITEMS of them. icons_ mirrors the row's
 * children, so the two are filled and emptied together.
 */
#include "vess/ui/popups/components/RewardIconRow.h"

#include "r51core/ui/base/align/Align.h"
#include "vess/ui/popups/components/RewardIcon.h"

namespace vess::ui::popups {

RewardIconRow::RewardIconRow(ConstructionKey key) : RowContainer(key, nullptr, r51core::ui::Align::CENTER_X) {
    setVAlign(r51core::ui::Align::TOP);
    setSpacing(DEFAULT_SPACING * scaleFactor);
    setMouseChildren(false);
    waitForChildren = true;
}

void RewardIconRow::setRewards(const std::vector<Reward>& rewards) {
    // Disposing the old icons is followed by taking out any still attached, so the new rewards
    // start from an empty row.
    disposeChildren();
    while (numChildren() > 0) {
        (void)removeChildAt(0);
    }
    icons_.clear();
    for (const auto& reward : rewards) {
        if (!addReward(reward)) {
            break;
        }
    }
}

// False means the row is full; setRewards stops there and leaves out the rest.
bool RewardIconRow::addReward(const Reward& rewardVO) {
    if (icons_.size() >= MAX_ITEMS) {
        return false;
    }
    auto icon = r51core::assets::WaitingForAssetsSprite::create<RewardIcon>(rewardVO);
    icons_.push_back(icon);
    addChild(icon);
    return true;
}

void RewardIconRow::dispose() {
    icons_.clear();
    RowContainer::dispose();
}

} // namespace vess::ui::popups
