#include "vess/ui/components/CategoryTitle.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui {

CategoryTitle::CategoryTitle(ConstructionKey key, const std::optional<std::string>& label)
    : UIComponentSprite(key), label_(label.value_or("")) {}

void CategoryTitle::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::categoryTitleBar());
}

void CategoryTitle::onAssetsArrived() {
    art_ = getSpriteAsset(datatypes::VessAssetDescriptorEnum::categoryTitleBar(), nullptr, false);
    if (art_) {
        leftBar_ = art_->getChildByName(LEFT_BAR);
        rightBar_ = art_->getChildByName(RIGHT_BAR);
    }
    createLabel();
    if (!art_ || !leftBar_ || !rightBar_ || !labelTf_) {
        // Broken downloaded art: the bar shows what there is and the player is asked to restart.
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "CategoryTitle",
                                   std::string("the title bar art lacks \"") +
                                       (!art_        ? "its export"
                                        : !leftBar_  ? LEFT_BAR
                                        : !rightBar_ ? RIGHT_BAR
                                                     : LABEL_FIELD) +
                                       "\"");
        showAssetFailurePopup();
    }
    if (art_) {
        addChild(art_);
    }
    UIComponentSprite::onAssetsArrived();
}

void CategoryTitle::createLabel() {
    labelTf_ = GameText::createFromChild(art_.get(), LABEL_FIELD, label_);
    if (labelTf_) {
        // Grows and shrinks about the bar's middle, so the bars beside it stay even.
        labelTf_->setAutoSize("center");
        labelTf_->setText(label_);
    }
}

void CategoryTitle::setLabel(const std::optional<std::string>& value) {
    label_ = value.value_or("");
    if (labelTf_) {
        labelTf_->setText(label_);
    }
    invalidate();
}

void CategoryTitle::updateLayout() {
    UIComponentSprite::updateLayout();
    if (!labelTf_ || !leftBar_ || !rightBar_) {
        return;
    }
    // The room left of the text; the right bar is drawn leftwards from its own x, so it ends where
    // the room on that side ends.
    const double room = std::max(0.0, labelTf_->x());
    leftBar_->setWidth(room);
    rightBar_->setWidth(room);
    rightBar_->setX(labelTf_->x() + labelTf_->width() + rightBar_->width());
}

void CategoryTitle::dispose() {
    if (isDisposed()) {
        return;
    }
    UIComponentSprite::dispose();
    labelTf_.reset();
    leftBar_.reset();
    rightBar_.reset();
    art_.reset();
}

} // namespace vess::ui
