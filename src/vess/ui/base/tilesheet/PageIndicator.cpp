/*
 * Shows one of two bullet pictures and swaps them by exchanging children, so the display list
 * itself holds the state and no separate flag can disagree with it. The pictures are requested
 * first and fetched once the assets arrive; until then both are null and switching does nothing.
 */
#include "vess/ui/base/tilesheet/PageIndicator.h"

#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui {

using datatypes::VessAssetDescriptorEnum;

PageIndicator::PageIndicator(ConstructionKey key, int index) : UIComponentSprite(key), number(index) {
    setMouseChildren(false);
    setMouseEnabled(true);
    setButtonMode(true);
    setUseHandCursor(true);
}

void PageIndicator::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::pageIndicatorOn());
    addAssetToDownload(VessAssetDescriptorEnum::pageIndicatorOff());
    UIComponentSprite::addAssetsRequired();
}

void PageIndicator::onAssetsArrived() {
    pageBulletBlack_ = getSpriteBitmapCached(VessAssetDescriptorEnum::pageIndicatorOn(), nullptr, false);
    pageBulletWhite_ = getSpriteBitmapCached(VessAssetDescriptorEnum::pageIndicatorOff(), nullptr, false);
    // Either both looks are kept or neither is. The other methods rely on this: a lit bullet is
    // known to have an unlit look to change to.
    if (!pageBulletBlack_ || !pageBulletWhite_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "PageIndicator",
                                   "no page bullet \"PageIndicator_on\" or \"PageIndicator_off\" in the "
                                   "crafting tiles art");
        pageBulletBlack_.reset();
        pageBulletWhite_.reset();
        showAssetFailurePopup();
    } else {
        // Bullet 0 starts lit, matching a sheet that opens on its first page.
        addChild(number == 0 ? pageBulletBlack_ : pageBulletWhite_);
    }
    UIComponentSprite::onAssetsArrived();
}

// False while the looks are missing, which is why disable() needs no null check of its own.
bool PageIndicator::isLit() const {
    return pageBulletBlack_ && pageBulletBlack_->parent() == this;
}

void PageIndicator::toggle() {
    if (!pageBulletBlack_ || !pageBulletWhite_) {
        return;
    }
    if (isLit()) {
        swapLook(pageBulletBlack_, pageBulletWhite_);
    } else {
        swapLook(pageBulletWhite_, pageBulletBlack_);
    }
}

void PageIndicator::disable() {
    if (isLit()) {
        swapLook(pageBulletBlack_, pageBulletWhite_);
    }
}

void PageIndicator::swapLook(const std::shared_ptr<platform::Sprite>& from,
                             const std::shared_ptr<platform::Sprite>& to) {
    // The parent is checked first because removeChild is meant for a look that is a child of this
    // bullet.
    if (from->parent() == this) {
        removeChild(from);
    }
    addChild(to);
}

void PageIndicator::dispose() {
    UIComponentSprite::dispose();
    pageBulletBlack_.reset();
    pageBulletWhite_.reset();
}

} // namespace vess::ui
