/*
 * Gives the scene tile a second face: while flipped, the front, the star row and the hidden
 * background give way to the reward row. Building the tile collects the reward holders, and a
 * refresh sets both faces from one flag, so a flip is a flag change followed by a refresh. The
 * first refresh that finds the tile flipped and unlocked asks for the reward pictures; later flips
 * reuse them.
 */
#include "vess/ui/tiles/PlaySceneFlippableTileShared.h"

#include <algorithm>

#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/consts/UIFilters.h"

namespace vess::ui {

void PlaySceneFlippableTileShared::createUI() {
    PlaySceneTile::createUI();
    rewardHolders_.clear();
    for (int i = 0; i < REWARD_HOLDERS && rewardsMc_; ++i) {
        rewardHolders_.push_back(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            rewardsMc_->getChildByName("r" + std::to_string(i))));
    }
}

void PlaySceneFlippableTileShared::setIsFlipped(bool value) {
    flipped_ = value;
    refreshUI();
}

void PlaySceneFlippableTileShared::refreshUI() {
    // A flip made too early only keeps its flag; the refresh in markReady applies it later.
    if (!isAllReady() || !uiCreated() || !art_) {
        return;
    }
    for (const auto& face : std::vector<std::shared_ptr<platform::DisplayObject>>{front_, starsMc_, hiddenBg_}) {
        if (face) {
            face->setVisible(!flipped_);
        }
    }
    if (rewardsMc_) {
        rewardsMc_->setVisible(flipped_);
    }
    // A locked tile leaves the loaded flag unset, so a refresh after the unlock can still fetch
    // the pictures.
    if (flipped_ && !isSceneLocked() && !rewardsLoaded_) {
        rewardsLoaded_ = true;
        loadRewardIcons();
    }
}

void PlaySceneFlippableTileShared::loadRewardIcons() {
    const auto& rewards = tileData_.sceneVO->material_rewards;
    const std::size_t count = std::min<std::size_t>(rewards.size(), REWARD_HOLDERS);
    for (std::size_t i = 0; i < count && i < rewardHolders_.size(); ++i) {
        const auto& holder = rewardHolders_[i];
        // Reward i belongs to holder i, so a gap on either side is skipped and the others do not
        // move up.
        if (!holder || !rewards[i]) {
            continue;
        }
        const auto url = managers::ItemTransactionManager::instance().getTransactionItemImageURL(
            backend::VO::textOf(rewards[i]->rewardTypeKey));
        if (!url) {
            continue;
        }
        ++rewardIconsRequested_;
        // Fitted inside the holder with its proportions kept and centred there.
        managers::util::LoadImageUtil::loadImageFromURL(std::make_shared<platform::Bitmap>(), *url, holder,
                                                        holder->width(), holder->height());
    }
}

void PlaySceneFlippableTileShared::highlightScene() {
    // The base version is not called, so without the glow the drop shadow from createUI stays.
    if (tileData_.showGlow && tileData_.sceneVO->isUnlocked()) {
        applyFilters({UIFilters::GLOW_LIGHT_GOLD()});
        if (inkHolder_) {
            inkHolder_->setVisible(true);
        }
    }
    showThemeIcon();
}

} // namespace vess::ui
