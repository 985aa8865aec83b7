/*
 * Draws one reward from its holder art, a picture and texts. What is set before the art arrives is
 * kept in members, and `onAssetsArrived` applies it. `showReward` then chooses the texts, the
 * stacking and the image URL, and `loadImage` fetches the picture into the holder. When it is in,
 * `onImageLoaded` centres it, places the title and invalidates, while the label is placed in
 * `updateLayout`.
 */
#include "vess/crafts/ui/components/rewards/RewardsItem.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::components::rewards {

namespace {
// An amount within 1e-9 of a whole number is written without decimals: 25.0 gives "25". Any other
// gets the six decimals of `std::to_string`, so 2.5 gives "2.500000".
std::string amountText(double amount) {
    const double whole = std::round(amount);
    return std::abs(whole - amount) < 1e-9 ? std::to_string(static_cast<long long>(whole))
                                           : std::to_string(amount);
}
} // namespace

RewardsItem::RewardsItem(ConstructionKey key, std::shared_ptr<vess::util::common::ItemAmount> reward)
    : UIComponentSprite(key), reward_(std::move(reward)) {
    setName(reward_ ? "reward_" + reward_->itemKey : "reward");
    // Mouse events name the item itself as their target, not the picture or the texts inside it.
    setMouseChildren(false);
}

void RewardsItem::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::rewardItemHolder());
    UIComponentSprite::addAssetsRequired();
}

void RewardsItem::onAssetsArrived() {
    art_ = getSpriteAsset(vess::datatypes::VessAssetDescriptorEnum::rewardItemHolder(), nullptr, false);
    if (art_) {
        special_ = art_->getChildByName("special_mc");
        imageHolder_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            art_->getChildByName("imageHolder_mc"));
        // The holder leaves the art, so that the picture can stand under or over it.
        if (imageHolder_) {
            // `imageHolder_` keeps the holder alive until `showReward` adds it to this item.
            art_->removeChild(imageHolder_);
        }
        labelTf_ = vess::ui::GameText::createFromChild(art_.get(), "label_tf", label_);
        if (labelTf_) {
            labelTf_->setAutoSize("left");
        }
        titleTf_ = vess::ui::GameText::createFromChild(art_.get(), "title_tf", title_);
        // Applies a colour that was set before the field existed.
        if (labelTf_ && pendingLabelColor_) {
            labelTf_->setTextColor(*pendingLabelColor_);
        }
        addChild(art_);
    }
    UIComponentSprite::onAssetsArrived();
    if (reward_) {
        showReward();
    }
}

void RewardsItem::setReward(std::shared_ptr<vess::util::common::ItemAmount> reward) {
    reward_ = std::move(reward);
    if (art_ && reward_) {
        showReward();
    }
}

// Reads `reward_` without a check, so callers must make sure that it is not null; both do.
void RewardsItem::showReward() {
    const std::string& key = reward_->itemKey;
    const bool xp = key == XP;
    if (special_ && art_) {
        if (xp) {
            // A second XP reward in a row finds the backdrop already off. `special_` keeps it
            // alive, so a later reward of another kind can put it back.
            if (special_->parent() == art_.get()) {
                art_->removeChild(special_);
            }
        } else {
            art_->addChildAt(special_, 0);
        }
    }
    if (xp) {
        setTitle(r51core::managers::I18nManager::instance().getTextByKeyAndGroup("xp", "generic"));
        setLabel("+" + amountText(reward_->amount));
    } else if (key == SILVER) {
        setLabel("+" + amountText(reward_->amount));
    } else {
        // A key without a material title gives an empty label.
        setLabel(vess::managers::MaterialManager::getMaterialTitleByItemKey(&key).value_or(""));
    }
    if (imageHolder_) {
        // Over the art with the backdrop, under it without.
        if (imageHolder_->parent() == this) {
            removeChild(imageHolder_);
        }
        // Index 0 is the bottom, so for XP the picture lies under the art. For others, with the
        // art as the only child, min(1, 1) = 1 puts it above; the cap keeps the index within the
        // list.
        const int index = xp ? 0 : std::min(1, numChildren());
        addChildAt(imageHolder_, index);
    }
    imageUrl_ =
        vess::managers::ItemTransactionManager::instance().getTransactionItemImageURL(key).value_or("");
    loadImage();
}

void RewardsItem::loadMaterialImage(const std::string& itemKey, BitmapCallback onComplete) {
    imageUrl_ =
        vess::managers::ItemTransactionManager::instance().getTransactionItemImageURL(itemKey).value_or("");
    // One callback is held at a time: a new call replaces one that is still waiting.
    onComplete_ = std::move(onComplete);
    if (art_) {
        loadImage();
    }
}

void RewardsItem::loadImage() {
    if (imageUrl_.empty() || !imageHolder_) {
        return;
    }
    // The loader puts the new picture into the same holder, so the old one has to leave or both
    // would show.
    if (bitmap_ && bitmap_->parent()) {
        bitmap_->parent()->removeChild(bitmap_);
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    bitmap_ = vess::managers::util::LoadImageUtil::loadImage(
        imageUrl_, std::make_shared<platform::Bitmap>(), imageHolder_, imageHolder_->width(),
        imageHolder_->height(),
        [this, weak](const std::shared_ptr<platform::Bitmap>& bitmap) {
            // The load can outlast the item, so `this` is used only after the lock, which also
            // keeps the item alive while the handler runs.
            if (auto self = weak.lock(); self && !isDisposed()) {
                onImageLoaded(bitmap);
            }
        },
        nullptr, vess::managers::util::LoadImageUtil::SHOW_ALL);
}

void RewardsItem::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap) {
    // Emptied before the call, so the callback runs once and may itself ask for another image with
    // a new callback without losing it.
    if (auto callback = std::exchange(onComplete_, nullptr)) {
        callback(bitmap);
    }
    if (bitmap) {
        r51core::ui::Align::alignToParent(bitmap.get(), r51core::ui::Align::CENTER_ALL);
    }
    if (titleTf_ && imageHolder_) {
        // Centres the title on the holder: with the holder at x 10 and 80 wide, a title 40 wide
        // goes to 10 + (80 - 40) / 2 = 30.
        titleTf_->setX(imageHolder_->x() + (imageHolder_->width() - titleTf_->width()) / 2);
    }
    invalidate();
}

void RewardsItem::setLabel(const std::optional<std::string>& text) {
    label_ = text.value_or("");
    if (labelTf_) {
        labelTf_->setText(label_);
    }
    invalidate();
}

// No `invalidate` here, because `updateLayout` does not place the title; `onImageLoaded` does.
void RewardsItem::setTitle(const std::optional<std::string>& text) {
    title_ = text.value_or("");
    if (titleTf_) {
        titleTf_->setText(title_);
    }
}

void RewardsItem::setLabelTextColor(std::uint32_t color) {
    pendingLabelColor_ = color;
    if (labelTf_) {
        labelTf_->setTextColor(color);
    }
}

void RewardsItem::updateLayout() {
    UIComponentSprite::updateLayout();
    if (labelTf_ && imageHolder_) {
        // The label begins at the picture's right edge: a holder at x 5 and 60 wide puts it at 65.
        labelTf_->setX(imageHolder_->x() + imageHolder_->width());
    }
}

// Drops a waiting callback with all it captured; a load that answers later stops at the
// `isDisposed` check.
void RewardsItem::dispose() {
    onComplete_ = nullptr;
    UIComponentSprite::dispose();
}

} // namespace vess::crafts::ui::components::rewards
