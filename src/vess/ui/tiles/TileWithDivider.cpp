/*
 * Builds the rule together with the tile's UI and keeps its width and visibility as stored
 * settings. Both setters may be called before or after the art arrives: each stores its value and
 * runs one shared apply step, which does nothing until the rule exists and is run again once it
 * does.
 */
#include "vess/ui/tiles/TileWithDivider.h"

#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::ui {

using datatypes::VessAssetDescriptorEnum;

TileWithDivider::TileWithDivider(ConstructionKey key) : UITile(key) {}

void TileWithDivider::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::horizontalDivider());
    UITile::addAssetsRequired();
}

void TileWithDivider::createUI() {
    UITile::createUI();
    divider_ = getSpriteAsset(VessAssetDescriptorEnum::horizontalDivider(), nullptr, false);
    if (!divider_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "TileWithDivider",
                                   "no divider \"horiz_rule\" in the social art");
        // The base step above has already marked the UI as created, so the rule is not looked up
        // again; later setter calls only store their values.
        showAssetFailurePopup();
        return;
    }
    addChild(divider_);
    applyDivider();
}

void TileWithDivider::showDivider(bool show) {
    showDivider_ = show;
    applyDivider();
}

void TileWithDivider::setDividerWidth(double newWidth) {
    dividerWidth_ = newWidth;
    applyDivider();
}

void TileWithDivider::applyDivider() {
    if (!divider_) {
        return;
    }
    if (dividerWidth_) {
        divider_->setWidth(*dividerWidth_);
    }
    divider_->setVisible(showDivider_);
}

void TileWithDivider::dispose() {
    divider_.reset();
    UITile::dispose();
}

} // namespace vess::ui
