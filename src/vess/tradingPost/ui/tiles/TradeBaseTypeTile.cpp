/*
 * Shows one trade type as a tappable tile and opens that type's list page. The data's text is the
 * one input: createUI stores it first, and the icon path, the title and the tap all derive from
 * it. The icon's holder is placed before the title, whose position depends on it. If a clip is
 * missing, the tile still gets its title and its tap.
 */
#include "vess/tradingPost/ui/tiles/TradeBaseTypeTile.h"

#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/TradeViewTypeEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/tradingPost/datatypes/TradeTypeEnum.h"
#include "vess/tradingPost/ui/TradingPostUIHelper.h"

namespace vess::tradingPost::ui::tiles {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TradeBaseTypeTile>(TradeBaseTypeTile::QUALIFIED_NAME,
                                                                         {});
    return true;
}();
} // namespace

using vess::datatypes::VessAssetDescriptorEnum;

TradeBaseTypeTile::TradeBaseTypeTile(ConstructionKey key) : UITile(key) {}

// The type's text is the file name as it stands, so "Energy" ends in "Energy.jxr". The $CATALOG$
// and $UISCALE$ marks are still in the result and are left to the loader.
std::string TradeBaseTypeTile::iconPath() const {
    return std::string(ICON_FOLDER) + _tradeType + ".jxr";
}

// Before createUI has the container, the size comes from UITile.
double TradeBaseTypeTile::tileWidth() const {
    return container_ ? container_->width() : UITile::tileWidth();
}

double TradeBaseTypeTile::tileHeight() const {
    return container_ ? container_->height() : UITile::tileHeight();
}

void TradeBaseTypeTile::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::craftTypeTile());
    addAssetToDownload(VessAssetDescriptorEnum::craftTypeImageHolder());
    UITile::addAssetsRequired();
}

void TradeBaseTypeTile::createUI() {
    // This must come first, because iconPath() and addTitle() below both read the type.
    _tradeType = data().asString();
    container_ = getSpriteAsset(VessAssetDescriptorEnum::craftTypeTile(), nullptr, false);
    iconHolder_ = getSpriteAsset(VessAssetDescriptorEnum::craftTypeImageHolder(), nullptr, false);
    if (container_) {
        addChild(container_);
    }
    setButtonMode(true);
    if (iconHolder_ && container_) {
        // Centred while the holder is still outside the container, so the width measured is the
        // container's own: 200 with a holder of 120 gives x = 40.
        iconHolder_->setX((container_->width() - iconHolder_->width()) / 2);
        iconHolder_->setY(10 * scaleFactor);
        container_->addChild(iconHolder_);
        icon_ = std::make_shared<platform::Bitmap>();
        // A missing icon leaves the holder empty; the title and the tap still work.
        vess::managers::util::LoadImageUtil::loadImageFromURL(icon_, iconPath(), iconHolder_,
                                                              iconHolder_->width() / iconHolder_->scaleX(),
                                                              iconHolder_->height() / iconHolder_->scaleY());
    }
    addTitle();
    UITile::createUI();
}

// Runs after the holder is placed. The field is added to the tile and not to the container, so
// tileWidth and tileHeight do not count it.
void TradeBaseTypeTile::addTitle() {
    titleTf_ = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.size = 20 * scaleFactor;
    format.bold = true;
    format.color = 0x4A2E10;
    format.align = "center";
    titleTf_->setDefaultTextFormat(format);
    const double width = container_ ? container_->width() : tileWidth();
    titleTf_->setWidth(width);
    titleTf_->setHeight(28 * scaleFactor);
    titleTf_->setText(datatypes::TradeTypeEnum::getTitleByTradeType(_tradeType));
    // The text takes no pointer input, so a tap on it goes to the tile.
    titleTf_->setMouseEnabled(false);
    // With a scale factor of 1, a holder at y = 10 and 90 high puts the title at 106; without a
    // holder it goes to the top.
    titleTf_->setY(iconHolder_ ? iconHolder_->y() + iconHolder_->height() + 6 * scaleFactor : 0);
    addChild(titleTf_);
}

// The type is empty until createUI has run, and such a tap is ignored.
void TradeBaseTypeTile::onMouseClick(platform::Event&) {
    if (_tradeType.empty() || isDisposed()) {
        return;
    }
    (void)TradingPostUIHelper::showTradingPostPopup(vess::datatypes::TradeViewTypeEnum::TRADE_TYPE_LIST_PAGE_VIEW,
                                                    _tradeType);
}

// The type's text is kept; only the display parts are released.
void TradeBaseTypeTile::dispose() {
    UITile::dispose();
    container_.reset();
    iconHolder_.reset();
    titleTf_.reset();
    icon_.reset();
}

} // namespace vess::tradingPost::ui::tiles
