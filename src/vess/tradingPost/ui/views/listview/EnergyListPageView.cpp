/*
 * Adds a gem counter, an energy text and a scroll bar to the trade list it inherits. The base
 * class does its part first, both on arrival and in layout, and this class then hangs its own
 * parts on the resulting sheet. The counter and the text come from loaded sprites and may be
 * absent, so later steps test for them. On dispose the bar goes before the base class disposes the
 * sheet it was built on.
 */
#include "vess/tradingPost/ui/views/listview/EnergyListPageView.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/tradingPost/ui/tiles/EnergyListSubTile.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/VessDeviceScrollBar.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::tradingPost::ui::views::listview {

using vess::datatypes::VessAssetDescriptorEnum;

EnergyListPageView::EnergyListPageView(ConstructionKey key, std::string tradeType)
    : TradingPostListPageView(key, std::move(tradeType)) {
    // The constructor is early enough, since the base reads the tile size when the assets arrive.
    // The trade list also takes half of this width as its extra scroll width.
    DEFAULT_TILE_WIDTH = tiles::EnergyListSubTile::WIDTH;
    DEFAULT_TILE_HEIGHT = tiles::EnergyListSubTile::HEIGHT;
}

vess::ui::TileCreationData::TileClass EnergyListPageView::tileClass() const {
    return [] { return r51core::assets::WaitingForAssetsSprite::create<tiles::EnergyListSubTile>(); };
}

void EnergyListPageView::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::TPOGemCounter());
    addAssetToDownload(VessAssetDescriptorEnum::craftKingdomViewLayout());
    TradingPostListPageView::addAssetsRequired();
}

void EnergyListPageView::onAssetsArrived() {
    // Must run first: it creates the _tileSheet that the scroll bar is built on.
    TradingPostListPageView::onAssetsArrived();
    const auto& player = vess::UserState::instance();
    gemCounter_ = getSpriteAsset(VessAssetDescriptorEnum::TPOGemCounter(), nullptr, false);
    if (gemCounter_) {
        gemCountTf_ = vess::ui::GameText::createFromChild(gemCounter_.get(), "gemCount_Tf",
                                                          std::to_string(player.gold()));
        if (gemCountTf_) {
            gemCountTf_->setMultiline(false);
            auto format = gemCountTf_->defaultTextFormat();
            format.align = "center";
            // The default format covers text set later, and setTextFormat the count already in the
            // field.
            gemCountTf_->setDefaultTextFormat(format);
            gemCountTf_->setTextFormat(format);
        }
        addChild(gemCounter_);
    }
    layout_ = getSpriteAsset(VessAssetDescriptorEnum::craftKingdomViewLayout(), nullptr, false);
    if (layout_) {
        auto variables = platform::amf::Value::object();
        variables.set("energy", platform::amf::Value(player.energy()));
        const auto text = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
            "CURRENT_FUEL", "trading", variables);
        descriptionTf_ = vess::ui::GameText::createFromChild(layout_.get(), "description_tf", text);
        if (descriptionTf_) {
            // Only the description of the workshop's layout is shown, over the page.
            if (auto* holder = descriptionTf_->parent()) {
                (void)holder->removeChild(descriptionTf_);
            }
            auto format = descriptionTf_->defaultTextFormat();
            format.align = "center";
            descriptionTf_->setDefaultTextFormat(format);
            descriptionTf_->setTextFormat(format);
            addChild(descriptionTf_);
        }
    }
    if (_tileSheet) {
        const double s = scaleFactor;
        // The offsets are in points and the sheet is in scaled units: at scale 2 they become 40,
        // -40, 0 and 50.
        scrollBar_ = r51core::assets::WaitingForAssetsSprite::create<vess::ui::VessDeviceScrollBar>(
            _tileSheet, vess::ui::VessDeviceScrollBar::HORZ, SCROLL_BAR_LEFT * s, SCROLL_BAR_RIGHT * s,
            SCROLL_BAR_TOP * s, SCROLL_BAR_BOTTOM * s);
        addChild(scrollBar_);
    }
    invalidate();
}

void EnergyListPageView::updateLayout() {
    // Runs first because it sets the sheet's y, which the gem counter's place depends on.
    TradingPostListPageView::updateLayout();
    const double pageW = viewBounds_.width > 0 ? viewBounds_.width : width();
    const double pageH = viewBounds_.height > 0 ? viewBounds_.height : height();
    if (descriptionTf_) {
        descriptionTf_->setX((pageW - descriptionTf_->width()) / 2);
        descriptionTf_->setY(pageH * 0.12);
    }
    if (gemCounter_) {
        const double top = _tileSheet ? _tileSheet->y() : pageH * 0.2;
        gemCounter_->setX(pageW * 0.02);
        // Rests on the sheet's top edge but stays within the page: with the sheet at 200 and a
        // counter 60 high, y is 140; with the sheet at 30 it is 0 rather than -30.
        gemCounter_->setY(std::max(0.0, top - gemCounter_->height()));
    }
    if (scrollBar_) {
        scrollBar_->reposition();
    }
}

void EnergyListPageView::dispose() {
    // The bar leaves the page before it is disposed: taking it off lays the page out again, and
    // that layout must not reach a bar half disposed.
    if (auto bar = std::move(scrollBar_)) {
        if (bar->parent() == this) {
            (void)removeChild(bar);
        }
        bar->dispose();
    }
    gemCounter_.reset();
    gemCountTf_.reset();
    layout_.reset();
    descriptionTf_.reset();
    TradingPostListPageView::dispose();
}

} // namespace vess::tradingPost::ui::views::listview
