/*
 * Fills a row with a label and one item for each reward that is not hidden. Rewards come in
 * through the constructor or `setItems`, but children are built only once `onAssetsArrived` has
 * set `labelArrived_`. Both ways end in `applyItems`, which empties the row and builds it anew
 * from `items_`. The two methods ending in `Super` reach the base widget past the label handling.
 */
#include "vess/crafts/ui/components/rewards/RewardsBar.h"

#include <utility>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/components/rewards/RewardsItem.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::components::rewards {

namespace {
// A scale of zero or less counts as 1, so the spacing cannot collapse: a factor of 0.5 gives 20
// between items, a factor of 0 gives 40.
double uiScale() {
    const double scale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    return scale > 0 ? scale : 1;
}
} // namespace

RewardsBar::RewardsBar(ConstructionKey key, vess::util::common::ItemAmount::List rewards,
                       std::optional<std::string> keyToIgnore_)
    : RowContainer(key, nullptr, r51core::ui::Align::CENTER_X), keyToIgnore(std::move(keyToIgnore_)),
      items_(std::move(rewards)) {
    setName("rewardsBar");
    setVAlign(r51core::ui::Align::CENTER_Y);
    setSpacing(ITEM_SPACING * uiScale());
}

void RewardsBar::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::rewardsBarLabel());
    addAssetsRequiredSuper();
}

void RewardsBar::addAssetsRequiredSuper() {
    RowContainer::addAssetsRequired();
}

void RewardsBar::onAssetsArrived() {
    rewardsLabel_ =
        getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::rewardsBarLabel(), nullptr, false);
    if (rewardsLabel_) {
        rewardsLabel_->setName("rewardsLabel");
        if (auto tf = vess::ui::GameText::createFromChild(
                rewardsLabel_.get(), "label_tf",
                r51core::managers::I18nManager::instance().getTextByKeyAndGroup("REWARDS", "generic"))) {
            // The limit is the width of the field as the art has it, so it is read before
            // auto-size fits the field to its text.
            const double width = tf->width();
            tf->setMultiline(false);
            tf->setWordWrap(false);
            (void)vess::ui::GameText::shrinkTextSizeToWidth(*tf, width);
            tf->setAutoSize("left");
            r51core::ui::Align::alignToParent(tf.get(), r51core::ui::Align::CENTER_ALL);
        }
    }
    // Set even when the label art is missing; the rewards are then shown without a label.
    labelArrived_ = true;
    onAssetsArrivedSuper();
    applyItems();
}

void RewardsBar::onAssetsArrivedSuper() {
    RowContainer::onAssetsArrived();
}

bool RewardsBar::isHidden(const std::string& itemKey) const {
    if (keyToIgnore && itemKey == *keyToIgnore) {
        return true;
    }
    for (const auto& prefix : EXCLUDED_ITEM_PREFIXES) {
        // Searching backwards from position 0 can match only at the start: "ink_black_5" is
        // hidden, "my_ink_black" is not.
        if (itemKey.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

void RewardsBar::setItems(vess::util::common::ItemAmount::List rewards) {
    items_ = std::move(rewards);
    applyItems();
}

void RewardsBar::applyItems() {
    // Disposed and not just removed, so that a picture load still under way finds its item
    // disposed and does nothing.
    for (const auto& item : rewardItems_) {
        item->dispose();
    }
    rewardItems_.clear();
    // This takes the label off too; `rewardsLabel_` still holds it for the next build.
    while (numChildren() > 0) {
        (void)removeChildAt(0);
    }
    if (!labelArrived_) {
        return;
    }
    for (const auto& reward : items_) {
        // Null entries and hidden keys are skipped, so `rewardItems_` can be shorter than `items_`
        // and the two must not be matched by index.
        if (!reward || isHidden(reward->itemKey)) {
            continue;
        }
        auto item = r51core::assets::WaitingForAssetsSprite::create<RewardsItem>(reward);
        addChild(item);
        (void)waitForChild(item);
        rewardItems_.push_back(item);
        // The item is in the row by now, but its art may not have arrived yet.
        updateRewardsItem(item);
    }
    // Decided last, since only now is it known whether any item was left to show; index 0 puts the
    // label in front of them.
    if (!rewardItems_.empty() && rewardsLabel_) {
        addChildAt(rewardsLabel_, 0);
    }
}

void RewardsBar::dispose() {
    for (const auto& item : rewardItems_) {
        item->dispose();
    }
    rewardItems_.clear();
    RowContainer::dispose();
}

} // namespace vess::crafts::ui::components::rewards
